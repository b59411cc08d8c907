// Frames drawn by RotateY from a real face picture, the back face and ResizePicture.
#include <gtest/gtest.h>

#include "controls/CdFrameRenderer.h"
#include "controls/CdTurn.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Graphics.h"

namespace {

using namespace controls;
using platform::Color;
using platform::New;
using platform::Picture;
using platform::Ref;

// Gives a w by h picture filled edge to edge with one colour, so a pixel of another colour or
// opacity in a result comes from the code under test.
Ref<Picture> Solid(int w, int h, Color c) {
    auto p = New<Picture>(w, h);
    auto g = p->Graphics();
    g->SetDrawingColor(c);
    g->FillRectangle(0, 0, w, h);
    return p;
}

// The top byte of a pixel is its opacity: 0 is fully transparent, 255 fully opaque.
int Opacity(const Ref<Picture>& p, int x, int y) { return int(p->PixelAt(x, y) >> 24); }

// Opaque rows of a column (opacity above half).
int OpaqueRows(const Ref<Picture>& p, int x) {
    // Counts the rows wherever they lie, so the result is a height only when the opaque part has
    // no gaps. Each comparison adds 0 or 1.
    int n = 0;
    for (int y = 0; y < p->Height(); ++y) n += Opacity(p, x, y) > 127;
    return n;
}

TEST(CdFrameRenderer, FrameZeroIsTheFlatFaceCentred) {
    CdFrameRenderer r;
    auto frame = r.RotateY(Solid(300, 300, Color::RGB(200, 0, 0)), TurnAngle(0), 0.3);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width(), 300);
    // The frame is taller than the face by half the perspective factor: 300 * (1 + 0.3 / 2) = 345.
    // That leaves 22.5 transparent rows above and below the flat face.
    EXPECT_EQ(frame->Height(), 345);
    for (int x : {0, 150, 299}) {
        EXPECT_NEAR(OpaqueRows(frame, x), 300, 1) << x;  // half rows at 22 and 322
        EXPECT_EQ(Opacity(frame, x, 10), 0);
        EXPECT_EQ(Opacity(frame, x, 172), 255);
        EXPECT_EQ(Opacity(frame, x, 334), 0);
    }
}

TEST(CdFrameRenderer, EdgeOnFramesShowOneFullHeightColumn) {
    for (int fc : {90, 270}) {
        SCOPED_TRACE(fc);
        CdFrameRenderer r;
        auto frame = r.RotateY(Solid(300, 300, Color::RGB(0, 0, 200)), TurnAngle(fc), 0.3);
        ASSERT_TRUE(frame);
        // Edge-on, the face narrows to column 149 alone but reaches the full 345 rows; one row may
        // fall below half opacity.
        EXPECT_GE(OpaqueRows(frame, 149), 344);
        EXPECT_EQ(OpaqueRows(frame, 148), 0);
        EXPECT_EQ(OpaqueRows(frame, 150), 0);
    }
}

TEST(CdFrameRenderer, TurnedFrameIsSqueezedAndTaperedTowardTheRight) {
    CdFrameRenderer r;
    auto frame = r.RotateY(Solid(300, 300, Color::RGB(0, 160, 0)), TurnAngle(30), 0.3);
    ASSERT_TRUE(frame);
    // Band 259 wide from 20: nothing outside it, the left edge taller than the right.
    EXPECT_EQ(OpaqueRows(frame, 19), 0);
    // The width is 300 * cos 30° = 259.8, cut to 259, so the band covers columns 20 to 278 and 279
    // is the first one past it.
    EXPECT_EQ(OpaqueRows(frame, 279), 0);
    // The edges differ from 300 by 300 * 0.15 * sin 30° = 22.5: about 322 rows on the near left
    // and 278 on the far right.
    EXPECT_NEAR(OpaqueRows(frame, 20), 322, 1);
    EXPECT_NEAR(OpaqueRows(frame, 278), 278, 1);
}

TEST(CdFrameRenderer, WorkPicturesAreKeptWhileTheSizeStays) {
    CdFrameRenderer r;
    auto face = Solid(300, 300, Color::White());
    auto first = r.RotateY(face, TurnAngle(2), 0.3);
    auto buffer = r.Buffer();
    auto second = r.RotateY(face, TurnAngle(4), 0.3);
    // Both calls return the same picture, so the second has drawn over the first frame. A caller
    // that wants to keep a frame must copy it before the next call.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(buffer.get(), r.Buffer().get());

    auto big = r.RotateY(Solid(600, 600, Color::White()), TurnAngle(4), 0.3);
    // The first frame is still held here, so the differing pointers show a newly made picture and
    // not a reused address.
    EXPECT_NE(big.get(), first.get());
    EXPECT_EQ(big->Width(), 600);
    EXPECT_EQ(big->Height(), 690);
    EXPECT_EQ(r.Buffer()->Width(), 600);
}

TEST(CdFrameRenderer, NoFrameForExtremePerspectiveAndNilFaceRaises) {
    CdFrameRenderer r;
    // A factor of -1000 makes the frame height negative, 300 * (1 - 500), and the result is an
    // empty reference. A nil face raises instead.
    EXPECT_FALSE(r.RotateY(Solid(300, 300, Color::White()), 0, PerspectiveFactor(-1000)));
    EXPECT_FALSE(r.Out());
    EXPECT_THROW(r.RotateY(nullptr, 0, 0.3), platform::NilObjectException);
}

TEST(CdFrameRenderer, ResizePictureStretchesEachAxis) {
    auto p = New<Picture>(2, 1);
    {
        // The inner block ends the graphics object's life before the picture is read by
        // ResizePicture.
        auto g = p->Graphics();
        g->SetDrawingColor(Color::RGB(255, 0, 0));
        g->FillRectangle(0, 0, 1, 1);
        g->SetDrawingColor(Color::RGB(0, 0, 255));
        g->FillRectangle(1, 0, 1, 1);
    }
    auto r = ResizePicture(p, 100, 40);
    EXPECT_EQ(r->Width(), 100);
    EXPECT_EQ(r->Height(), 40);
    // Each source pixel becomes 50 columns wide and 40 rows high. Columns 10 and 90 stay clear of
    // the seam at 50, where the colours may blend; the mask drops the opacity byte.
    EXPECT_EQ(r->PixelAt(10, 20) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(r->PixelAt(90, 20) & 0xFFFFFF, 0x0000FFu);
    EXPECT_NE(ResizePicture(p, 100, 40).get(), r.get());
    EXPECT_THROW(ResizePicture(nullptr, 10, 10), platform::NilObjectException);
}

// White pixels of a row band, over a black background.
int WhiteIn(const Ref<Picture>& p, int top, int bottom) {
    // Only the blue byte is tested, which is enough for white on black; a background with strong
    // blue would be counted too. The bottom row is excluded.
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < p->Width(); ++x) n += (p->PixelAt(x, y) & 0xFF) > 200;
    return n;
}

TEST(CdFrameRenderer, BackFaceTextsStayOnTheDiscWhateverTheBackground) {
    // Texts from the 300 x 300 face: size 300/14, title on 142.857, artist on 174.286.
    for (int size : {300, 600, 1400}) {
        SCOPED_TRACE(size);
        auto back = ComposeBackFace(Solid(size, size, Color::Black()), "Title", "Artist");
        // The result is 300 x 300 for each background size, so the row bands below hold for all
        // three.
        EXPECT_EQ(back->Width(), 300);
        EXPECT_EQ(back->Height(), 300);
        EXPECT_GT(WhiteIn(back, 120, 144), 50);
        EXPECT_GT(WhiteIn(back, 152, 176), 50);
        // Texts sized from a 600-pixel background would put the title's baseline near row 285 and
        // be caught here.
        EXPECT_EQ(WhiteIn(back, 182, 300), 0);
        EXPECT_EQ(WhiteIn(back, 0, 115), 0);
        // The texts start at x 30.
        int leftmost = 300;
        // With no white pixel found, leftmost stays at 300 and the upper bound below fails.
        for (int y = 120; y < 180; ++y)
            for (int x = 0; x < 300; ++x)
                if ((back->PixelAt(x, y) & 0xFF) > 200 && x < leftmost) leftmost = x;
        EXPECT_GE(leftmost, 30);
        EXPECT_LE(leftmost, 34);
    }
    EXPECT_THROW(ComposeBackFace(nullptr, "a", "b"), platform::NilObjectException);
}

// A title or artist too long for the face ends with an ellipsis before the face's right
// margin (as wide as its left one) instead of running off its edge.
TEST(CdFrameRenderer, LongBackFaceTextsEndBeforeTheRightMargin) {
    auto back = ComposeBackFace(Solid(300, 300, Color::Black()),
                                "Dont Stop Me Now Live at Wembley 1986 Remastered",
                                "日本の歌謡曲とフォークソングの名曲集を歌う歌手");
    int rightmost = 0;
    for (int y = 115; y < 182; ++y)
        for (int x = 0; x < 300; ++x)
            if ((back->PixelAt(x, y) & 0xFF) > 200 && x > rightmost) rightmost = x;
    // The left margin is 30, so the right one starts at 300 - 30 = 270. The scan covers both
    // lines, so neither text may pass it.
    EXPECT_LE(rightmost, 270);
    EXPECT_GT(rightmost, 200);  // the room is used
    EXPECT_GT(WhiteIn(back, 152, 176), 50);
}

}  // namespace
