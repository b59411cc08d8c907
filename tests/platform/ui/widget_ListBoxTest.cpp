// The list box on the offscreen backend: rows, selection by touch, scrolling by drag, and the
// cell paint events with their default drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/DesktopListBox.h"
#include "platform/ui/internal/WidgetPaint.h"
#include "platform/ui/internal/WidgetText.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

// The same colour as the background handler's RGB(102, 111, 247): 102 is 0x66, 111 is 0x6F and 247
// is 0xF7.
constexpr uint32_t kBlue = 0x666FF7;
// Keeps the low 24 bits, so the value can be compared with what Rgb reads from a picture.
const uint32_t kHighlight = internal::look::kSelection.ToInteger() & 0xFFFFFF;

struct ListWindow {
    Ref<TestWindow> win;
    Ref<DesktopListBox> list;
};

// A list like the genre lists: at (537, 139), 210 × 343, no border, font 22.
ListWindow MakeList(int rows) {
    ListWindow l;
    l.win = OpenWindow([&](TestWindow& w) {
        l.list = w.Make<DesktopListBox>("BgmListBox", 537, 139, 210, 343);
        l.list->SetHasBorder(false);
        l.list->SetFontSize(22);
    });
    for (int i = 0; i < rows; ++i) l.list->AddRow("Genre " + std::to_string(i));
    return l;
}

int Count(const Ref<Picture>& p, int x0, int y0, int w, int h, uint32_t rgb) {
    // Each comparison adds 0 or 1, so the sum is the number of matching pixels.
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += Rgb(p, x, y) == rgb;
    return n;
}

TEST(WidgetListBox, RowHeightFollowsTheFont) {
    test::OffscreenDriver driver;
    ListWindow l = MakeList(0);
    internal::TextStyle style;
    style.fontSize = 22;
    // The font's line height is rounded up before 6 is added: a height of 25.3 would give 26 + 6 =
    // 32.
    EXPECT_EQ(l.list->RowHeight(), int(std::ceil(internal::LineHeight(style))) + 6);
    l.list->SetDefaultRowHeight(40);
    // A row height set by hand wins over the one worked out from the font.
    EXPECT_EQ(l.list->RowHeight(), 40);
}

TEST(WidgetListBox, RowsAndBadIndexes) {
    test::OffscreenDriver driver;
    ListWindow l = MakeList(3);
    EXPECT_EQ(l.list->RowCount(), 3);
    EXPECT_EQ(l.list->CellTextAt(2, 0), "Genre 2");
    EXPECT_THROW(l.list->CellTextAt(3, 0), OutOfBoundsException);
    // Nothing is selected, so the index passed on is -1. It must raise and not take away some row.
    EXPECT_THROW(l.list->RemoveRowAt(l.list->SelectedRowIndex()), OutOfBoundsException);  // -1
    EXPECT_EQ(l.list->RowCount(), 3);
    l.list->SetSelectedRowIndex(1);
    l.list->RemoveAllRows();
    EXPECT_EQ(l.list->RowCount(), 0);
    EXPECT_EQ(l.list->SelectedRowIndex(), -1);
    EXPECT_EQ(l.list->SelectedRowValue(), "");
}

TEST(WidgetListBox, ATouchSelectsTheRowUnderIt) {
    test::OffscreenDriver driver;
    ListWindow l = MakeList(3);
    int rowH = l.list->RowHeight();
    // The list's top is at 139, so this is the middle of the second row: with rows 32 high, y =
    // 139 + 32 + 16 = 187.
    driver.Tap(*l.win, 600, 139 + rowH + rowH / 2);
    EXPECT_EQ(l.list->SelectedRowIndex(), 1);
    EXPECT_EQ(l.list->SelectedRowValue(), "Genre 1");
    EXPECT_EQ(l.list->SelectedRowCount(), 1);
    driver.Tap(*l.win, 600, 139 + 5 * rowH);  // below the last row: no change
    EXPECT_EQ(l.list->SelectedRowIndex(), 1);

    l.list->SetEnabled(false);
    // This would hit row 0 if the list were enabled, so a selection still at 1 shows that the
    // touch was ignored.
    driver.Tap(*l.win, 600, 139 + 5);
    EXPECT_EQ(l.list->SelectedRowIndex(), 1);
}

TEST(WidgetListBox, ADragScrollsTheRowsWithinRange) {
    test::OffscreenDriver driver;
    ListWindow l = MakeList(30);
    int rowH = l.list->RowHeight();
    std::vector<int> painted;
    // Notes the rows in the order they are painted, so the first and last entries tell which part
    // of the list is on view. Returning false leaves the drawing of the text to the list.
    l.list->PaintCellText.Bind([&](DesktopListBox*, Graphics&, int row, int, int, int) {
        painted.push_back(row);
        return false;
    });
    driver.Render(*l.win);
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.front(), 0);

    driver.Press(*l.win, 600, 400);
    driver.Drag(*l.win, 600, 400 - 3 * rowH);
    driver.Release(*l.win, 600, 400 - 3 * rowH);
    EXPECT_EQ(l.list->ScrollPosition(), 3);
    // The press came while the list was still at the top, so the row is just the distance from the
    // list's top divided by the row height: 261 / 32 = 8 for rows 32 high. The drag after it must
    // not change the selection.
    EXPECT_EQ(l.list->SelectedRowIndex(), (400 - 139) / rowH);  // the press selected a row
    // The earlier paint has to be dropped, or the front entry would still be row 0.
    painted.clear();
    driver.Render(*l.win);
    EXPECT_EQ(painted.front(), 3);

    driver.Press(*l.win, 600, 400);
    driver.Drag(*l.win, 600, -5000);  // far past the end
    driver.Release(*l.win, 600, -5000);
    // The rows' full height less the 343 on view is as far as the list can go, counted in whole
    // rows: with rows 32 high, (960 - 343) / 32 = 19.
    int lastTop = (30 * rowH - 343) / rowH;
    EXPECT_EQ(l.list->ScrollPosition(), lastTop);
    painted.clear();
    driver.Render(*l.win);
    EXPECT_EQ(painted.back(), 29);

    l.list->SetScrollPosition(0);
    EXPECT_EQ(l.list->ScrollPosition(), 0);
}

TEST(WidgetListBox, BackgroundHandlerFillsEveryCellAndTheSelectionStaysVisible) {
    test::OffscreenDriver driver;
    ListWindow l = MakeList(2);
    std::vector<std::string> calls;
    l.list->PaintCellText.Bind([&](DesktopListBox*, Graphics& g, int row, int col, int, int) {
        calls.push_back("text " + std::to_string(row) + "," + std::to_string(col));
        // The handler only chooses the colour; by returning false it has the list draw the text
        // with it.
        g.SetForeColor(Color::RGB(255, 255, 255));
        return false;
    });
    l.list->PaintCellBackground.Bind([&](DesktopListBox*, Graphics& g, int row, int col) {
        calls.push_back("back " + std::to_string(row) + "," + std::to_string(col));
        g.SetDrawingColor(Color::RGB(102, 111, 247));
        g.FillRectangle(0, 0, g.Width(), g.Height());
        return false;
    });
    int rowH = l.list->RowHeight();
    Ref<Picture> p = driver.Render(*l.win);
    // Cells past the last row get the fill too; only rows that exist get text.
    EXPECT_EQ(Rgb(p, 540, 139 + 300), kBlue);
    ASSERT_GE(calls.size(), 4u);
    // Within a cell the background comes before the text, as otherwise the fill would cover the
    // letters.
    EXPECT_EQ(calls[0], "back 0,0");
    EXPECT_EQ(calls[1], "text 0,0");
    EXPECT_EQ(calls[3], "text 1,0");
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("text", 0) == 0; }),
              2);
    // The handler's white text is drawn by the list itself.
    EXPECT_GT(Count(p, 537, 139, 210, rowH, 0xFFFFFF), 10);

    l.list->SetSelectedRowIndex(1);
    p = driver.Render(*l.win);
    // The handler fills the whole cell, and still the highlight has to show on the selected row. x
    // 740 is near the right edge, away from the short text.
    EXPECT_EQ(Rgb(p, 740, 139 + rowH + 2), kHighlight);
    EXPECT_EQ(Rgb(p, 740, 139 + 2), kBlue);
    // The white text must also be readable on top of the highlight.
    EXPECT_GT(Count(p, 537, 139 + rowH, 210, rowH, 0xFFFFFF), 10);
}

TEST(WidgetListBox, DefaultDrawingAndAThrowingHandler) {
    test::OffscreenDriver driver;
    ListWindow l = MakeList(2);
    int rowH = l.list->RowHeight();
    Ref<Picture> p = driver.Render(*l.win);
    EXPECT_EQ(Rgb(p, 740, 139 + 2), 0xFFFFFFu);              // white list
    EXPECT_GT(Count(p, 537, 139, 210, rowH, 0x000000), 10);  // black text

    // A handler that throws counts as False: the default drawing still happens.
    l.list->PaintCellBackground.Bind([](DesktopListBox*, Graphics&, int row, int) -> bool {
        if (row == 0) throw NilObjectException("no picture");
        return false;
    });
    l.list->SetSelectedRowIndex(0);
    p = driver.Render(*l.win);
    EXPECT_EQ(Rgb(p, 740, 139 + 2), kHighlight);
    // The exception does not come out of Render; the driver collects it. More than one may be
    // there, because each paint of row 0 throws again.
    EXPECT_FALSE(driver.Unhandled().empty());
    EXPECT_EQ(driver.Unhandled().front(), "NilObjectException: no picture");
}

TEST(WidgetListBox, ScrollBarOnlyWhileRowsDoNotFit) {
    test::OffscreenDriver driver;
    ListWindow l = MakeList(2);
    const uint32_t track = internal::look::kTrack.ToInteger() & 0xFFFFFF;
    // The list ends at column 746, so x 745 lies in the strip where the bar goes. Two rows fit, so
    // there must be no track.
    EXPECT_NE(Rgb(driver.Render(*l.win), 745, 139 + 300), track);
    for (int i = 0; i < 30; ++i) l.list->AddRow("more");
    EXPECT_EQ(Rgb(driver.Render(*l.win), 745, 139 + 300), track);
}

}  // namespace
