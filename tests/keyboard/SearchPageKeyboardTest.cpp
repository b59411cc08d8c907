// The keyboard of the real window's search page: its keys laid out at the page's size, and
// touches on them typing into the search text, the special keys included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "KeyboardHost.h"
#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"

namespace {

namespace fs = std::filesystem;
using platform::Ref;

class SearchPageKeyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zelvora-keyboard-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        fs::create_directories(root_ / "program" / "Resources");
        ::setenv("HOME", (root_ / "home").c_str(), 1);
        platform::SetProgramFolder((root_ / "program").string());
        driver_ = std::make_unique<test::OffscreenDriver>();
        PreferencesModule::Initialize("Zelvora");
        auto& p = *PreferencesModule::Preferences();
        p["NavStyle"] = "jukebox";
        p["Credit"] = 0;
        p["FreePlay"] = false;
        window_ = platform::DesktopWindow::Make<MainWindow>();
        window_->DoneLoading = true;  // the start sequence is not under test here
        window_->OpenSearch();
        driver_->RunPending();
        driver_->Render(*window_);
    }
    void TearDown() override {
        if (window_) window_->Close();
        window_ = nullptr;
        driver_.reset();
        PreferencesModule::Preferences() = nullptr;
        platform::SetProgramFolder("");
        fs::remove_all(root_);
    }
    Keyboard& Kb() { return *window_->Keyboard1(); }
    void Touch(int n) {
        auto k = Kb().KeyCanvas(n);
        driver_->Tap(*window_, k->WindowLeft() + k->Width() / 2, k->WindowTop() + k->Height() / 2);
    }
    std::string Text() { return window_->SearchText()->Text(); }

    fs::path root_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    Ref<MainWindow> window_;
};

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
