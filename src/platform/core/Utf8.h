// UTF-8 at the edges: checking, repairing and stepping through text by code point.
// Invalid bytes count as one U+FFFD each, everywhere, so lengths and repairs agree.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point starting at byte pos and advances pos past it. An invalid or cut-off
// sequence gives U+FFFD and advances one byte. pos must be below s.size().
char32_t NextCodePoint(std::string_view s, std::size_t& pos) noexcept;

bool IsValidUtf8(std::string_view s) noexcept;
// The text with every invalid byte replaced by U+FFFD (valid text comes back unchanged).
std::string SanitizeUtf8(std::string_view s);

// The text's first count code points, every invalid byte replaced by U+FFFD first (and
// counted as one).
std::string FirstCodePoints(std::string_view s, std::size_t count);

// Unicode's marks (Mn, Mc, Me): drawn on the character before them.
bool IsCombiningMark(char32_t c) noexcept;

std::u32string DecodeUtf8(std::string_view s);
// Surrogates and values above U+10FFFF become U+FFFD.
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace platform
