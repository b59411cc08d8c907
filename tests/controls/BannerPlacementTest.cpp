// The message banner's place on windows of several sizes.
#include <gtest/gtest.h>

#include "controls/BannerPlacement.h"

namespace {

TEST(BannerPlacement, CentredWithHalfPixelsDropped) {
    struct Case {
        int w, h, left, top;
    };
    // Half the spare room goes before the banner: (1025 - 650) / 2 = 187.5 gives 187. A window
    // smaller than the banner gets negative offsets, not zero: (100 - 116) / 2 = -8.
    const Case cases[] = {{1024, 600, 187, 242}, {1025, 601, 187, 242}, {780, 420, 65, 152},
                          {781, 421, 65, 152},   {983, 558, 166, 221},  {600, 100, -25, -8}};
    for (const auto& c : cases) {
        auto o = controls::CentreBanner(c.w, c.h, 650, 116);
        EXPECT_EQ(o.left, c.left) << c.w;
        EXPECT_EQ(o.top, c.top) << c.h;
    }
}

}  // namespace
