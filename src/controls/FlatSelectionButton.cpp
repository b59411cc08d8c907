// The four-segment selector: design, selection colours, the layout on resize and the frame.
#include "controls/FlatSelectionButton.h"

#include "controls/SelectorGeometry.h"
#include "platform/ui/Graphics.h"

using namespace platform;

namespace {

// Four segments side by side act as one selector whose state is mValue, 1 to 4 for a lit segment.
// A touch goes from the segment's handler through ButtonPressed to SetValue(int), which stores the
// number, raises ValueChanged and recolours; an owner setting the value joins the same path at
// SetValue(int). Colours are always rebuilt by clearing all four segments and lighting one.
// Creation and each resize both end in PlaceSegments, which sets the buttons' widths and positions
// that Event_Paint then reads for the frame.
const Color kPlainFill = Color::RGB(0xE5, 0xE5, 0xE5);
const Color kSelectedFill = Color::RGB(0x64, 0x04, 0xED);

}  // namespace

void FlatSelectionButton::SetBorderColor(Color c) {
    mBorderColor = c;
    Refresh(false);
}
void FlatSelectionButton::SetBorderWidth(int pixels) {
    mBorderWidth = pixels;
    Refresh(false);
}
void FlatSelectionButton::SetFontSize(int size) {
    mFontSize = size;
    Refresh(false);
}
void FlatSelectionButton::SetOffColor(Color c) {
    mOffColor = c;
    Refresh(false);
}
// The segments keep their present fill until the next press or SetValue, which reads mOnColor
// again; the other segment and text colours behave alike.
void FlatSelectionButton::SetOnColor(Color c) {
    mOnColor = c;
    Refresh(false);
}
// The label is made in _CreateControls0, so the texts can be set only after that.
void FlatSelectionButton::SetText1(const std::string& text) {
    mText1 = text;
    mSegLabel[0]->SetText(text);
    Refresh(false);
}
void FlatSelectionButton::SetText2(const std::string& text) {
    mText2 = text;
    mSegLabel[1]->SetText(text);
    Refresh(false);
}
void FlatSelectionButton::SetText3(const std::string& text) {
    mText3 = text;
    mSegLabel[2]->SetText(text);
    Refresh(false);
}
void FlatSelectionButton::SetText4(const std::string& text) {
    mText4 = text;
    mSegLabel[3]->SetText(text);
    Refresh(false);
}
void FlatSelectionButton::SetTextOffColor(Color c) {
    mTextOffColor = c;
    Refresh(false);
}
void FlatSelectionButton::SetTextOnColor(Color c) {
    mTextOnColor = c;
    Refresh(false);
}

// The value is stored before the event, so a handler that reads it sees the new one. The event is
// raised even when the value is unchanged, so a handler must not set the value unconditionally. If
// a handler does set another value, the recolouring below follows the one stored last. A value
// outside 1 to 4 is kept and leaves no segment lit.
void FlatSelectionButton::SetValue(int value) {
    mValue = value;
    ValueChanged.Raise(this);
    SetValue();
    Refresh(false);
}

// n must be 1 to 4, as it indexes the arrays unchecked; both callers test it first.
void FlatSelectionButton::ShowSelected(int n) {
    mSegment[n - 1]->SetFillColor(mOnColor);
    mSegLabel[n - 1]->SetTextColor(mTextOnColor);
}

// An n outside 1 to 4 clears the highlight but leaves mValue alone and raises nothing. For a valid
// n the segment is lit before SetValue, so handlers of ValueChanged already find it in its
// selected colours.
void FlatSelectionButton::ButtonPressed(int n) {
    Deselect();
    if (n < 1 || n > 4) return;
    ShowSelected(n);
    SetValue(n);
}

// Resets all four, so nobody has to know which one was lit; mValue is not touched.
void FlatSelectionButton::Deselect() {
    for (int i = 0; i < 4; ++i) {
        mSegment[i]->SetFillColor(mOffColor);
        mSegLabel[i]->SetTextColor(mTextOffColor);
    }
}

void FlatSelectionButton::SetValue() {
    Deselect();
    if (mValue >= 1 && mValue <= 4) ShowSelected(mValue);
}

void FlatSelectionButton::Layout() {
    SetBounds(0, 0, 840, 240);
    SetLockLeft(true);
    SetLockTop(true);
    SetLockRight(false);
    SetLockBottom(false);
    SetHasBackgroundColor(false);
    SetTransparent(true);
    SetComposited(false);
    SetAllowFocus(false);
    SetAllowFocusRing(false);
    SetEnabled(true);
    SetVisible(true);
}

void FlatSelectionButton::CreateControls() {
    _CreateControls0();
    // Placed for the size the control has, also when the owner keeps the design size.
    PlaceSegments();
}

void FlatSelectionButton::_CreateControls0() {
    static const char* const kButtons[] = {"Button1", "Button2", "Button3", "Button4"};
    static const char* const kSegments[] = {"Segment1", "Segment2", "segment3", "Segment4"};
    static const char* const kLabels[] = {"SegLabel1", "SegLabel2", "segLabel3", "SegLabel4"};
    static const char* const kTexts[] = {"One ", "Two", "Three", "Four"};
    static const int kLabelTops[] = {85, 83, 85, 83};
    for (int i = 0; i < 4; ++i) {
        // Lefts of 20, 220, 420 and 620: four widths of 200 and a margin of 20 at either end fill
        // the design width of 840.
        int left = 20 + 200 * i;
        auto button = Add<DesktopCanvas>(kButtons[i]);
        button->SetBounds(left, 20, 200, 200);
        // The first button is held at the left only, the last at the right only, and the middle
        // two at both sides; PlaceSegments then sets lefts and widths itself.
        button->SetLockLeft(i < 3);
        button->SetLockTop(true);
        button->SetLockRight(i > 0);
        button->SetLockBottom(true);
        button->SetTransparent(true);
        button->SetAllowFocus(false);
        button->SetAllowFocusRing(false);
        button->SetTabIndex(5 + i);

        auto segment = Add<DesktopRectangle>(kSegments[i]);
        segment->SetParent(button);
        // The same left and top as the button, although the button is now the parent: these are
        // not offsets within it.
        segment->SetBounds(left, 20, 200, 200);
        segment->SetLockLeft(true);
        segment->SetLockTop(true);
        segment->SetLockRight(true);
        segment->SetLockBottom(true);
        // The second segment merely looks selected: mValue is not set here, and these design
        // colours stand until the first press or SetValue.
        segment->SetFillColor(i == 1 ? kSelectedFill : kPlainFill);
        segment->SetTransparent(i == 0 || i == 3);
        segment->SetBorderColor(kSelectedFill);
        segment->SetBorderThickness(0);
        segment->SetCornerSize(0);

        auto label = Add<DesktopLabel>(kLabels[i]);
        label->SetParent(segment);
        label->SetBounds(left, kLabelTops[i], 200, 50);
        label->SetLockLeft(true);
        label->SetLockTop(true);
        label->SetLockRight(true);
        label->SetLockBottom(false);
        label->SetText(kTexts[i]);
        label->SetTextColor(i == 1 ? Color::White() : Color::Black());
        label->SetFontName("System");
        label->SetFontSize(22);
        label->SetBold(false);
        label->SetItalic(false);
        label->SetUnderline(false);
        label->SetTextAlignment(2);
        label->SetMultiline(false);
        label->SetSelectable(false);
        label->SetTransparent(true);

        mButton[i] = button;
        mSegment[i] = segment;
        mSegLabel[i] = label;
    }
    mSegment[0]->MouseDown.Bind(this, &FlatSelectionButton::Segment1_MouseDown);
    mSegment[1]->MouseDown.Bind(this, &FlatSelectionButton::Segment2_MouseDown);
    mSegment[2]->MouseDown.Bind(this, &FlatSelectionButton::segment3_MouseDown);
    mSegment[3]->MouseDown.Bind(this, &FlatSelectionButton::Segment4_MouseDown);
}

// A touch selects and is not kept: no drag or release follows.
bool FlatSelectionButton::Segment1_MouseDown(DesktopUIControl*, int, int) {
    ButtonPressed(1);
    return false;
}
bool FlatSelectionButton::Segment2_MouseDown(DesktopUIControl*, int, int) {
    ButtonPressed(2);
    return false;
}
bool FlatSelectionButton::segment3_MouseDown(DesktopUIControl*, int, int) {
    ButtonPressed(3);
    return false;
}
bool FlatSelectionButton::Segment4_MouseDown(DesktopUIControl*, int, int) {
    ButtonPressed(4);
    return false;
}

void FlatSelectionButton::Event_Resized() { PlaceSegments(); }

void FlatSelectionButton::PlaceSegments() {
    int w = controls::SelectorSegmentWidth(Width());
    for (int n = 1; n <= 4; ++n) {
        auto& button = mButton[n - 1];
        auto& label = mSegLabel[n - 1];
        // Width and left come before the label, which is centred on the button's new place. The
        // segment needs no line of its own, being locked to its button on all four sides.
        button->SetWidth(w);
        button->SetLeft(controls::SelectorSegmentLeft(n, w));
        label->SetLeft(controls::SelectorCentred(button->Left(), button->Width(), label->Width()));
        label->SetTop(controls::SelectorCentred(button->Top(), button->Height(), label->Height()));
    }
}

void FlatSelectionButton::Event_Paint(Graphics& g, const PaintAreas&) {
    g.SetDrawingColor(mBorderColor);
    // One button can stand for the rest: PlaceSegments gives all four the same width, and they
    // share their top, height and vertical locks, so the fourth's height is also the first's.
    auto frame = controls::SelectorFrame(mButton[0]->Left(), mButton[0]->Top(),
                                         mButton[0]->Width(), mButton[3]->Height(), mBorderWidth);
    g.FillRectangle(frame.left, frame.top, frame.width, frame.height);
}
