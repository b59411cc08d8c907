// Fills, outlines, lines, blending and clipping checked pixel by pixel on small pictures.
#include <cairo.h>
#include <gtest/gtest.h>

#include "drawing_support.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

namespace {

using namespace drawing_test;
using platform::Graphics;

// Draws shapes through a Graphics on small pictures and reads single pixels back to pin down the
// geometry, blending and clipping. Most tests make a Picture, take a Graphics from it, set its
// state and draw, then compare pixels on both sides of each expected edge. An untouched pixel
// reads as 0, which is how the tests recognise that nothing was drawn. The last test instead wraps
// a cairo context that the test owns and checks the state it is left in.
const Color kRed = Color::RGB(255, 0, 0);
const Color kBlue = Color::RGB(0, 0, 255);

TEST(DrawingShapes, FreshContextHasTheDefaultState) {
    auto p = New<Picture>(4, 4);
    auto g = p->Graphics();
    EXPECT_EQ(g->Width(), 4.0);
    EXPECT_EQ(g->Height(), 4.0);
    EXPECT_EQ(g->DrawingColor(), Color::Black());
    EXPECT_EQ(g->PenSize(), 1.0);
    EXPECT_TRUE(g->AntiAliased());
    EXPECT_EQ(g->FontName(), "System");
    EXPECT_EQ(g->FontSize(), 0.0f);
    EXPECT_FALSE(g->Bold() || g->Italic() || g->Underline());
    // A second context of the same picture starts afresh.
    g->SetDrawingColor(kRed);
    g->SetPenSize(3);
    // The colour and pen set on g belong to that context, not to the picture, so they do not show
    // here although g is still alive.
    EXPECT_EQ(p->Graphics()->DrawingColor(), Color::Black());
    EXPECT_EQ(p->Graphics()->PenSize(), 1.0);
}

TEST(DrawingShapes, FillRectangleCoversExactlyItsPixels) {
    // With whole coordinates the edges fall between pixels, so the result has to be the same with
    // and without smoothing.
    for (bool aa : {true, false}) {
        auto p = New<Picture>(10, 10);
        auto g = p->Graphics();
        g->SetAntiAliased(aa);
        g->SetDrawingColor(kRed);
        g->FillRectangle(2, 3, 4, 5);
        EXPECT_EQ(p->PixelAt(2, 3), Argb(kRed));
        // The last pixel covered is start plus size less one: 2 + 4 - 1 = 5 across and 3 + 5 - 1 =
        // 7 down. Column 6 and row 8 are already outside.
        EXPECT_EQ(p->PixelAt(5, 7), Argb(kRed));
        EXPECT_EQ(p->PixelAt(1, 3), 0u);
        EXPECT_EQ(p->PixelAt(6, 7), 0u);
        EXPECT_EQ(p->PixelAt(2, 8), 0u);
        EXPECT_EQ(p->PixelAt(2, 2), 0u);
    }
}

TEST(DrawingShapes, OutlinesLieInsideTheRectangle) {
    struct Case {
        double pen;
        int inkedInset;  // pixels from the edge that are inked
    } cases[] = {{1, 1}, {2, 2}, {3, 3}};
    for (const Case& c : cases) {
        auto p = New<Picture>(12, 12);
        auto g = p->Graphics();
        g->SetPenSize(c.pen);
        g->DrawRectangle(1, 1, 10, 10);
        SCOPED_TRACE(c.pen);
        // The rectangle covers pixels 1 to 10. A pen of 3 therefore inks columns 1, 2, 3 and 10,
        // 9, 8, and column 4 is the first clear one inside.
        for (int i = 0; i < c.inkedInset; ++i) {
            EXPECT_EQ(Opacity(p, 1 + i, 5), 255);   // left side
            EXPECT_EQ(Opacity(p, 10 - i, 5), 255);  // right side
            EXPECT_EQ(Opacity(p, 5, 1 + i), 255);   // top
            EXPECT_EQ(Opacity(p, 5, 10 - i), 255);  // bottom
        }
        EXPECT_EQ(Opacity(p, 1 + c.inkedInset, 5), 0);
        EXPECT_EQ(Opacity(p, 0, 5), 0);
        EXPECT_EQ(Opacity(p, 11, 5), 0);
        EXPECT_EQ(Opacity(p, 5, 11), 0);
    }
}

TEST(DrawingShapes, PenSizeZeroDrawsNoOutlineAndAWidePenFillsTheShape) {
    auto p = New<Picture>(10, 10);
    auto g = p->Graphics();
    // A pen of 0 means no line at all, unlike cairo-style hairlines in other drawing systems; the
    // diagonal checked below crosses every shape drawn here.
    g->SetPenSize(0);
    g->DrawRectangle(0, 0, 10, 10);
    g->DrawRoundRectangle(0, 0, 10, 10, 4, 4);
    g->DrawOval(0, 0, 10, 10);
    g->DrawLine(0, 0, 9, 9);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p->PixelAt(i, i), 0u);

    // Two bands 6 wide need 12 pixels but the side has 10, so they overlap in the middle and leave
    // no hole.
    g->SetPenSize(6);
    g->DrawRectangle(0, 0, 10, 10);
    EXPECT_EQ(Opacity(p, 5, 5), 255);
}

TEST(DrawingShapes, NoShapeForEmptyOrNegativeSizes) {
    auto p = New<Picture>(6, 6);
    auto g = p->Graphics();
    // Negative sizes are not turned round: a flipped rectangle would have covered pixels 1 to 4 in
    // both directions.
    g->FillRectangle(5, 5, -4, -4);
    g->FillRectangle(0, 0, 0, 6);
    g->FillRoundRectangle(5, 5, -4, -4, 2, 2);
    g->FillOval(0, 0, 6, 0);
    g->DrawRectangle(5, 5, -3, 2);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(p->PixelAt(x, y), 0u);
}

TEST(DrawingShapes, RoundRectangleCornersAreEllipsesOfTheGivenDiameters) {
    auto p = New<Picture>(40, 20);
    auto g = p->Graphics();
    g->SetDrawingColor(kBlue);
    // Corner ellipse 20 wide and 10 high: radii 10 and 5.
    g->FillRoundRectangle(0, 0, 40, 20, 20, 10);
    EXPECT_EQ(Opacity(p, 0, 0), 0);
    EXPECT_EQ(Opacity(p, 39, 19), 0);
    // The ellipse is centred on (10, 5). The pixel's nearest point to it is (2, 1), where 0.8² +
    // 0.8² = 1.28 is above 1, so no part of the pixel is covered.
    EXPECT_EQ(Opacity(p, 1, 0), 0);     // inside the corner's bounding box, outside its ellipse
    // The pixel's farthest point is (3, 2), where 0.7² + 0.6² = 0.85 is below 1, so the whole
    // pixel is covered.
    EXPECT_EQ(Opacity(p, 3, 2), 255);   // inside the ellipse
    EXPECT_EQ(Opacity(p, 10, 0), 255);  // past the arc along the top edge
    EXPECT_EQ(Opacity(p, 0, 5), 255);   // past the arc along the left edge
    EXPECT_EQ(p->PixelAt(20, 10), Argb(kBlue));

    // Diameters larger than the sides are clamped; zero gives square corners.
    auto q = New<Picture>(10, 10);
    // Clamped to the side of 10, the diameters make a circle of radius 5. Pixel (0, 0) comes no
    // closer to the centre than about 5.66, so it stays clear.
    q->Graphics()->FillRoundRectangle(0, 0, 10, 10, 100, 100);
    EXPECT_EQ(Opacity(q, 0, 0), 0);
    EXPECT_EQ(Opacity(q, 5, 5), 255);
    auto r = New<Picture>(10, 10);
    // One zero diameter is enough for square corners, even though the other is 6.
    r->Graphics()->FillRoundRectangle(0, 0, 10, 10, 0, 6);
    EXPECT_EQ(Opacity(r, 0, 0), 255);
}

TEST(DrawingShapes, RoundOutlineStaysInsideTheFilledShape) {
    auto p = New<Picture>(30, 30);
    auto g = p->Graphics();
    g->SetPenSize(5);
    g->DrawRoundRectangle(0, 0, 30, 30, 15, 15);
    EXPECT_EQ(Opacity(p, 15, 0), 255);
    EXPECT_EQ(Opacity(p, 15, 4), 255);
    // The pen of 5 lies wholly inward and covers rows 0 to 4 at the top, so row 6 is clear and the
    // middle stays hollow.
    EXPECT_EQ(Opacity(p, 15, 6), 0);
    EXPECT_EQ(Opacity(p, 15, 15), 0);
    EXPECT_EQ(Opacity(p, 0, 0), 0);
}

TEST(DrawingShapes, OvalsAndPolygons) {
    auto p = New<Picture>(20, 20);
    auto g = p->Graphics();
    g->FillOval(0, 0, 20, 20);
    EXPECT_EQ(Opacity(p, 10, 10), 255);
    EXPECT_EQ(Opacity(p, 1, 1), 0);
    // The curve bends away slightly within this top pixel, so its coverage is high but need not be
    // full.
    EXPECT_GT(Opacity(p, 10, 0), 200);

    auto t = New<Picture>(20, 20);
    // The list holds x and y in turn, so these six numbers are the corners (0, 0), (20, 0) and (0,
    // 20).
    t->Graphics()->FillPolygon({0, 0, 20, 0, 0, 20});  // upper-left triangle
    EXPECT_EQ(Opacity(t, 2, 2), 255);
    EXPECT_EQ(Opacity(t, 17, 17), 0);
    // Too few points and a dangling coordinate are ignored.
    t->Graphics()->FillPolygon({19, 19, 18, 19});
    t->Graphics()->DrawPolygon({});
    EXPECT_EQ(Opacity(t, 19, 19), 0);
}

TEST(DrawingShapes, OnePixelLineAtWholeCoordinatesCoversWholePixels) {
    auto p = New<Picture>(12, 5);
    auto g = p->Graphics();
    g->SetAntiAliased(false);
    // Both end pixels belong to the line: columns 1 to 10 of row 2 are inked, and the line does
    // not spread over two rows.
    g->DrawLine(1, 2, 10, 2);
    EXPECT_EQ(Opacity(p, 1, 2), 255);
    EXPECT_EQ(Opacity(p, 10, 2), 255);
    EXPECT_EQ(Opacity(p, 5, 1), 0);
    EXPECT_EQ(Opacity(p, 5, 3), 0);
    EXPECT_EQ(Opacity(p, 0, 2), 0);
}

TEST(DrawingShapes, TransparencyBlendsOverWhatIsThere) {
    auto p = Filled(4, 4, Color::White());
    auto g = p->Graphics();
    g->SetDrawingColor(Color::RGB(255, 0, 0, 128));  // transparency 128: about half opaque
    g->FillRectangle(0, 0, 4, 4);
    // The opacity is 255 - 128 = 127, about 0.498. White's green and blue fall to about 128, which
    // is within Near's tolerance of 0x7F.
    EXPECT_TRUE(Near(p->PixelAt(1, 1), 0xFFFF7F7F));

    // On a transparent picture the colour stays and the opacity is the colour's.
    auto q = New<Picture>(2, 2);
    auto h = q->Graphics();
    // The top byte is transparency, not opacity: 0x40 gives 0xFF - 0x40 = 0xBF in the pixel read
    // back.
    h->SetDrawingColor(Color::FromInteger(0x400000FF));
    h->FillRectangle(0, 0, 2, 2);
    EXPECT_TRUE(Near(q->PixelAt(0, 0), 0xBF0000FF));

    // Fully transparent colour draws nothing.
    h->SetDrawingColor(Color::FromInteger(0xFFFF0000));
    h->FillRectangle(0, 0, 2, 2);
    EXPECT_TRUE(Near(q->PixelAt(0, 0), 0xBF0000FF));
}

TEST(DrawingShapes, ClearRectangleMakesPixelsTransparent) {
    auto p = Filled(6, 6, kRed);
    // Clearing sets pixels back to 0 instead of painting over them. Columns and rows 1 to 3 are
    // cleared, and (4, 4) is the first one kept.
    p->Graphics()->ClearRectangle(1, 1, 3, 3);
    EXPECT_EQ(p->PixelAt(1, 1), 0u);
    EXPECT_EQ(p->PixelAt(3, 3), 0u);
    EXPECT_EQ(p->PixelAt(4, 4), Argb(kRed));
    EXPECT_EQ(p->PixelAt(0, 0), Argb(kRed));
}

TEST(DrawingShapes, ClipGivesAnOffsetContextThatCannotDrawOutside) {
    auto p = New<Picture>(20, 20);
    auto g = p->Graphics();
    g->SetDrawingColor(kRed);
    auto sub = g->Clip(5, 6, 8, 4);
    EXPECT_EQ(sub->Width(), 8.0);
    EXPECT_EQ(sub->Height(), 4.0);
    EXPECT_EQ(sub->DrawingColor(), kRed);  // carries the state over
    sub->FillRectangle(-100, -100, 1000, 1000);
    EXPECT_EQ(p->PixelAt(5, 6), Argb(kRed));
    EXPECT_EQ(p->PixelAt(12, 9), Argb(kRed));
    EXPECT_EQ(p->PixelAt(4, 6), 0u);
    EXPECT_EQ(p->PixelAt(13, 9), 0u);
    EXPECT_EQ(p->PixelAt(5, 10), 0u);

    // Origin at the clip's corner, and a clip of a clip stays within both.
    auto inner = sub->Clip(6, 1, 10, 10);
    inner->SetDrawingColor(kBlue);
    inner->FillRectangle(0, 0, 100, 100);
    EXPECT_EQ(p->PixelAt(11, 7), Argb(kBlue));
    EXPECT_EQ(p->PixelAt(12, 9), Argb(kBlue));
    EXPECT_EQ(p->PixelAt(13, 9), 0u);
    EXPECT_EQ(p->PixelAt(12, 10), 0u);

    // The parent still draws everywhere, with the sub-contexts alive.
    g->FillRectangle(0, 0, 1, 1);
    g->FillRectangle(19, 19, 1, 1);
    EXPECT_EQ(p->PixelAt(19, 19), Argb(kRed));
}

TEST(DrawingShapes, GraphicsOverAForeignCairoContextRestoresItsState) {
    auto p = New<Picture>(10, 10);
    cairo_t* cr = cairo_create(p->Surface());
    cairo_translate(cr, 2, 2);
    {
        // The block ends the life of g before the checks, since the wrapped context gets its state
        // back when g is destroyed.
        Graphics g(cr, 5, 5);
        g.SetDrawingColor(kRed);
        g.SetAntiAliased(false);
        g.FillRectangle(0, 0, 1, 1);
        cairo_translate(cr, 3, 3);  // a paint may move the origin; undone on destruction
    }
    double x = 0, y = 0;
    cairo_user_to_device(cr, &x, &y);
    // The test's own shift by 2 is kept, while the shift by 3 made during g's life is gone.
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(cairo_get_antialias(cr), CAIRO_ANTIALIAS_DEFAULT);
    cairo_destroy(cr);
    EXPECT_EQ(p->PixelAt(2, 2), Argb(kRed));
}

}  // namespace
