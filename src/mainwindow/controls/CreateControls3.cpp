// The fourth control group: the settings menu, the interface style page, the spinning-CD page
// and the navigation switch (controls 91 to 120).
#include "app/NamedPictures.h"
#include "controls/CdSpinner.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"
#include "platform/ui/DesktopCanvas.h"

using namespace design;
using platform::DesktopCanvas;
using platform::DesktopContainer;
using W = MainWindow;

namespace {

std::vector<Control<W>> Group4() {
    return {
        {{.name = "CdBackCanvas",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = 13,
          .bounds = {0, 0, 983, 558},
          .locks = kLockAll,
          .flags = {.tabIndex = 1}}},
        {{.name = "CdSpinner1",
          .make = Make<CdSpinner>,
          .parent = "CdBackCanvas",
          .page = 13,
          .bounds = {209, 20, 566, 518},
          .locks = kLockAll,
          .flags = {.allowTabs = false, .allowAutoDeactivate = false},
          .code = {Set(&DesktopContainer::SetBackgroundColor, platform::ColorGroup(Hex(0xFFFFFF))),
                   Do<CdSpinner>([](CdSpinner& s) {
                       s.SetPictures({&Pictures::folder, &Pictures::Back1});
                   })},
          .values = {Set(&DesktopContainer::SetHasBackgroundColor, false),
                     Set(&CdSpinner::SetPerspective, 150), Set(&CdSpinner::SetIsRunning, false),
                     Set(&CdSpinner::SetControlWidth, 300), Set(&CdSpinner::SetControlHeight, 300),
                     Set(&CdSpinner::SetTrackTitle, ""), Set(&CdSpinner::SetTrackArtist, "")}}},
    };
}

}  // namespace

void MainWindow::_CreateControls3() {
    static const std::vector<Control<W>> group = Group4();
    design::Build(*this, group);
}
