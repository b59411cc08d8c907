// The clock's construction: its timer first, then the 24 hour buttons in hour order, each
// given its design values (on) before its handler is bound, so building writes no preference.
#include "bgm/BgmClock.h"
#include "bgm/HourPictures.h"
#include "controls/FlatToggleButton.h"
#include "platform/ui/Timer.h"

using platform::Ref;

namespace {

using Handler = void (BgmClock::*)(FlatToggleButton*);

#define ZELVORA_BGM_HANDLER_ADDRESS(n) &BgmClock::ToggleButton##n##_ValueChanged,
// Indexed by hour: ZELVORA_BGM_HOURS lists 0 to 23 in order, so entry n is hour n's handler. An
// hour left out of that list would shift the later ones and leave a null pointer at the end.
constexpr Handler kHandlers[BgmClock::kHours] = {ZELVORA_BGM_HOURS(ZELVORA_BGM_HANDLER_ADDRESS)};
#undef ZELVORA_BGM_HANDLER_ADDRESS

}  // namespace

void BgmClock::_CreateControls0() {
    Ref<platform::Timer> timer = Add<platform::Timer>("BgmTimer");
    timer->SetRunMode(platform::Timer::Multiple);
    timer->SetPeriod(500);
    timer->Action.Bind(this, &BgmClock::BgmTimer_Action);

    for (int hour = 0; hour < kHours; ++hour) {
        // ToggleButton(hour) looks the button up by this name, so both must build it alike.
        Ref<FlatToggleButton> b = Add<FlatToggleButton>("ToggleButton" + std::to_string(hour));
        b->SetBackgroundColor(platform::ColorGroup(platform::Color::White()));
        const bgm::HourFaces& faces = bgm::FacesOfHour(hour);
        b->SetOffImage(faces.off());
        b->SetOnImage(faces.on());
        // Eight buttons to a row, 2 pixels apart across and 3 down. Hour 13 is column 5 of row 1,
        // at 490, 103; hour 23 ends at 779, 296, inside the 784 by 302 set in Layout.
        b->SetBounds(5 + 97 * (hour % 8), 5 + 98 * (hour / 8), 95, 95);
        // LoadSettings only switches buttons off, so each has to start on.
        b->SetValue(true);
        b->SetVisible(true);
        b->SetEnabled(true);
        b->SetTransparent(true);
        b->SetHasBackgroundColor(false);
        b->SetLockLeft(true);
        b->SetLockTop(true);
        b->SetLockRight(false);
        b->SetLockBottom(false);
        b->SetAllowFocus(false);
        b->SetAllowFocusRing(false);
        b->SetAllowTabs(false);
        b->SetAllowAutoDeactivate(false);
        b->SetComposited(false);
        b->SetTooltip("");
        b->SetTabIndex(hour + 2);
        b->ValueChanged.Bind(this, kHandlers[hour]);
    }
}
