#include "catalog/import/ImportRemovalJob.h"

#include <exception>
#include <optional>
#include <utility>

#include "app/Prefs.h"
#include "catalog/import/DriveImportRun.h"
#include "catalog/import/ImportRemoval.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Variant.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/WorkerJob.h"

using platform::DesktopApplication;
using platform::Ref;

namespace catalog {

class ImportRemovalJob {
  public:
    ImportRemovalJob(MainWindow& w, RemovalSettings settings)
        : window_(w.SelfAs<MainWindow>()), settings_(std::move(settings)),
          job_(std::in_place, "ImportRemoval") {}
    // The worker is joined before what it works on goes.
    ~ImportRemovalJob() { job_.reset(); }
    ImportRemovalJob(const ImportRemovalJob&) = delete;
    ImportRemovalJob& operator=(const ImportRemovalJob&) = delete;

    // Main thread, the question answered "Yes".
    void Start(Ref<platform::XmlDocument> catalog) {
        catalog_ = std::move(catalog);
        job_->Start([this] { Work(); }, [this](std::exception_ptr error) { Ended(error); });
    }
    // A way out of the program while the question is open answers it No; a removal under way
    // runs to its end (a cut one is finished at the next start).
    void Stop() {
        if (asking_) platform::EndSystemDialogs();
    }
    bool Ask() {
        asking_ = true;
        struct Asked {
            bool& flag;
            ~Asked() { flag = false; }
        } asked{asking_};
        return AskToRemoveImportedAlbums();
    }

  private:
    void Work() {
        if (catalog_) result_ = RunImportRemoval(*catalog_, settings_);
        else result_.outcome = RemovalOutcome::Failed;
        if (result_.catalog) {
            job_->RunOnMain([this] {
                if (!window_->IsClosed())
                    SwapInCatalog(*window_, result_.catalog,
                                  result_.genres ? &*result_.genres : nullptr);
            });
        }
        // Both freed here, off the main thread, unless the window still holds them.
        catalog_ = nullptr;
        result_.catalog = nullptr;
    }
    void Ended(std::exception_ptr error) {
        // Released once this returns.
        std::shared_ptr<ImportRemovalJob> self = std::move(window_->RemovalJob);
        if (!error && !window_->IsClosed()) {
            MessageContainer& banner = *window_->MessageContainer1();
            if (result_.outcome == RemovalOutcome::Removed) {
                banner.SetMessage(RemovalBanner(result_.kept));
                banner.ShowMessage();
            } else if (result_.outcome == RemovalOutcome::Failed) {
                banner.SetMessage("Failed");
                banner.ShowMessage();
            }
        }
        // Carries out a close or quit held meanwhile.
        DesktopApplication::EndLongWork();
        if (error) std::rethrow_exception(error);
    }

    Ref<MainWindow> window_;
    const RemovalSettings settings_;
    Ref<platform::XmlDocument> catalog_;  // the window's when asked, until the worker is done
    RemovalResult result_;
    std::optional<platform::WorkerJob> job_;
    bool asking_ = false;  // main thread
};

}  // namespace catalog

bool MainWindow::DeleteUpdates() {
    using catalog::ImportRemovalJob;
    // Another long work (a scan, an import) is running: nothing is asked.
    if (DesktopApplication::LongWorkInProgress() || DesktopApplication::Quitting() || IsClosed())
        return false;
    Ref<MainWindow> keep = SelfAs<MainWindow>();  // the question serves events
    auto& prefs = *PreferencesModule::Preferences();
    catalog::RemovalSettings settings{prefs["UpdateAlbumName"].StringValue(),
                                      prefs["TrackSource"].StringValue(),
                                      platform::ProgramFolder()->NativePath()};
    RemovalJob = std::make_shared<ImportRemovalJob>(*this, std::move(settings));
    std::shared_ptr<ImportRemovalJob> job = RemovalJob;
    // Neither a scan nor an import starts behind the question or the removal.
    DesktopApplication::BeginLongWork([weak = std::weak_ptr<ImportRemovalJob>(job)] {
        if (auto j = weak.lock()) j->Stop();
    });
    try {
        // A way out of the program that came while the question was open answers it No.
        if (job->Ask() && !DesktopApplication::CloseOrQuitHeld() && !IsClosed()) {
            job->Start(MainWindow::Doc);
            return true;
        }
    } catch (...) {
        RemovalJob.reset();
        DesktopApplication::EndLongWork();
        throw;
    }
    RemovalJob.reset();
    DesktopApplication::EndLongWork();
    return false;
}
