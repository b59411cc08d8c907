/*
 * Searches, cuts, compares and case-maps UTF-8 text by code point. NextCodePoint does the
 * stepping: Len and ByteOffset build on it to translate between code-point positions and byte
 * offsets, and the cutting functions then slice bytes at those offsets. Since there is no index,
 * each such translation walks the text from its beginning, which matters in loops over long texts.
 * Next adds the distinction between a damaged byte and a real U+FFFD, which case mapping, caseless
 * comparison and trimming need to keep such bytes as they are.
 */
#include "platform/core/Text.h"

#include <glib.h>

#include "platform/core/Utf8.h"

namespace platform {
namespace {

// One step through the text: the code point, or invalid for a byte that starts no
// valid sequence (such a byte is compared and kept as it is).
struct Step {
    char32_t c;
    bool invalid;
};

Step Next(std::string_view s, std::size_t& pos) noexcept {
    std::size_t start = pos;
    char32_t c = NextCodePoint(s, pos);
    // A real U+FFFD takes three bytes in UTF-8, so the same code point after a one-byte step can
    // only mean an invalid byte.
    return {c, c == kReplacementCharacter && pos - start == 1};
}

// Byte offset of code point n (s.size() when n reaches the end).
std::size_t ByteOffset(std::string_view s, int n) noexcept {
    // A count of zero or less gives 0. For "éa" and n = 1 the result is 2, as é takes two bytes.
    // The result never exceeds s.size(), so callers can pass it to substr without an exception.
    std::size_t pos = 0;
    for (int i = 0; i < n && pos < s.size(); ++i) NextCodePoint(s, pos);
    return pos;
}

bool IsWhiteSpace(char32_t c) noexcept {
    // GLib leaves out vertical tab and next line, which Unicode counts as white space.
    return c == 0x0B || c == 0x85 || g_unichar_isspace(static_cast<gunichar>(c));
}

// Applies a GLib case mapping to each valid run and keeps invalid bytes unchanged.
template <class Map>
std::string MapCase(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0, runStart = 0;
    // Maps the pending valid run, which ends just before end. An empty run is skipped, as happens
    // between two adjacent invalid bytes.
    auto flush = [&](std::size_t end) {
        if (end > runStart) {
            gchar* mapped = map(s.data() + runStart, static_cast<gssize>(end - runStart));
            out += mapped;
            // GLib returns a newly allocated string that the caller must free.
            g_free(mapped);
        }
    };
    while (pos < s.size()) {
        std::size_t start = pos;
        Step st = Next(s, pos);
        if (st.invalid || st.c == 0) {  // NUL would end GLib's output early
            flush(start);
            out.append(s.substr(start, pos - start));
            // The next run starts after the byte just copied. For 'a', 'b', FF, 'c' in upper case:
            // flush(2) adds "AB", FF is copied, runStart becomes 3, and the last flush adds "C".
            runStart = pos;
        }
    }
    flush(s.size());
    return out;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        std::size_t si = i, sj = j;
        Step x = Next(a, i), y = Next(b, j);
        // Invalid bytes all decode to U+FFFD, so the raw bytes are compared instead; an invalid
        // byte never equals a valid character.
        if (x.invalid || y.invalid) {
            if (!(x.invalid && y.invalid && a[si] == b[sj])) return false;
            continue;
        }
        // Equal code points skip the two case lookups.
        if (x.c != y.c && g_unichar_toupper(static_cast<gunichar>(x.c)) !=
                              g_unichar_toupper(static_cast<gunichar>(y.c)))
            return false;
    }
    // The two positions can advance by different amounts, so both texts must be used up.
    return i == a.size() && j == b.size();
}

bool EndsWithIgnoreCase(std::string_view s, std::string_view suffix) {
    // Takes as many code points from the end of s as suffix has; a shorter s is compared whole.
    return EqualsIgnoreCase(Right(s, Len(suffix)), suffix);
}

bool StartsWith(std::string_view s, std::string_view prefix) noexcept {
    return s.starts_with(prefix);
}
bool EndsWith(std::string_view s, std::string_view suffix) noexcept { return s.ends_with(suffix); }
bool Contains(std::string_view s, std::string_view part) noexcept {
    return s.find(part) != std::string_view::npos;
}

int IndexOf(std::string_view s, std::string_view part, int start) {
    if (start < 0) start = 0;
    // A start equal to the length is allowed, so an empty part is found at the very end.
    if (start > Len(s)) return -1;
    std::size_t from = ByteOffset(s, start);
    std::size_t found = s.find(part, from);
    if (found == std::string_view::npos) return -1;
    // Turns the byte offset back into a code-point position: in "éa", "a" is found at byte 2, and
    // the text before it has length 1.
    return Len(s.substr(0, found));
}

Array<std::string> Split(std::string_view s, std::string_view separator) {
    Array<std::string> fields;
    if (s.empty()) return fields;
    if (separator.empty()) {
        fields.Add(std::string(s));
        return fields;
    }
    std::size_t from = 0;
    while (true) {
        std::size_t at = s.find(separator, from);
        if (at == std::string_view::npos) {
            // The rest after the last separator is always a field, so "a," gives "a" and "". Here
            // from may equal s.size(), which substr accepts.
            fields.Add(std::string(s.substr(from)));
            return fields;
        }
        fields.Add(std::string(s.substr(from, at - from)));
        from = at + separator.size();
    }
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += separator;
        out += items[i];
    }
    return out;
}

std::string Join(const Array<std::string>& items, std::string_view separator) {
    return Join(items.Items(), separator);
}

std::string ReplaceAll(std::string_view s, std::string_view target, std::string_view replacement) {
    // An empty target would be found at every position without moving from forward, and the loop
    // would not end.
    if (target.empty()) return std::string(s);
    std::string out;
    std::size_t from = 0;
    while (true) {
        std::size_t at = s.find(target, from);
        if (at == std::string_view::npos) break;
        out.append(s.substr(from, at - from));
        out.append(replacement);
        // Continues behind the match in s, so inserted text is not searched again: replacing "aa"
        // in "aaa" leaves one "a" after the replacement.
        from = at + target.size();
    }
    out.append(s.substr(from));
    return out;
}

int Len(std::string_view s) {
    int n = 0;
    std::size_t pos = 0;
    while (pos < s.size()) {
        NextCodePoint(s, pos);
        ++n;
    }
    return n;
}

std::string Left(std::string_view s, int n) {
    if (n <= 0) return {};
    return std::string(s.substr(0, ByteOffset(s, n)));
}

std::string Right(std::string_view s, int n) {
    if (n <= 0) return {};
    int len = Len(s);
    if (n >= len) return std::string(s);
    // For the last 2 of "héllo", len is 5, three code points are skipped, and the cut falls at
    // byte 4, leaving "lo".
    return std::string(s.substr(ByteOffset(s, len - n)));
}

std::string Mid(std::string_view s, int start, int length) {
    if (start < 1) start = 1;
    std::size_t from = ByteOffset(s, start - 1);
    std::string_view rest = s.substr(from);
    if (length < 0) return std::string(rest);
    // The length is measured within rest. Mid("héllo", 2, 3) starts at byte 1, and three code
    // points of "éllo" take 4 bytes, giving "éll".
    return std::string(rest.substr(0, ByteOffset(rest, length)));
}

std::string Uppercase(std::string_view s) { return MapCase(s, g_utf8_strup); }
std::string Lowercase(std::string_view s) { return MapCase(s, g_utf8_strdown); }

bool IsLatinScript(char32_t c) noexcept {
    return g_unichar_get_script(static_cast<gunichar>(c)) == G_UNICODE_SCRIPT_LATIN;
}

std::string Trim(std::string_view s) {
    std::size_t pos = 0, first = s.size(), last = 0;
    while (pos < s.size()) {
        std::size_t start = pos;
        Step st = Next(s, pos);
        if (st.invalid || !IsWhiteSpace(st.c)) {
            if (first == s.size()) first = start;
            // Moves to the end of each kept character, so inner spaces stay: "  a b " gives first
            // = 2 and last = 5, hence "a b".
            last = pos;
        }
    }
    // first still holds its starting value, so the text is empty or all white space.
    if (first == s.size()) return {};
    return std::string(s.substr(first, last - first));
}

int Asc(std::string_view s) {
    if (s.empty()) return 0;
    std::size_t pos = 0;
    // An invalid first byte gives 65533, the value of U+FFFD.
    return static_cast<int>(NextCodePoint(s, pos));
}

}  // namespace platform
