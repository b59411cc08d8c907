// The settings menu's faces made ahead: each picture is decoded at its button's size on a
// worker once the window is built, so the menu's first opening only draws them (decoded on the
// main thread at that first paint, they held it a third of a second).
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
    mMenuFaces = std::make_unique<platform::WorkerJob>("menu faces");
    const std::atomic<bool>& stop = mMenuFaces->StopFlag();
    mMenuFaces->Start(
        [faces = std::move(faces), &stop] {
            for (const Prepared& f : faces) {
                if (stop) return;
                f.picture->PrepareDrawnAt(f.width, f.height);
            }
        },
        [](std::exception_ptr) {});
}

bool MainWindow::PreparingMenuFaces() const { return mMenuFaces && mMenuFaces->Running(); }
