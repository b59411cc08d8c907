// The standard controls' drawing helpers, rendered into pictures.
#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "platform/ui/internal/WidgetPaint.h"
#include "platform/ui/internal/WidgetText.h"

using namespace platform;
using namespace platform::internal;

namespace {

// The box starts inside out, with left and top huge and right and bottom at -1, so the first inked
// pixel replaces all four through min and max. The edges are inclusive, hence the + 1 in the
// centres: a lone pixel in column 4 has its centre at 4.5. Check Any() before using the centres,
// since an empty box gives meaningless ones.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Any() const { return right >= 0; }
    double CentreX() const { return (left + right + 1) / 2.0; }
    double CentreY() const { return (top + bottom + 1) / 2.0; }
};

// The bounding box of every pixel that is not fully transparent.
Ink InkOf(const Picture& p) {
    Ink ink;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if ((p.PixelAt(x, y) >> 24) != 0) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// Draws black text into a new picture of exactly the box's size. InkOf measures by alpha alone, so
// the glyphs have to be the only thing drawn here.
Ref<Picture> DrawText(const std::string& text, int w, int h, TextBoxOptions o, float size = 20) {
    Ref<Picture> p = New<Picture>(w, h);
    cairo_t* cr = cairo_create(p->Surface());
    TextStyle style;
    style.fontSize = size;
    DrawTextInBox(cr, text, style, Color::Black(), w, h, o);
    // The context holds its own reference to the surface. Destroying it ends that use, and the
    // picture lives on through p.
    cairo_destroy(cr);
    return p;
}

TEST(WidgetText, OneLineIsCentredVerticallyAndAligned) {
    TextBoxOptions o;
    Ink left = InkOf(*DrawText("Credit", 300, 60, o));
    ASSERT_TRUE(left.Any());
    EXPECT_LT(left.left, 4);
    // The box is 60 high, so its middle is 30. The slack is for the ink, which need not sit evenly
    // within the line's height.
    EXPECT_NEAR(left.CentreY(), 30, 5);

    o.align = TextAlign::Center;
    Ink centre = InkOf(*DrawText("Credit", 300, 60, o));
    EXPECT_NEAR(centre.CentreX(), 150, 2);

    o.align = TextAlign::Right;
    Ink right = InkOf(*DrawText("Credit", 300, 60, o));
    // The last column is 299, so at most six empty columns may remain on the right.
    EXPECT_GT(right.right, 292);
}

TEST(WidgetText, LineEndsBreakOnlyWhenMultiline) {
    TextBoxOptions o;
    Ink one = InkOf(*DrawText("first\nsecond", 400, 120, o));
    o.multiline = true;
    Ink two = InkOf(*DrawText("first\nsecond", 400, 120, o));
    EXPECT_GT(one.right, two.right);  // "first second" on one line is wider
    // Integer arithmetic: if the single line spans 15, the two lines must span more than 15 * 3 /
    // 2 = 22.
    EXPECT_GT(two.bottom - two.top, (one.bottom - one.top) * 3 / 2);
    EXPECT_LT(two.top, 10);  // multiline text starts at the top
}

// The text holds no line ends, so every break comes from the width of 120. Ink lower than two line
// heights means that a third line was reached.
TEST(WidgetText, MultilineWrapsAtTheWidth) {
    TextBoxOptions o;
    o.multiline = true;
    Ink ink = InkOf(*DrawText("one two three four five six seven", 120, 200, o));
    EXPECT_LE(ink.right, 120);
    EXPECT_GT(ink.bottom, 2 * LineHeight(TextStyle{"System", 20}));
    EXPECT_GT(WrappedTextHeight(TextStyle{"System", 20}, "one two three four five", 60),
              LineHeight(TextStyle{"System", 20}) * 2);
}

TEST(WidgetText, AlignmentValues) {
    EXPECT_EQ(AlignmentFromValue(0), TextAlign::Left);
    EXPECT_EQ(AlignmentFromValue(1), TextAlign::Left);
    EXPECT_EQ(AlignmentFromValue(2), TextAlign::Center);
    EXPECT_EQ(AlignmentFromValue(3), TextAlign::Right);
    // A "\r\n" pair becomes one space, not two, and a lone "\r" counts as a line end as well.
    EXPECT_EQ(OneLine("a\r\nb\nc\rd"), "a b c d");
}

// Both overloads drop the alpha byte, so a picture's pixel and a look colour compare by colour
// alone.
uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFF; }
uint32_t Rgb(Color c) { return c.ToInteger() & 0xFFFFFF; }

TEST(WidgetPaint, ProgressBarFillsItsFraction) {
    Ref<Picture> p = New<Picture>(200, 20);
    {
        Ref<Graphics> g = p->Graphics();
        // At 0.5 the fill of a 200 wide bar ends at 100. The samples at 50 and 150 lie well clear
        // of that edge on either side.
        PaintProgressBar(*g, false, 0.5, 0);
    }
    EXPECT_EQ(Rgb(p->PixelAt(50, 10)), Rgb(look::kAccent));
    EXPECT_EQ(Rgb(p->PixelAt(150, 10)), Rgb(look::kTrack));
}

TEST(WidgetPaint, IndeterminateBlockMovesWithThePhase) {
    // Finds the block's left edge as the first accent column in the middle row, or -1 if the row
    // has none.
    auto blockAt = [](double phase) {
        Ref<Picture> p = New<Picture>(200, 20);
        {
            Ref<Graphics> g = p->Graphics();
            PaintProgressBar(*g, true, 0, phase);
        }
        int first = -1;
        for (int x = 0; x < 200 && first < 0; ++x)
            if (Rgb(p->PixelAt(x, 10)) == Rgb(look::kAccent)) first = x;
        return first;
    };
    EXPECT_LT(blockAt(0), 5);
    EXPECT_GT(blockAt(0.5), 140);
    // The block goes out during the first half of the phase and comes back during the second, so
    // 0.25 and 0.75 put it in the same place.
    EXPECT_NEAR(blockAt(0.25), blockAt(0.75), 1);
}

TEST(WidgetPaint, ButtonLooksPressedWhileHeld) {
    Ref<Picture> up = New<Picture>(80, 40), down = New<Picture>(80, 40);
    {
        Ref<Graphics> g = up->Graphics();
        PaintButtonFace(*g, false);
        Ref<Graphics> h = down->Graphics();
        PaintButtonFace(*h, true);
    }
    EXPECT_EQ(Rgb(up->PixelAt(40, 20)), Rgb(look::kFace));
    EXPECT_EQ(Rgb(down->PixelAt(40, 20)), Rgb(look::kFacePressed));
}

}  // namespace
