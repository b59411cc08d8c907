// The seventh control group: the rest of the coin-op settings page, a few controls of the
// settings menu, import and menu editor pages, and the display options page (controls 181 to 210).
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"
#include "platform/ui/DesktopLabel.h"

using namespace design;
using platform::DesktopLabel;
using W = MainWindow;

namespace {

std::vector<Control<W>> Group7() {
    return {
        {{.name = "VersionLabel",
          .make = Make<DesktopLabel>,
          .parent = "PagePanel1",
          .page = 2,
          .bounds = {130, 531, 205, 20},
          .locks = kLockLeft | kLockBottom,
          .values = {Set(&DesktopLabel::SetText, "V"), Set(&DesktopLabel::SetFontName, "System"),
                     Set(&DesktopLabel::SetFontSize, 0.0f)}}},
    };
}

}  // namespace

void MainWindow::_CreateControls6() {
    static const std::vector<Control<W>> group = Group7();
    design::Build(*this, group);
}
