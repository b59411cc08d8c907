// BgmClock: the hour half of the weekly background-music schedule, a container of 24 hour
// toggles (one per hour, each keeping its "Bgm<hour>" preference) and a clock timer that
// says every 500 ms whether background music is due now (ItsBgmTime).
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopContainer.h"

class FlatToggleButton;

namespace platform {
class Timer;
}

// clang-format off
#define ZELVORA_BGM_HOURS(X)                                                                    \
    X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) \
    X(17) X(18) X(19) X(20) X(21) X(22) X(23)
// clang-format on

class BgmClock : public platform::DesktopContainer {
  public:
    static constexpr int kHours = 24;

    // Whether background music is due now; a value set from outside lasts until the clock's
    // next tick.
    bool ItsBgmTime() const { return mItsBgmTime; }
    void SetItsBgmTime(bool v) { mItsBgmTime = v; }

    // Stored only: nothing reads them.
    platform::Color ButtonOffColor() const { return mButtonOffColor; }
    void SetButtonOffColor(platform::Color c) { mButtonOffColor = c; }
    platform::Color ButtonOnColor() const { return mButtonOnColor; }
    void SetButtonOnColor(platform::Color c) { mButtonOnColor = c; }
    platform::Color BackColor() const { return mBackColor; }
    void SetBackColor(platform::Color c) { mBackColor = c; }
    platform::Color BorderColor() const { return mBorderColor; }
    void SetBorderColor(platform::Color c) { mBorderColor = c; }

    // Switches off the hour buttons whose preference is not true; never switches one on, so
    // it is meant for once, right after construction. Stops at the first failure.
    void LoadSettings();

    platform::Ref<platform::Timer> BgmTimer() const;
    // The button of an hour, 0 ... 23 (OutOfBoundsException for others).
    platform::Ref<FlatToggleButton> ToggleButton(int hour) const;
#define ZELVORA_BGM_ACCESSOR(n) \
    platform::Ref<FlatToggleButton> ToggleButton##n() const { return ToggleButton(n); }
    ZELVORA_BGM_HOURS(ZELVORA_BGM_ACCESSOR)
#undef ZELVORA_BGM_ACCESSOR

    // The clock's action: the schedule of this moment into ItsBgmTime.
    void BgmTimer_Action(platform::Timer* sender);
#define ZELVORA_BGM_HANDLER(n) void ToggleButton##n##_ValueChanged(FlatToggleButton* sender);
    ZELVORA_BGM_HOURS(ZELVORA_BGM_HANDLER)
#undef ZELVORA_BGM_HANDLER

  protected:
    // The class's design values. The clock draws nothing of its own and lays nothing out
    // when its size changes.
    void Layout() override;
    void CreateControls() override;
    virtual void _CreateControls0();

    void Event_Opening() override {}
    void Event_Resized() override {}
    void Event_Resizing() override {}
    void Event_Paint(platform::Graphics&, const platform::PaintAreas&) override {}

  private:
    // Stores the button's value under its hour's key.
    void StoreHour(int hour, FlatToggleButton* sender);

    bool mItsBgmTime = false;
    platform::Color mButtonOffColor, mButtonOnColor, mBackColor, mBorderColor;
};
