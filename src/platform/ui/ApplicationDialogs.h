// Scripted answers for modal dialogs and modal windows. The dialog classes ask here first:
// in tests (and always on the offscreen backend) a script answers; otherwise the real system
// dialog is shown. Also the hooks every nested loop uses so that touches end and a quit ends it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class DesktopWindow;

// What a dialog asks. kind is the dialog class ("MessageDialog", "OpenFileDialog",
// "SelectFolderDialog", "MessageBox").
struct DialogRequest {
    std::string kind;
    std::string title;
    std::string message;
    std::string explanation;
    std::vector<std::string> buttons;  // captions of the visible buttons, in the dialog's order
    std::string initialFolder;
    std::string filter;
    std::string actionCaption;
};

// How it ends: the index of the button pressed in request.buttons (-1: closed or cancelled),
// and for the file and folder dialogs the chosen path ("" = none).
struct DialogReply {
    int button = -1;
    std::string path;
};

using DialogAnswerer = std::function<std::optional<DialogReply>(const DialogRequest&)>;
// Tests install an answerer; nullptr removes it. An answerer returning nullopt has no answer.
void SetDialogAnswerer(DialogAnswerer answerer);

// Called by a dialog's ShowModal. It ends every touch capture, then asks the answerer. Returns
// nullopt when the real dialog is to be shown (GTK backend, no answerer). On the offscreen
// backend a dialog without an answer is reported as a failure (see SetScriptFailureHandler)
// and ends as closed.
std::optional<DialogReply> AskScriptedDialog(const DialogRequest& request);

// Scripts for ShowModal of program windows: the first script whose window class matches runs
// when such a window starts its modal loop (it may press, type or advance time, and should
// close the window). Returns an id for RemoveModalScript.
using ModalScript = std::function<void(DesktopWindow&)>;
int AddModalScript(std::function<bool(DesktopWindow&)> matches, ModalScript script);
template <class W>
int AddModalScriptFor(std::function<void(W&)> script) {
    return AddModalScript(
        [](DesktopWindow& w) {
            // Every window is a DesktopWindow; the cast is then a plain address, never null.
            if constexpr (std::is_same_v<W, DesktopWindow>) return true;
            else return dynamic_cast<W*>(&w) != nullptr;
        },
                          [script](DesktopWindow& w) { script(dynamic_cast<W&>(w)); });
}
void RemoveModalScript(int id);
void ClearModalScripts();
// Runs the matching script for w; false when there is none.
bool RunModalScript(DesktopWindow& w);

// Where a script problem goes (a dialog with no answer, a modal window that nothing closes).
// The offscreen test driver reports it as a test failure; the default writes to stderr.
void SetScriptFailureHandler(std::function<void(const std::string&)> handler);
void ReportScriptFailure(const std::string& message);

// A nested loop in progress (a modal window or a system dialog). While one lives, touch input
// to windows other than the modal one is dropped; on a quit, end() is called so the loop
// returns at once. Construction ends every touch capture.
class NestedLoopScope {
public:
    explicit NestedLoopScope(std::function<void()> end, DesktopWindow* modalWindow = nullptr);
    ~NestedLoopScope();
    NestedLoopScope(const NestedLoopScope&) = delete;
    NestedLoopScope& operator=(const NestedLoopScope&) = delete;
};

// Ends the loops of the system dialogs being shown (not of modal windows): each returns as if
// its window had been closed, a question giving its cancel. For work that stops because the
// program is to go away while it asks something.
void EndSystemDialogs();

}  // namespace platform
