#include "CreditsWindow.h"

#include <unistd.h>

#include <cstdlib>

#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/ProgramFolder.h"
#include "platform/media/FakeMediaPlayer.h"
#include "platform/media/MediaPlayer.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"

namespace fs = std::filesystem;

namespace credittest {

void CreditsWindowTest::SetUp() {
    root_ = fs::temp_directory_path() /
            ("zelvora-credits-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "home");
    fs::create_directories(root_ / "program" / "Resources");
    ::setenv("HOME", (root_ / "home").c_str(), 1);
    platform::SetProgramFolder((root_ / "program").string());
    Pictures::ForgetAll();
    platform::SetMediaPlayerFactory([] { return std::make_shared<platform::FakeMediaPlayer>(); });
    driver_ = std::make_unique<test::OffscreenDriver>();
    PreferencesModule::Initialize("Zelvora");
    auto& prefs = *PreferencesModule::Preferences();
    prefs["NavStyle"] = "jukebox";
    prefs["Credit"] = 0;
    prefs["FreePlay"] = false;
    for (int n = 1; n <= 6; ++n) {
        prefs["CoinVal" + std::to_string(n)] = n;
        prefs["Input" + std::to_string(n) + "IsPercent"] = false;
    }
    window_ = platform::DesktopWindow::Make<KeyWindow>();
    window_->DoneLoading = true;
}

void CreditsWindowTest::TearDown() {
    if (window_) window_->Close();
    window_ = nullptr;
    driver_.reset();
    platform::SetMediaPlayerFactory(nullptr);
    PreferencesModule::Preferences() = nullptr;
    MainWindow::Doc = nullptr;
    Pictures::ForgetAll();
    platform::SetProgramFolder("");
    fs::remove_all(root_);
}

int CreditsWindowTest::Page() { return window_->PagePanel1()->SelectedPanelIndex(); }
void CreditsWindowTest::ShowPage(int page) { window_->PagePanel1()->SetSelectedPanelIndex(page); }

int64_t CreditsWindowTest::Credit() {
    return PreferencesModule::Preferences()->Get("Credit").Int64Value();
}

std::string CreditsWindowTest::Label(const std::string& name) {
    return window_->Lookup<platform::DesktopLabel>(name)->Text();
}

bool CreditsWindowTest::Shown(const std::string& name) {
    return window_->Lookup<platform::DesktopUIControl>(name)->Visible();
}

void CreditsWindowTest::LoadCatalog(const std::vector<std::string>& ids) {
    std::string xml = "<Catalog>";
    for (const std::string& id : ids)
        xml += "<Track TrackImage=\"\" Path=\"/none/" + id +
               ".mp3\" Format=\"mp3\" Year=\"\" "
               "SubGenre=\"\" Genre=\"Rock\" AlbumArtist=\"A\" Album=\"B\" Artist=\"A\" "
               "Title=\"T" +
               id + "\" TrackId=\"" + id + "\"/>";
    xml += "</Catalog>";
    auto doc = platform::New<platform::XmlDocument>();
    doc->LoadXml(xml);
    MainWindow::Doc = doc;
}

}  // namespace credittest
