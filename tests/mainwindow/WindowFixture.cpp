/*
 * Gives each test a temporary folder tree with solid-colour pictures and an offscreen driver, and
 * takes them away again afterwards. The window is not built in SetUp but on the first call that
 * needs it, and page changes and pixel reads are such calls. A test that wants its own pictures or
 * preferences in place when the window is built must therefore write them first. The window is
 * closed before the temporary folders are given up.
 */
#include "WindowFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/WindowState.h"

namespace fs = std::filesystem;
using platform::Color;
using platform::Picture;

namespace windowtest {

void WindowTest::SetUp() {
    temp_.emplace("window");
    root_ = temp_->Root();
    home_ = temp_->Home();
    program_ = temp_->Program();
    resources_ = temp_->Resources();
    test::ForgetWindowState();
    WritePicture(resources_ / "Jukebox.png", 64, 48, kJukeboxBack);
    WritePicture(resources_ / "Home.png", 50, 40, kHomeBack);
    WritePicture(resources_ / "JukeboxLogo.png", 400, 120, kJukeboxLogo);
    WritePicture(resources_ / "HomeLogo.png", 301, 101, kHomeLogo);
    WritePicture(resources_ / "Advert1.png", 40, 30, kAdvert1);
    WritePicture(resources_ / "Advert2.png", 40, 30, kAdvert2);
    WritePicture(resources_ / "Advert3.png", 40, 30, kAdvert3);
    WritePicture(resources_ / "PlusFlatBlue.png", 60, 60, Color::RGB(0, 174, 219));
    WritePicture(resources_ / "MinusFlatBlue.png", 60, 60, Color::RGB(0, 120, 200));
    driver_ = std::make_unique<test::OffscreenDriver>();
}

void WindowTest::TearDown() {
    test::CloseWindow(window_, driver_);
    temp_.reset();
}

MainWindow& WindowTest::Window() { return *WindowRef(); }

platform::Ref<MainWindow> WindowTest::WindowRef() {
    if (!window_) {
        window_ = platform::DesktopWindow::Make<MainWindow>();
        // These tests set their own preferences; the start sequence has its own tests.
        doneLoadingWhenBuilt_ = window_->DoneLoading;
        // The value the new window came with is saved before this overwrites it; the other way
        // round, DoneLoadingWhenBuilt() would report true for each window.
        window_->DoneLoading = true;
    }
    return window_;
}

void WindowTest::MakePrefs() {
    PreferencesModule::Initialize("Zelvora");
    auto& p = *PreferencesModule::Preferences();
    p["NavStyle"] = "jukebox";
    p["JukeboxBackImage"] = "";
    p["HomeBackImage"] = "";
    p["ShowBackImage"] = true;
    p["JukeboxLogoImage"] = "";
    p["HomeLogoImage"] = "";
    p["ShowLogo"] = true;
}

void WindowTest::ShowPage(int page) { Window().PagePanel1()->SetSelectedPanelIndex(page); }
int WindowTest::Page() { return Window().PagePanel1()->SelectedPanelIndex(); }

std::string WindowTest::WritePicture(const fs::path& path, int w, int h, Color c) {
    fs::create_directories(path.parent_path());
    Picture p(w, h);
    auto g = p.Graphics();
    g->SetDrawingColor(c);
    g->FillRectangle(0, 0, w, h);
    // A failed save is reported but does not end the test: the fatal ASSERT_ macros cannot be used
    // in a function that returns a value.
    EXPECT_TRUE(p.Save(platform::FolderItem::FromPath(path.string()), Picture::Formats::PNG))
        << path;
    return path.string();
}

Color WindowTest::PixelAt(int x, int y) { return test::PixelAt(Driver(), Window(), x, y); }

long ResidentKb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // The second field of statm counts pages, so with pages of 4096 bytes each one adds 4 kB. If
    // the file cannot be read, the result is 0.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace windowtest
