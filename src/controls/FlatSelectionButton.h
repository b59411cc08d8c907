// FlatSelectionButton: the one-of-four selector. Four adjoining flat segments, each with a
// centred caption; touching one selects it (on colours) and deselects the others (off
// colours), and ValueChanged reports it. Value is 1 to 4, or anything else for none.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopRectangle.h"

class FlatSelectionButton : public platform::DesktopContainer {
public:
    // Every setter below stores its value and asks for a repaint. The colours show at the
    // next assignment of Value, touch, ButtonPressed, Deselect or SetValue().
    platform::Color BorderColor() const { return mBorderColor; }
    void SetBorderColor(platform::Color c);
    int BorderWidth() const { return mBorderWidth; }
    void SetBorderWidth(int pixels);
    // Kept for the owner; the captions keep their own size.
    int FontSize() const { return mFontSize; }
    void SetFontSize(int size);
    platform::Color OffColor() const { return mOffColor; }
    void SetOffColor(platform::Color c);
    platform::Color OnColor() const { return mOnColor; }
    void SetOnColor(platform::Color c);
    // The captions of the four segments; they change at once.
    const std::string& Text1() const { return mText1; }
    void SetText1(const std::string& text);
    const std::string& Text4() const { return mText4; }
    void SetText4(const std::string& text);
    const std::string& Text2() const { return mText2; }
    void SetText2(const std::string& text);
    const std::string& Text3() const { return mText3; }
    void SetText3(const std::string& text);
    platform::Color TextOffColor() const { return mTextOffColor; }
    void SetTextOffColor(platform::Color c);
    platform::Color TextOnColor() const { return mTextOnColor; }
    void SetTextOnColor(platform::Color c);

    int Value() const { return mValue; }
    // Stores, raises ValueChanged (on every assignment, with the old selection still shown),
    // recolours the segments, then repaints.
    void SetValue(int value);

    // Selects segment n as a touch on it does; any other n only deselects all four.
    virtual void ButtonPressed(int n);
    // Shows all four segments as not selected; Value is kept and nothing is raised.
    virtual void Deselect();
    // Shows the segment Value names as selected and the others not; nothing is raised.
    virtual void SetValue();

    platform::Event<void(FlatSelectionButton*)> ValueChanged;

    platform::Ref<platform::DesktopCanvas> Button1() const { return mButton[0]; }
    platform::Ref<platform::DesktopRectangle> Segment1() const { return mSegment[0]; }
    platform::Ref<platform::DesktopLabel> SegLabel1() const { return mSegLabel[0]; }
    platform::Ref<platform::DesktopCanvas> Button2() const { return mButton[1]; }
    platform::Ref<platform::DesktopRectangle> Segment2() const { return mSegment[1]; }
    platform::Ref<platform::DesktopLabel> SegLabel2() const { return mSegLabel[1]; }
    platform::Ref<platform::DesktopCanvas> Button3() const { return mButton[2]; }
    platform::Ref<platform::DesktopRectangle> segment3() const { return mSegment[2]; }
    platform::Ref<platform::DesktopLabel> segLabel3() const { return mSegLabel[2]; }
    platform::Ref<platform::DesktopCanvas> Button4() const { return mButton[3]; }
    platform::Ref<platform::DesktopRectangle> Segment4() const { return mSegment[3]; }
    platform::Ref<platform::DesktopLabel> SegLabel4() const { return mSegLabel[3]; }

protected:
    void Layout() override;
    void CreateControls() override;
    virtual void _CreateControls0();
    virtual bool Segment1_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    virtual bool Segment2_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    virtual bool segment3_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    virtual bool Segment4_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void Event_Resized() override;
    void Event_Opening() override {}
    void Event_Paint(platform::Graphics& g, const platform::PaintAreas& areas) override;

private:
    void PlaceSegments();
    void ShowSelected(int n);

    int mValue = 0;
    platform::Color mOnColor = platform::Color::RGB(128, 0, 128);
    platform::Color mOffColor = platform::Color::RGB(128, 128, 128);
    platform::Color mTextOnColor = platform::Color::White();
    platform::Color mTextOffColor = platform::Color::Black();
    platform::Color mBorderColor = platform::Color::RGB(128, 0, 128);
    int mBorderWidth = 2;
    int mFontSize = 12;
    std::string mText1 = "1", mText2 = "2", mText3 = "3", mText4 = "4";
    int NumberOfButtons = 4;

    platform::Ref<platform::DesktopCanvas> mButton[4];
    platform::Ref<platform::DesktopRectangle> mSegment[4];
    platform::Ref<platform::DesktopLabel> mSegLabel[4];
};
