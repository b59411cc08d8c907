// Colours from integers and text, and the transparency byte.
#include <gtest/gtest.h>

#include "platform/ui/Color.h"

namespace {

using platform::Color;
using platform::ColorGroup;

TEST(DrawingColor, TheNotationsAreOneValue) {
    const Color red = Color::RGB(0xDE, 0x2D, 0x25);
    // Prefix letters and hex digits match in either case, surrounding spaces are dropped, and six
    // digits mean the same as eight with a leading 00 transparency byte.
    for (const char* text : {"#DE2D25", "&cDE2D25", "&hDE2D25", "&h00DE2D25", "DE2D25", "de2d25",
                             "&Cde2d25", "  #DE2D25 "})
        EXPECT_EQ(Color::FromText(text), red) << text;
    EXPECT_EQ(Color::FromInteger(0x00DE2D25), red);
}

TEST(DrawingColor, TransparencyByte) {
    // Transparency leads after &h but trails after &c. Short &h text is read as a number, so &hFF
    // is 0x000000FF, which is blue.
    struct Case {
        const char* text;
        int r, g, b, a;
    } cases[] = {
        {"&h00C3A9E7", 0xC3, 0xA9, 0xE7, 0},
        {"&h80FFFFFF", 255, 255, 255, 0x80},
        {"&cFF000040", 255, 0, 0, 0x40},  // &c puts the transparency last
        {"&hFF", 0, 0, 0xFF, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Color::FromText(c.text), Color::RGB(c.r, c.g, c.b, c.a)) << c.text;

    EXPECT_EQ(Color::White().Opacity(), 1.0);
    // Transparency runs opposite to opacity: a top byte of 0xFF gives 0.0, and 0x00 gives 1.0.
    EXPECT_EQ(Color::FromInteger(0xFF000000).Opacity(), 0.0);
    EXPECT_EQ(Color::FromInteger(0x80123456).ToInteger(), 0x80123456u);
}

TEST(DrawingColor, AnythingElseIsBlack) {
    // A wrong digit count fails as a bad digit does, without throwing, so callers can't tell the
    // result from real black.
    for (const char* text :
         {"", "#", "#12345", "#1234567", "&h123456789", "GGGGGG", "&cXYZXYZ", "red", "&c1234567"})
        EXPECT_EQ(Color::FromText(text), Color::Black()) << text;
}

TEST(DrawingColor, ComponentsAreClampedAndGroupsResolveToTheirColour) {
    // Out-of-range components saturate instead of wrapping: 300 becomes 255, not 44.
    EXPECT_EQ(Color::RGB(300, -5, 128), Color::RGB(255, 0, 128));
    ColorGroup group(0x00FFFFFFu);
    EXPECT_EQ(group.Resolve(), Color::White());
    Color c = ColorGroup(Color::RGB(1, 0, 42));
    EXPECT_EQ(c, Color::RGB(1, 0, 42));
}

}  // namespace
