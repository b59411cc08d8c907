#include "settings/SettingsAtStart.h"

#include <string>

#include "app/Prefs.h"
#include "controls/FlatSelectionButton.h"
#include "controls/FlatToggleButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "credits/KeyCodes.h"
#include "keyboard/Keyboard.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Dispatch.h"
#include "platform/core/Text.h"
#include "platform/ui/DesktopLabel.h"
#include "player/Player.h"
#include "settings/StartValues.h"

using platform::DesktopLabel;
using platform::DesktopUIControl;
using platform::EqualsIgnoreCase;

namespace settings {

namespace {

// Every read goes through the module's store, Nil-checked.
platform::Variant Stored(const std::string& key) {
    return PreferencesModule::Preferences()->Get(key);
}

// The stored number held to the range.
int Held(const std::string& key, ValueRange range) { return range.Hold(Stored(key).Int64Value()); }

// The same, written back as an Integer where it was outside the range or of another form, so
// that every later reader finds the value in use. An absent key stays absent.
int HeldBack(const std::string& key, ValueRange range) {
    const platform::Variant stored = Stored(key);
    const int held = range.Hold(stored.Int64Value());
    if (!stored.IsNil() &&
        (stored.GetType() != platform::Variant::Type::Integer || stored.IntegerValue() != held))
        (*PreferencesModule::Preferences())[key] = held;
    return held;
}

}  // namespace

void ApplyWindowSettings(MainWindow& w) {
    // Only the style stored at start decides; nothing sets the width back later.
    if (EqualsIgnoreCase(Stored("NavStyle").StringValue(), "jukebox"))
        w.SetMinimumWidth(kJukeboxMinimumWidth);

    try {
        if (EqualsIgnoreCase(Stored("FullScreen").StringValue(), "true")) w.SetFullScreen(true);
    } catch (...) {
    }

    try {
        // An absent count shows nothing; a stored one as the count in use.
        const std::string credit =
            Stored("Credit").IsNil() ? "" : std::to_string(HeldBack("Credit", kCreditRange));
        w.Lookup<DesktopLabel>("CreditLabel")->SetText(credit);
        w.Lookup<DesktopLabel>("CreditLabel2")->SetText(credit);
    } catch (...) {
    }

    // The selector's handler stores the rows back.
    w.TileLines = Held("Lines", kTileRowsRange);
    w.TileRowsButton()->SetValue(Held("Lines", kTileRowsRange));
    HeldBack("ScrollAmount", kScrollAmountRange);
}

void ApplyStyleAndCards(MainWindow& w) {
    w.SetNavStyle(Stored("NavStyle").StringValue(), true);

    // The switches are built off; only an on setting is applied.
    if (Stored("AutoTitleCards").BooleanValue()) w.AutoManToggleButton()->SetValue(true);

    // Each bar's handler stores its value back.
    w.trackHeightBar()->SetValue(Held("TileSize", kTileHeightRange));
    w.TrackWidthBar()->SetValue(Held("TileWidth", kTileWidthRange));
    w.TileSpacingBar()->SetValue(Held("TileSpacing", kTileSpacingRange));

    if (EqualsIgnoreCase(Stored("NavigationMethod").StringValue(), "album"))
        w.Lookup<FlatToggleSwitch>("NavToggleButton")->SetValue(true);
}

void ApplyPlayerAndMusic(MainWindow& w) {
    const int volume = StartVolume(Stored("Volume").IntegerValue());
    w.Player1()->SetVolume(volume);
    w.Lookup<FlatValueBar>("VolumeBar")->SetValue(VolumeBarValue(w.Player1()->Volume()));
    w.Player1()->Start();

    // The tick boxes' own handler sets the three controls too; the loader makes sure.
    const bool allGenres = Stored("AllBgmGenres").BooleanValue();
    if (allGenres) {
        w.Lookup<FlatToggleButton>("AllGenresTickBox")->SetValue(true);
        w.Lookup<FlatToggleButton>("SelectedGenresTickBox")->SetValue(false);
    } else {
        w.Lookup<FlatToggleButton>("SelectedGenresTickBox")->SetValue(true);
        w.Lookup<FlatToggleButton>("AllGenresTickBox")->SetValue(false);
    }
    for (const char* name : {"BgmListBox", "RemoveGenreButton", "AddGenreButton"})
        w.Lookup<DesktopUIControl>(name)->SetEnabled(!allGenres);

    // The weekday toggles are built on; only days switched off are applied.
    static constexpr struct {
        const char* key;
        const char* toggle;
    } kWeekdays[] = {
        {"Monday", "MondayToggleButton"},       {"Tuesday", "TuesdayToggleButton"},
        {"Wednesday", "WednesdayToggleButton"}, {"Thursday", "ThursdayToggleButton"},
        {"Friday", "FridayToggleButton"},       {"Saturday", "SaturdayToggleButton"},
        {"Sunday", "SundayToggleButton"},
    };
    for (const auto& day : kWeekdays)
        if (!Stored(day.key).BooleanValue())
            w.Lookup<FlatToggleButton>(day.toggle)->SetValue(false);
}

void ApplyPopularMenusAndLanguage(MainWindow& w) {
    // Popular always holds a list from here on: counting picks, the popular tiles and attract
    // mode rely on it. The stored text is written back from the pairs kept.
    w.Popular = platform::New<platform::Dictionary>();
    try {
        for (const PopularEntry& entry : ParsePopular(Stored("Popular").StringValue()))
            w.Popular->SetValue(entry.id, entry.count);
        w.SortPopular();
    } catch (...) {
    }

    // Each on its own guard: one failing control leaves the rest of the menu and the
    // language file to be set up.
    platform::Dispatch("GetSettings.SetMenuSwitches", [&w] { w.SetMenuSwitches(); });
    platform::Dispatch("GetSettings.SetMenuButtons", [&w] { w.SetMenuButtons(); });
    platform::Dispatch("GetSettings.RefreshMenu1", [&w] { w.RefreshMenu1(); });
    // A coin reads its worth from the store: the worths are held there before they show.
    platform::Dispatch("GetSettings.SetPercentLabels", [&w] {
        for (int input = 1; input <= credits::kCoinInputCount; ++input)
            HeldBack(credits::CoinInputNumber(input).worthKey, kCoinWorthRange);
        w.SetPercentLabels();
    });

    if (Stored("LanguageFile").StringValue().empty()) return;
    try {
        Keyboard& keyboard = *w.Keyboard1();
        const std::string path = Stored("LanguageFile").StringValue();
        keyboard.LoadLater(path);
    } catch (...) {
    }
}

}  // namespace settings
