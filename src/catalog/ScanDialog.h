// ScanDialog: the small window that shows how far a catalog build has come, one line of text
// and a progress bar. It has no buttons: the work that opened it closes it. There is one
// shared window: a use while none is open makes a new one and shows it at once.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopProgressBar.h"
#include "platform/ui/DesktopWindow.h"

class ScanDialog : public platform::DesktopWindow {
  public:
    // The open window, or a new one with the design values, shown.
    static platform::Ref<ScanDialog> Instance();
    // The open window, Nil when none is open; opens nothing.
    static platform::Ref<ScanDialog> OpenInstance();
    // Closes the open window; none open: nothing happens.
    static void CloseInstance();

    platform::Ref<platform::DesktopLabel> ScanLabel() const { return scanLabel_; }
    platform::Ref<platform::DesktopProgressBar> ScanProgressBar() const { return scanProgressBar_; }

  protected:
    void Layout() override;
    void CreateControls() override { _CreateControls0(); }

  private:
    void _CreateControls0();

    platform::Ref<platform::DesktopLabel> scanLabel_;
    platform::Ref<platform::DesktopProgressBar> scanProgressBar_;
};
