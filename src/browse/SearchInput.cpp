/*
 * Applies one keyboard key at a time to the search text, returning the new text with a command for
 * the caller, and picks the selector's two colours.
 */
#include "browse/SearchInput.h"

#include "platform/core/Text.h"

namespace browse {

using platform::EqualsIgnoreCase;

std::string RemoveLastCharacter(std::string_view text) {
    return platform::Left(text, platform::Len(text) - 1);
}

SearchKeyResult ApplySearchKey(std::string_view text, std::string_view key) {
    // Keys are compared as whole words, so the single letter "s" falls through to the last line
    // and is appended.
    if (EqualsIgnoreCase(key, "search")) return {std::string(text), SearchKeyCommand::Search};
    if (EqualsIgnoreCase(key, "backspace"))
        return {RemoveLastCharacter(text), SearchKeyCommand::None};
    if (EqualsIgnoreCase(key, "space")) return {std::string(text) + " ", SearchKeyCommand::None};
    if (EqualsIgnoreCase(key, "exit")) return {std::string(text), SearchKeyCommand::Exit};
    return {std::string(text) + std::string(key), SearchKeyCommand::None};
}

SelectorColors SelectorColorsFor(bool searchForTitle) noexcept {
    // The order is artist, then title.
    if (searchForTitle) return {kOtherSideColor, kSelectedSideColor};
    return {kSelectedSideColor, kOtherSideColor};
}

}  // namespace browse
