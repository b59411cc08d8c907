// Attract mode and the confirm-page time-out: the actions of AttractTimer and J5eJTOlPy8.
#include "app/Prefs.h"
#include "mainwindow/AttractMode.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Timer.h"
#include "player/Player.h"

void MainWindow::AttractTimer_Action(platform::Timer*) {
    using namespace mainwindow;
    // Every mode but off counts as active, so the tick changes nothing while this timer runs.
    const bool active = BrowsingTimer()->RunMode() != platform::Timer::Off;
    platform::DesktopPagePanel& panel = *PagePanel1();
    switch (PhaseOf(active, panel.SelectedPanelIndex(), HomePage)) {
        case AttractPhase::OnHomePage: {
            Player& player = *Player1();
            bool pick =
                IsPickPlaying(player.TrackUrl(), player.TrackIsBgm(), player.TrackIsPlaying());
            bool showAds = (*PreferencesModule::Preferences())["ShowAds"].BooleanValue();
            AttractSwitch s = SwitchFromHome(pick, showAds, CdPageShownLast);
            // No target: the page and CdPageShownLast stay as they are, and the next tick decides
            // afresh.
            if (s.page < 0) return;
            CdPageShownLast = s.cdPageShownLast;
            panel.SetSelectedPanelIndex(s.page);
            return;
        }
        case AttractPhase::ReturnHome:
            // Without a list (the loader did not get that far) the genres come back.
            if (Popular && ReturnHomeShowsPopular(Popular->Count())) {
                // Neither the page nor TypeOfTile is set on this path, so both are left to
                // GetPopular. It takes at least 7 entries to get here.
                GetPopular();
                return;
            }
            // The kind of tile is set first, so that it is already in place when MakeTiles runs.
            TypeOfTile = "genre";
            panel.SetSelectedPanelIndex(HomePage);
            MakeTiles();
            return;
        case AttractPhase::Skip:
        case AttractPhase::Nothing:
            return;
    }
}

void MainWindow::J5eJTOlPy8_Action(platform::Timer* sender) {
    PagePanel1()->SetSelectedPanelIndex(HomePage);
    // Each start gives one return home; left in a repeating mode, the timer would pull the guest
    // home again.
    sender->SetRunMode(platform::Timer::Off);
}
