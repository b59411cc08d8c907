// PinDialog: the keypad window in which the operator types a five-digit PIN. It hands back
// only the digest of the digits (Pin), or "" after "X" or its 20-second time-out; the field
// shows a bullet per digit and nothing types into it but the keypad. Each question uses a new
// dialog, made with DesktopWindow::Make<PinDialog>().
#pragma once

#include <array>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/DesktopButton.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopRectangle.h"
#include "platform/ui/DesktopTextField.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Timer.h"

class PinDialog : public platform::DesktopWindow {
  public:
    // The dialog's own time-out timer class.
    class CloseTimerClass : public platform::Timer {};

    // The result, read after ShowModal: the digest, or "" when no PIN was given.
    const std::string& Pin() const { return pin_; }

    // Button1 is the "0" key, Button2 to Button10 the keys "1" to "9".
    platform::Ref<platform::DesktopButton> Button1() const { return digits_[0]; }
    platform::Ref<platform::DesktopButton> Button2() const { return digits_[1]; }
    platform::Ref<platform::DesktopButton> Button3() const { return digits_[2]; }
    platform::Ref<platform::DesktopButton> Button4() const { return digits_[3]; }
    platform::Ref<platform::DesktopButton> Button5() const { return digits_[4]; }
    platform::Ref<platform::DesktopButton> Button6() const { return digits_[5]; }
    platform::Ref<platform::DesktopButton> Button7() const { return digits_[6]; }
    platform::Ref<platform::DesktopButton> Button8() const { return digits_[7]; }
    platform::Ref<platform::DesktopButton> Button9() const { return digits_[8]; }
    platform::Ref<platform::DesktopButton> Button10() const { return digits_[9]; }
    // The key of a digit character '0' to '9'.
    platform::Ref<platform::DesktopButton> DigitButton(char digit) const;
    platform::Ref<platform::DesktopButton> OkButton() const { return okButton_; }
    platform::Ref<platform::DesktopButton> CancelButton() const { return cancelButton_; }
    platform::Ref<platform::DesktopLabel> MessageLabel() const { return messageLabel_; }
    platform::Ref<platform::DesktopRectangle> Rectangle1() const { return rectangle1_; }
    platform::Ref<platform::DesktopTextField> TextField1() const { return textField1_; }
    platform::Ref<CloseTimerClass> CloseTimer() const { return closeTimer_; }

    void Button1_Pressed(platform::DesktopButton* sender);
    void Button2_Pressed(platform::DesktopButton* sender);
    void Button3_Pressed(platform::DesktopButton* sender);
    void Button4_Pressed(platform::DesktopButton* sender);
    void Button5_Pressed(platform::DesktopButton* sender);
    void Button6_Pressed(platform::DesktopButton* sender);
    void Button7_Pressed(platform::DesktopButton* sender);
    void Button8_Pressed(platform::DesktopButton* sender);
    void Button9_Pressed(platform::DesktopButton* sender);
    void Button10_Pressed(platform::DesktopButton* sender);
    void OkButton_Pressed(platform::DesktopButton* sender);
    void CancelButton_Pressed(platform::DesktopButton* sender);
    void CloseTimer_Action(platform::Timer* sender);

  protected:
    void Layout() override;
    void CreateControls() override { _CreateControls0(); }

  private:
    void _CreateControls0();
    void AddKey(int index, const std::string& name, const std::string& caption, int left, int top,
                int fontSize, int tabIndex, bool autoDeactivate);
    void Append(char digit);

    std::string pin_;
    std::array<platform::Ref<platform::DesktopButton>, 10> digits_;
    platform::Ref<platform::DesktopButton> okButton_;
    platform::Ref<platform::DesktopButton> cancelButton_;
    platform::Ref<platform::DesktopLabel> messageLabel_;
    platform::Ref<platform::DesktopRectangle> rectangle1_;
    platform::Ref<platform::DesktopTextField> textField1_;
    platform::Ref<CloseTimerClass> closeTimer_;
};
