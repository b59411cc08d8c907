// The PIN lock's rules: entry editing, the digest, the case-blind match, the gate's first step
// and the requirement switch.
#include <gtest/gtest.h>

#include "pin/PinRules.h"

namespace {

// A full entry comes back unchanged: "12345" with '6' stays "12345". Zeros count like other
// digits, so "0" with '0' grows to "00" and "00000" is already full.
TEST(PinRules, AppendDigitKeepsTheFirstFive) {
    struct Case {
        const char* entry;
        char digit;
        const char* expected;
    } cases[] = {
        {"", '0', "0"},          {"0", '0', "00"},        {"1234", '5', "12345"},
        {"12345", '6', "12345"}, {"00000", '9', "00000"}, {"9", '1', "91"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(pin::AppendDigit(c.entry, c.digit), c.expected);
    }
}

TEST(PinRules, DigestIsUpperCaseMd5OfTheDigits) {
    // Reference values of RFC 1321 MD5 over the ASCII digits.
    EXPECT_EQ(pin::PinDigest("12345"), "827CCB0EEA8A706C4C34A16891F84E7B");
    EXPECT_EQ(pin::PinDigest("00000"), "DCDDB75469B4B4875094E14561E573D8");
    const std::string d = pin::PinDigest("09876");
    // Sixteen MD5 bytes at two hex digits each.
    ASSERT_EQ(d.size(), 32u);
    for (char c : d) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << c;
}

TEST(PinRules, OnlyFiveCharactersGiveADigest) {
    // Too short and too long both give an empty optional, so the caller can tell a refused entry
    // from a digest.
    for (const char* entry : {"", "1", "1234", "123456"}) {
        SCOPED_TRACE(entry);
        EXPECT_FALSE(pin::DigestOfEntry(entry).has_value());
    }
    // Must hold before the dereferences below, which would be undefined on an empty optional.
    ASSERT_TRUE(pin::DigestOfEntry("00123").has_value());
    EXPECT_EQ(*pin::DigestOfEntry("00123"), pin::PinDigest("00123"));
    EXPECT_NE(*pin::DigestOfEntry("00123"), pin::PinDigest("123")) << "text, not a number";
}

// Equality apart from letter case is not enough: two empty strings are equal, yet are refused, so
// a cancelled question cannot match a PIN that was never set. Nothing is trimmed either, as the
// stored digest with a space behind it shows.
TEST(PinRules, MatchesIgnoresCaseAndNeverAcceptsNothing) {
    const std::string d = pin::PinDigest("12345");
    struct Case {
        std::string result, stored;
        bool matches;
    } cases[] = {
        {d, d, true},
        {d, "827ccb0eea8a706c4c34a16891f84e7b", true},
        {d, pin::PinDigest("12346"), false},
        {d, "", false},
        {d, d + " ", false},
        {"", "", false},
        {"", d, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result + " / " + c.stored);
        EXPECT_EQ(pin::Matches(c.result, c.stored), c.matches);
    }
}

TEST(PinRules, GateAsksOnlyWhileRequired) {
    EXPECT_EQ(pin::FirstGateStep(false), pin::GateStep::OpenMenu);
    EXPECT_EQ(pin::FirstGateStep(true), pin::GateStep::AskPin);
}

// The argument is the setting as it is now, and the result carries the new setting with the
// message to show for it.
TEST(PinRules, RequirePinTogglesWithItsMessage) {
    const pin::RequirePinToggle on = pin::ToggleRequirePin(false);
    EXPECT_TRUE(on.requirePin);
    EXPECT_STREQ(on.message, "Pin enabled");
    const pin::RequirePinToggle off = pin::ToggleRequirePin(true);
    EXPECT_FALSE(off.requirePin);
    EXPECT_STREQ(off.message, "Pin disabled");
}

}  // namespace
