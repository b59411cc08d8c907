// Shrunk pictures are drawn from copies scaled once; a change to the picture shows at once.
#include <cairo.h>
#include <gtest/gtest.h>

#include "drawing_support.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

namespace {

using namespace drawing_test;

const Color kRed = Color::RGB(255, 0, 0);
const Color kBlue = Color::RGB(0, 0, 255);

Ref<Picture> Shrunk(const Ref<Picture>& p, double dx = 0, double dy = 0) {
    auto out = New<Picture>(12, 12);
    out->Graphics()->DrawPicture(p, dx, dy, 10, 10, 0, 0, p->Width(), p->Height());
    return out;
}

TEST(DrawingScaled, RepeatedDrawsAgreeAndKeepTheGeometry) {
    auto face = Filled(80, 80, kRed);
    auto first = Shrunk(face), second = Shrunk(face);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(first->PixelAt(x, y), second->PixelAt(x, y));
    EXPECT_EQ(first->PixelAt(0, 0), Argb(kRed));
    EXPECT_EQ(first->PixelAt(9, 9), Argb(kRed));
    EXPECT_EQ(first->PixelAt(10, 5), 0u);
    // At a half-pixel position the edges are half covered, once.
    auto half = Shrunk(face, 0.5, 0.5);
    EXPECT_NEAR(Opacity(half, 0, 5), 128, 3);
    EXPECT_NEAR(Opacity(half, 10, 5), 128, 3);
    EXPECT_EQ(Opacity(half, 5, 5), 255);
}

TEST(DrawingScaled, DrawingIntoThePictureShowsAtTheNextDraw) {
    auto face = Filled(80, 80, kRed);
    EXPECT_EQ(Shrunk(face)->PixelAt(5, 5), Argb(kRed));
    {
        auto g = face->Graphics();
        g->SetDrawingColor(kBlue);
        g->FillRectangle(0, 0, 80, 80);
        // Drawn while its Graphics is still alive, and after each change.
        EXPECT_EQ(Shrunk(face)->PixelAt(5, 5), Argb(kBlue));
        g->SetDrawingColor(kRed);
        g->FillRectangle(0, 0, 80, 80);
        EXPECT_EQ(Shrunk(face)->PixelAt(5, 5), Argb(kRed));
        // A clipped context of it counts as drawing into it too.
        auto sub = g->Clip(0, 0, 80, 80);
        g.Reset();
        sub->SetDrawingColor(kBlue);
        sub->FillRectangle(0, 0, 80, 80);
        EXPECT_EQ(Shrunk(face)->PixelAt(5, 5), Argb(kBlue));
    }
    EXPECT_EQ(Shrunk(face)->PixelAt(5, 5), Argb(kBlue));

    // Drawn into through its surface directly, then marked changed.
    cairo_t* cr = cairo_create(face->Surface());
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    face->Changed();
    EXPECT_EQ(Shrunk(face)->PixelAt(5, 5), Argb(kRed));
}

TEST(DrawingScaled, AGraphicsMayOutliveItsPicture) {
    Ref<platform::Graphics> g;
    {
        auto face = Filled(80, 80, kRed);
        g = face->Graphics();
    }
    g->FillRectangle(0, 0, 10, 10);
    g.Reset();
    SUCCEED();
}

}  // namespace
