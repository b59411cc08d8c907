/*
 * Builds the keypad window and turns key presses into a digest. Layout sets up the frame, then
 * _CreateControls0 adds the keys, the prompt, the entry field and the timer and binds their
 * handlers. Digit keys go through Append, which keeps the entry in the text field itself. OK puts
 * the digest in pin_ and closes, while X and the timer empty pin_ and close, so Pin is meaningful
 * once the modal show has ended.
 */
#include "pin/PinDialog.h"

#include "pin/PinRules.h"

using platform::Color;
using platform::ColorGroup;
using platform::DesktopButton;
using platform::DesktopLabel;
using platform::DesktopRectangle;
using platform::DesktopTextField;
using platform::Ref;

namespace {

// With the grid steps of 80 and 75 used below, this side leaves gaps of 17 across and 12 down
// between keys.
constexpr int kKeySide = 63;

// Pins a control to the left and top only, so a control that needs another lock must set it after
// this call.
void CommonLooks(platform::DesktopUIControl& c, bool autoDeactivate) {
    c.SetEnabled(true);
    c.SetVisible(true);
    c.SetTransparent(false);
    c.SetTooltip("");
    c.SetLockLeft(true);
    c.SetLockTop(true);
    c.SetLockRight(false);
    c.SetLockBottom(false);
    c.SetAllowAutoDeactivate(autoDeactivate);
}

// A template because buttons, the label and the field all take it; only the size differs between
// them.
template <class T>
void BoldSystemFont(T& c, float size) {
    c.SetFontName("System");
    c.SetFontSize(size);
    c.SetFontUnit(0);
    c.SetBold(true);
    c.SetItalic(false);
    c.SetUnderline(false);
}

}  // namespace

void PinDialog::Layout() {
    SetBackgroundColor(ColorGroup(Color::RGB(0xFF, 0xFF, 0x00)));
    SetSize(304, 431);
    SetMinimumWidth(64);
    SetMinimumHeight(64);
    SetMaximumWidth(32000);
    SetMaximumHeight(32000);
    SetType(kTypePlainBox);
    SetTitle("Enter pin number");
    // With no close button, the ways out that this class provides are OK, X and the timer, and
    // each settles pin_ before closing.
    SetHasCloseButton(false);
    SetHasMinimizeButton(false);
    SetHasMaximizeButton(false);
    SetHasFullScreenButton(false);
    SetResizeable(false);
    SetFullScreen(false);
    SetDefaultLocation(1);
    SetVisible(true);
    SetHasBackgroundColor(true);
}

// Creates one key and files it. An index of 0 to 9 is both the digit and the slot in digits_; a
// negative index selects by name, and there any name but OkButton lands in cancelButton_. The
// caller binds Pressed afterwards through the member filled here.
void PinDialog::AddKey(int index, const std::string& name, const std::string& caption, int left,
                       int top, int fontSize, int tabIndex, bool autoDeactivate) {
    Ref<DesktopButton> key = Add<DesktopButton>(name);
    key->SetBounds(left, top, kKeySide, kKeySide);
    CommonLooks(*key, autoDeactivate);
    key->SetTabIndex(tabIndex);
    key->SetTabStop(true);
    key->SetCaption(caption);
    BoldSystemFont(*key, static_cast<float>(fontSize));
    key->SetDefault(false);  // Return and Escape press no key
    key->SetCancel(false);
    key->SetButtonStyle(0);
    if (index >= 0)
        digits_[index] = key;
    else if (name == "OkButton")
        okButton_ = key;
    else
        cancelButton_ = key;
}

void PinDialog::_CreateControls0() {
    // Zero stays out of the loop because it sits in a fourth row between X and OK, at top 123 + 75
    // * 3 = 348.
    AddKey(0, "Button1", "0", 121, 348, 33, 0, false);
    Button1()->Pressed.Bind(this, &PinDialog::Button1_Pressed);
    AddKey(-1, "OkButton", "OK", 201, 348, 22, 2, true);
    okButton_->Pressed.Bind(this, &PinDialog::OkButton_Pressed);
    // "1" to "9", row by row.
    using Handler = void (PinDialog::*)(DesktopButton*);
    // Entry i serves the digit i + 1, so this order must follow the digits, or a key would type
    // another key's digit.
    const Handler handlers[9] = {
        &PinDialog::Button2_Pressed, &PinDialog::Button3_Pressed, &PinDialog::Button4_Pressed,
        &PinDialog::Button5_Pressed, &PinDialog::Button6_Pressed, &PinDialog::Button7_Pressed,
        &PinDialog::Button8_Pressed, &PinDialog::Button9_Pressed, &PinDialog::Button10_Pressed};
    for (int i = 0; i < 9; ++i) {
        // For i = 4 this makes Button6 with caption 5 in column 1, row 1: left 121, top 198, tab
        // index 7.
        AddKey(i + 1, "Button" + std::to_string(i + 2), std::string(1, char('1' + i)),
               41 + 80 * (i % 3), 123 + 75 * (i / 3), 33, i + 3, false);
        digits_[i + 1]->Pressed.Bind(this, handlers[i]);
    }
    AddKey(-1, "CancelButton", "X", 41, 348, 30, 22, true);
    cancelButton_->Pressed.Bind(this, &PinDialog::CancelButton_Pressed);

    messageLabel_ = Add<DesktopLabel>("MessageLabel");
    messageLabel_->SetTextColor(ColorGroup(Color::RGB(0xFF, 0x00, 0x00)));
    messageLabel_->SetBounds(20, 70, 264, 49);
    CommonLooks(*messageLabel_, false);
    // Has to follow CommonLooks, which clears the right lock.
    messageLabel_->SetLockRight(true);
    messageLabel_->SetTabIndex(13);
    messageLabel_->SetTabStop(true);
    BoldSystemFont(*messageLabel_, 14);
    messageLabel_->SetMultiline(true);
    messageLabel_->SetSelectable(false);
    messageLabel_->SetTextAlignment(0);
    messageLabel_->SetText("");

    rectangle1_ = Add<DesktopRectangle>("Rectangle1");
    rectangle1_->SetBorderColor(ColorGroup(Color::Black()));
    rectangle1_->SetFillColor(ColorGroup(Color::White()));
    rectangle1_->SetBounds(57, 20, 190, 38);
    CommonLooks(*rectangle1_, true);
    rectangle1_->SetTabIndex(23);
    rectangle1_->SetTabStop(true);
    rectangle1_->SetBorderThickness(1.0);
    rectangle1_->SetCornerSize(16.0);

    textField1_ = Add<DesktopTextField>("TextField1");
    textField1_->SetBackgroundColor(ColorGroup(Color::White()));
    textField1_->SetTextColor(ColorGroup(Color::Black()));
    textField1_->SetInitialParent("Rectangle1");
    // The rectangle must already exist here, since it becomes the field's parent.
    textField1_->SetParent(rectangle1_);
    textField1_->SetBounds(64, 21, 176, 36);
    CommonLooks(*textField1_, false);
    textField1_->SetTabIndex(0);
    textField1_->SetTabStop(false);
    textField1_->SetPassword(true);  // the digits never show
    // Stops typing into the field, while Append still replaces the text from code.
    textField1_->SetReadOnly(true);
    textField1_->SetMaximumCharactersAllowed(pin::kPinLength);
    textField1_->SetTextAlignment(2);
    BoldSystemFont(*textField1_, 28);
    textField1_->SetHasBorder(false);
    textField1_->SetAllowFocusRing(false);
    textField1_->SetAllowSpellChecking(false);
    textField1_->SetAllowTabs(false);
    textField1_->SetText("");

    // Counts from now: typing never postpones it.
    closeTimer_ = Add<CloseTimerClass>("CloseTimer");
    closeTimer_->SetPeriod(pin::kCloseAfterMs);
    // One shot is enough, because the action closes the dialog.
    closeTimer_->SetRunMode(platform::Timer::Single);
    closeTimer_->Action.Bind(this, &PinDialog::CloseTimer_Action);
}

// Subtracting '0' turns the character into its slot, so '7' gives digits_[7], the key named
// Button8. Any other character gives null.
Ref<DesktopButton> PinDialog::DigitButton(char digit) const {
    if (digit < '0' || digit > '9') return nullptr;
    return digits_[digit - '0'];
}

// Rewrites the whole field from its own text. With 12345 entered, a further 6 leaves 12345, since
// AppendDigit cuts the tail.
void PinDialog::Append(char digit) {
    textField1_->SetText(pin::AppendDigit(textField1_->Text(), digit));
}

// The numbers in the handler names run one ahead of the digits: Button1 types 0 and Button10 types
// 9.
void PinDialog::Button1_Pressed(DesktopButton*) { Append('0'); }
void PinDialog::Button2_Pressed(DesktopButton*) { Append('1'); }
void PinDialog::Button3_Pressed(DesktopButton*) { Append('2'); }
void PinDialog::Button4_Pressed(DesktopButton*) { Append('3'); }
void PinDialog::Button5_Pressed(DesktopButton*) { Append('4'); }
void PinDialog::Button6_Pressed(DesktopButton*) { Append('5'); }
void PinDialog::Button7_Pressed(DesktopButton*) { Append('6'); }
void PinDialog::Button8_Pressed(DesktopButton*) { Append('7'); }
void PinDialog::Button9_Pressed(DesktopButton*) { Append('8'); }
void PinDialog::Button10_Pressed(DesktopButton*) { Append('9'); }

void PinDialog::OkButton_Pressed(DesktopButton*) {
    std::optional<std::string> digest = pin::DigestOfEntry(textField1_->Text());
    if (!digest) return;  // fewer than five digits: keep typing
    // Set before Close, because the caller reads Pin once the modal show returns.
    pin_ = *digest;
    Close();
}

// An empty pin_ tells the caller that no PIN was given; digits typed so far are dropped without
// being digested.
void PinDialog::CancelButton_Pressed(DesktopButton*) {
    pin_.clear();
    Close();
}

// Ends like X, even when five digits stand in the field but OK has not been pressed.
void PinDialog::CloseTimer_Action(platform::Timer*) {
    pin_.clear();
    Close();
}
