// Text through Graphics: metrics in DejaVu Sans, baseline placement, wrapping and condensing.
#include <gtest/gtest.h>

#include "drawing_support.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

namespace {

using namespace drawing_test;
using platform::Graphics;

Ref<Graphics> Context(float size, Ref<Picture> p = New<Picture>(4, 4)) {
    auto g = p->Graphics();
    g->SetFontName("DejaVu Sans");
    g->SetFontSize(size);
    return g;
}

// Rows and columns holding ink.
struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

InkBox Ink(const Ref<Picture>& p) {
    InkBox box;
    for (int y = 0; y < p->Height(); ++y)
        for (int x = 0; x < p->Width(); ++x)
            if (Opacity(p, x, y) > 64) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST(DrawingText, FontSizeIsPixelsPerEm) {
    // DejaVu Sans: ascent 0.928 em, descent 0.236 em.
    auto g = Context(20);
    EXPECT_NEAR(g->TextAscent(), 18.56, 1.0);
    EXPECT_NEAR(g->TextHeight(), 23.28, 1.5);
    EXPECT_GT(g->TextHeight(), g->TextAscent());

    // Twice the size, twice the metrics (widths are not rounded per glyph).
    auto g2 = Context(40);
    EXPECT_NEAR(g2->TextWidth("Jukebox"), 2 * g->TextWidth("Jukebox"), 0.5);
    EXPECT_NEAR(g2->TextHeight(), 2 * g->TextHeight(), 1.0);
}

TEST(DrawingText, FontSizeReadsBackAsSetAndDrawsWithinItsLimits) {
    auto g = Context(300.0f / 14);
    EXPECT_EQ(g->FontSize(), 300.0f / 14);
    EXPECT_FLOAT_EQ(g->FontSize(), 21.428572f);

    auto huge = Context(5000);
    EXPECT_EQ(huge->FontSize(), 5000.0f);
    EXPECT_DOUBLE_EQ(huge->TextHeight(), Context(1000)->TextHeight());

    // 0 and negative sizes draw at the system size (13.33 px without GTK).
    auto zero = Context(0);
    auto negative = Context(-4);
    auto system = Context(13.33f);
    EXPECT_DOUBLE_EQ(zero->TextHeight(), system->TextHeight());
    EXPECT_DOUBLE_EQ(negative->TextWidth("abc"), system->TextWidth("abc"));
}

TEST(DrawingText, WidthsAndStyles) {
    auto g = Context(20);
    EXPECT_EQ(g->TextWidth(""), 0.0);
    double a = g->TextWidth("a"), ab = g->TextWidth("ab");
    EXPECT_GT(a, 5);
    EXPECT_GT(ab, a);
    double plain = g->TextWidth("Wide Words");
    g->SetBold(true);
    EXPECT_GT(g->TextWidth("Wide Words"), plain);
    // "System" is the interface's family list, led by Liberation Sans.
    auto s = New<Picture>(2, 2)->Graphics();
    s->SetFontSize(20);
    auto liberation = Context(20);
    liberation->SetFontName("Liberation Sans");
    EXPECT_DOUBLE_EQ(s->TextWidth("Wide Words"), liberation->TextWidth("Wide Words"));
    // Invalid UTF-8 is measured, not refused.
    EXPECT_GT(g->TextWidth("ab\xff"), 0);
}

TEST(DrawingText, HeightOfWrappedText) {
    auto g = Context(20);
    const std::string text = "one two three four five six";
    double natural = g->TextWidth(text), line = g->TextHeight();
    EXPECT_DOUBLE_EQ(g->TextHeight(text, 0), line);
    EXPECT_DOUBLE_EQ(g->TextHeight(text, natural), line);  // exactly wide enough: one line
    EXPECT_DOUBLE_EQ(g->TextHeight(text, natural + 50), line);
    EXPECT_NEAR(g->TextHeight(text, natural / 2.5), 3 * line, 1.0);
    EXPECT_NEAR(g->TextHeight("a\nb", 0), 2 * line, 1.0);
}

TEST(DrawingText, YIsTheBaselineAndXTheLeftEdge) {
    auto p = New<Picture>(60, 60);
    auto g = Context(20, p);
    g->DrawText("H", 10, 40);
    InkBox box = Ink(p);
    ASSERT_FALSE(box.Empty());
    EXPECT_EQ(box.bottom, 39);             // H sits on the baseline
    EXPECT_NEAR(box.top, 40 - 14.6, 1.5);  // cap height 0.729 em
    EXPECT_NEAR(box.left, 10 + 2, 1.5);    // the H's left side bearing is about 0.1 em
}

TEST(DrawingText, EmptyTextDrawsNothingAndColourIsTheDrawingColour) {
    auto p = New<Picture>(40, 40);
    auto g = Context(20, p);
    g->DrawText("", 5, 30);
    EXPECT_TRUE(Ink(p).Empty());
    g->SetDrawingColor(Color::RGB(255, 0, 0));
    g->SetAntiAliased(false);
    g->DrawText("I", 5, 30);
    InkBox box = Ink(p);
    ASSERT_FALSE(box.Empty());
    EXPECT_EQ(p->PixelAt(box.left, (box.top + box.bottom) / 2), 0xFFFF0000u);
}

TEST(DrawingText, WrapWidthBreaksLinesAndNeverShortens) {
    auto g0 = Context(20);
    const std::string text = "alpha beta gamma delta";
    double natural = g0->TextWidth(text);

    auto one = New<Picture>(400, 100);
    Context(20, one)->DrawText(text, 0, 30);
    auto wrapped = New<Picture>(400, 100);
    Context(20, wrapped)->DrawText(text, 0, 30, natural / 2);
    InkBox a = Ink(one), b = Ink(wrapped);
    EXPECT_GT(b.bottom, a.bottom + 15);        // a second line below
    EXPECT_LE(b.right, int(natural / 2) + 1);  // each line within the width
    EXPECT_NEAR(a.right, natural, 3);          // one line otherwise
}

TEST(DrawingText, CondenseSqueezesOneLineIntoTheWidth) {
    auto g0 = Context(20);
    const std::string text = "WWWWWWWW";
    double natural = g0->TextWidth(text);
    ASSERT_GT(natural, 100);

    auto p = New<Picture>(300, 60);
    Context(20, p)->DrawText(text, 10, 30, 50, true);
    InkBox box = Ink(p);
    EXPECT_LE(box.right, 61);
    EXPECT_GE(box.right, 50);
    EXPECT_LE(box.bottom, 31);  // still one line

    // Text that fits is drawn as it is.
    auto q = New<Picture>(300, 60);
    Context(20, q)->DrawText("W", 10, 30, 200, true);
    auto r = New<Picture>(300, 60);
    Context(20, r)->DrawText("W", 10, 30);
    EXPECT_EQ(Ink(q).right, Ink(r).right);
}

TEST(DrawingText, TextIsClippedToTheContext) {
    auto p = New<Picture>(40, 40);
    auto g = Context(30, p);
    auto sub = g->Clip(0, 0, 20, 20);
    sub->DrawText("WWWW", 0, 35);
    InkBox box = Ink(p);
    ASSERT_FALSE(box.Empty());
    EXPECT_LE(box.right, 19);
    EXPECT_LE(box.bottom, 19);
}

}  // namespace
