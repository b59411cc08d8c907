#include "pin/AskPin.h"

#include "pin/PinDialog.h"

namespace pin {

std::string AskPin(const std::string& prompt) {
    platform::Ref<PinDialog> dialog = platform::DesktopWindow::Make<PinDialog>();
    dialog->MessageLabel()->SetText(prompt);
    dialog->ShowModal();
    // A quit ends the show with the dialog still open: Pin is still "" then.
    return dialog->Pin();
}

}  // namespace pin
