// The coin-op settings page on the real window: value steps, modes, labels, free play, back.
#include <gtest/gtest.h>

#include "CreditsWindow.h"
#include "app/Prefs.h"
#include "controls/FlatToggleSwitch.h"
#include "credits/CoinOpSettings.h"
#include "platform/ui/DesktopLabel.h"

namespace credittest {
namespace {

// Looks the store up on each call instead of keeping a reference, so it follows a store that is
// replaced.
PreferencesModule::Prefs& Prefs() { return *PreferencesModule::Preferences(); }

// Each direction checks only its own bound. A stored value outside the range can therefore be
// stepped back towards it, 150 down to 149 or -5 up to -4, but no further away.
TEST(CoinOpSettings, StepsHoldOneToOneHundred) {
    EXPECT_EQ(credits::StepUp(99), 100);
    EXPECT_EQ(credits::StepUp(100), std::nullopt);
    EXPECT_EQ(credits::StepUp(150), std::nullopt);
    EXPECT_EQ(credits::StepUp(0), 1);
    EXPECT_EQ(credits::StepUp(-5), -4);
    EXPECT_EQ(credits::StepDown(2), 1);
    EXPECT_EQ(credits::StepDown(1), std::nullopt);
    EXPECT_EQ(credits::StepDown(0), std::nullopt);
    EXPECT_EQ(credits::StepDown(150), 149);
}

TEST_F(CreditsWindowTest, UpAndDownButtonsStepTheValueWithinRange) {
    Prefs()["CoinVal3"] = 100;
    // This text survives only if the handler leaves the label alone when there is no step to make.
    // The handler still returns true, so the touch counts as handled at the limit too.
    Window().CreditValueLabel3()->SetText("untouched");
    EXPECT_TRUE(Window().UpButton3_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Prefs()["CoinVal3"].IntegerValue(), 100);
    EXPECT_EQ(Label("CreditValueLabel3"), "untouched");
    EXPECT_TRUE(Window().DownButton3_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Prefs()["CoinVal3"].IntegerValue(), 99);
    EXPECT_EQ(Label("CreditValueLabel3"), "99");

    Prefs()["CoinVal1"] = 1;
    EXPECT_TRUE(Window().DownButton1_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Prefs()["CoinVal1"].IntegerValue(), 1);
    Window().UpButton1_MouseDown(nullptr, 0, 0);
    EXPECT_EQ(Prefs()["CoinVal1"].IntegerValue(), 2);

    // Two presses from 99: the first reaches 100, the second finds the bound and stores nothing
    // new.
    Prefs()["CoinVal2"] = 99;
    Window().UpButton2_MouseDown(nullptr, 0, 0);
    Window().UpButton2_MouseDown(nullptr, 0, 0);
    EXPECT_EQ(Prefs()["CoinVal2"].IntegerValue(), 100);
}

TEST_F(CreditsWindowTest, AbsentValueShowsEmptyAndTheUpButtonStoresOne) {
    // A Nil value stands for a setting that is absent. It shows as an empty label, not as 0.
    Prefs().Set("CoinVal6", platform::Variant());
    Window().SetPercentLabels();
    EXPECT_EQ(Label("CreditValueLabel6"), "");
    // An absent value steps like 0: down has nowhere to go and must leave it Nil rather than store
    // a 0, while up stores 0 + 1 = 1.
    Window().DownButton6_MouseDown(nullptr, 0, 0);
    EXPECT_TRUE(Prefs().Get("CoinVal6").IsNil());
    Window().UpButton6_MouseDown(nullptr, 0, 0);
    EXPECT_EQ(Prefs()["CoinVal6"].IntegerValue(), 1);
    EXPECT_EQ(Label("CreditValueLabel6"), "1");
}

TEST_F(CreditsWindowTest, PercentButtonSwitchesTheModeAndRewritesEveryLabel) {
    Prefs()["Input4IsPercent"] = true;
    Window().SetPercentLabels();
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Label("PercentLabel" + std::to_string(n)),
                  n == 4 ? "Percent of one credit" : "Credit/s");
        // The expected numbers rest on the fixture's coin values, where input n is worth n; this
        // test does not set them itself.
        EXPECT_EQ(Label("CreditValueLabel" + std::to_string(n)), std::to_string(n));
    }
    // Label 1 is spoiled although input 5 is the one switched: it reads 1 again only if the
    // handler rewrites the labels of the other inputs as well.
    Window().CreditValueLabel1()->SetText("stale");
    EXPECT_TRUE(Window().PercentButton5_MouseDown(nullptr, 0, 0));
    EXPECT_TRUE(Prefs()["Input5IsPercent"].BooleanValue());
    EXPECT_EQ(Label("PercentLabel5"), "Percent of one credit");
    EXPECT_EQ(Label("CreditValueLabel1"), "1");
    Window().PercentButton5_MouseDown(nullptr, 0, 0);
    EXPECT_FALSE(Prefs()["Input5IsPercent"].BooleanValue());
    EXPECT_EQ(Label("PercentLabel5"), "Credit/s");
}

TEST_F(CreditsWindowTest, FreePlayHidesTheCountsAndLeavesTheCount) {
    Prefs()["Credit"] = 2;
    FlatToggleSwitch& freePlay = *Window().FreePlayButton();
    // Switching off first gives the four count labels a known state, so that the later check shows
    // them being hidden by the switch.
    freePlay.SetValue(false);
    EXPECT_FALSE(Prefs()["FreePlay"].BooleanValue());
    for (const char* name : {"CreditLabel", "CreditLabel2", "CredLabel", "Label13"})
        EXPECT_TRUE(Shown(name)) << name;
    freePlay.SetValue(true);
    EXPECT_TRUE(Prefs()["FreePlay"].BooleanValue());
    for (const char* name : {"CreditLabel", "CreditLabel2", "CredLabel", "Label13"})
        EXPECT_FALSE(Shown(name)) << name;
    Window().RemoveCredit(1);  // a pick under free play still uses a stored credit
    EXPECT_EQ(Credit(), 1);
    freePlay.SetValue(false);
    // The pick was made while the labels were hidden, yet the text is up to date once they are
    // back: 2 - 1 = 1.
    EXPECT_EQ(Label("CreditLabel"), "1");
}

TEST_F(CreditsWindowTest, BackButtonLeadsToTheSettingsMenu) {
    // Starts from page 17, so that page 1 below can only be the result of the button.
    ShowPage(17);
    EXPECT_TRUE(Window().Backbtn11_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Page(), 1);
}

// The other tests call the handlers directly; this one sends taps through the driver, so it also
// covers the way from a screen position to the handler.
TEST_F(CreditsWindowTest, ButtonsOfThePageAnswerTouches) {
    Prefs()["CoinVal1"] = 7;
    ShowPage(17);
    Window().Refresh();
    Driver().Render(Window());
    auto up = Window().UpButton1();
    // Aims at the middle of the button. The value going from 7 to 8 also shows that one tap makes
    // exactly one step.
    Driver().Tap(Window(), up->Left() + up->Width() / 2, up->Top() + up->Height() / 2);
    EXPECT_EQ(Prefs()["CoinVal1"].IntegerValue(), 8);
    auto back = Window().Backbtn11();
    Driver().Tap(Window(), back->Left() + back->Width() / 2, back->Top() + back->Height() / 2);
    EXPECT_EQ(Page(), 1);
}

}  // namespace
}  // namespace credittest
