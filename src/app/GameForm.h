// The terms-of-use window: shown modally until the operator agrees. "Agree" records the
// agreement in the preference "GameState"; "Exit" quits the program. The window manager cannot
// close it: it has no close button.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/DesktopButton.h"
#include "platform/ui/DesktopTextArea.h"
#include "platform/ui/DesktopWindow.h"

class GameForm : public platform::DesktopWindow {
public:
    // The implicit instance, made on first use.
    static platform::Ref<GameForm> Instance() { return Instance<GameForm>(); }
    using platform::DesktopWindow::Instance;

    platform::Ref<platform::DesktopTextArea> TextArea1() const { return textArea1_; }
    platform::Ref<platform::DesktopButton> AgreeButton() const { return agreeButton_; }
    platform::Ref<platform::DesktopButton> ExitButton() const { return exitButton_; }

    void AgreeButton_Pressed(platform::DesktopButton* sender);
    void ExitButton_Pressed(platform::DesktopButton* sender);

protected:
    void Layout() override;
    void CreateControls() override { _CreateControls0(); }

private:
    void _CreateControls0();

    platform::Ref<platform::DesktopTextArea> textArea1_;
    platform::Ref<platform::DesktopButton> agreeButton_;
    platform::Ref<platform::DesktopButton> exitButton_;
};
