// The window's player timers: the video page switching, the volume buttons' repeat and the
// volume bar's hide.
#include "app/Prefs.h"
#include "controls/FlatValueBar.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Timer.h"
#include "player/Player.h"
#include "player/VideoPage.h"
#include "player/VolumeRules.h"

using platform::Timer;

// Takes a snapshot of the player and the page panel, lets DecideVideoPage choose from it, then
// carries out the step; None leaves the panel as it is.
void MainWindow::VideoTimer_Action(Timer*) {
    Player& player = *Player1();
    platform::DesktopPagePanel& panel = *PagePanel1();
    player::VideoPageState state;
    state.browsing = BrowsingTimer()->RunMode() != Timer::Off;
    state.trackIsPlaying = player.TrackIsPlaying();
    state.trackUrl = player.TrackUrl();
    state.shownPage = panel.SelectedPanelIndex();
    state.homePage = HomePage;
    // The preference is read only when a video waits on the home page.
    state.showVideo = true;
    // With showVideo held true, ShowVideoPage comes back for a waiting .mp4, and only then is the
    // preference looked up; if it is false the step becomes None.
    player::VideoPageStep step = player::DecideVideoPage(state);
    if (step == player::VideoPageStep::ShowVideoPage &&
        !(*PreferencesModule::Preferences())["ShowVideo"].BooleanValue())
        step = player::VideoPageStep::None;
    switch (step) {
        case player::VideoPageStep::ShowVideoPage:
            // One pixel short before the switch, full height after it: the second call changes the
            // height even if the player already had the panel's height.
            player.SetHeight(panel.Height() - 1);
            panel.SetSelectedPanelIndex(player::kVideoPage);
            player.SetHeight(panel.Height());
            break;
        case player::VideoPageStep::ShowHomePage:
            panel.SetSelectedPanelIndex(HomePage);
            break;
        case player::VideoPageStep::None:
            break;
    }
}

void MainWindow::VolRepeatTimer_Action(Timer*) {
    try {
        Player& player = *Player1();
        if (platform::EqualsIgnoreCase(VolKey, "up"))
            player.VolPlus();
        else if (platform::EqualsIgnoreCase(VolKey, "down"))
            player.VolMinus();
        else
            VolRepeatTimer()->SetRunMode(Timer::Off);
        // Read back after the step, so the bar follows the player's own volume: 128 gives 12800 /
        // 255 = 50.
        VolumeBar()->SetValue(player::VolumeBarValue(player.Volume()));
    } catch (platform::RuntimeException&) {
        // Tried again at the next period.
    }
}

// Stops its own timer even when the bar is already hidden; a button press shows the bar again.
void MainWindow::Qinm42PtTo_Action(Timer*) {
    FlatValueBar& bar = *VolumeBar();
    if (bar.Visible()) bar.SetVisible(false);
    Qinm42PtTo()->SetRunMode(Timer::Off);
}
