/*
 * Builds the window that the credits tests drive and reads results back from it. SetUp puts the
 * fake media engines, the offscreen driver and known preferences in place before it makes the
 * window, so the window is built on them. The helpers go to the live window or the preference
 * store on each call, so a test sees the current state.
 */
#include "CreditsWindow.h"

#include "app/Prefs.h"
#include "platform/data/XmlDocument.h"
#include "platform/media/FakeMediaPlayer.h"
#include "platform/media/MediaPlayer.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "support/WindowState.h"

namespace fs = std::filesystem;

namespace credittest {

void CreditsWindowTest::SetUp() {
    temp_.emplace("credits");
    root_ = temp_->Root();
    test::ForgetWindowState();
    platform::SetMediaPlayerFactory([] { return std::make_shared<platform::FakeMediaPlayer>(); });
    driver_ = std::make_unique<test::OffscreenDriver>();
    PreferencesModule::Initialize("Zelvora");
    auto& prefs = *PreferencesModule::Preferences();
    prefs["NavStyle"] = "jukebox";
    prefs["Credit"] = 0;
    prefs["FreePlay"] = false;
    // Coin input n is worth n whole credits, so a sum tells which coins arrived: inputs 1, 3 and 6
    // give 10.
    for (int n = 1; n <= 6; ++n) {
        prefs["CoinVal" + std::to_string(n)] = n;
        prefs["Input" + std::to_string(n) + "IsPercent"] = false;
    }
    window_ = test::MakeQuietWindow<KeyWindow>();
}

void CreditsWindowTest::TearDown() {
    test::CloseWindow(window_, driver_);
    temp_.reset();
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
    // Each id is pasted unescaped into the path, title and TrackId, so ids must hold no quote,
    // ampersand or angle bracket.
    for (const std::string& id : ids)
        xml += "<Track TrackImage=\"\" Path=\"/none/" + id +
               ".mp3\" Format=\"mp3\" Year=\"\" "
               "SubGenre=\"\" Genre=\"Rock\" AlbumArtist=\"A\" Album=\"B\" Artist=\"A\" "
               "Title=\"T" +
               id + "\" TrackId=\"" + id + "\"/>";
    xml += "</Catalog>";
    auto doc = platform::New<platform::XmlDocument>();
    doc->LoadXml(xml);
    // Doc is static in MainWindow, so the window finds the catalog without being handed it.
    MainWindow::Doc = doc;
}

}  // namespace credittest
