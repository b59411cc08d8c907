// Cutting a text to its first code points, invalid bytes counted as the U+FFFD they become.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Utf8.h"

namespace {

TEST(Utf8Test, FirstCodePointsCutsWholeCharactersAndRepairsFirst) {
    struct Case {
        std::string text;
        std::size_t count;
        std::string cut;
    } cases[] = {
        {"", 3, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc"},
        {"\u00e9\u00e9\u00e9\u00e9", 2, "\u00e9\u00e9"},
        {"a\u0301b\u0301", 3, "a\u0301b"},  // a mark is a code point of its own
        {"\U0001F3B5\U0001F3B5", 1, "\U0001F3B5"},
        {"a\xFF\xFE" "b", 3, "a\uFFFD\uFFFD"},  // each invalid byte one U+FFFD
        {"\xE2\x82", 5, "\uFFFD\uFFFD"},          // a cut-off sequence as its bytes
        {std::string("a\0b", 3), 2, std::string("a\0", 2)},
        {"abc", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::FirstCodePoints(c.text, c.count), c.cut);
    }
}

}  // namespace
