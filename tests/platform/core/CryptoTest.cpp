/*
 * Checks MD5 against known digests, and EncodeHex, which turns the raw bytes into text for the
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Crypto.h"

using namespace platform;

// MD5 returns raw bytes, not hex. The last case passes its length, since a plain literal would end
// at the zero byte.
TEST(Crypto, MD5GivesSixteenBytesOfTheRfcDigest) {
    struct Case {
        std::string input;
        const char* hex;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"12345", "827CCB0EEA8A706C4C34A16891F84E7B"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {std::string("a\0b", 3), "70350F6027BCE3713F6B76473084309B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        std::string digest = Crypto::MD5(c.input);
        EXPECT_EQ(digest.size(), 16u);
        EXPECT_EQ(EncodeHex(digest), c.hex);
    }
}

TEST(Crypto, EncodeHexIsUpperCaseWithoutSeparators) {
    EXPECT_EQ(EncodeHex(""), "");
    EXPECT_EQ(EncodeHex(std::string("\x00\x0F\xAB\xFF", 4)), "000FABFF");
    // The accented letter is two bytes in UTF-8, C3 A9, after 5A for the Z.
    EXPECT_EQ(EncodeHex("Zé"), "5AC3A9");
}
