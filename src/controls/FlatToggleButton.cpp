// The picture toggle button: its design, its value and its canvas's handlers.
#include "controls/FlatToggleButton.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Graphics.h"

using namespace platform;

// Keeps an on/off value and draws one of two pictures for it on a canvas that covers the control.
// A press goes through SetValue, which stores the value, tells the ValueChanged handlers and then
// has the canvas repainted; the paint handler picks the picture from mValue at that moment.
// CreateControls must have run first, because SetValue refreshes mCanvas1.
void FlatToggleButton::SetValue(bool value) {
    mValue = value;
    ValueChanged.Raise(this);
    mCanvas1->Refresh(false);
}

void FlatToggleButton::Layout() {
    SetBounds(0, 0, 120, 120);
    SetVisible(true);
    SetTransparent(true);
    SetHasBackgroundColor(false);
    SetBackgroundColor(Color::White());
    SetComposited(false);
    SetEnabled(true);
    SetAllowFocus(false);
    SetAllowFocusRing(false);
    SetAllowTabs(false);
    SetAllowAutoDeactivate(false);
    SetLockLeft(true);
    SetLockTop(true);
    SetLockRight(false);
    SetLockBottom(false);
    SetTooltip("");
}

void FlatToggleButton::CreateControls() { _CreateControls0(); }

void FlatToggleButton::_CreateControls0() {
    mCanvas1 = Add<DesktopCanvas>("Canvas1");
    // The same 120 by 120 as Layout gives the container; with all four sides locked, the canvas
    // follows when the container is resized.
    mCanvas1->SetBounds(0, 0, 120, 120);
    mCanvas1->SetLockLeft(true);
    mCanvas1->SetLockTop(true);
    mCanvas1->SetLockRight(true);
    mCanvas1->SetLockBottom(true);
    mCanvas1->SetTransparent(true);
    mCanvas1->SetEnabled(true);
    mCanvas1->SetVisible(true);
    mCanvas1->SetAllowFocus(false);
    mCanvas1->SetAllowFocusRing(true);
    mCanvas1->SetAllowTabs(false);
    mCanvas1->SetAllowAutoDeactivate(true);
    mCanvas1->SetTabIndex(0);
    mCanvas1->SetTabStop(true);
    mCanvas1->Paint.Bind(this, &FlatToggleButton::Canvas1_Paint);
    mCanvas1->MouseDown.Bind(this, &FlatToggleButton::Canvas1_MouseDown);
    mCanvas1->MouseUp.Bind(this, &FlatToggleButton::Canvas1_MouseUp);
}

void FlatToggleButton::Canvas1_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    Ref<Picture> p = mValue ? mOnImage : mOffImage;
    if (!p) return;  // nothing assigned: the owner's background shows through
    try {
        // The whole picture is stretched to the canvas without keeping its proportions: 60 by 120
        // pixels on a 120 by 120 canvas come out twice as wide.
        g.DrawPicture(p, 0, 0, g.Width(), g.Height(), 0, 0, p->Width(), p->Height());
    } catch (const RuntimeException&) {
        // A picture that cannot be drawn leaves the button see-through.
    }
}

// ValueChanged goes out at the press, before MouseButtonUp.
bool FlatToggleButton::Canvas1_MouseDown(DesktopUIControl*, int, int) {
    SetValue(!Value());
    return true;  // so that the release comes here
}

void FlatToggleButton::Canvas1_MouseUp(DesktopUIControl*, int, int) { MouseButtonUp.Raise(this); }
