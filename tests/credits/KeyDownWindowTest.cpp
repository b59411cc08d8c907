// The window's key codes through the real window: coins, the player's keys, menu, search,
// home and typing on the search page.
#include <gtest/gtest.h>

#include <fstream>

#include "CreditsWindow.h"
#include "app/Prefs.h"
#include "catalog/ScanDialog.h"
#include "controls/FlatValueBar.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/media/FakeMediaPlayer.h"
#include "platform/ui/DesktopMoviePlayer.h"
#include "pin/PinDialog.h"
#include "platform/ui/DesktopTextField.h"
#include "player/PlayQueueEntry.h"
#include "player/Player.h"

namespace credittest {
namespace {

PreferencesModule::Prefs& Prefs() { return *PreferencesModule::Preferences(); }

// The window acts on the character's code: U+00BE is 190 for input 1, U+00C0 is 192 for input 3
// and U+00C3 is 195 for input 6.
const std::string kCoin1 = "\u00BE", kCoin3 = "\u00C0", kCoin6 = "\u00C3";
const std::string kMute = "\u00C4", kVolDown = "\u00C5", kVolUp = "\u00C6", kPause = "\u00C7";
const std::string kSkip = "\u00C9";

TEST_F(CreditsWindowTest, CreditModeCoinAddsItsWorthOnEveryPage) {
    // Page 4 is the search page, where other characters are typed, so the empty search text shows
    // that a coin is taken before typing is considered.
    for (int page : {0, 1, 4, 9, 17}) {
        SCOPED_TRACE(page);
        ShowPage(page);
        Window().SearchText()->SetText("");
        Prefs()["Credit"] = 0;
        EXPECT_TRUE(Window().PressKey(kCoin1));
        EXPECT_TRUE(Window().PressKey(kCoin3));
        EXPECT_TRUE(Window().PressKey(kCoin6));
        EXPECT_EQ(Credit(), 1 + 3 + 6);
        EXPECT_EQ(Label("CreditLabel"), "10");
        EXPECT_EQ(Window().SearchText()->Text(), "");
        EXPECT_EQ(Page(), page);
    }
}

TEST_F(CreditsWindowTest, CoinTypedOnTheWindowReachesTheCount) {
    // These go through the driver's key events instead of PressKey, so an exception in the handler
    // would end up in Unhandled.
    Driver().KeyDown(Window(), kCoin3);
    Driver().KeyUp(Window(), kCoin3);
    EXPECT_EQ(Credit(), 3);
    EXPECT_EQ(Label("CreditLabel2"), "3");
    EXPECT_TRUE(Driver().Unhandled().empty());
}

TEST_F(CreditsWindowTest, CoinsCountWhileFreePlayIsOnAndReadTheSettingsAnew) {
    Prefs()["FreePlay"] = true;
    Window().PressKey(kCoin1);
    EXPECT_EQ(Credit(), 1);
    // The second coin uses the new worth, 1 + 4 = 5, so a worth remembered from the first coin
    // would fail here.
    Prefs()["CoinVal1"] = 4;
    Window().PressKey(kCoin1);
    EXPECT_EQ(Credit(), 5);
}

TEST_F(CreditsWindowTest, PercentModeCoinsCollectPartCredits) {
    // In percent mode a coin adds its worth to PartCredit; on reaching 100 a credit is counted and
    // the remainder stays. With a worth of 30 the fourth coin makes 120, which gives one credit
    // and leaves 20.
    struct Case {
        int worth;
        std::vector<int> parts;      // after each coin
        std::vector<int64_t> count;  // after each coin
    } cases[] = {
        {50, {50, 0}, {0, 1}},
        {30, {30, 60, 90, 20}, {0, 0, 0, 1}},
        {100, {0, 0}, {1, 2}},
        {25, {25, 50, 75, 0}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worth);
        Prefs()["Credit"] = 0;
        Prefs()["Input2IsPercent"] = true;
        Prefs()["CoinVal2"] = c.worth;
        // PartCredit is held by the window, not the store, so it needs its own reset. The row for
        // 30 leaves 20, which would otherwise stay as a remainder in the row for 100.
        Window().PartCredit = 0;
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            // U+00BF is code 191, which is coin input 2.
            EXPECT_TRUE(Window().PressKey("\u00BF"));
            EXPECT_EQ(Window().PartCredit, c.parts[i]) << "coin " << i + 1;
            EXPECT_EQ(Credit(), c.count[i]) << "coin " << i + 1;
        }
    }
}

TEST_F(CreditsWindowTest, AbsentCoinKeysAddNothingInCreditMode) {
    Prefs().Set("CoinVal5", platform::Variant());
    Prefs().Set("Input5IsPercent", platform::Variant());
    Window().PressKey("\u00C2");
    EXPECT_EQ(Credit(), 0);
    EXPECT_EQ(Window().PartCredit, 0);
}

TEST_F(CreditsWindowTest, CoinBeforeTheStoreExistsFailsTheKey) {
    // Preferences() gives access to the shared reference itself, so this removes the store for the
    // window too. The driver collects the resulting exception in Unhandled, while the direct call
    // lets it through to the test.
    PreferencesModule::Preferences() = nullptr;
    Driver().KeyDown(Window(), kCoin1);
    EXPECT_FALSE(Driver().Unhandled().empty());
    EXPECT_THROW(Window().PressKey(kCoin1), platform::NilObjectException);
}

TEST_F(CreditsWindowTest, SearchPageTypingAndBackspace) {
    ShowPage(4);
    Window().SearchText()->SetText("");
    EXPECT_TRUE(Window().PressKey("a"));
    // Typed letters become capitals beyond ASCII too, so U+00E9 enters as U+00C9. Pressing U+00C9
    // itself would type nothing, as its code 201 is the skip key.
    EXPECT_TRUE(Window().PressKey("\u00E9"));
    EXPECT_TRUE(Window().PressKey("\u00C8"));  // code 200 has no function: typed
    // An empty key has code 0, which counts as typing but adds no character.
    EXPECT_TRUE(Window().PressKey(""));
    EXPECT_EQ(Window().SearchText()->Text(), "A\u00C9\u00C8");
    EXPECT_TRUE(Window().PressKey("\b"));
    EXPECT_EQ(Window().SearchText()->Text(), "A\u00C9");
    // Two characters are left, so these two presses empty the field and the third meets an empty
    // text, which must still count as handled.
    Window().PressKey("\b");
    Window().PressKey("\b");
    EXPECT_TRUE(Window().PressKey("\b"));
    EXPECT_EQ(Window().SearchText()->Text(), "");
}

TEST_F(CreditsWindowTest, KeysOffTheSearchPageTypeNothing) {
    ShowPage(0);
    // The field starts with text because a Backspace that wrongly worked here would go unseen on
    // an empty one.
    Window().SearchText()->SetText("AB");
    for (const char* key : {"a", "\u00C8", "\b"}) EXPECT_TRUE(Window().PressKey(key));
    EXPECT_EQ(Window().SearchText()->Text(), "AB");
    EXPECT_EQ(Page(), 0);
}

TEST_F(CreditsWindowTest, ReturnOpensTheSearchOnlyFromTheStylesPages) {
    ShowPage(9);  // the other style's browse page
    Window().PressKey("\r");
    EXPECT_EQ(Page(), 9);
    for (int page : {0, 2, 5, 12}) {
        SCOPED_TRACE(page);
        ShowPage(page);
        EXPECT_TRUE(Window().PressKey("\r"));
        EXPECT_EQ(Page(), 4);
    }
    ShowPage(1);
    Window().PressKey("\r");
    EXPECT_EQ(Page(), 1);
}

TEST_F(CreditsWindowTest, EscapeGoesHomeFromAnyPageAndTabOpensTheMenu) {
    ShowPage(1);
    EXPECT_TRUE(Window().PressKey("\x1b"));
    EXPECT_EQ(Page(), 0);
    ShowPage(4);
    Window().PressKey("\t");
    EXPECT_EQ(Page(), 1);
    Prefs()["RequirePin"] = true;  // no PIN asked yet, so the menu stays shut
    ShowPage(0);
    Window().PressKey("\t");
    EXPECT_EQ(Page(), 0);
}

TEST_F(CreditsWindowTest, VolumeKeysStepAndShowTheBar) {
    Player& player = *Window().Player1();
    FlatValueBar& bar = *Window().VolumeBar();
    // A step is 5, so 250 rises to 255, the full scale that the bar shows as 100. The bar's
    // percentage is cut, not rounded: 150 * 100 / 255 is 58.8 and shows as 58.
    player.SetVolume(250);
    bar.SetVisible(false);
    EXPECT_TRUE(Window().PressKey(kVolUp));
    EXPECT_EQ(player.Volume(), 255);
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Value(), 100);
    player.SetVolume(155);
    Window().PressKey(kVolDown);
    EXPECT_EQ(player.Volume(), 150);
    EXPECT_EQ(bar.Value(), 58);
}

TEST_F(CreditsWindowTest, MuteAndPauseLeaveTheBarAlone) {
    Player& player = *Window().Player1();
    FlatValueBar& bar = *Window().VolumeBar();
    bar.SetVisible(false);
    player.SetVolume(150);
    EXPECT_TRUE(Window().PressKey(kMute));
    EXPECT_FALSE(bar.Visible());
    // Only the first character decides the action, so the text after it changes nothing.
    EXPECT_TRUE(Window().PressKey(kPause + "rest"));
    EXPECT_TRUE(Window().PressKey("\u00C9"));
    EXPECT_FALSE(bar.Visible());
    EXPECT_TRUE(Driver().Unhandled().empty());
}

// The cast is unchecked. It relies on SetUp having installed the factory for FakeMediaPlayer
// before the window was made.
platform::FakeMediaPlayer& Engine(const platform::Ref<platform::DesktopMoviePlayer>& deck) {
    return static_cast<platform::FakeMediaPlayer&>(deck->Engine());
}

// Each player key asserted on what it does to the player, so that no code can be wired to
// another key's action unnoticed.
TEST_F(CreditsWindowTest, PlayerKeysActOnThePlayer) {
    const std::string song = (root_ / "song.mp3").string();
    std::ofstream(song) << "x";
    Player& player = *Window().Player1();
    player.SetVolume(150);
    player.TrackList().Add(player::MakePickEntry(song, "Title", "Artist", "7"));
    // Time moves only by hand here. The first step lets the player take up the queued entry, the
    // fake engine then reports its start, and the second step lets the player act on that report.
    Driver().Advance(500);
    Engine(player.Wmp1()).FireStarted();
    Driver().Advance(500);
    ASSERT_TRUE(player.TrackIsPlaying());
    ASSERT_EQ(player.Core().ShownPage(), 0);
    // Mute shows only on the deck, whose volume drops to 0 while player.Volume() stays at 150, so
    // the steps check both.
    const auto shownVolume = [&] { return player.Wmp1()->Volume(); };
    ASSERT_NE(shownVolume(), 0);
    Driver().ClearUnhandled();  // the bare fixture's buttons have no pictures to paint

    // The rows share one player and each starts from the state the row before it left, so their
    // order matters. The second mute and the second pause undo the first, and volume down returns
    // 155 to 150. Skip comes last because it leaves the player fading.
    struct Step {
        const char* what;
        std::string key;
        bool silent, paused, fading;
        int volume;
    } steps[] = {
        {"mute", kMute, true, false, false, 150},
        {"mute again", kMute, false, false, false, 150},
        {"volume up", kVolUp, false, false, false, 155},
        {"volume down", kVolDown, false, false, false, 150},
        {"pause", kPause, false, true, false, 150},
        {"pause again", kPause, false, false, false, 150},
        {"skip", kSkip, false, false, true, 150},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_TRUE(Window().PressKey(s.key));
        EXPECT_EQ(shownVolume() == 0, s.silent);
        EXPECT_EQ(player.Paused(), s.paused);
        EXPECT_EQ(player.Core().Fading(), s.fading);
        EXPECT_EQ(player.Volume(), s.volume);
    }
    EXPECT_TRUE(Driver().Unhandled().empty());
}

TEST_F(CreditsWindowTest, EscapeGoesToTheHomePageOfTheHomeStyle) {
    Window().SetNavStyle("home", true);
    // Without this the test could pass on the wrong page: the jukebox style of SetUp goes home to
    // page 0.
    ASSERT_EQ(Window().HomePage, 9);
    ShowPage(1);
    EXPECT_TRUE(Window().PressKey("\x1b"));
    EXPECT_EQ(Page(), 9);
}

// The coin acceptor types into whatever window has the focus: a coin at the PIN keypad, at the
// main window behind it or at the progress window is counted once and typed into no field.
TEST_F(CreditsWindowTest, ACoinWhileAModalWindowIsInFrontIsCountedOnce) {
    // Neither start value can be a right result, so the checks below fail if the callback never
    // runs.
    std::string field = "?";
    int64_t atTheDialog = -1;
    // The callback must be set before ShowModal; it works while the dialog is up and closes it at
    // the end.
    Driver().OnShowModal<PinDialog>([&](PinDialog& d) {
        d.TextField1()->SetFocus();
        Driver().Type(d, kCoin3);
        atTheDialog = Credit();
        // The main window takes a coin even behind the dialog: 3 from the keypad and 1 here make
        // 4. Counting a coin in both windows would give more.
        Driver().Type(Window(), kCoin1);
        field = d.TextField1()->Text();
        d.Close();
    });
    platform::New<PinDialog>()->ShowModal();
    EXPECT_EQ(atTheDialog, 3);
    EXPECT_EQ(Credit(), 4);
    EXPECT_EQ(field, "");
    EXPECT_EQ(Label("CreditLabel"), "4");

    // The progress window of a scan or an import has the focus while it works.
    Driver().Type(*ScanDialog::Instance(), kCoin6);
    ScanDialog::CloseInstance();
    EXPECT_EQ(Credit(), 10);
}

}  // namespace
}  // namespace credittest
