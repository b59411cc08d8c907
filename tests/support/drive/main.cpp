// zelvora-drive: starts the real program as its own main does and runs a script on its window,
// one step a line, from a file or standard input, printing one line per step.
//
//   zelvora-drive [--x11] [--real-shell] HOME PROGRAM-FOLDER [SCRIPT]
//   zelvora-drive --compare A.png B.png [X Y W H]
//   zelvora-drive --mp3 FILE SECONDS TITLE ARTIST ALBUM GENRE [COVER-FILE]
//   zelvora-drive --mp4 FILE SECONDS TITLE ARTIST ALBUM GENRE [WIDTHxHEIGHTxFPS]
//   zelvora-drive --picture FILE TYPE FORMAT RRGGBB
//
// HOME becomes the home folder (the preference file lives there), PROGRAM-FOLDER the program's
// folder (its resources, "Catalog", "Advertising Images", ...). Paths given to the drive, here
// and in steps, are taken against the current folder. Without --x11 the window runs on the
// offscreen backend with a test clock; with it, on the X display, in real time. A modal window
// that opens (the terms of use, for one) takes the next lines until it closes; on the X display
// modal windows are not followed, so start there with a home that has agreed already.
//
// Nothing is run on the host's shell: each command line the program starts is printed as
// "shell: COMMAND" and answered from "answer shell" steps (exit status 0 and no output when none
// is queued). --real-shell runs commands on the system's shell instead.
//
// --compare tells whether two screenshots (or the same region of both) show the same (exit
// status 0) or not (1): the rule is PictureDifference's (Surfaces.h). --mp3 makes a tone of
// that length, tagged, for a journey's music; the bytes of COVER-FILE become its tag picture.
// --mp4 makes a tagged video clip (H.264 and AAC; 160x120 at 10 fps unless shaped otherwise).
// --picture adds a picture of one colour to its tag, of an ID3v2 picture TYPE (3 front cover,
// 4 back cover) in a FORMAT of GdkPixbuf's (jpeg, png, webp).
//
// Each step prints "STEP: RESULT" ("error: ..." when it failed; the drive then ends with 1).
//   touch X Y, press X Y, drag X Y, release X Y   one finger, window coordinates (offscreen,
//                                     what is pending is painted first)                    ok
//   key TEXT, key code N                          a key down and up                     ok
//   answer folder PATH, answer file PATH, answer button TEXT
//                                     the answer for the next dialog of that kind      queued
//   answer shell EXIT-CODE OUTPUT     the answer for the next command line ("\n" in OUTPUT is
//                                     a line break); the block-device listing is answered
//                                     from the drives put in instead                    queued
//   advance MS                        the program's clock moves on (timers fire) while no
//                                     real time passes; an import a timer starts has ended
//                                     when the step returns (as after every step)          ok
//   wait MS                           real time passes, the main loop running and the
//                                     program's clock going along (media plays)            ok
//   wait until STEP =~ REGEX          real time passes as in wait (in 20 ms steps, at most a
//                                     minute) until STEP's result matches the POSIX extended
//                                     regular expression                  STEP's result
//   clock YYYY-MM-DD HH:MM:SS         the program's clock shows this local time    the time
//   size W H                          the window is resized as by its user, within its
//                                     limits (its minimum width at most the screen's)   WxH
//   screen W H                        the offscreen screen becomes W by H (1280 by 800 at
//                                     the start; first in a script, before the window's
//                                     first activation)                                 WxH
//   show N                            page N of PagePanel1 made current                    ok
//   goto N                            the same, through the program's page change: the page
//                                     that is current afterwards                           N
//   page                              the current page                                     N
//   text NAME                         a control's text or caption (a password field's as
//                                     bullets, a banner's message); "A.B": B inside A    TEXT
//   geom NAME                         LEFT TOP WIDTH HEIGHT in window coordinates, and
//                                     shown, hidden (own flag) or not-shown (page/parent)
//   queue                             the player's state (playing, paused or stopped), its
//                                     track's file ("bgm FILE" for background music), and
//                                     each queued entry: "title,artist,id" or "bgm FILE"
//                                           STATE [FILE (N s left)] | ENTRY | ENTRY ...
//   pref KEY                          the value in the preference store in memory
//   file KEY                          the value in the preference file on disk; (absent),
//                                     (no file), (not a regular file): a FIFO, a device
//   fds                               the program's open descriptors                      N
//   rss                               the program's resident memory in kilobytes          N
//   drive in DIR                      a drive whose mount folder is DIR comes in: the block-
//                                     device listing shows DIR                      the path
//   drive out                         the drive goes: its folder is moved aside (".NAME.out")
//                                     until "drive in" puts it back                 the path
//   signal TERM                       the signal (TERM, INT or HUP) is sent to the program,
//                                     which takes it through its main loop; during a
//                                     scan or an import the quit waits for the work to stop
//                                                            quit, quit held or still running
//   when progress TEXT                the lines after it, up to a line "end", are held; they
//                                     run once, printed as they run, while the progress
//                                     window's line begins with TEXT: in a pass of the main
//                                     loop a scan makes, or right after an import shows the
//                                     line (its worker waits for them). Held steps that never
//                                     ran fail the script at its end           held N steps
//   progress                          the progress window's line; (none) when it is closed
//                                                                                      LINE
//   shot FILE.png                     the window's pixels                                 WxH
//   compare A.png B.png [X Y W H]     whether two shots (or the same region of both) show
//                                     the same, by --compare's rule          same/different
//   colour FILE.png X Y W H           the region's mean colour                      #RRGGBB
//   tiles                             the tiles of the grid: a track tile's title, another
//                                     tile's caption                      TILE | TILE ...
//   tiles in view                     the same, only of the tiles reaching into the tile
//                                     canvas as it is scrolled now (none is made for it)
//   host COMMAND                      COMMAND runs on the host's shell in the current folder
//                                     (not the program's: a disk freed meanwhile)      exit N
//   quit                              the program quits as through its main loop           ok
// Lines starting with # are comments. The script ends when the program quits or the script
// does (the program is then quit).
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "DriveSession.h"
#include "RecordingShell.h"
#include "Surfaces.h"
#include "app/Startup.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/io/ShellRunner.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Picture.h"
#include "support/MediaFixtures.h"
#include "support/OffscreenDriver.h"

namespace {

int Usage() {
    std::cerr << "usage: zelvora-drive [--x11] [--real-shell] HOME PROGRAM-FOLDER [SCRIPT]\n"
                 "       zelvora-drive --compare A.png B.png [X Y W H]\n"
                 "       zelvora-drive --mp3 FILE SECONDS TITLE ARTIST ALBUM GENRE [COVER-FILE]\n"
                 "       zelvora-drive --mp4 FILE SECONDS TITLE ARTIST ALBUM GENRE "
                 "[WIDTHxHEIGHTxFPS]\n"
                 "       zelvora-drive --picture FILE TYPE FORMAT RRGGBB\n";
    return 2;
}

std::string Absolute(const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
}

int Compare(const std::string& a, const std::string& b, drive::Region region) {
    platform::Ref<platform::Picture> pa, pb;
    try {
        pa = platform::Picture::Open(platform::FolderItem::FromPath(Absolute(a)));
        pb = platform::Picture::Open(platform::FolderItem::FromPath(Absolute(b)));
    } catch (const platform::RuntimeException& e) {
        std::cerr << "zelvora-drive: " << e.Message() << "\n";
        return 2;
    }
    if (!pa || !pb) return Usage();
    drive::PictureDifference d = drive::Difference(*pa, *pb, region);
    std::cout << d.differing << " of " << d.total << " pixels differ, " << d.clearly
              << " clearly\n";
    return d.Same() ? 0 : 1;
}

int AddPicture(char** a) {
    try {
        support::media::AddMp3Picture(
            Absolute(a[0]), std::stoi(a[1]),
            support::media::MakeSolidPicture(64, 64, unsigned(std::stoul(a[3], nullptr, 16)), a[2]));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "zelvora-drive: " << e.what() << "\n";
        return 2;
    }
}

int MakeMp3(char** a, bool withCover) {
    try {
        std::string cover;
        if (withCover) {
            std::ifstream in(Absolute(a[6]), std::ios::binary);
            if (!in) throw std::runtime_error(std::string("cannot read ") + a[6]);
            cover.assign(std::istreambuf_iterator<char>(in), {});
        }
        support::media::TrackTags tags;
        tags.title = a[2];
        tags.artist = a[3];
        tags.album = a[4];
        tags.genre = a[5];
        support::media::MakeMp3(Absolute(a[0]), std::stod(a[1]), tags, cover);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "zelvora-drive: " << e.what() << "\n";
        return 2;
    }
}

int MakeMp4(char** a, const char* shape) {
    try {
        support::media::TrackTags tags;
        tags.title = a[2];
        tags.artist = a[3];
        tags.album = a[4];
        tags.genre = a[5];
        support::media::VideoShape picture;
        if (shape && std::sscanf(shape, "%dx%dx%d", &picture.width, &picture.height,
                                 &picture.fps) != 3)
            throw std::runtime_error(std::string("not WIDTHxHEIGHTxFPS: ") + shape);
        support::media::MakeMp4(Absolute(a[0]), std::stod(a[1]), tags, {}, picture);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "zelvora-drive: " << e.what() << "\n";
        return 2;
    }
}

// What the script needs once the program's main loop runs.
struct Drive {
    bool x11 = false;
    std::istream* script = nullptr;
    test::OffscreenDriver* offscreen = nullptr;
    drive::RecordingShell* shell = nullptr;
    std::unique_ptr<drive::Surface> surface;
    std::unique_ptr<drive::DriveSession> session;
    bool failed = false;
};

// Runs the whole script from inside the program's main loop, then quits the program if the
// script did not.
gboolean RunScript(gpointer data) {
    Drive& d = *static_cast<Drive*>(data);
    platform::Ref<MainWindow> window = MainWindow::Instance();
    if (d.x11)
        d.surface = std::make_unique<drive::XSurface>(*window);
    else
        d.surface = std::make_unique<drive::OffscreenSurface>(*d.offscreen, *window);
    d.session =
        std::make_unique<drive::DriveSession>(*window, *d.surface, *d.script, std::cout, d.shell);
    if (d.x11) {
        drive::RunFor(500);  // mapped, activated and painted
    } else {
        // The window's first activation may already open a modal window (the terms of use).
        d.offscreen->RunPending();
    }
    d.session->Run();
    d.failed = d.session->Failed();
    if (!d.session->Finished()) platform::DesktopApplication::Quit();
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc == 4 || argc == 8) && std::string(argv[1]) == "--compare") {
        drive::Region region;
        if (argc == 8)
            region = {std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
        return Compare(argv[2], argv[3], region);
    }
    if ((argc == 8 || argc == 9) && std::string(argv[1]) == "--mp3")
        return MakeMp3(argv + 2, argc == 9);
    if ((argc == 8 || argc == 9) && std::string(argv[1]) == "--mp4")
        return MakeMp4(argv + 2, argc == 9 ? argv[8] : nullptr);
    if (argc == 6 && std::string(argv[1]) == "--picture") return AddPicture(argv + 2);
    Drive d;
    bool realShell = false;
    int i = 1;
    for (; i < argc && std::string(argv[i]).rfind("--", 0) == 0; ++i) {
        std::string option = argv[i];
        if (option == "--x11")
            d.x11 = true;
        else if (option == "--real-shell")
            realShell = true;
        else
            return Usage();
    }
    if (argc - i < 2 || argc - i > 3) return Usage();
    const std::string home = Absolute(argv[i]), program = Absolute(argv[i + 1]);
    std::ifstream file;
    if (argc - i == 3 && std::string(argv[i + 2]) != "-") {
        file.open(argv[i + 2]);
        if (!file) {
            std::cerr << "zelvora-drive: cannot read " << argv[i + 2] << "\n";
            return 2;
        }
    }
    d.script = file.is_open() ? static_cast<std::istream*>(&file) : &std::cin;

    ::setenv("HOME", home.c_str(), 1);
    platform::SetProgramFolder(program);

    std::unique_ptr<test::OffscreenDriver> offscreen;
    if (d.x11) {
        platform::DesktopApplication::UseBackend(platform::DesktopApplication::Backend::Gtk);
        if (!platform::DesktopApplication::BackendAvailable()) {
            std::cerr << "zelvora-drive: no X display\n";
            return 2;
        }
    } else {
        offscreen = std::make_unique<test::OffscreenDriver>(false);
        d.offscreen = offscreen.get();
    }
    platform::SetScriptFailureHandler(
        [](const std::string& m) { std::cerr << "zelvora-drive: " << m << "\n"; });
    std::shared_ptr<drive::RecordingShell> shell;
    if (!realShell) {
        shell = std::make_shared<drive::RecordingShell>(std::cout);
        d.shell = shell.get();
        platform::SetShellRunner(shell);
    }

    // Dialogs and modal windows go to the script once it runs; none is shown before.
    platform::SetDialogAnswerer(
        [&d](const platform::DialogRequest& r) -> std::optional<platform::DialogReply> {
            if (d.session) return d.session->Answer(r);
            std::cout << "(the " << r.kind << " \"" << r.message << "\" before the script: closed)"
                      << std::endl;
            return platform::DialogReply{};
        });
    platform::AddModalScript([](platform::DesktopWindow&) { return true; },
                             [&d](platform::DesktopWindow& modal) {
                                 if (d.session)
                                     d.session->RunModal(modal);
                                 else
                                     modal.Close();
                             });

    // Ahead of the window's own activation, which is queued at the same priority when it is
    // shown.
    g_idle_add_full(G_PRIORITY_DEFAULT, &RunScript, &d, nullptr);
    Startup::_Main();

    platform::ClearModalScripts();
    platform::SetDialogAnswerer(nullptr);
    platform::SetShellRunner(nullptr);
    if (d.failed) return 1;
    return Startup::ExitStatus();
}
