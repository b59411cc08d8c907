// FlatToggleSwitch: the flat on/off switch. A square knob as tall as the switch rests at the
// right while Value is True, beside the true caption, and at the left beside the false one;
// it slides 10 pixels every 10 ms to the other end when the value changes; a touch anywhere
// flips the value. Only the caption of the side that shows is drawn.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/Timer.h"

class FlatToggleSwitch : public platform::DesktopContainer {
public:
    bool Value() const { return mValue; }
    // Raises ValueChanged on every assignment, also of the same value, then starts the slide.
    void SetValue(bool value);

    // Each of these stores the value and repaints.
    platform::Color TextColor() const { return mTextColor; }
    void SetTextColor(platform::Color c);
    platform::Color ButtonColor() const { return mButtonColor; }
    void SetButtonColor(platform::Color c);
    platform::Color ButtonBorderColor() const { return mButtonBorderColor; }
    void SetButtonBorderColor(platform::Color c);
    platform::Color BorderColor() const { return mBorderColor; }
    void SetBorderColor(platform::Color c);
    platform::Color BackColor() const { return mBackColor; }
    void SetBackColor(platform::Color c);
    int FontSize() const { return mFontSize; }
    void SetFontSize(int size);
    const std::string& TextFalse() const { return mTextFalse; }
    void SetTextFalse(const std::string& text);
    const std::string& TextTrue() const { return mTextTrue; }
    void SetTextTrue(const std::string& text);
    int TextPadding() const { return mTextPosition; }
    void SetTextPadding(int pixels);

    // The size in pixels per em the caption of a side (Value True or False) is drawn at:
    // FontSize, or smaller when the caption is too wide for the face beside the knob; and
    // the width it has there.
    double CaptionSize(bool side);
    double CaptionRoom() const;

    // The knob's left edge, and where it rests at the right end (fixed when the switch opens).
    int Position() const { return mPosition; }
    int EndPosition() const { return mEndPosition; }

    platform::Event<void(FlatToggleSwitch*)> ValueChanged;

    platform::Ref<platform::DesktopCanvas> Canvas1() const { return mCanvas1; }
    platform::Ref<platform::Timer> TransitionTimer() const { return mTransitionTimer; }

protected:
    void Layout() override;
    void CreateControls() override;
    virtual void _CreateControls0();
    virtual void Canvas1_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                               const platform::PaintAreas& areas);
    virtual bool Canvas1_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    virtual void TransitionTimer_Action(platform::Timer* sender);
    void Event_Opening() override;

private:
    void Repaint();

    bool mValue = false;
    platform::Color mTextColor = platform::Color::White();
    platform::Color mButtonColor = platform::Color::Black();
    platform::Color mButtonBorderColor = platform::Color::Black();
    platform::Color mBorderColor = platform::Color::Black();
    platform::Color mBackColor = platform::Color::Black();
    int mFontSize = 14;
    std::string mTextFalse = "False";
    std::string mTextTrue = "True";
    int mTextPosition = 10;
    int mPosition = 0;
    int mEndPosition = 0;

    platform::Ref<platform::DesktopCanvas> mCanvas1;
    platform::Ref<platform::Timer> mTransitionTimer;
};
