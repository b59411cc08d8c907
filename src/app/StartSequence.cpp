// The main window's one-time start sequence, on its first activation: settings, catalog,
// adverts, the background-music hours and the terms of use, then the switches and the credit
// labels brought in line with the settings.
#include "app/GameForm.h"
#include "app/Prefs.h"
#include "bgm/BgmClockSettings.h"
#include "catalog/CatalogFolder.h"
#include "catalog/scan/CatalogStaging.h"
#include "catalog/import/DriveImportJournals.h"
#include "catalog/import/ImportJournal.h"
#include "catalog/import/ImportRemovalJournal.h"
#include "controls/FlatToggleSwitch.h"
#include "credits/CreditCount.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dispatch.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopLabel.h"

namespace {

bool Pref(const char* key) { return PreferencesModule::Preferences()->Get(key).BooleanValue(); }

}  // namespace

// Coins count from the moment the window exists, whatever window is in front later.
void MainWindow::Event_Opening() { credits::ClaimCoinKeys(*this); }

void MainWindow::Event_Activated() {
    if (DoneLoading) return;
    DoneLoading = true;
    Init();
    SetTitle("Zelvora Jukebox");
    Lookup<FlatToggleSwitch>("FreePlayButton")->SetValue(Pref("FreePlay"));
    Lookup<FlatToggleSwitch>("ShowVideoButton")->SetValue(Pref("ShowVideo"));
    for (const char* name : {"CreditLabel", "CreditLabel2", "CredLabel", "Label13"})
        Lookup<platform::DesktopLabel>(name)->SetVisible(!Pref("FreePlay"));
}

void MainWindow::Init() {
    // Each step on its own guard: a step that fails is logged and the next one still runs, so
    // that the terms of use are always asked for.
    platform::Dispatch("Init.GetSettings", [this] { GetSettings(); });
    // A scan or an import cut off by a kill or a power cut is put right before its catalog is
    // read: the import's copies are then either all listed or all gone, and a removal's all
    // gone. The journals count only inside the music folder the settings name.
    platform::Dispatch("Init.RecoverCatalog", [] {
        const std::string program = platform::ProgramFolder()->NativePath();
        catalog::RecoverInterruptedSwap(program);
        const auto prefs = PreferencesModule::Preferences();
        const std::string music = prefs->Get("TrackSource").StringValue();
        catalog::RecoverImportJournal(program, music);
        catalog::NoteImportJournalLeft(program);
        catalog::FinishInterruptedRemoval(program + catalog::kCatalogFolderName, music);
        // A save killed before its rename left the whole catalog under a temporary name.
        platform::RemoveLeftoverTemporaries(
            platform::FolderItem::FromPath(program + catalog::kCatalogFilePath));
    });
    platform::Dispatch("Init.LoadCatalog", [this] { LoadCatalog(); });
    platform::Dispatch("Init.GetAdlist", [this] { GetAdlist(); });
    platform::Dispatch("Init.BgmClock", [this] { bgm::LoadClockSettings(*this); });
    platform::Dispatch("Init.GetColorScheme", [this] { GetColorScheme(); });
    platform::Dispatch("Init.Terms", [] {
        if (!Pref("GameState")) GameForm::Instance()->ShowModal();
    });
}
