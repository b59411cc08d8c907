// DesktopPagePanel: holds its children on numbered pages and shows one page at a time.
// It draws nothing itself, so what lies beneath shows through every page.
#pragma once

#include "platform/ui/DesktopUIControl.h"

namespace platform {

class DesktopPagePanel : public DesktopUIControl {
public:
    DesktopPagePanel();

    int PanelCount() const { return panelCount_; }
    void SetPanelCount(int n);

    // Shows the page at once and hides the previous one, then raises PanelChanged
    // synchronously when the index changed (not for the current page). An index outside
    // 0..PanelCount-1 raises OutOfBoundsException.
    int SelectedPanelIndex() const { return selected_; }
    void SetSelectedPanelIndex(int index);
    // The design value: stored without raising PanelChanged.
    void SetDesignPanelIndex(int index);

    Event<void(DesktopPagePanel*)> PanelChanged;

protected:
    bool ShowsPage(int index) const override { return index < 0 || index == selected_; }

private:
    void ShowPage(int index);

    int panelCount_ = 1;
    int selected_ = 0;
};

}  // namespace platform
