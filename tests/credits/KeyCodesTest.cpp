/*
 * Checks the key mapping without a window. The text of a key becomes a code, and the code together
 * with the current page and the home page becomes an action. Codes 190 to 195 also lead to a coin
 * input and the names of its two preferences.
 */
#include <gtest/gtest.h>

#include "credits/KeyCodes.h"

using namespace credits;

TEST(KeyCodes, CodeIsTheFirstCharacter) {
    EXPECT_EQ(KeyCode(""), 0);
    EXPECT_EQ(KeyCode("a"), 'a');
    EXPECT_EQ(KeyCode("\x08"), 8);
    // The code is that of the decoded character, not of its first byte: U+00BE gives 190, while
    // its UTF-8 form starts with byte 194.
    EXPECT_EQ(KeyCode("\u00BE"), 190);
    EXPECT_EQ(KeyCode("\u00C7xyz"), 199);
    EXPECT_EQ(KeyCode("\u00C9"), 201);
}

TEST(KeyCodes, ActionTable) {
    // jukebox and home are the browse pages of the two styles. Return opens the search only from
    // the one that equals homePage.
    constexpr int jukebox = 0, home = 9, menu = 1;
    struct Case {
        int code, page, homePage;
        KeyAction action;
    } cases[] = {
        {8, kSearchPage, jukebox, KeyAction::DeleteLast},
        {8, jukebox, jukebox, KeyAction::None},
        {9, menu, jukebox, KeyAction::OpenMenu},
        {9, kSearchPage, jukebox, KeyAction::OpenMenu},
        {13, jukebox, jukebox, KeyAction::OpenSearch},
        {13, home, home, KeyAction::OpenSearch},
        {13, home, jukebox, KeyAction::None},  // the other style's browse page
        {13, jukebox, home, KeyAction::None},
        {13, kPlayerPage, jukebox, KeyAction::OpenSearch},
        {13, kAdvertPage, home, KeyAction::OpenSearch},
        {13, kCdPage, jukebox, KeyAction::OpenSearch},
        {13, kSearchPage, jukebox, KeyAction::RunSearch},
        {13, menu, jukebox, KeyAction::None},
        {27, menu, jukebox, KeyAction::GoHome},
        {27, kSearchPage, home, KeyAction::GoHome},
        {190, kSearchPage, jukebox, KeyAction::Coin},
        {195, 17, jukebox, KeyAction::Coin},
        {196, kSearchPage, jukebox, KeyAction::Mute},
        {197, menu, jukebox, KeyAction::VolumeDown},
        {198, jukebox, jukebox, KeyAction::VolumeUp},
        {199, kSearchPage, jukebox, KeyAction::Pause},
        {200, kSearchPage, jukebox, KeyAction::Type},
        {200, jukebox, jukebox, KeyAction::None},
        {201, kSearchPage, jukebox, KeyAction::Reject},
        {'a', kSearchPage, jukebox, KeyAction::Type},
        {'a', jukebox, jukebox, KeyAction::None},
        {0, kSearchPage, jukebox, KeyAction::Type},
        {189, kSearchPage, jukebox, KeyAction::Type},
        {202, menu, jukebox, KeyAction::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " page " << c.page);
        EXPECT_EQ(ActionFor(c.code, c.page, c.homePage), c.action);
    }
}

TEST(KeyCodes, CoinInputsAndTheirKeys) {
    // The input number is the code minus 189, so 190 is input 1 and 195 is input 6.
    for (int code = 190; code <= 195; ++code) {
        auto input = CoinInputFor(code);
        ASSERT_TRUE(input) << code;
        const std::string n = std::to_string(code - 189);
        EXPECT_EQ(input->number, code - 189);
        EXPECT_EQ(input->modeKey, "Input" + n + "IsPercent");
        EXPECT_EQ(input->worthKey, "CoinVal" + n);
    }
    // The codes on either side name no input; in the table above, 189 is typed on the search page
    // and 196 mutes.
    EXPECT_FALSE(CoinInputFor(189));
    EXPECT_FALSE(CoinInputFor(196));
}
