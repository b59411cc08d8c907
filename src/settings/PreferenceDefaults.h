// The default of every preference key, assigned on a first run in a fixed order.
#pragma once

namespace PreferencesModule {
class Prefs;
}

namespace settings {

void AssignDefaults(PreferencesModule::Prefs& prefs);

}  // namespace settings
