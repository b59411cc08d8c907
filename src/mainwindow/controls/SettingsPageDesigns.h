// Design values the control groups of the confirm, coin-op and display options pages share:
// the flat show/hide switches, the white captions, the picture buttons and the timers.
#pragma once

#include <string>
#include <vector>

#include "controls/FlatToggleSwitch.h"
#include "mainwindow/controls/ControlDesign.h"
#include "mainwindow/controls/DesignParts.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/Timer.h"

namespace design::pages {

// The page form, alignments and colours all groups share.
using parts::kAlignCentre;
using parts::kAlignDefault;
using parts::kAlignLeft;
using parts::kAlignRight;
using parts::kBlack;
using parts::kWhite;
using parts::OnPage;

inline constexpr platform::Color kKnob = parts::kBlue, kFace = parts::kLight,
                                 kCaption = parts::kDark;

// A switch's white background, set in code from the integer value and never painted.
inline Step WhiteSwitchBackground() {
    return Set(&platform::DesktopContainer::SetBackgroundColor, platform::ColorGroup(0xFFFFFFu));
}

// A label's white text, set in code before its design values.
inline std::vector<Step> WhiteText() { return {parts::WhiteText()}; }

// A single-line caption in the desktop's font ("System") at the given size; size 0 is the
// desktop's own size.
inline std::vector<Step> CaptionValues(const std::string& text, float size, int alignment) {
    return parts::LabelText(text, size, false, alignment);
}

// A flat switch of the settings pages: grey face, blue knob, dark captions, on at design.
inline std::vector<Step> SwitchValues(const std::string& on, const std::string& off, int fontSize) {
    return {Set(&platform::DesktopContainer::SetHasBackgroundColor, false),
            Set(&FlatToggleSwitch::SetValue, true),
            Set(&FlatToggleSwitch::SetTextTrue, on),
            Set(&FlatToggleSwitch::SetTextFalse, off),
            Set(&FlatToggleSwitch::SetTextPadding, 6),
            Set(&FlatToggleSwitch::SetFontSize, fontSize),
            Set(&FlatToggleSwitch::SetTextColor, kCaption),
            Set(&FlatToggleSwitch::SetButtonColor, kKnob),
            Set(&FlatToggleSwitch::SetBackColor, kFace),
            Set(&FlatToggleSwitch::SetButtonBorderColor, kBlack),
            Set(&FlatToggleSwitch::SetBorderColor, kBlack)};
}

// Switches take no focus and draw no focus ring; they paint their whole face themselves.
constexpr Flags SwitchFlags(int tabIndex) {
    return {.transparent = true, .tabIndex = tabIndex, .allowFocusRing = false, .allowTabs = true};
}

// A picture button or panel: a transparent canvas that takes no focus.
constexpr Flags CanvasFlags(int tabIndex, bool tabStop = true) {
    return {.transparent = true, .tabIndex = tabIndex, .tabStop = tabStop};
}

// A timer: its run mode first, then its period, then its action.
template <class Owner>
Control<Owner> TimerDesign(const char* name, int runMode, int period,
                           void (Owner::*action)(platform::Timer*)) {
    Control<Owner> c;
    c.name = name;
    c.make = Make<platform::Timer>;
    c.values = {Set(&platform::Timer::SetRunMode, runMode),
                Set(&platform::Timer::SetPeriod, period)};
    c.handlers = {On(&platform::Timer::Action, action)};
    return c;
}

}  // namespace design::pages
