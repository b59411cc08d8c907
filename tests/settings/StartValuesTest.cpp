// The values worked out at start: the player's volume and its bar, and the stored popular
// list read into entries (ill-formed pairs dropped).
#include <gtest/gtest.h>

#include "settings/StartValues.h"

using settings::PopularEntry;

namespace {

TEST(StartValuesTest, VolumeAndItsBar) {
    struct Case {
        int stored, volume, bar;
    };
    for (Case c : {Case{-5, 2, 0}, Case{0, 2, 0}, Case{1, 2, 0}, Case{2, 2, 0}, Case{3, 3, 1},
                   Case{150, 150, 58}, Case{254, 254, 99}, Case{255, 255, 100}, Case{256, 256, 100},
                   Case{300, 256, 100}}) {
        int volume = settings::StartVolume(c.stored);
        EXPECT_EQ(volume, c.volume) << c.stored;
        EXPECT_EQ(settings::VolumeBarValue(volume), c.bar) << c.stored;
    }
    EXPECT_EQ(settings::VolumeBarValue(2147483647), 842150449) << "no overflow on a huge value";
}

TEST(StartValuesTest, PopularKeepsTheWellFormedPairsOnly) {
    struct Case {
        const char* text;
        std::vector<PopularEntry> entries;
    };
    for (const Case& c : {
             Case{"", {}},
             Case{"10,3", {{"10", 3}}},
             Case{"3,1,5,7,4,2", {{"3", 1}, {"5", 7}, {"4", 2}}},
             Case{"10,3,10,5", {{"10", 3}, {"10", 5}}},
             Case{"10,-3", {{"10", -3}}},
             Case{"007,2", {{"007", 2}}},
             Case{"10,2147483647,11,-2147483648", {{"10", 2147483647}, {"11", -2147483648}}},
             // A lone id at the end, or an empty field after a last comma, is no pair.
             Case{"10", {}},
             Case{"10,3,7", {{"10", 3}}},
             Case{"10,3,", {{"10", 3}}},
             // An id that is not digits, or a count that is not a 32-bit whole number.
             Case{"x1,2", {}},
             Case{" 07,2", {}},
             Case{",2", {}},
             Case{"10,x,11,4", {{"11", 4}}},
             Case{"10,,3", {}},
             Case{"10, 3", {}},
             Case{"10,+3", {}},
             Case{"10,3.0", {}},
             Case{"10,-", {}},
             Case{"10,99999999999", {}},
             Case{"10,2147483648,11,-2147483649", {}},
         }) {
        EXPECT_EQ(settings::ParsePopular(c.text), c.entries) << c.text;
    }
}

}  // namespace
