/*
 * Decodes, checks, repairs and encodes UTF-8, with GLib doing the validation. Decoding goes
 * through NextCodePoint, which advances the caller's position by at least one byte, so loops that
 * run until the end of the text terminate. The checking and repairing functions also look at how
 * far it moved, since U+FFFD after a one-byte step marks an invalid byte, while a real U+FFFD
 * takes three.
 */
#include "platform/core/Utf8.h"

#include <glib.h>

#include <algorithm>

namespace platform {

char32_t NextCodePoint(std::string_view s, std::size_t& pos) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + pos);
    if (*p < 0x80) {  // ASCII, NUL included (GLib would call NUL invalid)
        ++pos;
        return *p;
    }
    // The remaining length keeps GLib from reading past the view, which need not end in NUL. It
    // answers -1 for a malformed sequence and -2 for a cut-off one.
    gunichar c = g_utf8_get_char_validated(reinterpret_cast<const gchar*>(p),
                                           static_cast<gssize>(s.size() - pos));
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
        // Moving one byte only lets decoding resume at the next valid start: the bytes E2 82 41
        // give U+FFFD twice, then 'A'.
        ++pos;
        return kReplacementCharacter;
    }
    // The table gives the length from the lead byte alone, so it is used only after validation.
    pos += g_utf8_skip[*p];
    return static_cast<char32_t>(c);
}

bool IsValidUtf8(std::string_view s) noexcept {
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t start = pos;
        char32_t c = NextCodePoint(s, pos);
        if (c == kReplacementCharacter && pos - start == 1) return false;
    }
    return true;
}

std::string SanitizeUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t start = pos;
        char32_t c = NextCodePoint(s, pos);
        if (c == kReplacementCharacter && pos - start == 1) out += "\xEF\xBF\xBD";
        else out.append(s.substr(start, pos - start));
    }
    return out;
}

std::string FirstCodePoints(std::string_view s, std::size_t count) {
    std::string out;
    // A code point takes at most four bytes. This is only a first guess, as out can still grow
    // when invalid bytes become three bytes each.
    out.reserve(std::min(s.size(), count * 4));
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < s.size(); ++n) {
        std::size_t start = pos;
        char32_t c = NextCodePoint(s, pos);
        if (c == kReplacementCharacter && pos - start == 1) out += "\xEF\xBF\xBD";
        else out.append(s.substr(start, pos - start));
    }
    return out;
}

bool IsCombiningMark(char32_t c) noexcept { return g_unichar_ismark(static_cast<gunichar>(c)); }

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    // There are never more code points than bytes, so this is enough room.
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) out.push_back(NextCodePoint(s, pos));
    return out;
}

std::string EncodeUtf8(char32_t c) {
    // GLib encodes such values without complaint, so they must be replaced before the call.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
    // g_unichar_to_utf8 asks for room for six bytes and writes no terminating NUL, so the returned
    // length is needed.
    char buf[6];
    int n = g_unichar_to_utf8(static_cast<gunichar>(c), buf);
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    char buf[6];
    for (char32_t c : codePoints) {
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
        out.append(buf, static_cast<std::size_t>(g_unichar_to_utf8(static_cast<gunichar>(c), buf)));
    }
    return out;
}

}  // namespace platform
