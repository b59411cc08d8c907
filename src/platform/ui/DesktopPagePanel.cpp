/*
 * Switches which numbered page of children is visible. Both index setters go through ShowPage, but
 * only SetSelectedPanelIndex checks the range and raises PanelChanged, after the switch is
 * complete.
 */
#include "platform/ui/DesktopPagePanel.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/TreeAccess.h"

namespace platform {

DesktopPagePanel::DesktopPagePanel() = default;

void DesktopPagePanel::SetPanelCount(int n) {
    internal::CheckMainThread();
    panelCount_ = n < 0 ? 0 : n;
    Invalidate();
}

void DesktopPagePanel::SetDesignPanelIndex(int index) {
    internal::CheckMainThread();
    if (index == selected_) return;
    ShowPage(index);
}

void DesktopPagePanel::SetSelectedPanelIndex(int index) {
    internal::CheckMainThread();
    if (index < 0 || index >= panelCount_)
        throw OutOfBoundsException("Page " + std::to_string(index) + " does not exist.");
    if (index == selected_) return;
    ShowPage(index);
    PanelChanged.Raise(this);  // synchronous: an exception goes to the code that assigned
}

void DesktopPagePanel::ShowPage(int index) {
    // Must be stored before the two calls below, because ShowsPage answers from it.
    selected_ = index;
    Invalidate();
    CheckCaptureAfterChange();
}

}  // namespace platform
