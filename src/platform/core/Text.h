// Text helpers over UTF-8 strings. Lengths and positions count code points; an invalid
// byte counts as one character and is kept as it is.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Array.h"

namespace platform {

inline constexpr char EndOfLine[] = "\n";

// Hashes a text as it stands, so that a set or map keyed by std::string can be searched with a
// string_view or a C string without a copy (with std::equal_to<>).
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
    }
};

// Character by character after simple Unicode upper-casing; texts of different byte
// lengths are unequal.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool EndsWithIgnoreCase(std::string_view s, std::string_view suffix);

// Exact comparisons.
bool StartsWith(std::string_view s, std::string_view prefix) noexcept;
bool EndsWith(std::string_view s, std::string_view suffix) noexcept;
bool Contains(std::string_view s, std::string_view part) noexcept;
// The code-point position of the first occurrence at or after code point start; -1 when
// there is none. An empty part is found at start.
int IndexOf(std::string_view s, std::string_view part, int start = 0);

// "" gives no field; otherwise every separator ends a field, empty fields included
// ("10,,3" gives three). An empty separator gives the whole text as one field.
Array<std::string> Split(std::string_view s, std::string_view separator);
std::string Join(const std::vector<std::string>& items, std::string_view separator);
std::string Join(const Array<std::string>& items, std::string_view separator);
// Every occurrence, left to right, without overlap; an empty target changes nothing.
std::string ReplaceAll(std::string_view s, std::string_view target, std::string_view replacement);

int Len(std::string_view s);
// The first / last n code points (all of them when n exceeds the length, none when n <= 0).
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
// From the code point at 1-based position start, length code points (to the end when
// length < 0). A start below 1 counts from 1.
std::string Mid(std::string_view s, int start, int length = -1);

// Unicode case mapping (É <-> é, ß -> SS).
std::string Uppercase(std::string_view s);
std::string Lowercase(std::string_view s);
// The code point belongs to the Latin script.
bool IsLatinScript(char32_t c) noexcept;
// Removes Unicode white space (spaces, separators, tab, line ends) from both ends.
std::string Trim(std::string_view s);

// The first code point; 0 for "".
int Asc(std::string_view s);

}  // namespace platform
