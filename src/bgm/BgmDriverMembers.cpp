// The background-music driver: while the schedule says background music is due and the play
// queue is empty, it queues one randomly drawn track of BgmList (past the tracks that did not
// play); every tick it also writes the now-playing lines of the two browse pages.
#include "bgm/BgmClock.h"
#include "bgm/BgmList.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Random.h"
#include "platform/ui/DesktopLabel.h"
#include "player/PlayQueueEntry.h"
#include "player/Player.h"

void MainWindow::Gx0nSFauaN_Action(platform::Timer*) {
    platform::Ref<Player> player = Player1();
    // A list of one path never plays: there would be nothing to change to.
    const bool due = BgmClock1()->ItsBgmTime() && player->TrackList().Count() == 0;
    if (due) BuildPlannedBgmList();
    if (due && BgmList.Count() >= 2) {
        // The file is not looked at here (a share that went away would hold the window): the
        // player opens it on a worker, and a track that did not play is left out from then on.
        platform::Random r;
        const int drawn = r.InRange(0, BgmList.LastIndex());
        const int found = bgm::FirstPlayable(
            BgmList.Count(), drawn, [&](int i) { return player->Core().BgmLeftOut(BgmList[i]); });
        if (found >= 0) player->TrackList().Add(player::MakeBgmEntry(BgmList[found]));
    }
    std::string line;
    if (player->TrackIsPlaying() && !player->TrackIsBgm())
        line = player->TrackTitle() + "  " + player->TrackArtist();
    TrackInfoLabel()->SetText(line);
    TrackInfoLabel2()->SetText(line);
}
