// zelvora-drive: builds the real MainWindow and runs a script on it, one step a line, from a
// file or standard input, printing one line per step.
//
//   zelvora-drive [--x11] HOME PROGRAM-FOLDER [SCRIPT]
//   zelvora-drive --compare A.png B.png
//
// HOME becomes the home folder (the preference file lives there), PROGRAM-FOLDER the program's
// folder (its resources, "Catalog", "Advertising Images", ...). Without --x11 the window runs
// on the offscreen backend with a test clock; with it, on the X display, in real time. A modal
// window that opens (the terms of use, for one) takes the next lines until it closes; on the X
// display modal windows are not followed, so start there with a home that has agreed already.
//
// --compare tells whether two screenshots show the same (exit status 0) or not (1).
//
// Steps: touch X Y, press X Y, drag X Y, release X Y, key TEXT, key code N,
// answer folder PATH, answer file PATH, answer button TEXT (for the next dialog of that kind),
// advance MS, wait MS, shot FILE.png, page, pref KEY, quit; and show N, which makes page N of
// PagePanel1 current as the program's own code does (for pages whose buttons are not at hand).
// Lines starting with # are comments.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "DriveSession.h"
#include "Surfaces.h"
#include "app/App.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"

namespace {

int Usage() {
    std::cerr << "usage: zelvora-drive [--x11] HOME PROGRAM-FOLDER [SCRIPT]\n"
                 "       zelvora-drive --compare A.png B.png\n";
    return 2;
}

int Compare(const std::string& a, const std::string& b) {
    platform::Ref<platform::Picture> pa, pb;
    try {
        pa = platform::Picture::Open(platform::FolderItem::FromPath(a));
        pb = platform::Picture::Open(platform::FolderItem::FromPath(b));
    } catch (const platform::RuntimeException& e) {
        std::cerr << "zelvora-drive: " << e.Message() << "\n";
        return 2;
    }
    if (!pa || !pb) return Usage();
    drive::PictureDifference d = drive::Difference(*pa, *pb);
    std::cout << d.differing << " of " << d.total << " pixels differ\n";
    return d.Same() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--compare") return Compare(argv[2], argv[3]);
    bool x11 = false;
    int i = 1;
    if (i < argc && std::string(argv[i]) == "--x11") {
        x11 = true;
        ++i;
    }
    if (argc - i < 2 || argc - i > 3) return Usage();
    const std::string home = argv[i], program = argv[i + 1];
    std::ifstream file;
    if (argc - i == 3 && std::string(argv[i + 2]) != "-") {
        file.open(argv[i + 2]);
        if (!file) {
            std::cerr << "zelvora-drive: cannot read " << argv[i + 2] << "\n";
            return 2;
        }
    }
    std::istream& script = file.is_open() ? static_cast<std::istream&>(file) : std::cin;

    ::setenv("HOME", home.c_str(), 1);
    platform::SetProgramFolder(program);

    std::unique_ptr<test::OffscreenDriver> offscreen;
    if (x11) {
        platform::DesktopApplication::UseBackend(platform::DesktopApplication::Backend::Gtk);
        if (!platform::DesktopApplication::BackendAvailable()) {
            std::cerr << "zelvora-drive: no X display\n";
            return 2;
        }
    } else {
        offscreen = std::make_unique<test::OffscreenDriver>(false);
    }
    platform::SetScriptFailureHandler(
        [](const std::string& m) { std::cerr << "zelvora-drive: " << m << "\n"; });

    auto app = platform::New<App>();
    platform::DesktopApplication::Register(app);

    // The window, built but not yet activated, and the script ready before its first activation,
    // which may already open a modal window (the terms of use).
    platform::Ref<MainWindow> window = MainWindow::Instance();
    std::unique_ptr<drive::Surface> surface;
    if (x11)
        surface = std::make_unique<drive::XSurface>(*window);
    else
        surface = std::make_unique<drive::OffscreenSurface>(*offscreen, *window);
    drive::DriveSession session(*window, *surface, script, std::cout);
    platform::SetDialogAnswerer(
        [&session](const platform::DialogRequest& r) { return session.Answer(r); });
    platform::AddModalScript(
        [](platform::DesktopWindow&) { return true; },
        [&session](platform::DesktopWindow& modal) { session.RunModal(modal); });

    if (x11) {
        drive::RunFor(500);  // mapped, activated and painted
    } else {
        offscreen->Activate(*window);
        offscreen->RunPending();
    }
    session.Run();
    if (!session.Finished()) platform::DesktopApplication::Quit();
    platform::ClearModalScripts();
    platform::SetDialogAnswerer(nullptr);
    return session.Failed() ? 1 : 0;
}
