// FlatToggleButton: the on/off picture button of the touch interface. It shows OnImage while
// its Value is True and OffImage while it is False, and every press flips the value.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/Picture.h"

class FlatToggleButton : public platform::DesktopContainer {
public:
    // Stored only; the next paint uses them.
    platform::Ref<platform::Picture> OffImage() const { return mOffImage; }
    void SetOffImage(const platform::Ref<platform::Picture>& p) { mOffImage = p; }
    platform::Ref<platform::Picture> OnImage() const { return mOnImage; }
    void SetOnImage(const platform::Ref<platform::Picture>& p) { mOnImage = p; }

    bool Value() const { return mValue; }
    // Raises ValueChanged on every assignment, also of the same value, then repaints.
    void SetValue(bool value);

    // Raised by every assignment of Value; the handler reads Value.
    platform::Event<void(FlatToggleButton*)> ValueChanged;
    // Raised when a press on the button is released.
    platform::Event<void(FlatToggleButton*)> MouseButtonUp;

    platform::Ref<platform::DesktopCanvas> Canvas1() const { return mCanvas1; }

protected:
    void Layout() override;
    void CreateControls() override;
    virtual void _CreateControls0();
    virtual void Canvas1_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                               const platform::PaintAreas& areas);
    virtual bool Canvas1_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    virtual void Canvas1_MouseUp(platform::DesktopUIControl* sender, int x, int y);

private:
    platform::Ref<platform::Picture> mOffImage, mOnImage;
    bool mValue = false;
    platform::Ref<platform::DesktopCanvas> mCanvas1;
};
