/*
 * Puts a record's layout onto an object that Build has already created and registered. Placement
 * and flags go to UI controls alone, while the record's own value steps run last for whatever
 * object was made, a timer included.
 */
#include "mainwindow/controls/ControlDesign.h"

#include "platform/ui/DesktopUIControl.h"

namespace design {

using platform::DesktopUIControl;

void ApplyLayout(platform::Object& o, const Design& d,
                 const platform::DesktopControlRegistry& registry) {
    if (auto* c = dynamic_cast<DesktopUIControl*>(&o)) {
        if (!d.parent.empty()) {
            // The parent is resolved before the control is touched, so a record listed ahead of
            // its parent throws with this control's layout still unset.
            platform::Ref<DesktopUIControl> parent = registry.Lookup<DesktopUIControl>(d.parent);
            if (!parent)
                throw platform::NilObjectException("\"" + d.name + "\" lies on \"" + d.parent +
                                                   "\", which is not built.");
            c->SetInitialParent(d.parent);
            c->SetParent(parent);
        }
        // Page 0 leaves the control's own index as it is.
        if (d.page > 0) c->SetTabPanelIndex(d.page);
        c->SetBounds(d.bounds.left, d.bounds.top, d.bounds.width, d.bounds.height);
        c->SetLockLeft(d.locks & kLockLeft);
        c->SetLockTop(d.locks & kLockTop);
        c->SetLockRight(d.locks & kLockRight);
        c->SetLockBottom(d.locks & kLockBottom);
        const Flags& f = d.flags;
        c->SetVisible(f.visible);
        c->SetEnabled(f.enabled);
        c->SetTransparent(f.transparent);
        c->SetTabIndex(f.tabIndex);
        c->SetTabStop(f.tabStop);
        c->SetAllowFocus(f.allowFocus);
        c->SetAllowFocusRing(f.allowFocusRing);
        c->SetAllowTabs(f.allowTabs);
        c->SetAllowAutoDeactivate(f.allowAutoDeactivate);
        c->SetComposited(f.composited);
    }
    for (const Step& s : d.values) s(o);
}

}  // namespace design
