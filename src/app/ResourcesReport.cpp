#include "app/ResourcesReport.h"

#include <thread>

#include "app/Prefs.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/MainLoop.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Picture.h"

namespace {

std::thread::id g_mainThread;
bool g_holdQuit = false;
bool g_quitHeld = false;

void ShowReport(const std::string& text) {
    platform::MessageDialog d;
    d.SetIcon(platform::MessageDialog::Icons::Stop);
    d.SetTitle("Zelvora");
    d.SetMessage("The resources folder is missing.");
    d.SetExplanation(text + "\nThe pictures of the interface cannot be shown. Quit now?");
    d.ActionButton()->SetCaption("Quit");
    d.CancelButton()->SetCaption("Continue");
    d.CancelButton()->SetVisible(true);
    if (d.ShowModal() != d.ActionButton()) return;
    if (g_holdQuit)
        g_quitHeld = true;
    else
        platform::DesktopApplication::Quit();
}

}  // namespace

void InstallMissingResourcesReport() {
    g_mainThread = std::this_thread::get_id();
    // The framework reports once per install.
    platform::Picture::SetMissingResourcesReporter([](const std::string& text) {
        // Asked at the picture's call, so that it is answered before the start goes on and
        // nothing opens above it; the spinning CD's thread hands it to the main loop.
        if (std::this_thread::get_id() == g_mainThread)
            ShowReport(text);
        else
            platform::PostToMainLoop("missing resources report", [text] { ShowReport(text); });
    });
}

void HoldResourcesQuit() { g_holdQuit = true; }

bool ReleaseResourcesQuit() {
    g_holdQuit = false;
    if (!g_quitHeld) return false;
    g_quitHeld = false;
    // Before the settings load: an empty store that knows no file, for the window's closing to
    // set the volume in; nothing is written.
    if (!PreferencesModule::Preferences()) PreferencesModule::Initialize("Zelvora");
    platform::DesktopApplication::Quit();
    return true;
}
