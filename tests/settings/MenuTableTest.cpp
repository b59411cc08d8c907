// The settings menu's table: which buttons each style shows, the menu editor's keys, and the
// picture choosers' key and file test.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "settings/MenuTable.h"

namespace {

TEST(MenuTable, VisibilityFollowsTheStyleColumnIgnoringCase) {
    // The two styles switch on different buttons, so reading the wrong style's keys fails the
    // test: ScanButton, at position 1, is on for home alone, and CoinOpButton, at position 9, for
    // jukebox alone.
    std::set<std::string> on = {"ShowHomeBgm", "ShowHomeScan", "ShowHomeMode", "ShowJukeboxBgm",
                                "ShowJukeboxCoinOp"};
    auto key = [&](const std::string& k) { return on.count(k) > 0; };
    struct Case {
        const char* style;
        // Ten flags in grid order, or nullopt for a style that is neither home nor jukebox, which
        // is not the same answer as ten buttons switched off.
        std::optional<std::array<bool, 10>> shown;
    };
    const std::array<bool, 10> home{true, true,  false, false, false,
                                    true, false, false, false, false};
    const std::array<bool, 10> jukebox{true,  false, false, false, false,
                                       false, false, false, false, true};
    // Case is ignored but blanks count: "HoMe" matches, while "home " with its trailing space
    // gives nullopt.
    for (const Case& c : std::vector<Case>{{"home", home},
                                           {"HoMe", home},
                                           {"jukebox", jukebox},
                                           {"JUKEBOX", jukebox},
                                           {"", std::nullopt},
                                           {"kiosk", std::nullopt},
                                           {"home ", std::nullopt}}) {
        EXPECT_EQ(settings::MenuVisibility(c.style, key), c.shown) << c.style;
    }
}

TEST(MenuTable, GridOrderAndEditorKeysMatchTheSwitchNames) {
    const char* order[] = {"BgmButton",       "ScanButton",       "FullscreenButton",
                           "ImportButton",    "TitleCardsButton", "ModeButton",
                           "ChangePinButton", "EnablePinButton",  "EnableConfirmButton",
                           "CoinOpButton"};
    for (int i = 0; i < 10; ++i) EXPECT_STREQ(settings::MenuGrid()[i].button, order[i]);
    // Home keys come first, in grid order, and jukebox keys follow ten places later: CoinOpButton
    // is at grid position 9, so its keys are at 9 and 19.
    const auto& keys = settings::MenuEditorKeys();
    EXPECT_EQ(keys[0], "ShowHomeBgm");
    EXPECT_EQ(keys[6], "ShowHomePin");
    EXPECT_EQ(keys[9], "ShowHomeCoinOp");
    EXPECT_EQ(keys[10], "ShowJukeboxBgm");
    EXPECT_EQ(keys[19], "ShowJukeboxCoinOp");
    // A key listed twice would leave the set with fewer than 20 names.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 20u);
}

TEST(MenuTable, StyleToggleAndPictureKeys) {
    EXPECT_TRUE(settings::JukeboxStyleChosen("jukebox"));
    // Only home, in any case, turns this off, so an empty style counts as jukebox here, although
    // PictureKeyFor below gives the home key for it.
    EXPECT_TRUE(settings::JukeboxStyleChosen(""));
    EXPECT_TRUE(settings::JukeboxStyleChosen("other"));
    EXPECT_FALSE(settings::JukeboxStyleChosen("HOME"));
    EXPECT_STREQ(settings::PictureKeyFor("Jukebox", "J", "H"), "J");
    EXPECT_STREQ(settings::PictureKeyFor("home", "J", "H"), "H");
    EXPECT_STREQ(settings::PictureKeyFor("", "J", "H"), "H");
    EXPECT_TRUE(settings::IsPngChoice("/a/b.png"));
    EXPECT_TRUE(settings::IsPngChoice("/a/b.PnG"));
    EXPECT_FALSE(settings::IsPngChoice("/a/b.jpg"));
    // The dot is part of the test: a name that merely ends in "png" is refused.
    EXPECT_FALSE(settings::IsPngChoice("/a/png"));
    EXPECT_FALSE(settings::IsPngChoice(""));
}

}  // namespace
