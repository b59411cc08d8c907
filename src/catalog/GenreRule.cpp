/*
 * Picks a genre by the property's type, falling back to the plain field for other types, an empty
 * list or a blank first part.
 */
#include "catalog/GenreRule.h"

#include "platform/core/Text.h"

namespace catalog {

std::string GenreFromTags(const platform::Variant& genreProperty, std::string_view plainGenre) {
    using Type = platform::Variant::Type;
    if (genreProperty.GetType() == Type::TextList) {
        const auto& list = genreProperty.TextListValue();
        if (!list.empty()) return list.front();  // as it is, even when empty
        return std::string(plainGenre);
    }
    if (genreProperty.GetType() == Type::String) {
        std::string text = genreProperty.StringValue();
        // "Rock/Pop" gives "Rock"; without a "/", find returns npos and substr keeps the whole
        // text.
        std::string head = platform::Trim(std::string_view(text).substr(0, text.find('/')));
        return head.empty() ? std::string(plainGenre) : head;
    }
    return std::string(plainGenre);
}

}  // namespace catalog
