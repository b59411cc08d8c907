// The system's own modal dialogs (GTK): message dialogs and file and folder choosers, run in
// a nested loop that a quit ends.
#pragma once

#include "platform/ui/ApplicationDialogs.h"

namespace platform::internal {

// Shows the dialog the request describes and waits for it; closed or cancelled: button -1
// and no path. Without a display it returns at once as closed. icon: MessageDialog::Icons.
DialogReply RunSystemDialog(const DialogRequest& request, int icon = 0);

// A pattern such as "*.png" matching any letter case ("*.[pP][nN][gG]").
std::string CaseInsensitivePattern(const std::string& pattern);

}  // namespace platform::internal
