// The background-music driver: while the schedule says background music is due and the play
// queue is empty, it queues one randomly drawn track of BgmList; every tick it also writes the
// now-playing lines of the two browse pages.
#include "bgm/BgmClock.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Random.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopLabel.h"
#include "player/PlayQueueEntry.h"
#include "player/Player.h"

void MainWindow::Gx0nSFauaN_Action(platform::Timer*) {
    platform::Ref<Player> player = Player1();
    // A list of one path never plays: there would be nothing to change to.
    const bool due = BgmClock1()->ItsBgmTime() && player->TrackList().Count() == 0;
    if (due) BuildPlannedBgmList();
    if (due && BgmList.Count() >= 2) {
        platform::Random r;
        const std::string& path = BgmList[r.InRange(0, BgmList.LastIndex())];
        platform::Ref<platform::FolderItem> file = platform::FolderItem::FromPath(path);
        if (file && !file->NativePath().empty() && file->Exists())
            player->TrackList().Add(player::MakeBgmEntry(path));
    }
    std::string line;
    if (player->TrackIsPlaying() && !player->TrackIsBgm())
        line = player->TrackTitle() + "  " + player->TrackArtist();
    TrackInfoLabel()->SetText(line);
    TrackInfoLabel2()->SetText(line);
}
