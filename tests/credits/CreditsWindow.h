// The main window on the offscreen backend for the credits tests: a temporary home and
// program folder, a preference store, fake media engines behind Player1, the start sequence
// left out, and the window's key handler within reach.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "mainwindow/MainWindow.h"
#include "platform/core/Ref.h"
#include "support/OffscreenDriver.h"
#include "support/TempProgramHome.h"

namespace credittest {

class KeyWindow : public MainWindow {
  public:
    // The window's own key handler, as the framework calls it.
    bool PressKey(const std::string& key) { return Event_KeyDown(key); }
};

class CreditsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    KeyWindow& Window() { return *window_; }
    test::OffscreenDriver& Driver() { return *driver_; }
    int Page();
    void ShowPage(int page);
    int64_t Credit();
    std::string Label(const std::string& name);
    bool Shown(const std::string& name);
    // A catalog document of Track elements with these ids, in this order.
    void LoadCatalog(const std::vector<std::string>& ids);

    std::optional<test::TempProgramHome> temp_;
    std::filesystem::path root_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    platform::Ref<KeyWindow> window_;
};

}  // namespace credittest
