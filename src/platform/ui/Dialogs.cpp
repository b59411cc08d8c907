// The dialogs ask the script first (tests, offscreen backend), else show the system dialog.
#include <optional>

#include "platform/io/FolderItem.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/FolderItemDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/MessageText.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/SystemDialogs.h"

namespace platform {

namespace {

// A scripted reply wins and no system dialog is opened; the icon reaches only the system dialog.
DialogReply Ask(const DialogRequest& request, int icon = 0) {
    internal::CheckMainThread();
    if (std::optional<DialogReply> scripted = AskScriptedDialog(request)) return *scripted;
    return internal::RunSystemDialog(request, icon);
}

}  // namespace

MessageDialog::MessageDialog()
    : action_(New<MessageDialogButton>("OK", true)),
      alternate_(New<MessageDialogButton>("", false)),
      cancel_(New<MessageDialogButton>("Cancel", false)) {}

Ref<MessageDialogButton> MessageDialog::ShowModal() {
    DialogRequest request;
    request.kind = "MessageDialog";
    request.title = title_;
    request.message = message_;
    request.explanation = explanation_;
    // Runs parallel to the captions in the request, because the reply counts only visible buttons.
    // With the alternate button hidden, reply 1 means Cancel.
    std::vector<Ref<MessageDialogButton>> shown;
    for (const Ref<MessageDialogButton>& b : {action_, alternate_, cancel_}) {
        if (b->Visible()) {
            shown.push_back(b);
            request.buttons.push_back(b->Caption());
        }
    }
    DialogReply reply = Ask(request, static_cast<int>(icon_));
    // An index outside the visible buttons, such as -1, yields the cancel button, even when that
    // button is hidden.
    if (reply.button >= 0 && static_cast<size_t>(reply.button) < shown.size())
        return shown[static_cast<size_t>(reply.button)];
    return cancel_;
}

void MessageBox(const std::string& text) {
    DialogRequest request;
    request.kind = "MessageBox";
    // The text is split into a heading and an explanation. The reply is ignored, as there is only
    // one button.
    MessageText parts = SplitMessageText(text);
    request.message = parts.heading;
    request.explanation = parts.explanation;
    request.buttons = {"OK"};
    Ask(request);
}

// Shared by both choosers, which differ only in the kind and filter they pass. An unset initial
// folder leaves that field of the request untouched.
Ref<FolderItem> FolderItemDialog::Run(const char* kind, const std::string& filter) {
    DialogRequest request;
    request.kind = kind;
    request.title = title_;
    request.actionCaption = actionCaption_;
    request.filter = filter;
    if (initialFolder_) request.initialFolder = initialFolder_->Path();
    DialogReply reply = Ask(request);
    // An empty path is how a reply says that nothing was chosen.
    if (reply.path.empty()) return nullptr;
    return FolderItem::TryFromPath(reply.path);
}

Ref<FolderItem> OpenFileDialog::ShowModal() { return Run("OpenFileDialog", filter_); }

Ref<FolderItem> SelectFolderDialog::ShowModal() { return Run("SelectFolderDialog", ""); }

}  // namespace platform
