#include "bgm/BgmClock.h"

void BgmClock::Layout() {
    SetBackgroundColor(platform::ColorGroup(platform::Color::White()));
    SetBounds(0, 0, 784, 302);
    SetLockLeft(true);
    SetLockTop(true);
    SetLockRight(true);
    SetLockBottom(false);
    SetTabIndex(0);
    SetAllowAutoDeactivate(false);
    SetEnabled(true);
    SetTooltip("");
    SetAllowFocusRing(false);
    SetVisible(true);
    SetHasBackgroundColor(false);
    SetAllowFocus(false);
    SetAllowTabs(true);
    SetTransparent(true);
    SetComposited(false);
}
