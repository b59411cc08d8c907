// How the keys of the on-screen keyboard edit the search text, and the colours of the
// artist/title selector. Lengths count characters, never bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Color.h"

namespace browse {

enum class SearchKeyCommand { None, Search, Exit };

struct SearchKeyResult {
    std::string text;
    SearchKeyCommand command = SearchKeyCommand::None;
};

// "search" and "exit" (any case) are commands and leave the text; "backspace" drops the last
// character; "space" appends one blank; any other value is appended unchanged.
SearchKeyResult ApplySearchKey(std::string_view text, std::string_view keyValue);

// The text without its last character (UTF-8 aware); an empty text stays empty.
std::string RemoveLastCharacter(std::string_view text);

// The selected side of the selector is red, the other blue.
inline constexpr platform::Color kSelectedSideColor = platform::Color::RGB(222, 45, 37);
inline constexpr platform::Color kOtherSideColor = platform::Color::RGB(0, 174, 219);

struct SelectorColors {
    platform::Color artist;
    platform::Color title;
};

SelectorColors SelectorColorsFor(bool searchForTitle) noexcept;

}  // namespace browse
