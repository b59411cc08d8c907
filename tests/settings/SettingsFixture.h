// A main window on the offscreen backend for the settings loader's tests: a temporary home
// and program folder, the application object (its debounced save included), and the window
// built without its start sequence, so that each test runs the loader itself.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Variant.h"
#include "support/OffscreenDriver.h"
#include "support/TempProgramHome.h"

namespace settingstest {

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path PrefFile() const;
    void WritePrefFile(const std::string& text);
    std::string OnDisk() const;

    MainWindow& Window();
    // Runs the settings loader on the window.
    void GetSettings() { Window().GetSettings(); }
    PreferencesModule::Prefs& Store() { return *PreferencesModule::Preferences(); }
    platform::Variant Stored(const std::string& key) { return Store().Get(key); }
    // The control under the name stops being found, as if its group had not been built.
    void Unregister(const std::string& name);

    test::OffscreenDriver& Driver() { return *driver_; }

    std::optional<test::TempProgramHome> temp_;
    std::filesystem::path root_;
    platform::Ref<App> app_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    platform::Ref<MainWindow> window_;
    // Unregistered controls stay alive while the window's tree may still hold them.
    std::vector<platform::Ref<platform::Object>> unregistered_;
};

}  // namespace settingstest
