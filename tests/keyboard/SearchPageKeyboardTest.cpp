// The keyboard of the real window's search page: its keys laid out at the page's size, and
// touches on them typing into the search text, the special keys included.
#include <gtest/gtest.h>

#include <optional>

#include "KeyboardHost.h"
#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "support/TempProgramHome.h"
#include "support/WindowState.h"

namespace {

using platform::Ref;

// Runs the real main window offscreen with its search page open and touches the keyboard there,
// reading the result from the search text and the selected page. SetUp prepares a temporary home
// and preferences, then opens and paints the page; TearDown closes the window before the home
// goes.
class SearchPageKeyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        temp_.emplace("keyboard");
        test::ForgetWindowState();
        driver_ = std::make_unique<test::OffscreenDriver>();
        PreferencesModule::Initialize("Zelvora");
        auto& p = *PreferencesModule::Preferences();
        p["NavStyle"] = "jukebox";
        p["Credit"] = 0;
        p["FreePlay"] = false;
        window_ = test::MakeQuietWindow();
        window_->OpenSearch();
        driver_->RunPending();
        // Keys take their values when painted; without this render a touch on key 24 would report
        // "Key24" instead of "A".
        driver_->Render(*window_);
    }
    void TearDown() override {
        test::CloseWindow(window_, driver_);
        temp_.reset();
    }
    Keyboard& Kb() { return *window_->Keyboard1(); }
    void Touch(int n) {
        auto k = Kb().KeyCanvas(n);
        // Uses window coordinates because the keyboard sits inside a page, and aims at the key's
        // middle.
        driver_->Tap(*window_, k->WindowLeft() + k->Width() / 2, k->WindowTop() + k->Height() / 2);
    }
    std::string Text() { return window_->SearchText()->Text(); }

    std::optional<test::TempProgramHome> temp_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    Ref<MainWindow> window_;
};

// The size is asserted first because the positions follow from it: 982 x 327 gives rows of 81 and
// keys of 71, so Key44 has top 3 * 81 + 5 = 248.
TEST_F(SearchPageKeyboard, KeysLaidOutForThePagesKeyboard) {
    ASSERT_EQ(window_->PagePanel1()->SelectedPanelIndex(), 4);
    ASSERT_EQ(Kb().Width(), 982);
    ASSERT_EQ(Kb().Height(), 327);
    EXPECT_EQ(Kb().Key1()->Left(), 14);
    EXPECT_EQ(Kb().Key1()->Width(), 71);
    EXPECT_EQ(Kb().Key11()->Width(), 142);
    EXPECT_EQ(Kb().Key12()->Top(), 86);
    EXPECT_EQ(Kb().Key44()->Top(), 248);
    EXPECT_TRUE(driver_->SavePng(*window_, keyboardtest::PictureFolder() + "/search-page.png"));
}

TEST_F(SearchPageKeyboard, TouchesTypeIntoTheSearchText) {
    for (int n : {24, 36, 22, 1, 10}) Touch(n);  // A Z space 1 0
    EXPECT_EQ(Text(), "AZ 10");
    Touch(11);  // backspace
    EXPECT_EQ(Text(), "AZ 1");
    Touch(44);  // exit
    EXPECT_EQ(window_->PagePanel1()->SelectedPanelIndex(), window_->HomePage);
    EXPECT_TRUE(driver_->Unhandled().empty());
}

}  // namespace
