#include "browse/SearchFold.h"

#include <array>
#include <cstdint>

#include "platform/core/Normalization.h"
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

// Marks a guest leaves out wherever they stand: variation selectors and the keycap of emoji
// (❤️ is typed ❤, 1️⃣ 1), Arabic harakat and Hebrew points (titles are typed without
// their vowels).
bool IsLeftOut(char32_t mark) noexcept {
    return (mark >= 0xFE00 && mark <= 0xFE0F) || (mark >= 0xE0100 && mark <= 0xE01EF) ||
           mark == 0x20E3 || (mark >= 0x064B && mark <= 0x0652) || mark == 0x0670 ||
           (mark >= 0x0591 && mark <= 0x05C7) || mark == 0xFB1E;
}

bool IsGreek(char32_t c) noexcept {
    return (c >= 0x0370 && c <= 0x03FF) || (c >= 0x1F00 && c <= 0x1FFF);
}

// The letter a mark stands on, as far as the fold tells them apart.
enum class Base { Other, LatinOrGreek, CyrillicIe };

// Letters that no decomposition takes apart, as a guest types them.
std::u32string_view Spelt(char32_t c) noexcept {
    switch (c) {
        case U'ß':
            return U"ss";
        case U'æ':
            return U"ae";
        case U'œ':
            return U"oe";
        case U'ø':
            return U"o";
        case U'ł':
            return U"l";
        case U'đ':
            return U"d";
        case U'ı':
            return U"i";
        case U'ς':  // the final sigma: a guest types Σ or σ at any place in a word
            return U"σ";
        default:
            return {};
    }
}

// What a code point folds to before its neighbours count: its compatibility decomposition in
// lower case (no small letter decomposes where its capital does not, as the fold's test of
// every code point shows), and which of those are marks. Each costs a few searches of
// Unicode's tables, so the last ones met are kept: titles repeat their letters, and a run of
// marks its few marks.
class Parts {
  public:
    struct Entry {
        char32_t c = kNone;
        std::uint8_t n = 0;
        std::uint32_t marks = 0;  // bit i: parts[i] is a mark
        std::array<char32_t, platform::kLongestDecomposition> parts;
    };
    const Entry& Of(char32_t c) {
        Entry& e = entries_[c % entries_.size()];
        if (e.c == c) return e;
        scratch_.clear();
        platform::AppendCompatibilityDecomposition(c, scratch_);
        e.c = c;
        e.n = 0;
        e.marks = 0;
        for (char32_t p : scratch_) {
            p = platform::LowercaseCodePoint(p);
            if (platform::IsCombiningMark(p)) e.marks |= 1u << e.n;
            e.parts[e.n++] = p;
        }
        return e;
    }

  private:
    static constexpr char32_t kNone = 0xFFFFFFFF;
    std::array<Entry, 64> entries_;
    std::u32string scratch_;
};

bool IsAscii(std::string_view text) noexcept {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
    if (IsAscii(text)) {  // most titles: no call into Unicode tables
        std::string out;
        out.reserve(text.size());
        for (char c : text) {
            if (IsDropped(static_cast<unsigned char>(c))) continue;
            if (c == ' ' && !out.empty() && out.back() == ' ') continue;
            out += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        }
        return out;
    }
    std::u32string folded;
    folded.reserve(text.size());
    Parts parts;
    Base base = Base::Other;    // the last character kept
    bool afterDropped = false;  // the last character was dropped: its marks go with it
    std::size_t pos = 0;
    while (pos < text.size()) {
        const Parts::Entry& e = parts.Of(platform::NextCodePoint(text, pos));
        for (std::size_t i = 0; i < e.n; ++i) {
            const char32_t p = e.parts[i];
            if (e.marks & (1u << i)) {
                // Accents off Latin and Greek letters (a Greek capital is written without its
                // tonos), ё as е; й and the marks of other scripts make other letters.
                if (afterDropped || IsLeftOut(p) ||
                    (base == Base::LatinOrGreek && p >= 0x0300 && p <= 0x036F) ||
                    (base == Base::CyrillicIe && p == 0x0308))
                    continue;
                folded += p;
                continue;
            }
            afterDropped = IsDropped(p) || (p == U' ' && !folded.empty() && folded.back() == U' ');
            if (afterDropped) continue;
            if ((p >= U'a' && p <= U'z') || IsGreek(p) || platform::IsLatinScript(p))
                base = Base::LatinOrGreek;
            else
                base = p == U'е' ? Base::CyrillicIe : Base::Other;
            const std::u32string_view spelt = Spelt(p);
            if (spelt.empty())
                folded += p;
            else
                folded += spelt;
        }
    }
    // The marks kept are put in canonical order only now, after the dropped ones are gone.
    platform::OrderAndCompose(folded);
    return platform::EncodeUtf8(folded);
}

}  // namespace browse
