// The text filter every tag text passes through before it is stored in the catalog, and that
// tiles apply to their titles to make query keys: it removes the characters that would break a
// quoted XPath literal or read as noise, and spells "&" out.
#pragma once

#include <string>
#include <string_view>

namespace catalog {

// Removes ' [ ] ( ) - , and turns & into "and"; everything else stays as it is.
std::string Filter(std::string_view text);

}  // namespace catalog
