// The cover a scan keeps: a tag picture of any format the tags carry in practice becomes the
// same 300 x 300 JPEG.
#include <gtest/gtest.h>

#include <string>

#include "catalog/scan/CoverPicture.h"
#include "platform/ui/Picture.h"
#include "support/MediaFixtures.h"

namespace {

TEST(ScanCover, JpegPngAndWebpPicturesBecomeTheSameSquareJpeg) {
    for (const char* format : {"jpeg", "png", "webp"}) {
        SCOPED_TRACE(format);
        const std::string bytes = support::media::MakeSolidPicture(64, 40, 0x20C040, format);
        const std::string jpeg = catalog::ScanCoverJpeg(bytes);
        ASSERT_FALSE(jpeg.empty());
        auto cover = platform::Picture::FromData(jpeg);
        ASSERT_TRUE(cover);
        EXPECT_EQ(cover->Width(), catalog::kCoverSide);
        EXPECT_EQ(cover->Height(), catalog::kCoverSide);
        const uint32_t p = cover->PixelAt(150, 150);
        EXPECT_NEAR(int(p >> 16 & 0xFF), 0x20, 12);
        EXPECT_NEAR(int(p >> 8 & 0xFF), 0xC0, 12);
        EXPECT_NEAR(int(p & 0xFF), 0x40, 12);
    }
}

}  // namespace
