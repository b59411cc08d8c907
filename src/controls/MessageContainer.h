// MessageContainer: the transient banner of the main window. ShowMessage shows Message as one
// line of large white text on a red strip (smaller when that is what it takes to show all of
// it), centred on the window the banner lies in, and the banner hides itself one second after
// the latest call.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/Timer.h"

class MessageContainer : public platform::DesktopContainer {
public:
    // The text the next ShowMessage shows; assigning it does nothing else.
    const std::string& Message() const { return mMessage; }
    void SetMessage(const std::string& text) { mMessage = text; }

    // Centres the banner on its window's current size, shows Message, and hides it 1000 ms
    // later; a call while shown replaces the text and restarts the second.
    virtual void ShowMessage();

    platform::Ref<platform::DesktopLabel> Label1() const { return mLabel1; }
    platform::Ref<platform::Timer> CloseTimer() const { return mCloseTimer; }

protected:
    void Layout() override;
    void CreateControls() override;
    virtual void _CreateControls0();
    virtual void CloseTimer_Action(platform::Timer* sender);
    void Event_Opening() override;

private:
    static constexpr float kMessageFontSize = 50;
    static constexpr float kSmallestMessageFontSize = 12;
    static constexpr int kLabelWidth = 610;
    void FitMessage();

    std::string mMessage;
    platform::Ref<platform::DesktopLabel> mLabel1;
    platform::Ref<platform::Timer> mCloseTimer;
};
