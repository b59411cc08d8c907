// DesktopButton: a push button, own-drawn, with a pressed look while it holds the touch.
// Pressed fires on a release inside the button after a press inside it.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/ui/DesktopUIControl.h"
#include "platform/ui/FontProperties.h"

namespace platform {

class DesktopButton : public DesktopUIControl, public FontProperties {
  public:
    DesktopButton();
    ~DesktopButton() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // Stored only: no key presses a button.
    bool Default() const { return default_; }
    void SetDefault(bool v) { RequireMainThread(); default_ = v; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { RequireMainThread(); cancel_ = v; }
    int ButtonStyle() const { return style_; }
    void SetButtonStyle(int v) { RequireMainThread(); style_ = v; }

    // True while a touch that began on the button is down on it.
    bool IsPressedDown() const { return held_ && inside_; }

    Event<void(DesktopButton*)> Pressed;

  protected:
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    bool HandleMouseDown(int x, int y) override;
    void HandleMouseDrag(int x, int y) override;
    void HandleMouseUp(int x, int y) override;
    bool PassesUnhandledPress() const override { return false; }
    void FontChanged() override { Refresh(); }

  private:
    bool Inside(int x, int y) const;

    std::string caption_;
    bool default_ = false, cancel_ = false;
    int style_ = 0;
    bool held_ = false, inside_ = false;
};

}  // namespace platform
