// Unicode normalisation a code point at a time, in time linear in the text: a whole-text
// normaliser puts a run of marks in order by moving each mark past the others, so one long run
// of marks in a tag costs the square of its length.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The most code points one code point decomposes into.
inline constexpr std::size_t kLongestDecomposition = 18;

// Appends the full compatibility decomposition of c (NFKD of c alone: ﬁ gives f and i, Ａ gives
// A, é gives e and U+0301, 한 its three jamo; most code points give themselves).
void AppendCompatibilityDecomposition(char32_t c, std::u32string& out);

// The simple Unicode lower case of one code point, the same in every locale (Σ gives σ).
char32_t LowercaseCodePoint(char32_t c) noexcept;

// Puts each run of marks of a decomposed text in canonical order (stable by combining class)
// and composes the text canonically: NFC of a text in NFD, NFKC of one in NFKD.
void OrderAndCompose(std::u32string& text);

}  // namespace platform
