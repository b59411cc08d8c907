// FlatValueBar: a horizontal bar showing Value between 0 and Maximum as a filled share of its
// width, with a centred caption. Its owner forwards the touches of separate plus and minus
// controls; a held control steps the value again every 100 ms. Every step and every repeat
// tick is reported through ValueChenged (spelt so).
#pragma once

#include <string>

#include "controls/ValueBarMath.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/Timer.h"

class FlatValueBar : public platform::DesktopContainer {
public:
    int Value() const { return mValue; }
    // Any integer; repaints, then raises ValueChenged, on every assignment.
    void SetValue(int value);

    platform::Color BorderColor() const { return mBorderColor; }
    void SetBorderColor(platform::Color c);
    platform::Color BackColor() const { return mBackColor; }
    void SetBackColor(platform::Color c);
    // Stored only: the new colour shows at the next paint something else causes.
    platform::Color TextColor() const { return mTextColor; }
    void SetTextColor(platform::Color c) { mTextColor = c; }
    int Maximum() const { return mMaximum; }
    void SetMaximum(int maximum);
    bool ShowValue() const { return mShowValue; }
    void SetShowValue(bool v);
    platform::Color ForeColor() const { return mForeColor; }
    void SetForeColor(platform::Color c);
    bool ShowValueBeforeText() const { return mShowValueBeforeText; }
    void SetShowValueBeforeText(bool v);
    const std::string& BarText() const { return mBarText; }
    void SetBarText(const std::string& text);
    int BorderWidth() const { return mBorderWidth; }
    void SetBorderWidth(int pixels);

    // The owner's plus and minus controls: a step now, then one every 100 ms until the release.
    virtual void PlusButtonDown();
    virtual void PlusButtonUp();
    virtual void MinusButtonDown();
    virtual void MinusButtonUp();

    // The held direction (None at rest).
    controls::BarDirection ButtonDown() const { return mButtonDown; }

    platform::Event<void(FlatValueBar*)> ValueChenged;

    platform::Ref<platform::Timer> repeatTimer() const { return mRepeatTimer; }
    platform::Ref<platform::DesktopCanvas> BarCanvas() const { return mBarCanvas; }

protected:
    void Layout() override;
    void CreateControls() override;
    virtual void _CreateControls0();
    virtual void repeatTimer_Action(platform::Timer* sender);
    virtual void BarCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                 const platform::PaintAreas& areas);
    void Event_Opening() override {}

private:
    void Repaint();
    void StepOnTouch(controls::BarDirection direction);

    int mValue = 10;
    controls::BarDirection mButtonDown = controls::BarDirection::None;
    int mMaximum = 100;
    platform::Color mBorderColor = platform::Color::RGB(128, 0, 128);
    bool mShowValue = true;
    std::string mBarText = "%";
    platform::Color mBackColor = platform::Color::Black();
    platform::Color mForeColor = platform::Color::Black();
    platform::Color mTextColor = platform::Color::Black();
    bool mShowValueBeforeText = true;
    int mBorderWidth = 4;

    platform::Ref<platform::Timer> mRepeatTimer;
    platform::Ref<platform::DesktopCanvas> mBarCanvas;
};
