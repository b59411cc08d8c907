// The sliding switch: design, properties, painting and the knob's slide.
#include "controls/FlatToggleSwitch.h"

#include "controls/SwitchSlide.h"
#include "platform/core/Numbers.h"
#include "platform/ui/CaptionFit.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

using namespace platform;

// Draws a two-state switch and slides its knob from one end to the other. SetValue changes mValue
// at once and starts the timer; each tick asks SlideStep for the next mPosition and repaints,
// until a stop is reported. The paint handler takes the caption from mValue but the knob from
// mPosition, so the new caption is already drawn while the knob is still moving. CreateControls
// must come before any setter, as they use the canvas or the timer.
void FlatToggleSwitch::SetValue(bool value) {
    mValue = value;
    ValueChanged.Raise(this);
    mTransitionTimer->SetRunMode(Timer::Multiple);
}

void FlatToggleSwitch::Repaint() { mCanvas1->Refresh(false); }

void FlatToggleSwitch::SetTextColor(Color c) {
    mTextColor = c;
    Repaint();
}
void FlatToggleSwitch::SetButtonColor(Color c) {
    mButtonColor = c;
    Repaint();
}
void FlatToggleSwitch::SetButtonBorderColor(Color c) {
    mButtonBorderColor = c;
    Repaint();
}
void FlatToggleSwitch::SetBorderColor(Color c) {
    mBorderColor = c;
    Repaint();
}
void FlatToggleSwitch::SetBackColor(Color c) {
    mBackColor = c;
    Repaint();
}
void FlatToggleSwitch::SetFontSize(int size) {
    mFontSize = size;
    Repaint();
}
void FlatToggleSwitch::SetTextFalse(const std::string& text) {
    mTextFalse = text;
    Repaint();
}
void FlatToggleSwitch::SetTextTrue(const std::string& text) {
    mTextTrue = text;
    Repaint();
}
void FlatToggleSwitch::SetTextPadding(int pixels) {
    mTextPosition = pixels;
    Repaint();
}

namespace {

// The caption beside the knob at rest: from the padding to the knob, fitted to that room.
struct SideCaption {
    std::string text;
    double size;
};

// Settles the size first and cuts the text only if FitCaption sets shortened. It leaves g at the
// chosen size, which Canvas1_Paint relies on when it measures height and width afterwards.
SideCaption FitSide(Graphics& g, const std::string& text, int fontSize, double room) {
    auto widthAt = [&](double px) {
        g.SetFontSize(float(px));
        return g.TextWidth(text);
    };
    CaptionFit fit = FitCaption(fontSize, room, widthAt);
    // widthAt changes the font size of g at each trial, so the chosen size has to be set again
    // before anything else is measured.
    g.SetFontSize(float(fit.size));
    if (!fit.shortened) return {text, fit.size};
    return {ShortenWithEllipsis(text, room, [&](const std::string& s) { return g.TextWidth(s); }),
            fit.size};
}

}  // namespace

double FlatToggleSwitch::CaptionSize(bool side) {
    // Measuring needs a Graphics; a one-pixel picture supplies one outside a paint event.
    auto g = New<Picture>(1, 1)->Graphics();
    const std::string& text = side ? mTextTrue : mTextFalse;
    return FitSide(*g, text, mFontSize, CaptionRoom()).size;
}

double FlatToggleSwitch::CaptionRoom() const {
    // The knob is as wide as the canvas is high, so the defaults leave 124 - 48 - 10 = 66 pixels.
    // The result is not clamped: a padding of 80 gives -4.
    return double(mCanvas1->Width()) - mCanvas1->Height() - mTextPosition;
}

void FlatToggleSwitch::Layout() {
    SetBounds(0, 0, 124, 48);
    SetLockLeft(true);
    SetLockTop(true);
    SetLockRight(false);
    SetLockBottom(false);
    SetTransparent(true);
    SetHasBackgroundColor(false);
    SetBackgroundColor(Color::White());
    SetComposited(false);
    SetEnabled(true);
    SetVisible(true);
    SetAllowAutoDeactivate(true);
    SetAllowFocus(false);
    SetAllowFocusRing(false);
    SetAllowTabs(true);
    SetTabIndex(0);
    SetTooltip("");
}

void FlatToggleSwitch::CreateControls() { _CreateControls0(); }

void FlatToggleSwitch::_CreateControls0() {
    mCanvas1 = Add<DesktopCanvas>("Canvas1");
    mCanvas1->SetBounds(0, 0, 124, 48);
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

    mTransitionTimer = Add<Timer>("TransitionTimer");
    mTransitionTimer->SetRunMode(Timer::Off);
    mTransitionTimer->SetPeriod(10);

    // Bound once both controls exist, since a press reaches the timer through SetValue.
    mCanvas1->Paint.Bind(this, &FlatToggleSwitch::Canvas1_Paint);
    mCanvas1->MouseDown.Bind(this, &FlatToggleSwitch::Canvas1_MouseDown);
    mTransitionTimer->Action.Bind(this, &FlatToggleSwitch::TransitionTimer_Action);
}

void FlatToggleSwitch::Canvas1_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    g.SetDrawingColor(mBackColor);
    g.FillRectangle(0, 0, mCanvas1->Width(), mCanvas1->Height());

    // Only the caption of the side that shows: True on the left, False on the right, each
    // kept between the padding and the knob at rest, so no part of the other peeps out.
    g.SetDrawingColor(mTextColor);
    SideCaption caption = FitSide(g, mValue ? mTextTrue : mTextFalse, mFontSize, CaptionRoom());
    double th = g.TextHeight();
    // Half the text height less 4 pixels below the middle: a height of 48 and a text height of 16
    // give 28.
    int y = TruncToInt(g.Height() * 0.5 + th * 0.5 - 4);
    // The false caption ends at the padding from the right edge: 66 pixels of text on a width of
    // 124 start at 48, where the knob resting at the left ends.
    int x = mValue ? mTextPosition : TruncToInt(g.Width() - g.TextWidth(caption.text) - mTextPosition);
    g.DrawText(caption.text, x, y);

    // Drawn last, so that the sliding knob passes over the caption.
    g.SetDrawingColor(mButtonColor);
    g.FillRectangle(mPosition, 0, mCanvas1->Height(), mCanvas1->Height());
}

bool FlatToggleSwitch::Canvas1_MouseDown(DesktopUIControl*, int, int) {
    SetValue(!Value());
    return false;
}

void FlatToggleSwitch::TransitionTimer_Action(Timer* sender) {
    // mValue is read afresh on each tick, so a flip in mid-slide carries on from the current
    // mPosition.
    auto tick = controls::SlideStep(mValue, mPosition, mEndPosition, mCanvas1->Height());
    if (tick.stop) {
        sender->SetRunMode(Timer::Off);
        return;
    }
    mPosition = tick.position;
    Repaint();
}

void FlatToggleSwitch::Event_Opening() {
    mEndPosition = controls::SwitchEndPosition(mCanvas1->Width(), mCanvas1->Height());
}
