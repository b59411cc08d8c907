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

void MainWindow::Player1_TrackChanged(Player*) {
    Player& player = *Player1();
    const std::string fallback =
        std::string(catalog::kCatalogFolderName) + "/" + catalog::kFallbackCoverName;
    player::NowPlaying now = player::LookUpNowPlaying(
        Doc, player.TrackTitlesPath(), player.TrackTitle(), player.TrackArtist(),
        platform::FolderItem::TryFromPath(fallback), [] { return Pictures::zvc(); });
    CdSpinner& spinner = *CdSpinner1();
    spinner.SetCoverImage(now.cover);
    spinner.SetTrackTitle(now.title);
    spinner.SetTrackArtist(now.artist);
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
