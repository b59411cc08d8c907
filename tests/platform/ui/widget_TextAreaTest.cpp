// The text area: wrapping, the scroll bar that shows only for tall text, scrolling by drag,
// and keys only when it may be edited.
#include <gtest/gtest.h>

#include "platform/ui/DesktopTextArea.h"
#include "platform/ui/internal/WidgetPaint.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

// Builds sixteen paragraphs with a blank line after each, far more than an area 283 high can show
// at once.
std::string Terms() {
    std::string text;
    for (int p = 1; p <= 16; ++p) {
        text += "Paragraph " + std::to_string(p) +
                ": the operator agrees to use the jukebox as described here, with care.";
        text += "\n\n";
    }
    return text;
}

struct AreaWindow {
    Ref<TestWindow> win;
    Ref<DesktopTextArea> area;
};

// Opens a 600 by 400 window with the area at 20, 20. Read-only is set before the text, which shows
// that it holds back keys but not SetText.
AreaWindow MakeArea(const std::string& text, bool readOnly) {
    AreaWindow a;
    a.win = OpenWindow(
        [&](TestWindow& w) {
            a.area = w.Make<DesktopTextArea>("TextArea1", 20, 20, 560, 283);
            a.area->SetReadOnly(readOnly);
            a.area->SetText(text);
        },
        600, 400);
    return a;
}

// Looks for the bar in a fresh render, in the column 6 pixels inside the area's right edge. Track
// and thumb colours both count, since together they make up the bar wherever the thumb stands.
// More than 200 of the 281 rows must match, so a few stray pixels do not pass for a bar.
bool BarShown(test::OffscreenDriver& driver, AreaWindow& a) {
    const uint32_t track = internal::look::kTrack.ToInteger() & 0xFFFFFF;
    const uint32_t thumb = internal::look::kThumb.ToInteger() & 0xFFFFFF;
    Ref<Picture> p = driver.Render(*a.win);
    int n = 0;
    for (int y = 21; y < 302; ++y) {
        uint32_t c = Rgb(p, 20 + 560 - 6, y);
        n += c == track || c == thumb;
    }
    return n > 200;
}

TEST(WidgetTextArea, LongTextScrollsByDragWithinRange) {
    test::OffscreenDriver driver;
    AreaWindow a = MakeArea(Terms(), true);
    EXPECT_TRUE(BarShown(driver, a));
    Ref<Picture> top = driver.Render(*a.win);

    driver.Press(*a.win, 300, 250);
    driver.Drag(*a.win, 300, 100);
    driver.Release(*a.win, 300, 100);
    // Dragging up from 250 to 100 moves the text by the same 150 pixels.
    EXPECT_EQ(a.area->VerticalScrollPosition(), 150);
    Ref<Picture> scrolled = driver.Render(*a.win);
    int differ = 0;
    // Samples every second pixel and stays left of x = 500, away from the bar, so the differences
    // come from the text and not from the moving thumb.
    for (int y = 30; y < 290; y += 2)
        for (int x = 30; x < 500; x += 2) differ += Rgb(top, x, y) != Rgb(scrolled, x, y);
    EXPECT_GT(differ, 100);

    driver.Press(*a.win, 300, 290);
    driver.Drag(*a.win, 300, -20000);
    driver.Release(*a.win, 300, -20000);
    // The end depends on how the font wraps, so it is read after an overlong drag and then used as
    // the limit for the assignments below.
    int end = a.area->VerticalScrollPosition();
    EXPECT_GT(end, 150);
    a.area->SetVerticalScrollPosition(end + 500);  // held at the end
    EXPECT_EQ(a.area->VerticalScrollPosition(), end);
    a.area->SetVerticalScrollPosition(-5);
    EXPECT_EQ(a.area->VerticalScrollPosition(), 0);
}

TEST(WidgetTextArea, ShortTextHasNoBarAndDoesNotScroll) {
    test::OffscreenDriver driver;
    AreaWindow a = MakeArea("Two short\nlines", true);
    EXPECT_FALSE(BarShown(driver, a));
    driver.Press(*a.win, 300, 250);
    // Two lines fit into the area, so even a drag of 240 pixels leaves the position at 0.
    driver.Drag(*a.win, 300, 10);
    driver.Release(*a.win, 300, 10);
    EXPECT_EQ(a.area->VerticalScrollPosition(), 0);
}

TEST(WidgetTextArea, KeysOnlyWhenEditable) {
    test::OffscreenDriver driver;
    AreaWindow ro = MakeArea("fixed", true);
    // The tap comes first, as in the editable case below, so read-only is what sets the two apart.
    driver.Tap(*ro.win, 100, 100);
    driver.Type(*ro.win, "x");
    EXPECT_EQ(ro.area->Text(), "fixed");
    ro.win->Close();

    AreaWindow ed = MakeArea("ab", false);
    driver.Tap(*ed.win, 100, 100);
    // Return arrives as "\r" but is stored as "\n". The backspace then removes the "c", which
    // leaves "ab\nd".
    driver.Type(*ed.win, "\r");
    driver.Type(*ed.win, "c");
    driver.Type(*ed.win, "\x08");
    driver.Type(*ed.win, "d");
    EXPECT_EQ(ed.area->Text(), "ab\nd");
}

}  // namespace
