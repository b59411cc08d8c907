// The settings menu's buttons, the interface style page, the card settings page's back button
// and navigation switch, and the menu editor's switches and back button.
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "controls/FlatToggleButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/MessageContainer.h"
#include "mainwindow/ButtonFace.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Pages.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/FolderItemDialog.h"
#include "player/Player.h"
#include "settings/PowerOff.h"

using mainwindow::DrawFace;
using platform::DesktopCanvas;
using platform::DesktopUIControl;
using platform::Graphics;
using platform::PaintAreas;

namespace {

// Fetched anew at each call rather than kept as a reference, because Preferences() can be pointed
// at another store, or at none, while the program runs.
PreferencesModule::Prefs& Store() { return *PreferencesModule::Preferences(); }

// The return value is true whatever the page, so that a MouseDown handler can switch the page and
// report the press as taken in one statement.
bool ShowPage(MainWindow& w, int page) {
    w.PagePanel1()->SetSelectedPanelIndex(page);
    return true;
}

// Indexes into PagePanel1, so they must move together with its panels: a panel put in before one
// of these would make the buttons open the wrong page.
constexpr int kInterfaceStylePage = 15;
constexpr int kMenuEditorPage = 13;
constexpr int kCoinOpPage = 17;

}  // namespace

void MainWindow::ScanButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::FolderMusic800());
}
// Asks for the music folder and hands it to MakeCatalog. The dialog is modal, so nothing below
// ShowModal runs until the user has answered it.
bool MainWindow::ScanButton_MouseDown(DesktopUIControl*, int, int) {
    auto dialog = platform::New<platform::SelectFolderDialog>();
    dialog->SetActionButtonCaption("Select");
    dialog->SetTitle("Select the folder that contains all of your music files");
    platform::Ref<platform::FolderItem> folder = dialog->ShowModal();
    // With no folder chosen the reference is empty: the handler leaves before MakeCatalog, so the
    // present catalogue is not touched.
    if (!folder) return false;
    MakeCatalog(folder);
    return true;
}
void MainWindow::FullscreenButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::FullScreen800());
}
// Decides by the window's own state, not by the stored text, so the button still flips the right
// way when the two differ. The state is kept as the text "true" or "false" because
// ApplyWindowSettings compares it as a string at the next start.
bool MainWindow::FullscreenButton_MouseDown(DesktopUIControl*, int, int) {
    if (FullScreen()) {
        SetFullScreen(false);
        Store()["FullScreen"] = "false";
    } else {
        SetFullScreen(true);
        Store()["FullScreen"] = "true";
    }
    return true;
}
void MainWindow::ImportButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::FlashDrive800());
}
bool MainWindow::ImportButton_MouseDown(DesktopUIControl*, int, int) {
    return ShowPage(*this, mainwindow::kImportPage);
}
void MainWindow::TitleCardsButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::titlecards800());
}
bool MainWindow::TitleCardsButton_MouseDown(DesktopUIControl*, int, int) {
    return ShowPage(*this, mainwindow::kCardSettingsPage);
}
void MainWindow::ModeButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Display800());
}
bool MainWindow::ModeButton_MouseDown(DesktopUIControl*, int, int) {
    return ShowPage(*this, kInterfaceStylePage);
}
void MainWindow::EnableConfirmButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Confirm800());
}
// The stored flag is the only state flipped here. The button's picture is the same either way, so
// the message is what tells the user which way it went.
bool MainWindow::EnableConfirmButton_MouseDown(DesktopUIControl*, int, int) {
    if (Store()["ShowConfirmPage"].BooleanValue()) {
        Store()["ShowConfirmPage"] = false;
        MessageContainer1()->SetMessage("Confirm disabled");
    } else {
        Store()["ShowConfirmPage"] = true;
        MessageContainer1()->SetMessage("Confirm enabled");
    }
    // Comes after both branches have set their text, so the container shows the new message and
    // not the one before.
    MessageContainer1()->ShowMessage();
    return true;
}
void MainWindow::CoinOpButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::CoinOp800());
}
bool MainWindow::CoinOpButton_MouseDown(DesktopUIControl*, int, int) {
    return ShowPage(*this, kCoinOpPage);
}

void MainWindow::Backbtn5_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
// The size bars' handlers only store their values. MakeTiles therefore runs once, on leaving,
// instead of at each step of a held plus or minus button.
bool MainWindow::Backbtn5_MouseDown(DesktopUIControl*, int, int) {
    ShowPage(*this, mainwindow::kSettingsMenuPage);
    MakeTiles();
    return true;
}
void MainWindow::Backbtn6_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn6_MouseDown(DesktopUIControl*, int, int) {
    return ShowPage(*this, HomePage);
}
void MainWindow::Backbtn7_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn7_MouseDown(DesktopUIControl*, int, int) {
    return ShowPage(*this, mainwindow::kSettingsMenuPage);
}
void MainWindow::ExitButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::power800());
}
// Takes one of two ways out, by the setting read at this press: asking PowerOff to shut the
// machine down, or closing the window alone. Changing CloseButtonShutsdown therefore counts from
// the next press on, without a restart.
bool MainWindow::ExitButton_MouseDown(DesktopUIControl*, int, int) {
    if (Store()["CloseButtonShutsdown"].BooleanValue()) {
        // Built at the first press that needs it and then kept, so later presses call Request on
        // the same object and the steps are set up once.
        if (!mPowerOff) {
            settings::PowerOff::Steps steps;
            // The volume goes into the store first, then Save writes it at once. The usual save
            // follows a change only after a delay, which could be too late with the machine going
            // down.
            steps.beforeCommand = [this] {
                Store()["Volume"] = Player1()->Volume();
                Store().Save();
            };
            // A failed shutdown leaves the window open and mPowerOff in place, so the user sees
            // the message and can press again.
            steps.failed = [this] {
                MessageContainer1()->SetMessage("Shutdown failed");
                MessageContainer1()->ShowMessage();
            };
            mPowerOff = std::make_shared<settings::PowerOff>(std::move(steps));
        }
        mPowerOff->Request();
        return false;
    }
    // Like every other way out, held while a scan or an import runs.
    std::weak_ptr<platform::Object> self = weak_from_this();
    // The callback may run long after this press. It holds the window weakly, so that waiting does
    // not keep it alive; if the window is gone by then, lock() gives null, the cast gives null
    // too, and nothing is closed.
    platform::DesktopApplication::WhenLongWorkEnds([self] {
        if (auto w = std::dynamic_pointer_cast<MainWindow>(self.lock())) w->Close();
    });
    return false;
}

// Empty on purpose of the pairing: the release is dealt with in HomeToggleButton_MouseButtonUp.
void MainWindow::HomeToggleButton_MouseUp(DesktopUIControl*, int, int) {}
// Home and Jukebox are kept as opposites. JukeboxToggleButton_ValueChanged is where the style is
// chosen, so Home acts by setting Jukebox: with Home now on, Jukebox is set off, which stands for
// "home".
void MainWindow::HomeToggleButton_MouseButtonUp(FlatToggleButton*) {
    JukeboxToggleButton()->SetValue(!HomeToggleButton()->Value());
}
// Stores the style, switches to it and then lays the window out again, in that order, so that
// WindowResized works with the new style. The jukebox minimum width is not set here:
// ApplyWindowSettings does that at start, from the style stored by then.
void MainWindow::JukeboxToggleButton_ValueChanged(FlatToggleButton* sender) {
    const char* style = sender->Value() ? "jukebox" : "home";
    Store()["NavStyle"] = style;
    SetNavStyle(style, false);
    WindowResized();
}
// The mirror of Home's handler. Both answer the mouse release and not a change of value, so
// setting the partner from code does not come back here and set the first one again.
void MainWindow::JukeboxToggleButton_MouseButtonUp(FlatToggleButton*) {
    HomeToggleButton()->SetValue(!JukeboxToggleButton()->Value());
}
void MainWindow::Backbtn9_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
// The menu editor's switches only write to the store, so the menu is brought up to date here,
// before its page shows. The two calls keep the order that ApplyPopularMenusAndLanguage uses at
// start.
bool MainWindow::Backbtn9_MouseDown(DesktopUIControl*, int, int) {
    SetMenuButtons();
    RefreshMenu1();
    return ShowPage(*this, mainwindow::kSettingsMenuPage);
}
void MainWindow::Backbtn10_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
// Takes the same steps as Backbtn9, so a change to how the menu is refreshed belongs in both.
bool MainWindow::Backbtn10_MouseDown(DesktopUIControl*, int, int) {
    SetMenuButtons();
    RefreshMenu1();
    return ShowPage(*this, mainwindow::kSettingsMenuPage);
}
// The words must match ApplyStyleAndCards, which turns the switch on for "album" and leaves it off
// for other text. "track" is thus the off position.
void MainWindow::NavToggleButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["NavigationMethod"] = sender->Value() ? "album" : "track";
}

// The menu editor's handlers, from here to the end, share one pattern: the key is the control's
// name without "Button", and the value is stored as a Boolean. No menu is redrawn here; that waits
// for the back button.
void MainWindow::ShowJukeboxModeButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowJukeboxMode"] = sender->Value();
}
void MainWindow::ShowJukeboxTitleCardsButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowJukeboxTitleCards"] = sender->Value();
}
void MainWindow::ShowJukeboxImportButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowJukeboxImport"] = sender->Value();
}
void MainWindow::ShowJukeboxFullscreenButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowJukeboxFullscreen"] = sender->Value();
}
void MainWindow::ShowJukeboxScanButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowJukeboxScan"] = sender->Value();
}
void MainWindow::ShowJukeboxBgmButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowJukeboxBgm"] = sender->Value();
}
// The Home switches have keys of their own, so an entry can be shown in one style and hidden in
// the other.
void MainWindow::ShowHomeBgmButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowHomeBgm"] = sender->Value();
}
void MainWindow::ShowHomeScanButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowHomeScan"] = sender->Value();
}
void MainWindow::ShowHomeFullscreenButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowHomeFullscreen"] = sender->Value();
}
void MainWindow::ShowHomeImportButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowHomeImport"] = sender->Value();
}
void MainWindow::ShowHomeTitleCardsButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowHomeTitleCards"] = sender->Value();
}
void MainWindow::ShowHomeModeButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowHomeMode"] = sender->Value();
}
void MainWindow::ShowHomePinButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowHomePin"] = sender->Value();
}
void MainWindow::ShowJukeboxPinButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowJukeboxPin"] = sender->Value();
}
// Kept apart from ShowHomePin: the two entries are shown or hidden independently.
void MainWindow::ShowHomeEnablePinButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowHomeEnablePin"] = sender->Value();
}
void MainWindow::ShowJukeboxEnablePinButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowJukeboxEnablePin"] = sender->Value();
}
// Concerns the menu entry only. Whether confirming is on is ShowConfirmPage, which
// EnableConfirmButton_MouseDown flips.
void MainWindow::ShowHomeEnableConfirmButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowHomeEnableConfirm"] = sender->Value();
}
