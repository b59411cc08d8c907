// The form in which the search compares a typed text with the catalog's titles and artists:
// what a guest cannot type, or types another way, is folded away on both sides.
#pragma once

#include <string>
#include <string_view>

namespace browse {

// Compatibility forms as their plain letters (ﬁ to fi, Ａ to a, a no-break space to a space);
// Unicode lower case, σ for ς; the accents U+0300 to U+036F on Latin and Greek letters taken
// off (é to e, Ü to u, Ά to α, ᾧ to ω), ё as е, Arabic harakat, Hebrew points, variation
// selectors and the emoji keycap dropped wherever they stand; the other marks kept (ガ, й, the
// marks of Thai and Devanagari make other letters, أ stays apart from ا); ß, æ, œ, ø, ł, đ, ı
// spelt ss, ae, oe, o, l, d, i; apostrophes (' ‘ ’ ʼ `) and hyphens and dashes (- ‐ to ― and
// −) dropped, as the filter drops the apostrophe and the hyphen, with any marks on them; a run
// of spaces as one. Folding a folded text changes nothing, and the time is linear in the text
// whatever its marks.
std::string FoldForSearch(std::string_view text);

}  // namespace browse
