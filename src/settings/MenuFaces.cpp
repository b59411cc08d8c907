// The settings menu's faces made ahead: each picture is decoded at its button's size on a
// worker whenever the menu is laid out, so the menu's first opening only draws them (decoded
// on the main thread at that first paint, they held it a third of a second).
#include <algorithm>
#include <vector>

#include "app/NamedPictures.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/WorkerJob.h"

namespace {

// Each face of the settings menu and the picture its paint draws over the whole button.
struct MenuFace {
    const char* button;
    platform::Ref<platform::Picture> (*picture)();
};

constexpr MenuFace kMenuFaces[] = {
    {"BgmButton", Pictures::Clock800},
    {"ScanButton", Pictures::FolderMusic800},
    {"FullscreenButton", Pictures::FullScreen800},
    {"ImportButton", Pictures::FlashDrive800},
    {"TitleCardsButton", Pictures::titlecards800},
    {"ModeButton", Pictures::Display800},
    {"ChangePinButton", Pictures::Pin800},
    {"EnablePinButton", Pictures::Enable800},
    {"EnableConfirmButton", Pictures::Confirm800},
    {"CoinOpButton", Pictures::CoinOp800},
    {"Backbtn6", Pictures::Back800},
    {"ExitButton", Pictures::power800},
    {"MenuEditorButton", Pictures::menu800},
    {"LanguageButton", Pictures::Language800},
};

struct Prepared {
    platform::Ref<platform::Picture> picture;
    int width, height;
};

}  // namespace

void MainWindow::PrepareMenuFaces() {
    // A job still making faces for sizes now gone stops at its next face; jobs that have ended
    // are let go (their threads have returned, so nothing waits here).
    std::erase_if(mMenuFaceJobs, [](const std::unique_ptr<platform::WorkerJob>& job) {
        if (job->Running()) job->RequestStop();
        return !job->Running();
    });
    // The pictures are looked up here, where a missing resources folder may be reported; the
    // worker only decodes.
    std::vector<Prepared> faces;
    for (const MenuFace& f : kMenuFaces) {
        try {
            auto button = Lookup<platform::DesktopCanvas>(f.button);
            platform::Ref<platform::Picture> p = f.picture();
            if (button && p) faces.push_back({p, button->Width(), button->Height()});
        } catch (const platform::RuntimeException&) {
            // An unreadable picture is the paint's to report.
        }
    }
    if (faces.empty()) return;
    auto job = std::make_unique<platform::WorkerJob>("menu faces");
    const std::atomic<bool>& stop = job->StopFlag();
    job->Start(
        [faces = std::move(faces), &stop] {
            for (const Prepared& f : faces) {
                if (stop) return;
                f.picture->PrepareDrawnAt(f.width, f.height);
            }
        },
        [](std::exception_ptr) {});
    mMenuFaceJobs.push_back(std::move(job));
}

bool MainWindow::PreparingMenuFaces() const {
    return std::any_of(mMenuFaceJobs.begin(), mMenuFaceJobs.end(),
                       [](const std::unique_ptr<platform::WorkerJob>& job) { return job->Running(); });
}
