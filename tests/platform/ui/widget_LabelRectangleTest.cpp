// Labels and rectangles on the offscreen backend: what they draw and where presses go.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "platform/ui/CaptionFit.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopRectangle.h"
#include "platform/ui/internal/WidgetText.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

constexpr uint32_t kWindowGrey = 0xF2F1F0;  // the default window background

// Counts the pixels of one colour in a rectangle of the picture.
int CountColour(const Ref<Picture>& p, int x0, int y0, int w, int h, uint32_t rgb) {
    // Only exact matches count, so blended glyph edges are left out. The right and bottom ends are
    // not included: a box 70 wide from x 150 covers columns 150 to 219.
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (Rgb(p, x, y) == rgb) ++n;
    return n;
}

TEST(WidgetLabel, DrawsItsTextInItsColourAndNoBackground) {
    test::OffscreenDriver driver;
    Ref<DesktopLabel> label;
    auto win = OpenWindow([&](TestWindow& w) {
        label = w.Make<DesktopLabel>("CreditLabel", 20, 20, 200, 60);
        label->SetTextColor(ColorGroup(Color::RGB(255, 0, 0)));
        label->SetFontSize(40);
        label->SetTextAlignment(2);
        label->SetTransparent(false);  // a label never paints a background anyway
        label->SetText("0");
    });
    Ref<Picture> p = driver.Render(*win);
    // This pixel lies just inside the label's corner at 20,20. Window grey here shows that the box
    // was not filled, although SetTransparent(false) asked for it.
    EXPECT_EQ(Rgb(p, 21, 21), kWindowGrey);
    EXPECT_GT(CountColour(p, 20, 20, 200, 60, 0xFF0000), 20);
    // Centred: the red ink lies around the middle of the box.
    EXPECT_EQ(CountColour(p, 20, 20, 70, 60, 0xFF0000), 0);
    // The box spans columns 20 to 219. Columns 20 to 89 and 150 to 219 must hold no red, which
    // leaves the middle 60 for the digit.
    EXPECT_EQ(CountColour(p, 150, 20, 70, 60, 0xFF0000), 0);

    // The old digit must not survive in the next picture, so clearing the text has to take its ink
    // away as well.
    label->SetText("");
    p = driver.Render(*win);
    EXPECT_EQ(CountColour(p, 20, 20, 200, 60, 0xFF0000), 0);
}

TEST(WidgetLabel, APressGoesOnToTheControlBeneath) {
    test::OffscreenDriver driver;
    TouchLog log;
    Ref<DesktopLabel> label;
    auto win = OpenWindow([&](TestWindow& w) {
        auto canvas = w.Make<ColorCanvas>("Canvas", 0, 0, 300, 300);
        canvas->MouseDown.Bind([&](DesktopUIControl*, int x, int y) {
            log.Add("Canvas", "Down", x, y);
            return true;
        });
        // The label lies within the canvas's 300 by 300 area, so a tap at 60,60 hits both. Which
        // of the two logs it tells where the press went.
        label = w.Make<DesktopLabel>("Label", 50, 50, 100, 30, canvas);
        label->SetText("Touch");
    });
    driver.Tap(*win, 60, 60);
    ASSERT_EQ(log.lines.size(), 1u);
    // The label has no MouseDown handler yet, so the canvas gets the press and sees it from its
    // own corner at 0,0.
    EXPECT_EQ(log.lines[0], "Canvas:Down 60,60");

    // A label that takes the touch keeps it.
    label->MouseDown.Bind([&](DesktopUIControl*, int x, int y) {
        log.Add("Label", "Down", x, y);
        return true;
    });
    driver.Tap(*win, 60, 60);
    // Two lines and not three: once the label's handler returns true, the canvas beneath must not
    // be called as well.
    ASSERT_EQ(log.lines.size(), 2u);
    // Handlers get positions relative to their own control: 60 less the label's corner at 50 gives
    // 10.
    EXPECT_EQ(log.lines[1], "Label:Down 10,10");
}

TEST(WidgetRectangle, FillBorderAndRoundCorners) {
    test::OffscreenDriver driver;
    Ref<DesktopRectangle> rect;
    auto win = OpenWindow([&](TestWindow& w) {
        rect = w.Make<DesktopRectangle>("Rectangle1", 57, 20, 190, 38);
        rect->SetBorderColor(ColorGroup(Color::RGB(0, 0, 0)));
        rect->SetFillColor(ColorGroup(Color::RGB(255, 255, 255)));
        rect->SetBorderThickness(1);
        rect->SetCornerSize(16);
    });
    Ref<Picture> p = driver.Render(*win);
    EXPECT_EQ(Rgb(p, 150, 39), 0xFFFFFFu);    // fill
    EXPECT_EQ(Rgb(p, 150, 20), 0x000000u);    // top border, inside the rectangle
    EXPECT_EQ(Rgb(p, 150, 19), kWindowGrey);  // nothing outside
    EXPECT_EQ(Rgb(p, 57, 20), kWindowGrey);   // the corner is round

    // No other call asks for a repaint here; the next render must already show the new fill and
    // border.
    rect->SetFillColor(ColorGroup(Color::RGB(0, 0, 255)));  // repaints at once
    rect->SetBorderThickness(0);
    p = driver.Render(*win);
    EXPECT_EQ(Rgb(p, 150, 39), 0x0000FFu);
    // Without a border, the fill takes over the row where the black line was.
    EXPECT_EQ(Rgb(p, 150, 20), 0x0000FFu);

    rect->SetCornerSize(0);
    p = driver.Render(*win);
    // The same pixel was grey with a corner size of 16. With square corners the fill reaches the
    // very first pixel of the box.
    EXPECT_EQ(Rgb(p, 57, 20), 0x0000FFu);
}

TEST(WidgetLabel, SettersRefuseOtherThreads) {
    test::OffscreenDriver driver;
    Ref<DesktopLabel> label;
    auto win =
        OpenWindow([&](TestWindow& w) { label = w.Make<DesktopLabel>("Label", 0, 0, 100, 30); });
    label->SetText("main");
    bool refused = false;
    std::thread other([&] {
        // The exception has to be caught inside the thread: one that leaves a std::thread's
        // function ends the whole program.
        try {
            label->SetText("other");
        } catch (ThreadAccessingUIException&) {
            refused = true;
        }
    });
    // Joining first makes it safe to read the flag that the other thread writes, and the label
    // after it.
    other.join();
    EXPECT_TRUE(refused);
    // The refusal has to come before the change, so the text set on the main thread is still
    // there.
    EXPECT_EQ(label->Text(), "main");
}

}  // namespace

namespace {

// Columns of the box holding red ink.
std::pair<int, int> InkColumns(const Ref<Picture>& p, int x0, int y0, int w, int h) {
    // Both stay at -1 when the box holds no red at all.
    int first = -1, last = -1;
    for (int x = x0; x < x0 + w; ++x)
        if (CountColour(p, x, y0, 1, h, 0xFF0000) > 0) {
            // The first inked column is fixed once, while the last one moves on with each further
            // hit, so gaps between letters do not matter.
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

// A label answers sizes from what it measured for earlier ones: whatever was asked before, each
// answer is the one the widths measured afresh give.
TEST(WidgetLabel, EachSizeFitsAsItsOwnWidthsSayWhateverWasAskedBefore) {
    test::OffscreenDriver driver;
    Ref<DesktopLabel> label;
    auto win =
        OpenWindow([&](TestWindow& w) { label = w.Make<DesktopLabel>("Label1", 20, 8, 610, 101); });
    // Gives the reference answer by measuring at each call, with nothing kept from earlier ones.
    // It reads the label's width and text when it is called, so it follows the loops below. Apart
    // from the size, the style keeps its defaults, as the label's own does.
    auto fresh = [&](double size) {
        internal::TextStyle style;
        return FitCaption(size, label->Width(), [&](double px) {
            style.fontSize = float(px);
            return internal::TextWidth(style, label->Text());
        });
    };
    const char* texts[] = {"Update finished: 3 of 5 imported, 2 skipped", "Update failed",
                           "Update finished: 1234 of 5678 imported, 4444 skipped, 0 kept back"};
    for (const char* text : texts)
        for (int width : {610, 300, 611}) {
            // The same label goes through all three texts and three widths, so a measurement kept
            // from the last text or width would show up as a wrong answer.
            label->SetText(text);
            label->SetWidth(width);
            // The sizes jump up and down, include a fraction, and begin and end with 50, so that
            // an answer given from memory has to equal the first one.
            for (float size : {50.f, 31.f, 40.f, 45.f, 41.f, 12.f, 20.f, 27.5f, 50.f}) {
                label->SetFontSize(size);
                const CaptionFit expected = fresh(size);
                EXPECT_EQ(label->DrawsAllOfText(), !expected.shortened) << text << " " << size;
                EXPECT_EQ(label->DrawnFontSize(), expected.size) << text << " " << size;
            }
        }
}

TEST(WidgetLabel, ACaptionTooWideIsDrawnSmallerDownTo70PercentThenEndedWithAnEllipsis) {
    test::OffscreenDriver driver;
    Ref<DesktopLabel> label, tile;
    auto win = OpenWindow([&](TestWindow& w) {
        label = w.Make<DesktopLabel>("Label1", 20, 20, 150, 40);
        tile = w.Make<DesktopLabel>("TrackLabel", 20, 80, 150, 40);
        for (const Ref<DesktopLabel>& l : {label, tile}) {
            l->SetTextColor(ColorGroup(Color::RGB(255, 0, 0)));
            l->SetFontSize(20);
        }
        // The tile label has the same size and font as the other one and differs only in this
        // switch.
        tile->SetShrinksToFit(false);
    });
    // The floor is 70 percent of the font size of 20, which is 14. A caption that fits must stay
    // at exactly 20, and one that is still too wide at 14 stays there and is shortened.
    struct Case {
        const char* text;
        double drawnAtLeast, drawnAtMost;
    } cases[] = {
        {"Credit", 20, 20},                        // fits: drawn as designed
        {"Reject button visible", 14, 19},         // drawn smaller, whole pixels
        {"Reject button visible twice over", 14, 14},  // 70 % and an ellipsis
    };
    for (const Case& c : cases) {
        label->SetText(c.text);
        tile->SetText(c.text);
        EXPECT_GE(label->DrawnFontSize(), c.drawnAtLeast) << c.text;
        EXPECT_LE(label->DrawnFontSize(), c.drawnAtMost) << c.text;
        // A size equal to its own floor is a whole number of pixels.
        EXPECT_EQ(label->DrawnFontSize(), std::floor(label->DrawnFontSize())) << c.text;
        EXPECT_EQ(label->FontSize(), 20) << "the stored size is kept";
        EXPECT_EQ(tile->DrawnFontSize(), 20) << "a label that does not shrink";
        Ref<Picture> p = driver.Render(*win);
        auto [first, last] = InkColumns(p, 20, 20, 150, 40);
        // InkColumns gives -1 when it finds no red, so this also fails if nothing was drawn.
        EXPECT_GE(first, 20) << c.text;
        // The box spans columns 20 to 169, and its last column has to stay free of ink.
        EXPECT_LT(last, 169) << c.text;
    }
    // The label that does not shrink draws the long caption on past its box.
    Ref<Picture> p = driver.Render(*win);
    // The tile still holds the longest caption from the loop. Columns 160 to 169 are the last ten
    // of its box.
    EXPECT_GT(CountColour(p, 160, 80, 10, 40, 0xFF0000), 0) << "the tile label runs to the edge";
}

}  // namespace
