// The main window on the offscreen backend for the background-music tests: a temporary home
// and program folder, hour pictures of known colours, fake media engines, a test clock and
// the start sequence left out.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "support/OffscreenDriver.h"
#include "support/TempProgramHome.h"
#include "support/WindowPixels.h"

namespace platform {
class FakeMediaPlayer;
}

namespace bgmtest {

// The colour of picture "time<n>".
platform::Color TimeColour(int n);

class BgmWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    MainWindow& Window();
    test::OffscreenDriver& Driver() { return *driver_; }
    // An empty store; the tests set the keys they need.
    PreferencesModule::Prefs& MakePrefs();
    PreferencesModule::Prefs& Prefs();
    // An existing (fake) media file in the music folder.
    std::string Music(const std::string& name);
    // The window's pixel at x, y, opaque.
    platform::Color PixelAt(int x, int y);
    // Moves the test clock to the next moment at the top of that local hour on that weekday.
    void SetLocalTime(int dayOfWeek, int hour, int minute = 0);

    std::optional<test::TempProgramHome> temp_;
    std::filesystem::path root_;
    // The fake engines behind Player1, in the order they were made.
    std::vector<platform::FakeMediaPlayer*> engines_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    platform::Ref<MainWindow> window_;
};

using test::SameColour;

}  // namespace bgmtest
