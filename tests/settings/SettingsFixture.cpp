#include "SettingsFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/NamedPictures.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopApplication.h"

namespace fs = std::filesystem;

namespace settingstest {

void SettingsTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() / ("zelvora-settings-" + std::to_string(::getpid()) + "-" +
                                         info->test_suite_name() + "-" + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "home");
    fs::create_directories(root_ / "program" / "Resources");
    ::setenv("HOME", (root_ / "home").c_str(), 1);
    platform::SetProgramFolder((root_ / "program").string());
    Pictures::ForgetAll();
    driver_ = std::make_unique<test::OffscreenDriver>(false);
    app_ = platform::New<App>();
    platform::DesktopApplication::Register(app_);
}

void SettingsTest::TearDown() {
    if (window_) window_->Close();
    window_ = nullptr;
    driver_.reset();
    unregistered_.clear();
    PreferencesModule::Preferences() = nullptr;
    MainWindow::Doc = nullptr;
    Pictures::ForgetAll();
    platform::SetProgramFolder("");
    fs::remove_all(root_);
}

fs::path SettingsTest::PrefFile() const { return root_ / "home" / "Zelvora" / "Zelvora.pref"; }

void SettingsTest::WritePrefFile(const std::string& text) {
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
    if (!window_) {
        window_ = platform::DesktopWindow::Make<MainWindow>();
        window_->DoneLoading = true;  // the tests run the loader themselves
    }
    return *window_;
}

void SettingsTest::Unregister(const std::string& name) {
    auto control = Window().Lookup<platform::Object>(name);
    ASSERT_TRUE(control) << name;
    unregistered_.push_back(Window().Registry().Remove(control.get()));
}

}  // namespace settingstest
