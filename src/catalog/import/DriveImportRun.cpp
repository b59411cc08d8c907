// The window's side of the import from drives: one run at a time on a worker of its own, which
// holds the program's long work meanwhile. The window shows the run's progress and banners,
// asks its room question, takes its entries into the catalog for the run to write, and at the
// end swaps in the catalog the run read again.
#include "catalog/import/DriveImportRun.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
#include "catalog/import/DriveImportJournals.h"
#include "catalog/import/ImportRemoval.h"
#include "catalog/import/ImportRemovalJournal.h"
#include "catalog/import/ImportRun.h"
#include "catalog/ScanDialog.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Picture.h"
#include "platform/ui/WorkerJob.h"

using platform::DesktopApplication;
using platform::FolderItem;
using platform::Ref;

namespace catalog {
namespace {

ImportTimings g_lastTimings;
std::mutex g_watchMutex;
std::function<void()> g_watch;

std::function<void()> ProgressWatch() {
    std::lock_guard lock(g_watchMutex);
    return g_watch;
}

}  // namespace

ImportTimings LastImportTimings() { return g_lastTimings; }

void SetImportProgressWatch(std::function<void()> watch) {
    std::lock_guard lock(g_watchMutex);
    g_watch = std::move(watch);
}

// One run: its worker, the run and what the window keeps for it meanwhile.
class DriveImport {
  public:
    DriveImport(MainWindow& w, ImportSettings settings)
        : window_(w.SelfAs<MainWindow>()),
          removal_{settings.importGenre, settings.musicFolderPath, settings.programFolderPath},
          job_(std::in_place, "DriveImport"),
          run_(std::move(settings), MainWindow::Doc, Hooks(), job_->StopFlag()) {}
    // The worker stops and is joined before the run it works on and its result go.
    ~DriveImport() { job_.reset(); }
    DriveImport(const DriveImport&) = delete;
    DriveImport& operator=(const DriveImport&) = delete;

    void Start() {
        job_->Start([this] { Work(); }, [this](std::exception_ptr error) { Ended(error); });
    }
    const ImportTimings& Timings() const noexcept { return run_.Timings(); }
    // A way out of the program is held for the run: it stops at its next step, takes back
    // what it made, and a room question still open is answered No.
    void Stop() {
        job_->RequestStop();
        if (roomQuestionOpen_) platform::EndSystemDialogs();
    }

  private:
    ImportHooks Hooks();
    // On the worker: the run, after what a removal cut off left is finished.
    void Work();
    // On the run's thread: the question on the main thread, and on "Yes" the removal here.
    RoomAnswer AskForRoom();
    // On the main thread: f, shown at once when a test watches the progress (the worker
    // waiting for it), else later.
    void Show(std::function<void()> f);
    void Ended(std::exception_ptr error);

    bool ProgressWanted() const {
        return !DesktopApplication::Quitting() && window_ && !window_->IsClosed();
    }

    Ref<MainWindow> window_;
    const RemovalSettings removal_;
    std::optional<platform::WorkerJob> job_;
    ImportRun run_;
    ImportResult result_;
    std::vector<Ref<platform::XmlNode>> entered_;  // main thread
    bool roomQuestionOpen_ = false;                // main thread
};

void DriveImport::Work() {
    const std::string& program = removal_.programFolderPath;
    // Copies an earlier removal did not get to delete would stand in the new ones' way.
    if (FinishInterruptedRemoval(program + kCatalogFolderName, removal_.musicFolderPath) ==
        RemovalRecovery::Stuck) {
        std::fprintf(stderr, "Zelvora: import: what a removal left cannot be deleted; nothing is "
                             "imported\n");
        job_->Post([this] {
            if (!window_) return;
            window_->MessageContainer1()->SetMessage("Update failed");
            window_->MessageContainer1()->ShowMessage();
        });
        return;
    }
    result_ = run_.Run();
    // A journal the run could not put right stays: the settings menu tells it.
    NoteImportJournalLeft(program);
}

RoomAnswer DriveImport::AskForRoom() {
    RoomAnswer answer{RoomAnswer::Outcome::Declined};
    bool yes = false;
    job_->RunOnMain([&] {
        roomQuestionOpen_ = true;
        try {
            yes = AskToRemoveImportedAlbums();
        } catch (...) {
            roomQuestionOpen_ = false;
            throw;
        }
        roomQuestionOpen_ = false;
        // A way out of the program that came while the question was open answers it No.
        if (DesktopApplication::CloseOrQuitHeld()) yes = false;
        answer.catalog = MainWindow::Doc;
    });
    if (!yes || job_->StopRequested()) return answer;
    RemovalResult removal{RemovalOutcome::Failed};
    if (answer.catalog) removal = RunImportRemoval(*answer.catalog, removal_);
    answer.outcome = removal.outcome == RemovalOutcome::Removed ? RoomAnswer::Outcome::Removed
                                                                : RoomAnswer::Outcome::Failed;
    if (removal.saved) {
        job_->RunOnMain([&] {
            if (window_ && !window_->IsClosed())
                SwapInCatalog(*window_, removal.catalog, removal.genres ? &*removal.genres : nullptr);
        });
        answer.catalog = removal.catalog;
    }
    return answer;
}

void DriveImport::Show(std::function<void()> f) {
    if (ProgressWatch()) {
        job_->RunOnMain([&] {
            f();
            if (auto watch = ProgressWatch()) watch();
        });
    } else {
        job_->Post(std::move(f));
    }
}

ImportHooks DriveImport::Hooks() {
    ImportHooks h;
    h.progressLine = [this](const std::string& line) {
        Show([this, line] {
            if (ProgressWanted()) ScanDialog::Instance()->ScanLabel()->SetText(line);
        });
    };
    h.progress = [this](const std::string& line, int percent) {
        Show([this, text = line + std::to_string(percent), percent] {
            if (!ProgressWanted()) return;
            Ref<ScanDialog> d = ScanDialog::Instance();
            d->ScanLabel()->SetText(text);
            auto bar = d->ScanProgressBar();
            bar->SetIndeterminate(false);
            bar->SetMaximumValue(100);
            bar->SetValue(percent);
        });
    };
    h.closeProgress = [this] { job_->Post([] { ScanDialog::CloseInstance(); }); };
    h.banner = [this](const std::string& text) {
        Show([this, text] {
            if (!window_) return;
            Ref<MessageContainer> banner = window_->MessageContainer1();
            banner->SetMessage(text);
            banner->ShowMessage();
        });
    };
    h.askForRoom = [this] { return AskForRoom(); };
    h.enter = [this](const Ref<platform::XmlDocument>& catalog,
                     const std::vector<TrackFields>& entries) {
        job_->RunOnMain([&] {
            for (const TrackFields& f : entries)
                entered_.push_back(AppendTrack(*catalog, f, AttributeOrder::Import));
        });
    };
    h.takeOut = [this] {
        job_->RunOnMain([&] {
            for (const Ref<platform::XmlNode>& entry : entered_)
                if (Ref<platform::XmlNode> parent = entry->Parent()) parent->RemoveChild(entry);
            entered_.clear();
        });
    };
    h.install = [this](const ImportResult& result) {
        job_->RunOnMain([&] {
            entered_.clear();
            // A run stopped for a way out after it saved: the program goes before a reload
            // would show.
            if (!window_ || window_->IsClosed() || job_->StopRequested()) return;
            if (!result.catalog) {
                window_->LoadCatalog();  // not parsed there: read here, and what is wrong told
                return;
            }
            SwapInCatalog(*window_, result.catalog, result.genres ? &*result.genres : nullptr);
        });
    };
    return h;
}

void DriveImport::Ended(std::exception_ptr error) {
    Ref<MainWindow> w = window_;
    ScanDialog::CloseInstance();
    const ImportEnd end = result_.end;
    g_lastTimings = run_.Timings();
    // Released once this returns: the window keeps no run between runs.
    std::shared_ptr<DriveImport> self = std::move(w->DriveImportJob);
    if (!error && end == ImportEnd::Adverts && !w->IsClosed()) {
        try {
            w->GetAdlist();
        } catch (...) {
            error = std::current_exception();
        }
    }
    // Carries out a close or quit held meanwhile.
    DesktopApplication::EndLongWork();
    if (error) std::rethrow_exception(error);
}

}  // namespace catalog

void MainWindow::UpdateCatalog(const Ref<FolderItem>& drive) {
    // One long work at a time; the drive watch does not call while one runs.
    if (DesktopApplication::LongWorkInProgress() || DesktopApplication::Quitting() || IsClosed())
        return;
    auto& prefs = *PreferencesModule::Preferences();
    catalog::ImportSettings settings;
    settings.drivePath = drive->NativePath();
    settings.musicFolderPath = prefs["TrackSource"].StringValue();
    settings.importGenre = prefs["UpdateAlbumName"].StringValue();
    settings.programFolderPath = platform::ProgramFolder()->NativePath();
    settings.newAlbum = Pictures::NewAlbum();
    Tracklist.RemoveAll();
    DriveImportJob = std::make_shared<catalog::DriveImport>(*this, std::move(settings));
    // A close, a quit or the power button stops the run; the way out is carried out at its end.
    DesktopApplication::BeginLongWork(
        [job = std::weak_ptr<catalog::DriveImport>(DriveImportJob)] {
            if (auto j = job.lock()) j->Stop();
        });
    try {
        DriveImportJob->Start();
    } catch (...) {
        DriveImportJob.reset();
        DesktopApplication::EndLongWork();
        throw;
    }
}
