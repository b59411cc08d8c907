/*
 * Connects the PIN dialog and the stored preferences to the main window. Each question runs
 * AskPin, which returns a digest or an empty string, and its callers here give up on the empty one
 * before changing a page or a preference. Entries are checked against stored digests through
 * Matches, and changed settings are announced in the banner.
 */
#include "pin/PinLock.h"

#include "app/Prefs.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Pages.h"
#include "pin/AskPin.h"
#include "pin/PinRules.h"
#include "platform/ui/DesktopPagePanel.h"

namespace pin {

namespace {

PreferencesModule::Prefs& Store() { return *PreferencesModule::Preferences(); }

// The text is set before showing, so the banner does not come up with an earlier message.
void Announce(MainWindow& w, const char* text) {
    platform::Ref<MessageContainer> banner = w.MessageContainer1();
    banner->SetMessage(text);
    banner->ShowMessage();
}

}  // namespace

void OpenMenu(MainWindow& w) {
    if (FirstGateStep(Store().Get("RequirePin").BooleanValue()) == GateStep::AskPin) {
        const std::string entry = AskPin("");
        if (entry.empty()) return;
        // "Pin2" is read only when "Pin" did not match.
        if (!Matches(entry, Store().Get("Pin").StringValue()) &&
            !Matches(entry, Store().Get("Pin2").StringValue()))
            return;
    }
    w.PagePanel1()->SetSelectedPanelIndex(mainwindow::kSettingsMenuPage);
}

void ChangePin(MainWindow& w, const char* key) {
    const std::string digest = AskPin(kChangePinWarning);
    if (digest.empty()) return;
    // Stored just as the dialog returned it, because Matches later compares digest with digest.
    Store().Set(key, digest);
    Announce(w, kPinChangedMessage);
}

void SwitchRequirePin(MainWindow& w) {
    const RequirePinToggle next = ToggleRequirePin(Store().Get("RequirePin").BooleanValue());
    Store().Set("RequirePin", next.requirePin);  // stored before the banner, which may fail
    Announce(w, next.message);
}

void OpenMenuEditor(MainWindow& w) {
    const std::string entry = AskPin("");
    if (entry.empty()) return;
    // Unlike in OpenMenu, a match with "Pin" does not help here.
    if (Matches(entry, Store().Get("Pin2").StringValue()))
        w.PagePanel1()->SetSelectedPanelIndex(kMenuEditorPage);
}

}  // namespace pin
