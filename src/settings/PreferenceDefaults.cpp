#include "settings/PreferenceDefaults.h"

#include "app/Prefs.h"

namespace settings {

// Keys whose defaults the start sequence relies on; the settings pages add theirs here.
void AssignDefaults(PreferencesModule::Prefs& prefs) {
    prefs["FreePlay"] = true;
    prefs["GameState"] = false;
    prefs["ShowVideo"] = true;
}

}  // namespace settings
