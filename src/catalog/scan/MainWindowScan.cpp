// The window's side of the full scan: one long job at a time, the progress window and the
// scan button while it runs, and what a scan that succeeded or failed leaves behind.
#include <cstdio>
#include <string>

#include "app/Prefs.h"
#include "catalog/FileDiscovery.h"
#include "catalog/scan/FullScan.h"
#include "catalog/ScanDialog.h"
#include "catalog/ScanHooks.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopUIControl.h"
#include "platform/ui/MessageDialog.h"

using platform::DesktopApplication;
using platform::Ref;

namespace {

// The progress window only while the program goes on: once it quits or the main window has
// gone, no progress line may open a new one.
bool ProgressWanted(const MainWindow& w) {
    return !DesktopApplication::Quitting() && !w.IsClosed();
}

// The progress window while it is wanted: a line for a window that is going away closes it.
Ref<ScanDialog> Progress(const MainWindow& w) {
    if (ProgressWanted(w)) return ScanDialog::Instance();
    ScanDialog::CloseInstance();
    return nullptr;
}

catalog::ScanHooks ProgressHooks(const MainWindow& w) {
    catalog::ScanHooks hooks;
    hooks.yield = [] { DesktopApplication::DoEvents(); };
    hooks.showProgress = [&w] {
        if (Ref<ScanDialog> d = Progress(w)) d->Show();
    };
    hooks.closeProgress = [] { ScanDialog::CloseInstance(); };
    // A quit, a close or a signal is held while the scan runs: the scan stops at its next
    // file, and the guard then carries it out.
    hooks.stopRequested = [&w] {
        return DesktopApplication::CloseOrQuitHeld() || DesktopApplication::Quitting() ||
               w.IsClosed();
    };
    hooks.progressText = [&w](const std::string& text) {
        if (Ref<ScanDialog> d = Progress(w)) d->ScanLabel()->SetText(text);
    };
    hooks.progressBar = [&w](int percent) {
        Ref<ScanDialog> d = Progress(w);
        if (!d) return;
        auto bar = d->ScanProgressBar();
        bar->SetIndeterminate(false);
        bar->SetMaximumValue(100);
        bar->SetValue(percent);
    };
    return hooks;
}

// Holds a close or quit of the program until the scan has stopped, and puts the window back
// as it was before the scan in every case: progress window closed, scan button enabled.
class ScanGuard {
  public:
    explicit ScanGuard(MainWindow& w) : w_(w) {
        DesktopApplication::BeginLongWork();
        SetScanButtonEnabled(false);
    }
    ~ScanGuard() {
        ScanDialog::CloseInstance();
        SetScanButtonEnabled(true);
        DesktopApplication::EndLongWork();  // carries out a close or quit held meanwhile
    }
    ScanGuard(const ScanGuard&) = delete;
    ScanGuard& operator=(const ScanGuard&) = delete;

  private:
    void SetScanButtonEnabled(bool on) noexcept {
        try {
            if (auto button = w_.Lookup<platform::DesktopUIControl>("ScanButton"))
                button->SetEnabled(on);
        } catch (...) {
        }
    }
    MainWindow& w_;
};

}  // namespace

void MainWindow::MakeCatalog(const Ref<platform::FolderItem>& musicFolder) {
    // One long job at a time (scan, import, removal of imports), and none on the way out.
    if (DesktopApplication::LongWorkInProgress() || DesktopApplication::Quitting() || IsClosed())
        return;
    const std::string folderPath = musicFolder->NativePath();
    Ref<MainWindow> keep = SelfAs<MainWindow>();

    catalog::ScanResult result;
    {
        ScanGuard guard(*this);
        catalog::ScanSettings settings;
        settings.musicFolderPath = folderPath;
        settings.programFolderPath = platform::ProgramFolder()->NativePath();
        catalog::FullScan scan(settings, Tracklist, ProgressHooks(*this));
        result = scan.Run();
        if (result.outcome == catalog::ScanOutcome::Stopped) return;  // the program is going away
    if (result.Succeeded()) {
            // The new catalog numbers its tracks afresh, so the pick counts of the old one go.
            if (Popular) Popular->RemoveAll();
            SortPopular();
            (*PreferencesModule::Preferences())["TrackSource"] = folderPath;
            // A window closed meanwhile (not through the layer, which holds a close) has no
            // grid to show it in; the next start loads it.
            if (!IsClosed()) LoadCatalog();
        }
    }
    if (result.outcome == catalog::ScanOutcome::Stopped) return;  // the program is going away
    if (result.Succeeded()) {
        const std::string closing = catalog::ScanClosingMessage(result);
        if (!closing.empty() && !DesktopApplication::Quitting() && !IsClosed())
            platform::MessageBox(closing);
        return;
    }
    std::fprintf(stderr, "Zelvora: music scan: %s\n", result.detail.c_str());
    // A quit held during the scan has been carried out by now; it is not kept waiting on a
    // message nobody will read.
    if (!DesktopApplication::Quitting() && !IsClosed()) platform::MessageBox(result.message);
}

bool MainWindow::GetAllFiles(const std::string& path) {
    catalog::ScanHooks hooks = ProgressHooks(*this);
    catalog::FileDiscovery discovery(path, Tracklist, hooks);
    return discovery.Run() == catalog::FileDiscovery::State::Completed;
}
