// Page activation: on every change of page, the attract timer, the page-bound timers and
// animation, the card settings frame, the search page, the drive list, the version caption and
// the warning that the settings are not saved.
#include "app/Prefs.h"
#include "catalog/import/DriveImportJournals.h"
#include "controls/CdSpinner.h"
#include "controls/MessageContainer.h"
#include "keyboard/Keyboard.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageActivation.h"
#include "player/Player.h"
#include "resize/Layout.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopRectangle.h"
#include "platform/ui/Timer.h"

using platform::Color;
using platform::Timer;

void MainWindow::PagePanel1_PanelChanged(platform::DesktopPagePanel*) {
    using namespace mainwindow;
    platform::DesktopPagePanel& panel = *PagePanel1();
    // Each step reads the page anew: GetDrives lets other handlers change it.
    auto page = [&panel] { return panel.SelectedPanelIndex(); };

    // 1. The attract timer, only while its period is above the floor.
    Timer& attract = *AttractTimer();
    AttractRearm rearm = RearmAttract(attract.Period(), page(), HomePage);
    if (rearm.change) {
        attract.SetRunMode(rearm.run ? Timer::Multiple : Timer::Off);
        attract.SetPeriod(rearm.period);
        if (rearm.fullHeightAdCanvas) AdCanvas()->SetHeight(panel.Height());
    }

    // 2. The advert page: rotation, a new advert, and a nudge of the canvas.
    if (WorkOf(page()).advertRotation) {
        AdTimer()->SetRunMode(Timer::Multiple);
        GetAdImage();
        platform::DesktopCanvas& ad = *AdCanvas();
        ad.SetHeight(ad.Height() - 3);
        ad.SetHeight(ad.Height() + 3);
    } else {
        AdTimer()->SetRunMode(Timer::Off);
    }

    // 3. The spinning CD turns only on its page.
    if (WorkOf(page()).spinCd)
        CdSpinner1()->Start();
    else
        CdSpinner1()->Stop();

    // 4. The card settings frame stays centred in the page panel.
    platform::DesktopCanvas& frame = *CenterCanvas1();
    frame.SetLeft(CentredStart(panel.Left(), panel.Width(), frame.Width()));
    frame.SetTop(CentredStart(panel.Top(), panel.Height(), frame.Height()));
    frame.Refresh();

    // 5. The search page: laid out for the current size and reset.
    if (WorkOf(page()).searchPage) {
        Keyboard& keyboard = *Keyboard1();
        platform::DesktopRectangle& rect = *SearchRect();
        platform::DesktopLabel& error = *SearchErrorLabel();
        platform::DesktopCanvas& searchPage = *Canvas2();
        SearchLayout l = LayOutSearch(resize::KeyboardFullWidth(searchPage.Width()), panel.Height(),
                                      rect.Height(), rect.Left(), error.Width());
        keyboard.SetHeight(l.keyboardHeight);
        keyboard.SetTop(l.keyboardTop);
        keyboard.SetLeft(searchPage.Left() + l.keyboardLeft);
        // Two size changes make the keyboard lay its keys out again at its width.
        keyboard.SetWidth(l.keyboardWidth + 10);
        keyboard.SetWidth(l.keyboardWidth);
        rect.SetTop(l.rectTop);
        SearchText()->SetText("");
        ArtistButton()->SetTop(rect.Top());
        TitleButton()->SetTop(rect.Top());
        error.SetTop(rect.Top());
        error.SetLeft(l.errorLabelLeft);
        SearchForTitle = true;
        ArtistButton()->SetFillColor(Color::RGB(0, 174, 219));
        TitleButton()->SetFillColor(Color::RGB(222, 45, 37));
        SearchTimeOut()->SetRunMode(Timer::Single);
    } else {
        SearchTimeOut()->SetRunMode(Timer::Off);
    }

    // 6. The import page's drive list.
    if (WorkOf(page()).listDrives) GetDrives();

    // 7. The settings menu's version caption.
    if (WorkOf(page()).versionCaption)
        VersionLabel()->SetText(std::string(kProductName) + " " +
                                platform::DesktopApplication::Current()->Version());

    // 7a. The owner learns there that the settings are not on disk, that no sound goes out, or
    // that a journal stays stuck; guests are not told.
    if (WorkOf(page()).unsavedWarning) {
        auto& prefs = PreferencesModule::Preferences();
        platform::Ref<Player> player = Player1();
        std::string warning = SettingsMenuWarning(prefs && prefs->LastSaveFailed(),
                                                  player && player->SoundOutputLost());
        // A journal of the import or the removal that stays stuck fails every import.
        if (const std::string stuck = catalog::StuckJournalWarning(); !stuck.empty())
            warning += (warning.empty() ? "" : ". ") + stuck;
        if (!warning.empty()) {
            MessageContainer& banner = *MessageContainer1();
            banner.SetMessage(warning);
            banner.ShowMessage();
        }
    }

    // 8. The confirm page closes by itself after its time-out.
    J5eJTOlPy8()->SetRunMode(WorkOf(page()).confirmTimeOut ? Timer::Single : Timer::Off);

    // 9. The window takes the keyboard focus.
    SetFocus();
}
