#include "app/Startup.h"

#include <cstdio>

#include "app/Allocator.h"
#include "app/App.h"
#include "app/FileTypes.h"
#include "app/ResourcesReport.h"
#include "catalog/CatalogLoad.h"
#include "platform/core/Dispatch.h"
#include "platform/core/Exceptions.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopApplication.h"

namespace Startup {
namespace {

int g_status = 0;
bool g_appRegistered = false;

void Fail(platform::RuntimeException& e, const char* where) {
    // Before the application object exists, nobody can absorb it: the report names the class.
    std::fprintf(stderr, "Zelvora: %s during %s: %s\n", e.ClassName(), where,
                 e.Message().c_str());
    g_status = 1;
}

}  // namespace

int ExitStatus() { return g_status; }

void _InitFileTypes() {
    TextFileType::_Initialize();
    PngFiletype::_Initialize();
}

void _NewAppInstance() {
    auto app = platform::New<App>();
    app->Constructor();
    app->SetMajorVersion(0);
    app->SetMinorVersion(9);
    app->SetBugVersion(0);
    app->SetNonReleaseVersion(0);
    app->SetStageCode(3);
    app->SetVersion("V0.9");
    app->SetDescription("Zelvora");
    app->SetCopyright("Zelvora touch-screen jukebox, by the Zelvora developers");
    platform::DesktopApplication::Register(app);
    g_appRegistered = true;
}

void _ApplicationAddMenuHandlers() {}

void _EarlyStartup() {
    // High-resolution and dark-mode support: the own-drawn interface draws at scale 1 in its
    // own dark colours, so both are on by construction.
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    InstallMissingResourcesReport();
}

void _LateStartup() {
    // The resources question is asked while the window is made; its Quit is carried out once
    // the window is whole, and the loop then never runs.
    HoldResourcesQuit();
    try {
        _MakeDefaultView();
    } catch (...) {
        ReleaseResourcesQuit();
        throw;
    }
    ReleaseResourcesQuit();
}

void _Main() {
    app::BoundAllocatorArenas();
    // Before anything is read: a TERM during the start is a normal quit, saving what is loaded.
    platform::DesktopApplication::CatchQuitSignals();
    std::fputs("Zelvora: signals ready (TERM, INT and HUP quit normally)\n", stderr);
    // The catalog is parsed while the window is made; its load takes it unless it changed.
    catalog::ReadCatalogAhead(platform::ProgramFolder());
    try {
        _EarlyStartup();
    } catch (platform::RuntimeException& e) {
        Fail(e, "start-up");
        return;
    }
    try {
        _LateStartup();
    } catch (platform::RuntimeException& e) {
        // Absorbed like any handler's exception, but a program that could not open its window
        // must not look like a normal quit to whatever supervises it.
        platform::OfferUnhandled(e, "opening the main window");
        g_status = 1;
        return;
    }
    g_status = platform::DesktopApplication::Current()->Run();
}

int main(int, char**, char**) {
    // Command-line arguments have no effect.
    _Main();
    return g_status;
}

}  // namespace Startup
