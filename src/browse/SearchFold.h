// The form in which the search compares a typed text with the catalog's titles and artists:
// what a guest cannot type, or types another way, is folded away on both sides.
#pragma once

#include <string>
#include <string_view>

namespace browse {

// Unicode lower case; the accents U+0300 to U+036F on Latin letters taken off (é to e, Ü to
// u), marks on other scripts kept (ガ, й stay); ß, æ, œ, ø, ł spelt ss, ae, oe, o, l;
// apostrophes (' ‘ ’ ʼ `) and hyphens and dashes (- ‐ to ― and −) dropped, as the filter
// drops the apostrophe and the hyphen.
std::string FoldForSearch(std::string_view text);

}  // namespace browse
