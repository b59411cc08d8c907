#include "app/ResourcesReport.h"

#include <atomic>

#include "platform/ui/DesktopApplication.h"
#include "platform/ui/MainLoop.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Picture.h"

namespace {

void ShowReport(const std::string& text) {
    platform::MessageDialog d;
    d.SetIcon(platform::MessageDialog::Icons::Stop);
    d.SetTitle("Zelvora");
    d.SetMessage("The resources folder is missing.");
    d.SetExplanation(text + "\nThe pictures of the interface cannot be shown. Quit now?");
    d.ActionButton()->SetCaption("Quit");
    d.CancelButton()->SetCaption("Continue");
    d.CancelButton()->SetVisible(true);
    if (d.ShowModal() == d.ActionButton()) platform::DesktopApplication::Quit();
}

}  // namespace

void InstallMissingResourcesReport() {
    platform::Picture::SetMissingResourcesReporter([](const std::string& text) {
        static std::atomic<bool> shown{false};
        if (shown.exchange(true)) return;
        platform::PostToMainLoop("missing resources report", [text] { ShowReport(text); });
    });
}
