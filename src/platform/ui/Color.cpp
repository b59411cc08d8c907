// Colours written as text: "#RRGGBB", "&cRRGGBB[AA]", "&h[AA]RRGGBB" or bare "RRGGBB".
#include "platform/ui/Color.h"

#include <cctype>
#include <optional>
#include <string_view>

namespace platform {
namespace {

// Eight digits fill the 32 bits exactly, so the shift loses none. "1F" gives 1, then 1 * 16 + 15 =
// 31.
std::optional<uint32_t> ParseHex(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    uint32_t v = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        v = (v << 4) | uint32_t(d);
    }
    return v;
}

// The casts matter: isspace is undefined for negative char values, which UTF-8 bytes can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

Color Color::FromText(const std::string& text) {
    std::string_view s = Trim(text);
    // Drops p from s only on a full match, so a failed try leaves s whole for the next. Only the
    // text is lowered: p must be lower case.
    auto prefixed = [&](std::string_view p) {
        if (s.size() < p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(s[i])) != p[i]) return false;
        s.remove_prefix(p.size());
        return true;
    };
    if (prefixed("&h")) {
        // An integer AARRGGBB; fewer digits leave the transparency 0.
        if (auto v = ParseHex(s)) return FromInteger(*v);
        return Black();
    }
    if (prefixed("&c")) {
        // RRGGBB, optionally followed by the transparency byte.
        if (s.size() == 8) {
            // The transparency comes last here, so FromInteger would misplace the bytes:
            // "&cFF000080" gives red 255 and transparency 128.
            if (auto v = ParseHex(s))
                return RGB((*v >> 24) & 0xFF, (*v >> 16) & 0xFF, (*v >> 8) & 0xFF, *v & 0xFF);
        } else if (s.size() == 6) {
            if (auto v = ParseHex(s)) return FromInteger(*v);
        }
        return Black();
    }
    // The result is ignored because "#" is optional. Six digits leave the top byte 0, which is
    // opaque; any other length gives black.
    prefixed("#");
    if (s.size() == 6)
        if (auto v = ParseHex(s)) return FromInteger(*v);
    return Black();
}

}  // namespace platform
