// The application object: the debounced save after a change, the save at closing, and every
// escaped exception absorbed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "app/Prefs.h"
#include "support/OffscreenDriver.h"

namespace fs = std::filesystem;

namespace {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() / ("zelvora-app-" + std::to_string(::getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_);
        ::setenv("HOME", home_.c_str(), 1);
        app_ = platform::New<App>();
        platform::DesktopApplication::Register(app_);
        PreferencesModule::Initialize("Zelvora");
        PreferencesModule::Preferences()->Load();
        app_->WatchPreferences();
    }
    void TearDown() override {
        PreferencesModule::Preferences() = nullptr;
        fs::remove_all(home_);
    }
    std::string OnDisk() {
        std::ifstream in(home_ / "Zelvora" / "Zelvora.pref");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    test::OffscreenDriver driver_{false};
    fs::path home_;
    platform::Ref<App> app_;
};

TEST_F(AppTest, ChangeIsSavedOnceWithinTwoSeconds) {
    auto& prefs = *PreferencesModule::Preferences();
    prefs["GameState"] = true;
    driver_.Advance(1000);
    prefs["Volume"] = 128;  // a second change rides on the same save
    driver_.Advance(999);
    EXPECT_EQ(OnDisk(), "");
    driver_.Advance(1);
    EXPECT_NE(OnDisk().find("\"GameState\": true"), std::string::npos);
    EXPECT_NE(OnDisk().find("\"Volume\": 128"), std::string::npos);
    EXPECT_FALSE(prefs.IsDirty());
}

// The disk came back without another change: the timer keeps trying all the same.
TEST_F(AppTest, AFailedSaveIsTriedAgainUntilItSucceeds) {
    auto& prefs = *PreferencesModule::Preferences();
    fs::remove_all(home_ / "Zelvora");
    ::testing::internal::CaptureStderr();
    prefs["Credit"] = 3;
    driver_.Advance(App::kSaveDelayMs * 3);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("Zelvora: settings could not be saved: "), std::string::npos);
    fs::create_directories(home_ / "Zelvora");
    driver_.Advance(App::kSaveDelayMs);
    EXPECT_NE(OnDisk().find("\"Credit\": 3"), std::string::npos) << OnDisk();
    EXPECT_FALSE(prefs.LastSaveFailed());
}

// As at the start: the defaults are set before the store is watched, their save fails, and
// no setting changes afterwards. The failed save is tried again all the same.
TEST_F(AppTest, AStartWhoseOwnSaveFailedIsSavedLaterWithNoChange) {
    PreferencesModule::Initialize("Zelvora");
    auto& prefs = *PreferencesModule::Preferences();
    prefs.Load();
    fs::remove_all(home_ / "Zelvora");
    prefs["GameState"] = false;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(prefs.Save());
    app_->WatchPreferences();
    driver_.Advance(App::kSaveDelayMs);
    ::testing::internal::GetCapturedStderr();
    fs::create_directories(home_ / "Zelvora");
    driver_.Advance(App::kSaveDelayMs);
    EXPECT_NE(OnDisk().find("\"GameState\": false"), std::string::npos) << OnDisk();
    EXPECT_FALSE(prefs.LastSaveFailed());
}

TEST_F(AppTest, ClosingSavesAndAbsorbsExceptions) {
    (*PreferencesModule::Preferences())["FreePlay"] = false;
    app_->Event_Closing();
    EXPECT_NE(OnDisk().find("\"FreePlay\": false"), std::string::npos);
    platform::NilObjectException e("nil");
    EXPECT_TRUE(app_->Event_UnhandledException(e));
}

using AppClosingTest = AppTest;

TEST_F(AppClosingTest, NoStoreWritesNothing) {
    PreferencesModule::Preferences() = nullptr;
    fs::remove_all(home_ / "Zelvora");  // made by the fixture's load
    App app;
    app.Event_Closing();  // must not raise
    EXPECT_TRUE(fs::is_empty(home_)) << "closing without a store made a folder or file";
}

}  // namespace
