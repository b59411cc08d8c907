// BgmClock: the hour-of-day schedule of background music, a container that holds the hour
// toggles and answers whether background music may play now (ItsBgmTime). This is the class
// with its design values and stored properties; the hour toggles and the clock's timer come
// with its construction.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/DesktopContainer.h"

class BgmClock : public platform::DesktopContainer {
  public:
    // Whether background music may play now; a value set from outside lasts until the
    // clock's next tick.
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

  protected:
    // The class's design values. The clock draws nothing of its own and lays nothing out
    // when its size changes.
    void Layout() override;

  private:
    bool mItsBgmTime = false;
    platform::Color mButtonOffColor, mButtonOnColor, mBackColor, mBorderColor;
};
