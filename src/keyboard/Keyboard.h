// Keyboard: the on-screen keyboard of the search page. It reports each touched key through
// KeyPressed after KeyValue has been set to the key's value.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopContainer.h"

class Keyboard : public platform::DesktopContainer {
  public:
    Keyboard() = default;

    const std::string& KeyValue() const { return mKeyValue; }
    void SetKeyValue(const std::string& v) { mKeyValue = v; }

    // The colours of the key labels, faces and outlines.
    platform::Color TextColor() const { return mTextColor; }
    void SetTextColor(platform::Color c) { mTextColor = c; }
    platform::Color BackColor() const { return mBackColor; }
    void SetBackColor(platform::Color c) { mBackColor = c; }
    platform::Color BorderColor() const { return mBorderColor; }
    void SetBorderColor(platform::Color c) { mBorderColor = c; }

    platform::Event<void(Keyboard*)> KeyPressed;

  private:
    std::string mKeyValue;
    platform::Color mTextColor = platform::Color::RGB(0, 255, 0);
    platform::Color mBackColor = platform::Color::RGB(128, 0, 128);
    platform::Color mBorderColor = platform::Color::RGB(0, 255, 0);
};
