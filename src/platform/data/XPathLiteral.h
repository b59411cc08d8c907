// Outside text (genre, album and file names) placed in an XPath query as one string literal, so
// no quote in it can change what the query asks.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// An XPath 1.0 string literal holding text exactly: apostrophes or quotes as delimiters, and
// concat() of pieces when the text holds both.
std::string XPathLiteral(std::string_view text);

}  // namespace platform
