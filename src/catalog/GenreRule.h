// Which text of a file's tags becomes its catalog genre: the first text of the "GENRE"
// property when it is a list, else the part of a single text before the first "/", else the
// tag's plain genre field. The result is not filtered yet.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Variant.h"

namespace catalog {

// genreProperty: the "GENRE" entry of the file's property map (Nil when absent).
std::string GenreFromTags(const platform::Variant& genreProperty, std::string_view plainGenre);

}  // namespace catalog
