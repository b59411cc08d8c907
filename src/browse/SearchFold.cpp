#include "browse/SearchFold.h"

#include "platform/core/Text.h"
#include "platform/core/Utf8.h"

namespace browse {

namespace {

bool IsDropped(char32_t c) noexcept {
    switch (c) {
        case U'\'':
        case U'`':
        case U'-':
        case 0x2018:
        case 0x2019:
        case 0x02BC:
        case 0x2212:
            return true;
        default:
            return c >= 0x2010 && c <= 0x2015;
    }
}

const char* Spelt(char32_t c) noexcept {
    switch (c) {
        case U'ß':
            return "ss";
        case U'æ':
            return "ae";
        case U'œ':
            return "oe";
        case U'ø':
            return "o";
        case U'ł':
            return "l";
        default:
            return nullptr;
    }
}

bool IsAscii(std::string_view text) noexcept {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    if (IsAscii(text)) {  // most titles: no call into Unicode tables
        for (char c : text) {
            if (IsDropped(static_cast<unsigned char>(c))) continue;
            out += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        }
        return out;
    }
    const std::string decomposed = platform::DecomposeCanonical(platform::Lowercase(text));
    bool afterLatin = false;
    std::size_t pos = 0;
    while (pos < decomposed.size()) {
        const std::size_t start = pos;
        const char32_t c = platform::NextCodePoint(decomposed, pos);
        if (c >= 0x0300 && c <= 0x036F && afterLatin) continue;
        if (!platform::IsCombiningMark(c)) afterLatin = platform::IsLatinScript(c);
        if (IsDropped(c)) continue;
        if (const char* spelt = Spelt(c))
            out += spelt;
        else
            out.append(decomposed, start, pos - start);
    }
    return platform::ComposeCanonical(out);
}

}  // namespace browse
