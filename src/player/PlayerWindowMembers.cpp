// The window's player members: queuing the chosen track, the now-playing display handed to the
// spinning CD, and the CD page's backdrop and tap.
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "catalog/CatalogFolder.h"
#include "controls/CdSpinner.h"
#include "controls/MessageContainer.h"
#include "credits/CreditArithmetic.h"
#include "credits/CreditCount.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/FolderItem.h"
#include "platform/media/FileWork.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "player/NowPlaying.h"
#include "player/PickQueuing.h"
#include "player/Player.h"

using platform::Ref;

// The pick's file is looked at on a worker. The credit goes at once, so that a second tap before
// the answer cannot spend it again; a pick that is not found gives it back.
void MainWindow::AddTrack() {
    PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
    const bool taken = credits::RemoveCredits(prefs.Get(credits::kCreditKey).Int64Value(), 1).taken;
    RemoveCredit(1);
    const std::string trackId = TrackId;
    Player1()->CheckAndQueuePick(
        TrackPath, TrackTitle, TrackArtist, TrackId,
        [this, taken, trackId](player::PickResult result) {
            MessageContainer& banner = *MessageContainer1();
            if (result == player::PickResult::TrackNotFound) {
                // Nothing to play: the credit comes back, nothing is counted.
                if (taken) credits::AddCredit(*this, 1);
                banner.SetMessage(player::kTrackNotFoundMessage);
                banner.ShowMessage();
                return;
            }
            banner.SetMessage(player::kPickQueuedMessage);
            banner.ShowMessage();
            AddToPopular(trackId);
            // On disk with the credit it cost, as the credit's own save was.
            if (taken) PreferencesModule::Preferences()->Save();
        });
}

// Title and artist at once; the cover is read on a worker (a cover file may lie on a share
// that stalls) and shown when it answers, unless a later track has started meanwhile.
void MainWindow::Player1_TrackChanged(Player*) {
    static uint64_t latest = 0;
    const uint64_t change = ++latest;
    Player& player = *Player1();
    CdSpinner& spinner = *CdSpinner1();
    spinner.SetTrackTitle(player.TrackTitle());
    spinner.SetTrackArtist(player.TrackArtist());
    if (!Doc) {
        spinner.SetCoverImage(player::LookUpNowPlaying(nullptr, "", "", "", nullptr, [] {
                                  return Pictures::zvc();
                              }).cover);
        return;
    }
    const std::string coverPath = player::CoverPathFor(*Doc, player.TrackTitlesPath());
    const std::string fallback =
        std::string(catalog::kCatalogFolderName) + "/" + catalog::kFallbackCoverName;
    platform::WeakRef<MainWindow> window = SelfAs<MainWindow>();
    platform::RunFileWork(
        "MainWindow.Player1_TrackChanged", [coverPath, fallback, window, change] {
            const player::CoverLoad load =
                player::LoadCover(coverPath, platform::FolderItem::TryFromPath(fallback));
            return std::function<void()>([load, window, change] {
                Ref<MainWindow> w = window.Lock();
                if (!w || change != latest) return;
                Ref<platform::Picture> cover = load.cover;
                if (load.builtIn)
                    cover = player::LookUpNowPlaying(nullptr, "", "", "", nullptr, [] {
                                return Pictures::zvc();
                            }).cover;
                w->CdSpinner1()->SetCoverImage(cover);
            });
        });
}

void MainWindow::CdBackCanvas_Paint(platform::DesktopCanvas*, platform::Graphics& g,
                                    const platform::PaintAreas&) {
    const double width = g.Width(), height = g.Height();
    Ref<platform::Picture> backdrop = Pictures::CDback();
    g.DrawPicture(backdrop, 0, 0, width, height, 0, 0, backdrop->Width(), backdrop->Height());
}

bool MainWindow::CdBackCanvas_MouseDown(platform::DesktopUIControl*, int, int) {
    PagePanel1()->SetSelectedPanelIndex(HomePage);
    return true;
}
