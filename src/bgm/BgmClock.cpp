/*
 * Ties the hour buttons to the preference store and turns the stored schedule into one flag. A
 * button's value change is stored under its hour's key; the timer's tick works from the store, not
 * from the buttons, and leaves its answer in mItsBgmTime for others to poll. LoadSettings goes the
 * other way, from store to buttons, so it has to run after the preferences are loaded and the
 * buttons made.
 */
#include "bgm/BgmClock.h"

#include "app/Prefs.h"
#include "bgm/Schedule.h"
#include "controls/FlatToggleButton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Timer.h"

using platform::Ref;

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

void BgmClock::CreateControls() { _CreateControls0(); }

Ref<platform::Timer> BgmClock::BgmTimer() const { return Lookup<platform::Timer>("BgmTimer"); }

Ref<FlatToggleButton> BgmClock::ToggleButton(int hour) const {
    if (hour < 0 || hour >= kHours)
        throw platform::OutOfBoundsException("No hour button " + std::to_string(hour) + ".");
    return Lookup<FlatToggleButton>("ToggleButton" + std::to_string(hour));
}

void BgmClock::BgmTimer_Action(platform::Timer*) {
    auto& prefs = *PreferencesModule::Preferences();  // no store yet: the tick ends here
    platform::DateTime now = platform::DateTime::Now();
    // IsBgmDue gets its settings by key through this callback, so an hour switched on or off
    // counts from the next tick.
    mItsBgmTime = bgm::IsBgmDue(now.Hour(), now.DayOfWeek(), [&prefs](const std::string& key) {
        return prefs.Get(key).BooleanValue();
    });
}

// The assignment goes through Entry to Set: memory only, and the change listener is told.
void BgmClock::StoreHour(int hour, FlatToggleButton* sender) {
    (*PreferencesModule::Preferences())[bgm::HourKey(hour)] = sender->Value();
}

// The event passes only the button, so each hour has its own handler with its number fixed in it.
#define ZELVORA_BGM_HANDLER(n) \
    void BgmClock::ToggleButton##n##_ValueChanged(FlatToggleButton* s) { StoreHour(n, s); }
ZELVORA_BGM_HOURS(ZELVORA_BGM_HANDLER)
#undef ZELVORA_BGM_HANDLER

void BgmClock::LoadSettings() {
    for (int hour = 0; hour < kHours; ++hour) {
        bool on = (*PreferencesModule::Preferences())[bgm::HourKey(hour)].BooleanValue();
        if (!on) ToggleButton(hour)->SetValue(false);
    }
}
