// The window's player members: queuing the chosen track, the now-playing display handed to the
// spinning CD, and the CD page's backdrop and tap.
#include "app/NamedPictures.h"
#include "catalog/CatalogFolder.h"
#include "controls/CdSpinner.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "player/NowPlaying.h"
#include "player/PickQueuing.h"
#include "player/Player.h"

using platform::Ref;

void MainWindow::AddTrack() {
    Player& player = *Player1();
    const player::PickResult result =
        player::QueuePick(player.Core(), TrackPath, TrackTitle, TrackArtist, TrackId);
    MessageContainer& banner = *MessageContainer1();
    if (result == player::PickResult::TrackNotFound) {
        // Nothing to play: no credit taken, nothing counted.
        banner.SetMessage(player::kTrackNotFoundMessage);
        banner.ShowMessage();
        return;
    }
    banner.SetMessage(player::kPickQueuedMessage);
    banner.ShowMessage();
    // Counted first, so that the credit's at-once save writes the count with it.
    AddToPopular(TrackId);
    RemoveCredit(1);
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
