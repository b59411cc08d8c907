// The value bar: design, properties, auto-repeat and painting.
#include "controls/FlatValueBar.h"

#include "platform/ui/Graphics.h"

using namespace platform;
using controls::BarDirection;

// Shows a number as a filled bar with a caption, and steps it while a plus or minus control is
// held. A touch steps once through ValueBarStep, records the direction in mButtonDown and starts
// the timer, whose ticks step again in that direction; a release clears the direction and stops
// the timer. New values pass through SetValue, which stores, asks for a repaint and then raises
// ValueChenged. CreateControls must run first, as it makes the timer and the canvas.
void FlatValueBar::Repaint() { mBarCanvas->Refresh(false); }

void FlatValueBar::SetValue(int value) {
    mValue = value;
    Repaint();
    ValueChenged.Raise(this);
}

void FlatValueBar::SetBorderColor(Color c) {
    mBorderColor = c;
    Repaint();
}
void FlatValueBar::SetBackColor(Color c) {
    mBackColor = c;
    Repaint();
}
void FlatValueBar::SetMaximum(int maximum) {
    // mValue stays as it is and nothing is raised; the new maximum counts from the next paint and
    // the next step.
    mMaximum = maximum;
    Repaint();
}
void FlatValueBar::SetShowValue(bool v) {
    mShowValue = v;
    Repaint();
}
void FlatValueBar::SetForeColor(Color c) {
    mForeColor = c;
    Repaint();
}
void FlatValueBar::SetShowValueBeforeText(bool v) {
    mShowValueBeforeText = v;
    Repaint();
}
void FlatValueBar::SetBarText(const std::string& text) {
    mBarText = text;
    Repaint();
}
void FlatValueBar::SetBorderWidth(int pixels) {
    mBorderWidth = pixels;
    Repaint();
}

void FlatValueBar::StepOnTouch(BarDirection direction) {
    // An empty result means there is no step to take. SetValue is then skipped, but the timer
    // below starts all the same.
    if (auto next = controls::ValueBarStep(direction, mValue, mMaximum)) {
        SetValue(*next);
        ValueChenged.Raise(this);
    }
    mButtonDown = direction;
    // The first repeat follows one period after the touch, with no longer first delay.
    mRepeatTimer->SetRunMode(Timer::Multiple);
}

void FlatValueBar::PlusButtonDown() { StepOnTouch(BarDirection::Up); }
void FlatValueBar::MinusButtonDown() { StepOnTouch(BarDirection::Down); }

// Serves both directions, since mButtonDown holds just one: a second touch replaces the first, and
// either release ends the repeat.
void FlatValueBar::PlusButtonUp() {
    mButtonDown = BarDirection::None;
    mRepeatTimer->SetRunMode(Timer::Off);
}

void FlatValueBar::MinusButtonUp() { PlusButtonUp(); }

void FlatValueBar::repeatTimer_Action(Timer* sender) {
    // A tick that finds no held direction stops the timer without a step.
    if (mButtonDown == BarDirection::None) {
        sender->SetRunMode(Timer::Off);
    } else if (auto next = controls::ValueBarStep(mButtonDown, mValue, mMaximum)) {
        SetValue(*next);
    }
    // Once more in every case: at a bound each tick still reports the unchanged value.
    ValueChenged.Raise(this);
}

void FlatValueBar::Layout() {
    SetBounds(0, 0, 688, 35);
    SetLockLeft(true);
    SetLockTop(true);
    SetLockRight(true);
    SetLockBottom(false);
    SetEnabled(true);
    SetVisible(true);
    SetTransparent(true);
    SetAllowFocus(false);
    SetAllowFocusRing(false);
    SetAllowTabs(false);
    SetBackgroundColor(Color::White());
    SetHasBackgroundColor(false);
}

void FlatValueBar::CreateControls() { _CreateControls0(); }

void FlatValueBar::_CreateControls0() {
    mRepeatTimer = Add<Timer>("repeatTimer");
    mRepeatTimer->SetRunMode(Timer::Off);
    mRepeatTimer->SetPeriod(100);

    mBarCanvas = Add<DesktopCanvas>("BarCanvas");
    mBarCanvas->SetBounds(0, 0, 688, 35);
    mBarCanvas->SetLockLeft(true);
    mBarCanvas->SetLockTop(true);
    mBarCanvas->SetLockRight(true);
    mBarCanvas->SetLockBottom(true);
    mBarCanvas->SetVisible(true);
    mBarCanvas->SetEnabled(true);
    mBarCanvas->SetTransparent(false);
    mBarCanvas->SetAllowFocus(false);
    mBarCanvas->SetAllowFocusRing(false);

    mRepeatTimer->Action.Bind(this, &FlatValueBar::repeatTimer_Action);
    mBarCanvas->Paint.Bind(this, &FlatValueBar::BarCanvas_Paint);
}

void FlatValueBar::BarCanvas_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    int w = int(g.Width());
    double h = g.Height();
    int fill = controls::ValueBarFillWidth(w, mValue, mMaximum);

    // Painted from back to front, so that the border lies over the edge of the fill and the
    // caption over both.
    g.SetDrawingColor(mBackColor);
    // Inset by 2 pixels at each side: a 688 pixel canvas gets a bar 684 wide, from 2 to 686.
    g.FillRectangle(2, 1, w - 4, h);
    if (controls::ValueBarDrawsFill(fill)) {
        g.SetDrawingColor(mForeColor);
        g.FillRectangle(2, 1, fill, h);
    }
    g.SetPenSize(mBorderWidth);
    g.SetDrawingColor(mBorderColor);
    g.DrawRectangle(2, 0, w - 4, h);

    std::string caption =
        controls::ValueBarCaption(mValue, mShowValue, mBarText, mShowValueBeforeText);
    // Has to be set before the caption is measured, or the centring below would use another size.
    g.SetFontSize(20);
    double tw = g.TextWidth(caption);
    double th = g.TextHeight();
    g.SetDrawingColor(mTextColor);
    // A caption 40 wide with a text height of 24 on a 688 by 35 canvas is drawn at 324, 21.5.
    g.DrawText(caption, (w - tw) / 2, h / 2 + th / 2 - 8);
}
