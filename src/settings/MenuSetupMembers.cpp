// The settings menu's set-up: the menu editor's and display options' switches from the stored
// settings at start, the menu buttons shown for the current style, and their arrangement.
#include <vector>

#include "app/Prefs.h"
#include "controls/FlatToggleButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/LayoutCanvas.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "settings/MenuTable.h"

namespace {

PreferencesModule::Prefs& Store() { return *PreferencesModule::Preferences(); }

// Raises NilObjectException when no control has the name, so callers use the result without a null
// test.
template <class T>
platform::Ref<T> Control(MainWindow& w, const std::string& name) {
    auto c = w.Lookup<T>(name);
    if (!c) throw platform::NilObjectException("no control " + name);
    return c;
}

}  // namespace

void MainWindow::SetMenuSwitches() {
    // The key "ShowHomeBgm" sets the control "ShowHomeBgmButton"; a missing control raises and
    // leaves the switches after it unset.
    for (const std::string& key : settings::MenuEditorKeys())
        Control<FlatToggleSwitch>(*this, key + "Button")->SetValue(Store()[key].BooleanValue());
    // The two toggles are set as a pair, so one is on and the other off. An empty or unknown style
    // counts as jukebox here.
    if (settings::JukeboxStyleChosen(Store()["NavStyle"].StringValue())) {
        JukeboxToggleButton()->SetValue(true);
        HomeToggleButton()->SetValue(false);
    } else {
        JukeboxToggleButton()->SetValue(false);
        HomeToggleButton()->SetValue(true);
    }
    ShowCloseButton()->SetValue(Store()["ShowCloseButton"].BooleanValue());
    CloseButtonShutsdown()->SetValue(Store()["CloseButtonShutsdown"].BooleanValue());
    ShowRejectButton()->SetValue(Store()["ShowRejectButton"].BooleanValue());
    ShowAdsButton()->SetValue(Store()["ShowAds"].BooleanValue());
}

void MainWindow::SetMenuButtons() {
    PreferencesModule::Prefs& store = Store();
    // Slot i of the answer belongs to row i of MenuGrid. With "home" stored and the default
    // settings, slot 3 reads "ShowHomeImport", which is false, so ImportButton is hidden.
    auto shown = settings::MenuVisibility(
        store["NavStyle"].StringValue(),
        [&store](const std::string& key) { return store[key].BooleanValue(); });
    if (shown) {
        for (int i = 0; i < settings::kMenuButtonCount; ++i)
            Control<platform::DesktopCanvas>(*this, settings::MenuGrid()[i].button)
                ->SetVisible((*shown)[i]);
    }
    ExitButton()->SetVisible(store["ShowCloseButton"].BooleanValue());
    // Applies the switched-off case alone; ShowRejectButton_ValueChanged handles both ways and
    // puts the "NEXT" text back.
    if (!store["ShowRejectButton"].BooleanValue()) {
        RejectButton()->SetVisible(false);
        RejectTextButton()->SetEnabled(false);
        RejectTextButton()->SetText("");
    }
    ShowBackImageButton()->SetValue(store["ShowBackImage"].BooleanValue());
    ShowLogoButton()->SetValue(store["ShowLogo"].BooleanValue());
}

// A button that Lookup does not find stays in the list as null, so the others keep their grid
// positions. Arranging comes first because PrepareMenuFaces reads each button's width and height.
void MainWindow::RefreshMenu1() {
    std::vector<platform::Ref<platform::DesktopCanvas>> buttons;
    for (const settings::MenuEntry& e : settings::MenuGrid())
        buttons.push_back(Lookup<platform::DesktopCanvas>(e.button));
    LayoutCanvas1()->ArrangeButtons(buttons);
    PrepareMenuFaces();  // at the sizes the buttons now have
}
