/*
 * Drives the editing model directly, without a window or control. Text enters by assignment, by
 * Insert or key by key through ApplyKey, and the same length limit applies to each way in.
 * Lengths, caret and selection count code points while the text itself is UTF-8, so many cases use
 * characters of several bytes. ApplyKey's result tells whether the model took the key, and its
 * flag decides whether Return becomes a line end.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/TextEditModel.h"

using namespace platform;

namespace {

// Turns a key code into the one-byte string that ApplyKey takes. This suits codes below 0x80 only,
// as the cast would cut larger ones.
std::string Key(char32_t c) { return std::string(1, static_cast<char>(c)); }

TEST(TextEditModel, AssignedTextIsCutToTheLimitInCodePoints) {
    struct Case {
        size_t limit;
        std::string text, expected;
    };
    // A limit of 0 means no limit. With a limit of 3, four two-byte characters are cut to three,
    // which is six bytes, so a character is never split.
    const Case cases[] = {
        {5, "123456", "12345"},
        {5, "12", "12"},
        {0, "no limit at all", "no limit at all"},
        {3, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"},  // éééé
        {2, "\xF0\x9F\x8E\xB5x", "\xF0\x9F\x8E\xB5x"},                        // a 4-byte note
    };
    for (const Case& c : cases) {
        TextEditModel m;
        m.SetMaximumLength(c.limit);
        m.SetText(c.text);
        EXPECT_EQ(m.Text(), c.expected) << c.text;
        EXPECT_EQ(m.Caret(), m.Length());
    }
}

TEST(TextEditModel, InvalidBytesCountAsOneCharacterEach) {
    TextEditModel m;
    m.SetMaximumLength(2);
    m.SetText("\xFF\xFEzz");
    // Each invalid byte becomes U+FFFD, three bytes long but one character. The two of them use up
    // the limit, and "zz" is dropped.
    EXPECT_EQ(m.Text(), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(m.Length(), 2u);
}

TEST(TextEditModel, TypingStopsAtTheLimit) {
    TextEditModel m;
    m.SetMaximumLength(5);
    for (char d : std::string("1234567")) m.ApplyKey(std::string(1, d), false);
    EXPECT_EQ(m.Text(), "12345");
    m.Insert("89");
    EXPECT_EQ(m.Text(), "12345");
}

TEST(TextEditModel, BackspaceDeleteAndArrowsWorkOnCodePoints) {
    TextEditModel m;
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xA9 escape.
    m.SetText(
        "a\xC3\xA9"
        "b");  // "aéb"
    // The caret starts at 3, behind the "b". Left takes it to 2, and Backspace removes the two
    // bytes of é as one character, leaving the caret at 1.
    EXPECT_TRUE(m.ApplyKey(Key(TextEditModel::kLeft), false));
    EXPECT_TRUE(m.ApplyKey(Key(TextEditModel::kBackspace), false));  // removes é
    EXPECT_EQ(m.Text(), "ab");
    EXPECT_EQ(m.Caret(), 1u);
    EXPECT_TRUE(m.ApplyKey(Key(TextEditModel::kDelete), false));  // removes b
    EXPECT_EQ(m.Text(), "a");
    m.ApplyKey(Key(TextEditModel::kDelete), false);  // nothing after the caret
    m.ApplyKey(Key(TextEditModel::kLeft), false);
    m.ApplyKey(Key(TextEditModel::kLeft), false);  // stays at 0
    m.ApplyKey(Key(TextEditModel::kBackspace), false);
    EXPECT_EQ(m.Text(), "a");
    m.ApplyKey("\xC3\xBC", false);  // ü typed at the start
    EXPECT_EQ(m.Text(),
              "\xC3\xBC"
              "a");
    // The caret is at 1, behind the ü. The first Right reaches the end at 2, and the second stays
    // there.
    m.ApplyKey(Key(TextEditModel::kRight), false);
    m.ApplyKey(Key(TextEditModel::kRight), false);
    EXPECT_EQ(m.Caret(), 2u);
}

TEST(TextEditModel, ControlKeysAreNotText) {
    TextEditModel m;
    m.SetText("x");
    EXPECT_FALSE(m.ApplyKey(Key(TextEditModel::kTab), false));
    EXPECT_FALSE(m.ApplyKey(Key(TextEditModel::kEscape), false));
    // Return is refused while the flag is false and inserts a line end once it is true.
    EXPECT_FALSE(m.ApplyKey(Key(TextEditModel::kReturn), false));
    EXPECT_FALSE(m.ApplyKey("", false));
    EXPECT_EQ(m.Text(), "x");
    EXPECT_TRUE(m.ApplyKey(Key(TextEditModel::kReturn), true));
    EXPECT_EQ(m.Text(), "x\n");
}

TEST(TextEditModel, TypingReplacesTheSelection) {
    TextEditModel m;
    m.SetText("hello world");
    m.Select(6, 5);
    EXPECT_EQ(m.SelectedText(), "world");
    m.ApplyKey("Z", false);
    EXPECT_EQ(m.Text(), "hello Z");
    m.Select(0, 100);  // clamped
    EXPECT_EQ(m.SelectionLength(), 7u);
    // With a selection, Backspace removes all seven selected characters, not just one.
    m.ApplyKey(Key(TextEditModel::kBackspace), false);
    EXPECT_EQ(m.Text(), "");
}

}  // namespace
