// The message banner: design, centring on the window, and the one-second close.
#include "controls/MessageContainer.h"

#include <cmath>

#include "controls/BannerPlacement.h"
#include "platform/ui/DesktopWindow.h"

using namespace platform;

void MessageContainer::Layout() {
    SetBounds(0, 0, 650, 116);
    SetVisible(false);
    SetHasBackgroundColor(true);
    SetBackgroundColor(Color::RGB(0xDE, 0x2D, 0x25));
    SetTransparent(true);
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

void MessageContainer::CreateControls() { _CreateControls0(); }

void MessageContainer::_CreateControls0() {
    mLabel1 = Add<DesktopLabel>("Label1");
    mLabel1->SetBounds(20, 8, kLabelWidth, 101);
    mLabel1->SetLockLeft(true);
    mLabel1->SetLockTop(true);
    mLabel1->SetLockRight(true);
    mLabel1->SetLockBottom(true);
    mLabel1->SetText("It's on");
    mLabel1->SetFontName("System");
    mLabel1->SetFontSize(kMessageFontSize);
    mLabel1->SetBold(false);
    mLabel1->SetItalic(false);
    mLabel1->SetUnderline(false);
    mLabel1->SetTextAlignment(2);
    mLabel1->SetTextColor(Color::White());
    mLabel1->SetTransparent(false);
    mLabel1->SetMultiline(false);
    mLabel1->SetSelectable(false);
    mLabel1->SetEnabled(true);
    mLabel1->SetVisible(true);
    mLabel1->SetTabIndex(0);

    mCloseTimer = Add<Timer>("CloseTimer");
    mCloseTimer->SetRunMode(Timer::Off);
    mCloseTimer->SetPeriod(1000);
    mCloseTimer->Action.Bind(this, &MessageContainer::CloseTimer_Action);
}

void MessageContainer::ShowMessage() {
    DesktopWindow& window = Window().Get();  // the window the banner lies on
    auto origin = controls::CentreBanner(window.Width(), window.Height(), Width(), Height());
    SetLeft(origin.left);
    SetTop(origin.top);
    mLabel1->SetText(mMessage);
    FitMessage();
    SetVisible(true);
    // Re-arming discards a countdown still pending: the second starts anew.
    mCloseTimer->SetRunMode(Timer::Single);
}

void MessageContainer::FitMessage() {
    // A message too long for the strip at its own size is drawn smaller until all of it
    // shows on the one line, rather than cut. It shows whole at every size below one that
    // shows it whole, so that size is found by halving: trying each size in turn measured
    // the text hundreds of times, a freeze at the end of an import.
    auto whole = [this](float size) {
        mLabel1->SetFontSize(size);
        return mLabel1->DrawsAllOfText();
    };
    if (whole(kMessageFontSize)) return;
    float fits = kSmallestMessageFontSize, tooLarge = kMessageFontSize;
    while (tooLarge - fits > 1) {
        const float size = std::floor((fits + tooLarge) / 2);
        (whole(size) ? fits : tooLarge) = size;
    }
    mLabel1->SetFontSize(fits);
}

void MessageContainer::CloseTimer_Action(Timer*) { SetVisible(false); }

void MessageContainer::Event_Opening() { mLabel1->SetText(mMessage); }
