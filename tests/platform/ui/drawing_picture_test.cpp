// Pictures: size limits, stretched drawing from a source rectangle, decoding and saving.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "drawing_support.h"
#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/AsNobody.h"
#include "support/MediaFixtures.h"
#include "support/WaitingFifo.h"

namespace {

using namespace drawing_test;
using platform::FolderItem;
using platform::Graphics;
namespace fs = std::filesystem;

const Color kRed = Color::RGB(255, 0, 0);
const Color kGreen = Color::RGB(0, 255, 0);
const Color kBlue = Color::RGB(0, 0, 255);

// Four one-pixel columns: red, green, blue, white.
Ref<Picture> Stripes() {
    auto p = New<Picture>(4, 3);
    auto g = p->Graphics();
    const Color colours[] = {kRed, kGreen, kBlue, Color::White()};
    for (int x = 0; x < 4; ++x) {
        g->SetDrawingColor(colours[x]);
        g->FillRectangle(x, 0, 1, 3);
    }
    return p;
}

class DrawingPictureFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zelvora-pictures-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }
    Ref<FolderItem> Item(const std::string& name) {
        return FolderItem::FromPath(dir_ + "/" + name);
    }
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
    }
    std::string dir_;
};

TEST(DrawingPicture, SizesOutside1To32767AreRefused) {
    const std::pair<int, int> bad[] = {{0, 1}, {1, 0}, {-1, 5}, {5, -300}, {32768, 1}, {1, 32768}};
    for (auto [w, h] : bad)
        EXPECT_THROW(New<Picture>(w, h), platform::InvalidArgumentException) << w << "x" << h;
    auto tall = New<Picture>(1, 32767);
    EXPECT_EQ(tall->Width(), 1);
    EXPECT_EQ(tall->Height(), 32767);
}

TEST(DrawingPicture, NewPictureIsTransparent) {
    auto p = New<Picture>(3, 2);
    EXPECT_EQ(p->Width(), 3);
    EXPECT_EQ(p->Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(p->PixelAt(x, y), 0u);
    EXPECT_EQ(p->PixelAt(-1, 0), 0u);
    EXPECT_EQ(p->PixelAt(3, 0), 0u);
}

TEST(DrawingPicture, DrawAtOwnSize) {
    auto out = New<Picture>(6, 5);
    out->Graphics()->DrawPicture(Stripes(), 2, 1);
    EXPECT_EQ(out->PixelAt(2, 1), Argb(kRed));
    EXPECT_EQ(out->PixelAt(3, 3), Argb(kGreen));
    EXPECT_EQ(out->PixelAt(5, 2), 0xFFFFFFFFu);
    EXPECT_EQ(out->PixelAt(1, 1), 0u);
    EXPECT_EQ(out->PixelAt(2, 4), 0u);
}

TEST(DrawingPicture, SourceColumnStretchedTakesNothingFromItsNeighbours) {
    // The green column alone, stretched 10 wide and 10 high: no red or blue at the edges.
    auto out = New<Picture>(12, 12);
    out->Graphics()->DrawPicture(Stripes(), 1, 1, 10, 10, 1, 0, 1, 3);
    for (int x = 1; x <= 10; ++x) {
        EXPECT_EQ(out->PixelAt(x, 1), Argb(kGreen)) << x;
        EXPECT_EQ(out->PixelAt(x, 10), Argb(kGreen)) << x;
    }
    EXPECT_EQ(out->PixelAt(0, 5), 0u);
    EXPECT_EQ(out->PixelAt(11, 5), 0u);
    EXPECT_EQ(out->PixelAt(5, 11), 0u);
}

TEST(DrawingPicture, EachAxisScalesOnItsOwn) {
    // 4 × 3 into 8 × 12: twice as wide, four times as high; the outer columns stay pure.
    auto out = New<Picture>(8, 12);
    out->Graphics()->DrawPicture(Stripes(), 0, 0, 8, 12, 0, 0, 4, 3);
    for (int y : {0, 5, 11}) {
        EXPECT_EQ(out->PixelAt(0, y), Argb(kRed));
        EXPECT_EQ(out->PixelAt(7, y), 0xFFFFFFFFu);
        EXPECT_EQ(Opacity(out, 4, y), 255);
    }
    // Shrunk to 2 × 1: every pixel drawn, no hole.
    auto small = New<Picture>(2, 1);
    small->Graphics()->DrawPicture(Stripes(), 0, 0, 2, 1, 0, 0, 4, 3);
    EXPECT_EQ(Opacity(small, 0, 0), 255);
    EXPECT_EQ(Opacity(small, 1, 0), 255);
}

TEST(DrawingPicture, FractionalDestinationCoversPartialPixels) {
    // A column stretched to 2.5 pixels high from y 0.25: rows 0 and 2 partly, row 1 fully.
    auto out = New<Picture>(1, 4);
    out->Graphics()->DrawPicture(Stripes(), 0, 0.25, 1, 2.5, 0, 0, 1, 3);
    EXPECT_NEAR(Opacity(out, 0, 0), 191, 3);
    EXPECT_EQ(Opacity(out, 0, 1), 255);
    EXPECT_NEAR(Opacity(out, 0, 2), 191, 3);
    EXPECT_EQ(Opacity(out, 0, 3), 0);
}

TEST(DrawingPicture, SourceOutsideThePictureDrawsNothingThere) {
    // Source x from 2 to 6 of a 4-wide picture: only the first half of the destination is drawn.
    auto out = New<Picture>(8, 3);
    out->Graphics()->DrawPicture(Stripes(), 0, 0, 8, 3, 2, 0, 4, 3);
    EXPECT_EQ(out->PixelAt(0, 1), Argb(kBlue));
    EXPECT_EQ(out->PixelAt(3, 1), 0xFFFFFFFFu);
    EXPECT_EQ(out->PixelAt(4, 1), 0u);
    EXPECT_EQ(out->PixelAt(7, 1), 0u);

    // Empty or inverted rectangles and non-finite values draw nothing and raise nothing.
    auto g = out->Graphics();
    g->ClearRectangle(0, 0, 8, 3);
    g->DrawPicture(Stripes(), 0, 0, 0, 3, 0, 0, 4, 3);
    g->DrawPicture(Stripes(), 0, 0, 8, 3, 0, 0, -4, 3);
    g->DrawPicture(Stripes(), 0, 0, 8, 3, 10, 10, 4, 3);
    g->DrawPicture(Stripes(), 0, 0, 8, 3, 0, 0, 4, std::nan(""));
    for (int x = 0; x < 8; ++x) EXPECT_EQ(out->PixelAt(x, 1), 0u);
}

TEST(DrawingPicture, AlphaOfThePictureIsRespected) {
    auto half = New<Picture>(2, 2);
    {
        auto g = half->Graphics();
        g->SetDrawingColor(Color::RGB(0, 0, 255, 128));
        g->FillRectangle(0, 0, 1, 2);  // right column stays transparent
    }
    auto out = Filled(4, 2, Color::White());
    out->Graphics()->DrawPicture(half, 0, 0, 4, 2, 0, 0, 2, 2);
    EXPECT_TRUE(Near(out->PixelAt(0, 0), 0xFF7F7FFF, 3));
    EXPECT_EQ(out->PixelAt(3, 0), 0xFFFFFFFFu);
}

TEST(DrawingPicture, NilPictureRaisesBeforeDrawing) {
    auto out = New<Picture>(2, 2);
    auto g = out->Graphics();
    Ref<Picture> nil;
    EXPECT_THROW(g->DrawPicture(nil, 0, 0), platform::NilObjectException);
    EXPECT_THROW(g->DrawPicture(nil, 0, 0, 2, 2, 0, 0, 1, 1), platform::NilObjectException);
}

TEST(DrawingPicture, PngRoundTripKeepsEveryPixelAndItsAlpha) {
    auto p = Stripes();
    {
        auto g = p->Graphics();
        g->ClearRectangle(0, 2, 4, 1);
        g->SetDrawingColor(Color::RGB(10, 200, 30, 100));
        g->FillRectangle(1, 2, 2, 1);
    }
    auto back = Picture::FromData(p->ToData(Picture::Formats::PNG));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Width(), 4);
    ASSERT_EQ(back->Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(Near(back->PixelAt(x, y), p->PixelAt(x, y), 1)) << x << "," << y;
}

TEST(DrawingPicture, BytesThatAreNoPictureGiveNil) {
    std::string png = Filled(8, 8, kRed)->ToData(Picture::Formats::PNG);
    std::string jpeg = Filled(8, 8, kRed)->ToData(Picture::Formats::JPEG, 80);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(jpeg.empty());
    const std::string cases[] = {"",
                                 "not a picture",
                                 std::string(100, '\0'),
                                 png.substr(0, 40),
                                 png.substr(0, 8),
                                 jpeg.substr(0, jpeg.size() / 3)};
    for (const std::string& bytes : cases) EXPECT_FALSE(Picture::FromData(bytes)) << bytes.size();
    EXPECT_TRUE(Picture::FromData(png));
    EXPECT_TRUE(Picture::FromData(jpeg));
}

// A real PNG of the given size, made by GdkPixbuf itself.
std::string PngOfSize(int w, int h) {
    GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h);
    gdk_pixbuf_fill(pb, 0x336699FF);
    gchar* buf = nullptr;
    gsize size = 0;
    EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pb, &buf, &size, "png", nullptr, nullptr));
    std::string bytes(buf, size);
    g_free(buf);
    g_object_unref(pb);
    return bytes;
}

// A 2 x 2 picture saved by GdkPixbuf in one of its formats.
std::string SavedAs(const char* type) {
    GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 2, 2);
    gdk_pixbuf_fill(pb, 0xCC3300FF);
    gchar* buf = nullptr;
    gsize size = 0;
    EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pb, &buf, &size, type, nullptr, nullptr)) << type;
    std::string bytes(buf ? buf : "", size);
    g_free(buf);
    g_object_unref(pb);
    return bytes;
}

// A GIF87a file of w by h pixels, pixel i the palette colour (0xRRGGBB) of indices[i]: a
// 128-colour table makes every code 8 bits wide, and a clear code every 100 pixels keeps them
// so, so the pixels need no compression.
std::string Gif87a(int w, int h, const std::vector<uint32_t>& palette,
                   const std::vector<uint8_t>& indices) {
    auto le16 = [](int v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    std::string gif = "GIF87a" + le16(w) + le16(h);
    gif += {char(0xF6), 0, 0};  // a global table of 128 colours
    for (int i = 0; i < 128; ++i) {
        const uint32_t c = i < int(palette.size()) ? palette[i] : 0;
        gif += {char(c >> 16), char(c >> 8), char(c)};
    }
    gif += ',' + le16(0) + le16(0) + le16(w) + le16(h) + '\0';
    std::string codes;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (i % 100 == 0) codes += char(128);  // clear
        codes += char(indices[i]);
    }
    codes += char(129);  // end of the picture
    gif += char(7);      // the smallest code size
    for (size_t at = 0; at < codes.size(); at += 255) {
        const std::string block = codes.substr(at, 255);
        gif += char(block.size()) + block;
    }
    return gif + '\0' + ';';
}

// GIF87a, the format's first version, and GIF89a are both decoded, pixel for pixel.
TEST(DrawingPicture, BothVersionsOfGifAreDecoded) {
    const std::vector<uint32_t> palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x123456};
    const int w = 30, h = 9;  // past two clear codes
    std::vector<uint8_t> indices;
    for (int i = 0; i < w * h; ++i) indices.push_back(uint8_t((i / 7 + i % 3) % palette.size()));
    const std::string gif = Gif87a(w, h, palette, indices);
    ASSERT_EQ(gif.substr(0, 6), "GIF87a");
    for (const char* version : {"87a", "89a"}) {
        SCOPED_TRACE(version);
        auto picture = Picture::FromData(gif.substr(0, 3) + version + gif.substr(6));
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->Width(), w);
        ASSERT_EQ(picture->Height(), h);
        int wrong = 0;
        for (int i = 0; i < w * h; ++i)
            wrong += picture->PixelAt(i % w, i / w) != (0xFF000000u | palette[indices[i]]);
        EXPECT_EQ(wrong, 0) << "of " << w * h << " pixels";
    }
}

// The picture's own first bytes choose among the raster formats; a vector, text or icon
// format that an installed loader would read is no picture, whatever the file is called.
TEST(DrawingPicture, OnlyRasterFormatsAreDecodedChosenByTheirFirstBytes) {
    const std::string gif("GIF89a\x01\0\x01\0\x80\0\0\xFF\0\0\0\0\0,\0\0\0\0\x01\0\x01\0\0"
                          "\x02\x02\x44\x01\0;",
                          35);
    struct Case {
        const char* name;
        std::string bytes;
        bool decoded;
    };
    const Case cases[] = {
        {"png", SavedAs("png"), true},
        {"jpeg", SavedAs("jpeg"), true},
        {"bmp", SavedAs("bmp"), true},
        {"tiff", SavedAs("tiff"), true},
        {"webp", SavedAs("webp"), true},
        {"gif", gif, true},
        {"svg", support::media::MakeSmallSvg(), false},
        {"ico", SavedAs("ico"), false},
        {"pnm", std::string("P6\n2 2\n255\n") + std::string(12, '\x7F'), false},
        {"xpm", "/* XPM */\nstatic char *p[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<bool>(Picture::FromData(c.bytes)), c.decoded) << c.name;
        EXPECT_EQ(Picture::StretchedJpeg(c.bytes, 4, 4, 50).empty(), !c.decoded) << c.name;
    }
}

TEST(DrawingPicture, FileWiderOrTallerThanAPictureDecodesToNil) {
    EXPECT_TRUE(Picture::FromData(PngOfSize(32767, 1)));
    EXPECT_FALSE(Picture::FromData(PngOfSize(40000, 1)));
    EXPECT_FALSE(Picture::FromData(PngOfSize(1, 32768)));
}

// A small file whose header claims more than 40 million pixels is not decoded at all; one of
// exactly 40 million is.
TEST(DrawingPicture, APictureOfMoreThanFortyMillionPixelsIsNotDecoded) {
    struct Case {
        int width, height;
        bool decoded;
    };
    for (const Case& c : {Case{6400, 6400, false}, Case{16000, 16000, false},
                          Case{8000, 5001, false}, Case{8000, 5000, true}, Case{2000, 2000, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::string png = support::media::MakeBlackPng(c.width, c.height);
        EXPECT_LT(png.size(), 4000000u);  // a few megabytes at most
        EXPECT_EQ(static_cast<bool>(Picture::FromData(png)), c.decoded);
        EXPECT_EQ(Picture::StretchedJpeg(png, 300, 300, 30).empty(), !c.decoded);
        support::media::MediaScratch scratch;
        support::media::WriteTextFile(scratch.Path("p.png"), png);
        EXPECT_EQ(Picture::TooLargeToDecode(FolderItem::FromPath(scratch.Path("p.png"))),
                  !c.decoded);
    }
}

// A cover is decoded at the smallest scale that covers the size asked for, then stretched.
TEST(DrawingPicture, AStretchedJpegHasTheSizeAskedForWhateverItsSource) {
    for (const std::string& bytes :
         {support::media::MakeCoverJpeg(1000, 1000), support::media::MakeCoverJpeg(3000, 1000),
          support::media::MakeCoverPng(600, 400), support::media::MakeCoverJpeg(100, 50)}) {
        const std::string jpeg = Picture::StretchedJpeg(bytes, 300, 300, 30);
        auto back = Picture::FromData(jpeg);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Width(), 300);
        EXPECT_EQ(back->Height(), 300);
        EXPECT_EQ(jpeg.rfind("\xFF\xD8", 0), 0u);
    }
    EXPECT_TRUE(Picture::StretchedJpeg("not a picture", 300, 300, 30).empty());
}

TEST_F(DrawingPictureFiles, OpenDecodesAFileAtItsOwnSize) {
    WriteFile("a.png", Stripes()->ToData(Picture::Formats::PNG));
    auto p = Picture::Open(Item("a.png"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Width(), 4);
    EXPECT_EQ(p->Height(), 3);
    EXPECT_EQ(p->PixelAt(2, 0), Argb(kBlue));
}

// Opened for later, a PNG or JPEG has its header's size at once and is decoded at first use
// into the pixels Open gives; its damage past the header leaves a transparent picture of that
// size; other formats and failures are as with Open.
TEST_F(DrawingPictureFiles, OpenWhenUsedDecodesAtFirstUseWhatOpenDecodes) {
    Ref<Picture> big = Picture::FromData(PngOfSize(60, 40));
    for (Picture::Formats f : {Picture::Formats::PNG, Picture::Formats::JPEG}) {
        const std::string name = f == Picture::Formats::PNG ? "b.png" : "b.jpg";
        ASSERT_TRUE(big->Save(Item(name), f));
        auto later = Picture::OpenWhenUsed(Item(name));
        ASSERT_TRUE(later);
        EXPECT_FALSE(later->Decoded()) << name;
        EXPECT_EQ(later->Width(), 60);
        EXPECT_EQ(later->Height(), 40);
        auto now = Picture::Open(Item(name));
        EXPECT_EQ(later->PixelAt(30, 20), now->PixelAt(30, 20)) << name;
        EXPECT_TRUE(later->Decoded());
    }
    const std::string png = PngOfSize(60, 40);
    WriteFile("cut.png", png.substr(0, 40));  // the header, then nothing
    auto cut = Picture::OpenWhenUsed(Item("cut.png"));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Width(), 60);
    EXPECT_EQ(cut->PixelAt(30, 20), 0u);

    WriteFile("a.bmp", SavedAs("bmp"));
    auto other = Picture::OpenWhenUsed(Item("a.bmp"));
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->Decoded());
    WriteFile("junk.jpg", "this is text, not a JPEG");
    EXPECT_FALSE(Picture::OpenWhenUsed(Item("junk.jpg")));
    EXPECT_THROW(Picture::OpenWhenUsed(Item("missing.png")), platform::IOException);
}

// Four quadrants of 200 x 200: red, green / blue, and white at half opacity.
Ref<Picture> Quadrants() {
    auto p = New<Picture>(400, 400);
    auto g = p->Graphics();
    const Color colours[] = {kRed, kGreen, kBlue, Color::RGB(255, 255, 255, 128)};
    for (int i = 0; i < 4; ++i) {
        g->SetDrawingColor(colours[i]);
        g->FillRectangle(i % 2 * 200, i / 2 * 200, 200, 200);
    }
    return p;
}

// Stretched over a tile's picture area, a picture shows the same at every point whether it was
// decoded whole or, opened for later, straight at the size shown (which leaves it undecoded);
// damaged past its header it gives a transparent picture of the size asked for.
TEST_F(DrawingPictureFiles, AStretchedPictureIsTheSameDecodedWholeOrAtItsSize) {
    for (Picture::Formats f : {Picture::Formats::JPEG, Picture::Formats::PNG}) {
        const bool jpeg = f == Picture::Formats::JPEG;
        const std::string name = jpeg ? "q.jpg" : "q.png";
        ASSERT_TRUE(Quadrants()->Save(Item(name), f, 95));
        auto later = Picture::OpenWhenUsed(Item(name));
        auto whole = Picture::Open(Item(name));
        ASSERT_TRUE(later && whole);
        for (auto [w, h] : {std::pair{150, 135}, {181, 97}, {400, 400}, {520, 90}}) {
            auto atSize = Picture::Stretched(later, w, h);
            auto drawn = Picture::Stretched(whole, w, h);
            ASSERT_TRUE(atSize && drawn);
            EXPECT_FALSE(later->Decoded()) << name;
            EXPECT_EQ(atSize->Width(), w);
            EXPECT_EQ(atSize->Height(), h);
            // The middle of each quadrant, and near the corners.
            const uint32_t white = jpeg ? Argb(Color::RGB(127, 127, 127)) : 0x7FFFFFFFu;
            const struct {
                int x, y;
                uint32_t argb;
            } points[] = {{w / 4, h / 4, Argb(kRed)},       {3 * w / 4, h / 4, Argb(kGreen)},
                          {w / 4, 3 * h / 4, Argb(kBlue)},  {3 * w / 4, 3 * h / 4, white},
                          {1, 1, Argb(kRed)},               {w - 2, h - 2, white}};
            for (const auto& pt : points) {
                EXPECT_TRUE(Near(atSize->PixelAt(pt.x, pt.y), pt.argb, jpeg ? 12 : 2))
                    << name << " " << w << "x" << h << " at " << pt.x << "," << pt.y;
                EXPECT_TRUE(Near(atSize->PixelAt(pt.x, pt.y), drawn->PixelAt(pt.x, pt.y),
                                 jpeg ? 12 : 2));
            }
        }
    }
    EXPECT_FALSE(Picture::Stretched(nullptr, 10, 10));
    EXPECT_THROW(Picture::Stretched(Stripes(), 0, 10), platform::InvalidArgumentException);
    EXPECT_THROW(Picture::Stretched(Stripes(), 10, 32768), platform::InvalidArgumentException);
    WriteFile("cut.png", PngOfSize(60, 40).substr(0, 40));
    auto cut = Picture::Stretched(Picture::OpenWhenUsed(Item("cut.png")), 30, 20);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Width(), 30);
    EXPECT_EQ(cut->PixelAt(15, 10), 0u);
}

// Opened for later and drawn whole and shrunk (as a button's face), a picture keeps only its
// copy at the size drawn, never its own pixels, and looks as it does decoded whole; a copy made
// ahead on a worker is the one the draw takes. Barely shrunk, or drawn at more sizes than it
// keeps copies of, it is decoded whole.
TEST_F(DrawingPictureFiles, APictureDrawnShrunkKeepsOnlyItsCopyAtTheSizeDrawn) {
    for (Picture::Formats f : {Picture::Formats::PNG, Picture::Formats::JPEG}) {
        const bool jpeg = f == Picture::Formats::JPEG;
        const std::string name = jpeg ? "face.jpg" : "face.png";
        SCOPED_TRACE(name);
        ASSERT_TRUE(Quadrants()->Save(Item(name), f, 95));
        auto face = Picture::OpenWhenUsed(Item(name));
        ASSERT_TRUE(face);
        Ref<Picture> button;
        for (int draw = 0; draw < 2; ++draw) {  // the second draw takes the kept copy
            button = New<Picture>(150, 135);
            button->Graphics()->DrawPicture(face, 0, 0, 150, 135, 0, 0, 400, 400);
        }
        EXPECT_FALSE(face->Decoded());
        EXPECT_EQ(face->KeptPixels(), 150 * 135);
        const uint32_t white = jpeg ? Argb(Color::RGB(127, 127, 127)) : 0x7FFFFFFFu;
        EXPECT_TRUE(Near(button->PixelAt(37, 33), Argb(kRed), jpeg ? 12 : 2));
        EXPECT_TRUE(Near(button->PixelAt(112, 33), Argb(kGreen), jpeg ? 12 : 2));
        EXPECT_TRUE(Near(button->PixelAt(37, 101), Argb(kBlue), jpeg ? 12 : 2));
        EXPECT_TRUE(Near(button->PixelAt(112, 101), white, jpeg ? 12 : 2));
        // Pixel for pixel what the picture decoded whole draws.
        auto reference = New<Picture>(150, 135);
        reference->Graphics()->DrawPicture(Picture::Open(Item(name)), 0, 0, 150, 135, 0, 0, 400,
                                           400);
        int differing = 0;
        for (int y = 0; y < 135; ++y)
            for (int x = 0; x < 150; ++x) differing += button->PixelAt(x, y) != reference->PixelAt(x, y);
        EXPECT_EQ(differing, 0);

        // Made ahead on another thread, then drawn.
        std::thread([&] { face->PrepareDrawnAt(100, 100); }).join();
        EXPECT_EQ(face->KeptPixels(), 150 * 135 + 100 * 100);
        auto small = New<Picture>(100, 100);
        small->Graphics()->DrawPicture(face, 0, 0, 100, 100, 0, 0, 400, 400);
        EXPECT_EQ(face->KeptPixels(), 150 * 135 + 100 * 100);
        EXPECT_TRUE(Near(small->PixelAt(75, 25), Argb(kGreen), jpeg ? 12 : 2));
        EXPECT_FALSE(face->Decoded());

        // At a fifth size while four copies are kept (a window being resized), it is decoded
        // whole once instead of again at each size; the least used copy gives way.
        auto drawAt = [&face](int side) {
            New<Picture>(side, side)->Graphics()->DrawPicture(face, 0, 0, side, side, 0, 0, 400, 400);
        };
        drawAt(90);
        drawAt(80);
        EXPECT_FALSE(face->Decoded());
        drawAt(70);
        EXPECT_TRUE(face->Decoded());
        face->PrepareDrawnAt(50, 50);  // decoded now: nothing is made ahead
        EXPECT_EQ(face->KeptPixels(), 400 * 400 + 100 * 100 + 90 * 90 + 80 * 80 + 70 * 70);

        // Barely smaller: drawn from the whole picture, as before.
        auto other = Picture::OpenWhenUsed(Item(name));
        auto near = New<Picture>(390, 380);
        near->Graphics()->DrawPicture(other, 0, 0, 390, 380, 0, 0, 400, 400);
        EXPECT_TRUE(other->Decoded());
        EXPECT_TRUE(Near(near->PixelAt(290, 95), Argb(kGreen), jpeg ? 12 : 2));
    }
    // Damaged past its header: a transparent face, at the size drawn.
    WriteFile("cut.png", PngOfSize(60, 40).substr(0, 40));
    auto cut = Picture::OpenWhenUsed(Item("cut.png"));
    auto button = New<Picture>(30, 20);
    button->Graphics()->DrawPicture(cut, 0, 0, 30, 20, 0, 0, 60, 40);
    EXPECT_EQ(button->PixelAt(15, 10), 0u);
    EXPECT_EQ(cut->KeptPixels(), 30 * 20);
}

TEST_F(DrawingPictureFiles, OpenFailuresRaiseButUndecodableFilesGiveNil) {
    EXPECT_THROW(Picture::Open(Ref<FolderItem>()), platform::NilObjectException);
    try {
        Picture::Open(Item("missing.png"));
        FAIL() << "no exception";
    } catch (const platform::IOException& e) {
        EXPECT_EQ(e.ErrorNumber(), ENOENT);
    }
    fs::create_directory(dir_ + "/folder.png");
    EXPECT_THROW(Picture::Open(Item("folder.png")), platform::IOException);

    WriteFile("empty.png", "");
    WriteFile("junk.jpg", "this is text, not a JPEG");
    EXPECT_FALSE(Picture::Open(Item("empty.png")));
    EXPECT_FALSE(Picture::Open(Item("junk.jpg")));

    // Root reads anything: the open runs as uid 65534 in a child.
    WriteFile("locked.png", Stripes()->ToData(Picture::Formats::PNG));
    ::chmod((dir_ + "/locked.png").c_str(), 0);
    ::chmod(dir_.c_str(), 0755);
    EXPECT_EQ(test::ExitCodeAsNobody([&] {
                  try {
                      Picture::Open(Item("locked.png"));
                      return 1;
                  } catch (platform::IOException&) {
                      return 0;
                  }
              }),
              0)
        << "an unreadable file must raise IOException";
}

TEST_F(DrawingPictureFiles, OnlyARegularFileWithinTheLimitIsOpenedAndNothingWaits) {
    test::WaitingFifo fifo(dir_ + "/fifo.png");
    // A good picture padded past the limit (sparse: nothing big is written).
    WriteFile("huge.png", Stripes()->ToData(Picture::Formats::PNG));
    fs::resize_file(dir_ + "/huge.png", Picture::kMaxFileBytes + 1);
    for (const std::string& path : {fifo.Path(), dir_ + "/huge.png"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(Picture::Open(FolderItem::FromPath(path)), platform::IOException);
    }
    // The header check that comes first (for adverts) waits on nothing either.
    EXPECT_FALSE(Picture::TooLargeToDecode(FolderItem::FromPath(fifo.Path())));
    EXPECT_FALSE(fifo.LetAReaderGo());
}

TEST_F(DrawingPictureFiles, JpegSaveRoundTripsWithTransparentPixelsBlack) {
    auto p = New<Picture>(32, 16);
    {
        auto g = p->Graphics();
        g->SetDrawingColor(Color::RGB(200, 40, 40));
        g->FillRectangle(0, 0, 16, 16);  // the right half stays transparent
    }
    ASSERT_TRUE(p->Save(Item("out.jpg"), Picture::Formats::JPEG, 100));
    auto back = Picture::Open(Item("out.jpg"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 32);
    EXPECT_EQ(back->Height(), 16);
    EXPECT_TRUE(Near(back->PixelAt(4, 8), 0xFFC82828, 6));
    EXPECT_TRUE(Near(back->PixelAt(28, 8), 0xFF000000, 6));
}

TEST_F(DrawingPictureFiles, JpegQualityChangesTheFileAndSaveReplacesIt) {
    // Noise-like content so that quality matters.
    auto p = New<Picture>(300, 300);
    {
        auto g = p->Graphics();
        for (int i = 0; i < 300; i += 3) {
            g->SetDrawingColor(Color::RGB(i % 256, (i * 7) % 256, (i * 13) % 256));
            g->FillRectangle(i, 0, 2, 300);
            g->FillRectangle(0, i, 300, 1);
        }
    }
    ASSERT_TRUE(p->Save(Item("cover.jpg"), Picture::Formats::JPEG, 100));
    auto big = fs::file_size(dir_ + "/cover.jpg");
    ASSERT_TRUE(p->Save(Item("cover.jpg"), Picture::Formats::JPEG, 30));
    auto small = fs::file_size(dir_ + "/cover.jpg");
    EXPECT_LT(small, big);
    // Out-of-range qualities are taken as the nearest limit.
    EXPECT_TRUE(p->Save(Item("q.jpg"), Picture::Formats::JPEG, 500));
    EXPECT_EQ(fs::file_size(dir_ + "/q.jpg"), big);
    // Nothing but the two files is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(DrawingPictureFiles, SaveFailuresReturnFalseAndLeaveNothingBehind) {
    auto p = Filled(4, 4, kRed);
    EXPECT_FALSE(p->Save(Item("no such folder/x.jpg"), Picture::Formats::JPEG, 80));
    fs::create_directory(dir_ + "/taken.jpg");
    EXPECT_FALSE(p->Save(Item("taken.jpg"), Picture::Formats::JPEG, 80));
    EXPECT_FALSE(p->Save(Ref<FolderItem>(), Picture::Formats::JPEG, 80));
    // A folder its user may not write in, as uid 65534 in a child when run as root.
    fs::create_directory(dir_ + "/ro");
    WriteFile("ro/old.jpg", "old");
    ::chmod((dir_ + "/ro").c_str(), 0555);
    ::chmod(dir_.c_str(), 0755);
    EXPECT_EQ(test::ExitCodeAsNobody(
                  [&] { return p->Save(Item("ro/old.jpg"), Picture::Formats::JPEG, 80) ? 1 : 0; }),
              0)
        << "a save into a read-only folder must fail";
    ::chmod((dir_ + "/ro").c_str(), 0755);
    std::ifstream in(dir_ + "/ro/old.jpg");
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "old");
    // Only the folders made above remain.
    for (auto& e : fs::directory_iterator(dir_)) EXPECT_TRUE(e.is_directory()) << e.path();
}

}  // namespace
