// The coin-op page's handlers: each input's value steps and its mode, free play, the page's
// labels from the stored settings and the way back to the settings menu.
#include <optional>

#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "controls/FlatToggleSwitch.h"
#include "credits/CoinOpSettings.h"
#include "credits/KeyCodes.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Pages.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

using platform::Ref;

namespace {

PreferencesModule::Prefs& Store() { return *PreferencesModule::Preferences(); }

// The label is looked up by its name, so the number at the end of the control's name must equal
// the input number: input 3 reads "CreditValueLabel3".
Ref<platform::DesktopLabel> ValueLabel(MainWindow& w, int input) {
    return w.Lookup<platform::DesktopLabel>("CreditValueLabel" + std::to_string(input));
}

Ref<platform::DesktopLabel> UnitLabel(MainWindow& w, int input) {
    return w.Lookup<platform::DesktopLabel>("PercentLabel" + std::to_string(input));
}

// Flips the stored mode and rewrites the labels of all the inputs from the store. The coin
// handling reads the same key for each coin, so the next coin already counts in the new mode.
bool SwitchMode(MainWindow& w, int input) {
    const std::string key = credits::CoinInputNumber(input).modeKey;
    Store()[key] = !Store()[key].BooleanValue();
    w.SetPercentLabels();
    return true;
}

// One touch moves the stored value by one: 99 goes up to 100, and a further touch up finds no next
// value and leaves before anything is written. A stored value outside the range is not pulled back
// into it at once: 150 stays on a touch up and becomes 149 on a touch down.
bool StepValue(MainWindow& w, int input, bool up) {
    const std::string key = credits::CoinInputNumber(input).worthKey;
    const int value = Store()[key].IntegerValue();
    const std::optional<int> next = up ? credits::StepUp(value) : credits::StepDown(value);
    if (!next) return true;
    Store()[key] = *next;
    // The text is read back from the store rather than taken from next, so the label shows what
    // was actually stored.
    ValueLabel(w, input)->SetText(Store()[key].StringValue());
    return true;
}

// The picture whole, stretched over the whole button.
void DrawWhole(platform::Graphics& g, const Ref<platform::Picture>& picture) {
    // The target is the full drawing area and the source the full picture, so the proportions
    // change when the two differ in shape.
    g.DrawPicture(picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
}

}  // namespace

// Works from the stored settings alone and can be called again at will. It needs a unit label and
// a value label for each input number up to kCoinInputCount.
void MainWindow::SetPercentLabels() {
    for (int input = 1; input <= credits::kCoinInputCount; ++input)
        UnitLabel(*this, input)
            ->SetText(
                credits::UnitText(Store()[credits::CoinInputNumber(input).modeKey].BooleanValue()));
    for (int input = 1; input <= credits::kCoinInputCount; ++input)
        ValueLabel(*this, input)
            ->SetText(Store()[credits::CoinInputNumber(input).worthKey].StringValue());
}

// Defines the six handlers of one input. The number is pasted into the method names and also
// passed on as the input argument, so a button always works on the settings of its own number. The
// handlers hold no logic of their own: touches go to SwitchMode or StepValue, painting to
// DrawWhole.
#define ZELVORA_COIN_INPUT_MEMBERS(N)                                                          \
    bool MainWindow::PercentButton##N##_MouseDown(platform::DesktopUIControl*, int, int) {     \
        return SwitchMode(*this, N);                                                           \
    }                                                                                          \
    void MainWindow::PercentButton##N##_Paint(platform::DesktopCanvas*, platform::Graphics& g, \
                                              const platform::PaintAreas&) {                   \
        DrawWhole(g, Pictures::Percent800());                                                  \
    }                                                                                          \
    bool MainWindow::UpButton##N##_MouseDown(platform::DesktopUIControl*, int, int) {          \
        return StepValue(*this, N, true);                                                      \
    }                                                                                          \
    void MainWindow::UpButton##N##_Paint(platform::DesktopCanvas*, platform::Graphics& g,      \
                                         const platform::PaintAreas&) {                        \
        DrawWhole(g, Pictures::PlusFlatBlue());                                                \
    }                                                                                          \
    bool MainWindow::DownButton##N##_MouseDown(platform::DesktopUIControl*, int, int) {        \
        return StepValue(*this, N, false);                                                     \
    }                                                                                          \
    void MainWindow::DownButton##N##_Paint(platform::DesktopCanvas*, platform::Graphics& g,    \
                                           const platform::PaintAreas&) {                      \
        DrawWhole(g, Pictures::MinusFlatBlue());                                               \
    }

// One expansion per input, written by hand, while the label loops run to kCoinInputCount. A change
// in the number of inputs has to be made in both places.
ZELVORA_COIN_INPUT_MEMBERS(1)
ZELVORA_COIN_INPUT_MEMBERS(2)
ZELVORA_COIN_INPUT_MEMBERS(3)
ZELVORA_COIN_INPUT_MEMBERS(4)
ZELVORA_COIN_INPUT_MEMBERS(5)
ZELVORA_COIN_INPUT_MEMBERS(6)
#undef ZELVORA_COIN_INPUT_MEMBERS

void MainWindow::FreePlayButton_ValueChanged(FlatToggleSwitch*) {
    // The setting is stored first because the visibility below is worked out from the stored
    // value. Free play on gives shown false and hides all four credit labels; off brings them
    // back.
    Store()["FreePlay"] = FreePlayButton()->Value();
    const bool shown = !Store()["FreePlay"].BooleanValue();
    CreditLabel()->SetVisible(shown);
    CreditLabel2()->SetVisible(shown);
    CredLabel()->SetVisible(shown);
    Label13()->SetVisible(shown);
}

void MainWindow::Backbtn11_Paint(platform::DesktopCanvas*, platform::Graphics& g,
                                 const platform::PaintAreas&) {
    DrawWhole(g, Pictures::Back800());
}

bool MainWindow::Backbtn11_MouseDown(platform::DesktopUIControl*, int, int) {
    // There is nothing to apply on leaving: each touch on the page has already written its setting
    // to the store.
    PagePanel1()->SetSelectedPanelIndex(mainwindow::kSettingsMenuPage);
    return true;
}
