/*
 * Fixes the behaviour of the text functions on UTF-8 strings. Positions and lengths count code
 * points and not bytes, and an invalid byte counts as one character that is carried through
 * unchanged. The functions ending in IgnoreCase fold Unicode letters, while the plain searches are
 * exact. IndexOf counts from 0 but Mid counts from 1, which matters when the result of one is
 * passed to the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"

using namespace platform;

TEST(Text, EqualsIgnoreCase) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"Search", "search", true},
        {"BACKSPACE", "backspace", true},
        {"jukebox", "JukeBox", true},
        {"été", "ÉTÉ", true},  // Unicode letters fold too
        {"", "", true},
        {"home", "home ", false},
        {"a", "b", false},
        {"ı", "i", false},  // different byte lengths
        {"0A1B", "0a1b", true},
        {"\xFF", "\xFE", false},  // two different invalid bytes are not one character
        {"\xFF", "\xFF", true},
        {"\xFF\xFF\xFF", "\xEF\xBF\xBD", false},  // invalid bytes are not U+FFFD itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal);
        // The comparison must give the same answer with its arguments swapped.
        EXPECT_EQ(EqualsIgnoreCase(c.b, c.a), c.equal);
    }
}

TEST(Text, SuffixesAndSearches) {
    EXPECT_TRUE(EndsWithIgnoreCase("/media/usb/Song.MP3", ".mp3"));
    EXPECT_TRUE(EndsWithIgnoreCase("a.Jpg", ".jpg"));
    // The suffix is longer than the text, which has to give false and not read before its start.
    EXPECT_FALSE(EndsWithIgnoreCase("mp3", ".mp3"));
    EXPECT_TRUE(EndsWithIgnoreCase("Café", "É"));
    EXPECT_TRUE(EndsWithIgnoreCase("x", ""));
    EXPECT_FALSE(EndsWith("a.MP3", ".mp3"));
    EXPECT_TRUE(StartsWith("/media", "/"));
    EXPECT_TRUE(Contains("rock'n roll", "'"));
    EXPECT_FALSE(Contains("Rock", "rock"));
    EXPECT_EQ(IndexOf("Rock/Pop", "/"), 4);
    // The slash is at byte 4, as each é takes two bytes, but at code point 2.
    EXPECT_EQ(IndexOf("éé/é", "/"), 2);  // in code points
    // The search begins at position 2 and so passes over the slash at 1; the result still counts
    // from the start of the text.
    EXPECT_EQ(IndexOf("a/b/c", "/", 2), 3);
    EXPECT_EQ(IndexOf("abc", "x"), -1);
    // An empty search text is found at once, at the start position itself.
    EXPECT_EQ(IndexOf("abc", "", 1), 1);
    // A start past the end finds nothing and is no error.
    EXPECT_EQ(IndexOf("abc", "a", 9), -1);
}

// A text with n separators gives n + 1 fields, empty ones included, so "," gives two. The empty
// text is the exception and gives none. An empty separator leaves the text whole.
TEST(Text, SplitCountsEveryField) {
    struct Case {
        const char* text;
        const char* sep;
        std::vector<std::string> fields;
    } cases[] = {
        {"", ",", {}},
        {"10,3", ",", {"10", "3"}},
        {"10,,3", ",", {"10", "", "3"}},
        {"10,3,", ",", {"10", "3", ""}},
        {",", ",", {"", ""}},
        {"abc", ",", {"abc"}},
        {" a , b ", ",", {" a ", " b "}},  // nothing trimmed
        {"l1\nl2\n", "\n", {"l1", "l2", ""}},
        {"Rock/Pop", "/", {"Rock", "Pop"}},
        {"a::b", "::", {"a", "b"}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Split(c.text, c.sep).Items(), c.fields);
    }
    // An index past the fields raises the framework's exception.
    Array<std::string> f = Split("10,3,7", ",");
    EXPECT_THROW(f[3], OutOfBoundsException);
}

TEST(Text, JoinAndReplaceAll) {
    EXPECT_EQ(Join(Array<std::string>{"3", "1", "4"}, ","), "3,1,4");
    EXPECT_EQ(Join(std::vector<std::string>{}, ","), "");
    EXPECT_EQ(Join(std::vector<std::string>{"x"}, ","), "x");
    // Join undoes Split, including the empty field in the middle and the one at the end.
    EXPECT_EQ(Join(Split("a,,b,", ","), ","), "a,,b,");
    EXPECT_EQ(ReplaceAll("a'b'c", "'", ""), "abc");
    // Matches are taken from the left without overlap: the first two letters become "b" and the
    // third stays.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    // The inserted text isn't searched again, or this replacement would never end.
    EXPECT_EQ(ReplaceAll("x", "x", "xx"), "xx");
}

TEST(Text, LengthsAndPiecesCountCodePoints) {
    EXPECT_EQ(Len(""), 0);
    EXPECT_EQ(Len("héllo"), 5);
    EXPECT_EQ(Len("日本"), 2);
    EXPECT_EQ(Len("a\xFF"), 2);  // an invalid byte counts as one
    EXPECT_EQ(Left("héllo", 2), "hé");
    EXPECT_EQ(Left("héllo", Len("héllo") - 1), "héll");  // backspace drops one character
    // A negative count gives an empty text, so the backspace form Left(s, Len(s) - 1) also works
    // on an empty text.
    EXPECT_EQ(Left("", -1), "");
    EXPECT_EQ(Left("ab", 9), "ab");
    EXPECT_EQ(Right("/music/Song.mp3", 3), "mp3");
    EXPECT_EQ(Right("añé", 2), "ñé");
    EXPECT_EQ(Right("ab", 9), "ab");
    EXPECT_EQ(Right("ab", 0), "");
    // Mid counts from 1: position 2 is the é, and the three characters from there are "éll".
    EXPECT_EQ(Mid("héllo", 2, 3), "éll");
    EXPECT_EQ(Mid("héllo", 2), "éllo");
    // Position 0 gives the same as position 1.
    EXPECT_EQ(Mid("héllo", 0, 1), "h");
    EXPECT_EQ(Mid("héllo", 9), "");
    // Cutting inside a text with an invalid byte keeps the byte whole.
    EXPECT_EQ(Left("\xFFz", 1), "\xFF");
}

TEST(Text, CaseMappingIsUnicode) {
    EXPECT_EQ(Uppercase("abc été"), "ABC ÉTÉ");
    EXPECT_EQ(Lowercase("ÉTÉ Rock"), "été rock");
    // One letter becomes two, so the result can be longer than the text and can't be mapped letter
    // by letter in place.
    EXPECT_EQ(Uppercase("straße"), "STRASSE");
    EXPECT_EQ(Uppercase(""), "");
    // Invalid bytes and NUL survive as they are; the valid text around them is mapped.
    EXPECT_EQ(Uppercase("a\xFF"
                        "b"),
              "A\xFF"
              "B");
    // The length is passed because a plain literal would end at the NUL.
    EXPECT_EQ(Uppercase(std::string("a\0b", 3)), std::string("A\0B", 3));
}

TEST(Text, TrimRemovesUnicodeWhiteSpaceAtBothEnds) {
    EXPECT_EQ(Trim("  22 "), "22");
    EXPECT_EQ(Trim("\t\n\v\f\r 22\r\n"), "22");
    // The literal is split after \xA0 because a hex escape takes in the hex digits that follow,
    // and would swallow the 22.
    EXPECT_EQ(Trim("\xC2\xA0"
                   "22\xE2\x80\x83"),
              "22");                                // no-break space, em space
    EXPECT_EQ(Trim("\xE2\x80\xA8x\xC2\x85"), "x");  // line separator, next line
    EXPECT_EQ(Trim(" 2 2 "), "2 2");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
    // An invalid byte isn't white space and stops the trimming.
    EXPECT_EQ(Trim(" \xFF "), "\xFF");
}

TEST(Text, AscAndEndOfLine) {
    EXPECT_EQ(Asc(""), 0);
    EXPECT_EQ(Asc("\b"), 8);
    // The two bytes C2 BE are the single code point U+00BE, which is 190; the first byte alone
    // would give 194.
    EXPECT_EQ(Asc("\xC2\xBE"), 190);  // a coin key
    EXPECT_EQ(Asc("Çx"), 0xC7);
    EXPECT_EQ(std::string(EndOfLine), "\n");
}
