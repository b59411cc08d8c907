// MessageDialog: a modal question with up to three buttons; MessageBox: a modal message with
// an OK button. On the GTK backend they are the system's message dialogs; in tests a script
// answers them.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class MessageDialogButton : public Object {
  public:
    MessageDialogButton(std::string caption, bool visible)
        : caption_(std::move(caption)), visible_(visible) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c) { caption_ = c; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }

  private:
    std::string caption_;
    bool visible_;
};

class MessageDialog : public Object {
  public:
    enum class Icons { Note = 0, Caution = 1, Stop = 2, Question = 3 };

    MessageDialog();

    Icons Icon() const { return icon_; }
    void SetIcon(Icons icon) { icon_ = icon; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }
    const std::string& Message() const { return message_; }
    void SetMessage(const std::string& m) { message_ = m; }
    const std::string& Explanation() const { return explanation_; }
    void SetExplanation(const std::string& e) { explanation_ = e; }

    // "OK", shown; "", hidden; "Cancel", hidden.
    Ref<MessageDialogButton> ActionButton() const { return action_; }
    Ref<MessageDialogButton> AlternateActionButton() const { return alternate_; }
    Ref<MessageDialogButton> CancelButton() const { return cancel_; }

    // Shows the dialog in a nested loop (timers go on firing) and returns the button pressed;
    // closing the dialog, or a quit meanwhile, gives CancelButton.
    Ref<MessageDialogButton> ShowModal();

  private:
    Icons icon_ = Icons::Note;
    std::string title_, message_, explanation_;
    Ref<MessageDialogButton> action_, alternate_, cancel_;
};

// A modal message with an OK button: the text's first line is the heading, the rest the
// explanation. Returns when it has closed.
void MessageBox(const std::string& text);

}  // namespace platform
