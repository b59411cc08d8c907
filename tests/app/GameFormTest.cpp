// The terms window: its layout, "Agree" recording the agreement without saving, "Exit"
// quitting, and a window-manager close refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/GameForm.h"
#include "app/Prefs.h"
#include "support/OffscreenDriver.h"

namespace fs = std::filesystem;

namespace {

// Drives the terms window offscreen, with the preference store loaded from an empty temporary
// home. The interaction tests send a tap or close request through the driver, run the pending
// work, then read the outcome from the window, the "GameState" setting and the application's quit
// flag.
class GameFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() / ("zelvora-terms-" + std::to_string(::getpid()));
        fs::create_directories(home_);
        ::setenv("HOME", home_.c_str(), 1);
        // HOME must already point at the temporary folder here, so that the store neither reads
        // nor writes the user's own settings.
        PreferencesModule::Initialize("Zelvora");
        PreferencesModule::Preferences()->Load();
    }
    void TearDown() override {
        PreferencesModule::Preferences() = nullptr;
        fs::remove_all(home_);
    }
    test::OffscreenDriver driver_;
    fs::path home_;
};

TEST_F(GameFormTest, LayoutAsDesigned) {
    auto form = GameForm::Instance();
    EXPECT_EQ(form->Title(), "Agree to EULA");
    EXPECT_EQ(form->Width(), 600);
    EXPECT_EQ(form->Height(), 400);
    EXPECT_FALSE(form->HasCloseButton());
    EXPECT_FALSE(form->Resizeable());
    // Half of the 600 wide window is 300, so this holds the button to the horizontal centre.
    EXPECT_EQ(form->AgreeButton()->Left() + form->AgreeButton()->Width() / 2, 300);
    EXPECT_TRUE(form->TextArea1()->ReadOnly());
    EXPECT_GT(form->TextArea1()->Text().size(), 3500u);
    EXPECT_EQ(GameForm::Instance().get(), form.get());
    driver_.SavePng(*form, (fs::temp_directory_path() / "zelvora-terms-window.png").string());
    form->Close();
}

TEST_F(GameFormTest, AgreeRecordsAgreementAndCloses) {
    auto form = GameForm::Instance();
    // x 300 is the button centre checked by the layout test; y 350 is 50 above the bottom edge of
    // the 400 high window.
    driver_.Tap(*form, 300, 350);
    driver_.RunPending();
    EXPECT_TRUE(form->IsClosed());
    EXPECT_TRUE(PreferencesModule::Preferences()->Get("GameState").BooleanValue());
    EXPECT_FALSE(fs::exists(home_ / "Zelvora" / "Zelvora.pref")) << "Agree does not save";
}

TEST_F(GameFormTest, WindowManagerCloseIsRefused) {
    auto form = GameForm::Instance();
    driver_.CloseButton(*form);
    driver_.RunPending();
    EXPECT_FALSE(form->IsClosed());
    // Nil means the key was never set, which is stricter than finding false.
    EXPECT_TRUE(PreferencesModule::Preferences()->Get("GameState").IsNil());
    // The refused close leaves the window open, so the test has to close it itself.
    form->Close();
}

TEST_F(GameFormTest, ExitQuits) {
    auto form = GameForm::Instance();
    driver_.Tap(*form, 60, 350);
    driver_.RunPending();
    // The quit flag stays set for the rest of the process, so a test placed after this one would
    // start with it on.
    EXPECT_TRUE(platform::DesktopApplication::Quitting());
    EXPECT_TRUE(form->IsClosed());
    EXPECT_TRUE(PreferencesModule::Preferences()->Get("GameState").IsNil());
}

}  // namespace
