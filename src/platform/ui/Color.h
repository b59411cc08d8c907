// Color: a 24-bit RGB value with a transparency byte (0 = opaque, 255 = invisible), and
// ColorGroup, which the framework accepts wherever a colour goes.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Color {
public:
    constexpr Color() = default;
    static constexpr Color RGB(int r, int g, int b, int transparency = 0) {
        return Color(r, g, b, transparency);
    }
    // &hAARRGGBB: AA is the transparency byte.
    static constexpr Color FromInteger(uint32_t aarrggbb) {
        return Color((aarrggbb >> 16) & 0xFF, (aarrggbb >> 8) & 0xFF, aarrggbb & 0xFF,
                     (aarrggbb >> 24) & 0xFF);
    }
    // "#RRGGBB", "&cRRGGBB", "&hAARRGGBB" or bare "RRGGBB"; anything else gives black.
    static Color FromText(const std::string& text);

    constexpr int Red() const { return r_; }
    constexpr int Green() const { return g_; }
    constexpr int Blue() const { return b_; }
    constexpr int Alpha() const { return a_; }  // transparency
    constexpr uint32_t ToInteger() const {
        return (uint32_t(a_) << 24) | (uint32_t(r_) << 16) | (uint32_t(g_) << 8) | uint32_t(b_);
    }
    // Opacity for cairo, 0..1.
    constexpr double Opacity() const { return (255 - a_) / 255.0; }

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Black() { return Color(0, 0, 0, 0); }
    static constexpr Color White() { return Color(255, 255, 255, 0); }

private:
    constexpr Color(int r, int g, int b, int a)
        : r_(uint8_t(Clamp(r))), g_(uint8_t(Clamp(g))), b_(uint8_t(Clamp(b))), a_(uint8_t(Clamp(a))) {}
    static constexpr int Clamp(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

    uint8_t r_ = 0, g_ = 0, b_ = 0, a_ = 0;
};

// A colour that a theme could vary; it always resolves to its light colour.
class ColorGroup {
public:
    constexpr ColorGroup() = default;
    constexpr ColorGroup(Color c) : light_(c) {}
    constexpr explicit ColorGroup(uint32_t aarrggbb) : light_(Color::FromInteger(aarrggbb)) {}
    constexpr Color Resolve() const { return light_; }
    constexpr operator Color() const { return light_; }
    constexpr bool operator==(const ColorGroup&) const = default;

private:
    Color light_;
};

}  // namespace platform
