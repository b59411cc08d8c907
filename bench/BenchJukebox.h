// What the benchmarks on the real window share: a scratch program folder with the fallback
// pictures, and the main window offscreen with a catalog put in directly.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"

namespace bench {

// A folder under /tmp made the program's folder while it lives, with "Catalog", "Genre Images"
// and "Resources", and both fallback covers drawn by cover(0) and cover(1).
struct ProgramFolder {
    std::string dir;

    ProgramFolder(const std::string& name,
                  const std::function<platform::Ref<platform::Picture>(int)>& cover) {
        std::string tmpl = "/tmp/zelvora-bench-" + name + "-XXXXXX";
        dir = std::string(::mkdtemp(tmpl.data())) + "/";
        std::filesystem::create_directories(dir + "Catalog");
        std::filesystem::create_directories(dir + "Genre Images");
        std::filesystem::create_directories(dir + "Resources");
        platform::SetProgramFolder(dir);
        std::ofstream(dir + "Resources/zvc.png", std::ios::binary)
            << cover(0)->ToData(platform::Picture::Formats::PNG);
        std::ofstream(dir + "Catalog/zvc.jpg", std::ios::binary)
            << cover(1)->ToData(platform::Picture::Formats::JPEG, 30);
    }
    ~ProgramFolder() {
        platform::SetProgramFolder("");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The main window with doc as its catalog, the browse settings of a first run and automatic
// tile size, without the start sequence.
struct Jukebox {
    test::OffscreenDriver driver;
    platform::Ref<MainWindow> win;

    explicit Jukebox(const platform::Ref<platform::XmlDocument>& doc) {
        PreferencesModule::Initialize("Zelvora");
        auto& p = *PreferencesModule::Preferences();
        p["TileSpacing"] = 10;
        p["AutoTitleCards"] = true;
        p["NavStyle"] = "jukebox";
        win = platform::DesktopWindow::Make<MainWindow>();
        win->DoneLoading = true;
        MainWindow::Doc = doc;
    }
    ~Jukebox() {
        win->Close();
        driver.RunPending();
        MainWindow::Doc = nullptr;
        PreferencesModule::Preferences() = nullptr;
    }
};

}  // namespace bench
