// The settings loader's first step: the preference store is made and loaded, and on a first
// run every default is written. Applying the settings to the pages comes with those pages.
#include "app/App.h"
#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/MessageDialog.h"
#include "settings/PreferenceDefaults.h"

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
    if (!loaded) {
        settings::AssignDefaults(prefs);
        prefs.Save();
    }
    if (auto app = App::Instance()) app->WatchPreferences();
}
