/*
 * Gives each test a fresh temporary home, driver and registered application, and builds the window
 * on first use, so a test can write the preferences file before the window exists. Window() keeps
 * what it built, so later calls reach the same object. Teardown closes the window, then releases
 * the unregistered controls, and resets the temporary home last.
 */
#include "SettingsFixture.h"

#include <fstream>
#include <sstream>

#include "platform/ui/DesktopApplication.h"
#include "support/WindowState.h"

namespace fs = std::filesystem;

namespace settingstest {

void SettingsTest::SetUp() {
    temp_.emplace("settings");
    root_ = temp_->Root();
    test::ForgetWindowState();
    driver_ = std::make_unique<test::OffscreenDriver>(false);
    app_ = platform::New<App>();
    platform::DesktopApplication::Register(app_);
}

void SettingsTest::TearDown() {
    test::CloseWindow(window_, driver_);
    unregistered_.clear();
    temp_.reset();
}

fs::path SettingsTest::PrefFile() const { return root_ / "home" / "Zelvora" / "Zelvora.pref"; }

void SettingsTest::WritePrefFile(const std::string& text) {
    // An output stream creates the file but not its folders.
    fs::create_directories(PrefFile().parent_path());
    std::ofstream(PrefFile()) << text;
}

std::string SettingsTest::OnDisk() const {
    std::ifstream in(PrefFile());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

MainWindow& SettingsTest::Window() {
    if (!window_) window_ = test::MakeQuietWindow();  // the tests run the loader themselves
    return *window_;
}

void SettingsTest::Unregister(const std::string& name) {
    auto control = Window().Lookup<platform::Object>(name);
    ASSERT_TRUE(control) << name;
    unregistered_.push_back(Window().Registry().Remove(control.get()));
}

}  // namespace settingstest
