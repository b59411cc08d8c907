// The settings loader, first step of the start sequence: the preference store is made and
// loaded, a first run gets every default and saves it, then the stored settings are carried
// into the window.
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Utf8.h"
#include "platform/ui/MessageDialog.h"
#include "player/Player.h"
#include "settings/PreferenceDefaults.h"
#include "settings/SettingsAtStart.h"

namespace {

// The names of dropped settings for a box: the first few, each on the heading's one line and
// cut to a few dozen characters, so that the box fits the screen.
std::string DroppedNames(const std::vector<std::string>& keys) {
    constexpr size_t kNamed = 5, kKeyCharacters = 32;
    std::string names;
    for (size_t i = 0; i < keys.size() && i < kNamed; ++i) {
        std::string key = platform::FirstCodePoints(keys[i], kKeyCharacters);
        if (key.size() < keys[i].size()) key += "\u2026";
        for (char& c : key)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        names += (i ? ", " : "") + key;
    }
    if (keys.size() > kNamed) names += " and " + std::to_string(keys.size() - kNamed) + " more";
    return names;
}

}  // namespace

void MainWindow::GetSettings() {
    PreferencesModule::Initialize("Zelvora");
    PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
    bool loaded = false;
    try {
        loaded = prefs.Load();
    } catch (platform::IOException& e) {
        // The file is there but cannot be read: run on the defaults and never write over it.
        platform::MessageBox("The settings file could not be read.\n" + e.Message() +
                             "\nZelvora runs on its default settings and will not change the "
                             "file in this run.");
    }
    // Kept aside, or not (a folder that cannot be written in): then nothing is saved this run.
    const std::string kept = prefs.DamagedCopyFailure().empty()
                                 ? "was kept as " + prefs.DamagedCopyName()
                                 : "could not be kept aside (" + prefs.DamagedCopyFailure() + ")";
    if (prefs.WasDamaged())
        platform::MessageBox(
            "The settings file was damaged\n" +
            (prefs.WasTooLarge() ? "It is too large to be a settings file and " + kept
                                 : "It " + kept) +
            (prefs.SaveBlocked() ? "; Zelvora runs on its default settings and will not change "
                                   "the file in this run."
                                 : "; the settings are back to their defaults."));
    // A file with no setting in it (empty, "{}", nothing left after damage was dropped) would
    // run without coin values or PIN: it gets the defaults as on a first run.
    const bool firstRun = !loaded || prefs.IsEmpty();
    if (!prefs.DroppedKeys().empty())
        platform::MessageBox(
            "Some settings were damaged: " + DroppedNames(prefs.DroppedKeys()) +
            (prefs.SaveBlocked() ? "\nIt " : "\nThe file ") + kept +
            (firstRun ? "; the settings are back to their defaults"
                      : "; these settings now read as not set") +
            (prefs.SaveBlocked() ? ", and no setting is saved in this run." : "."));
    if (firstRun) {
        // Written before anything is applied, so the file holds exactly the defaults.
        settings::AssignDefaults(prefs);
        prefs.Save();
    }
    // Watched before the settings are applied, so that a failing step cannot leave later
    // changes (credits above all) unsaved until the program quits.
    if (auto app = App::Instance()) app->WatchPreferences();
    // The cross-fade lead in service: a track gives way a few seconds before its end, not 20.
    Player1()->SetCrossFadeSeconds(kServiceCrossFadeSeconds);

    settings::ApplyWindowSettings(*this);
    settings::ApplyStyleAndCards(*this);
    settings::ApplyPlayerAndMusic(*this);
    settings::ApplyPopularMenusAndLanguage(*this);
}
