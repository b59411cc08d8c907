// The first-run value of every preference key, in the order a first run writes them. Only
// "FullScreen" has no default: it appears once the full-screen button is first used.
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "platform/core/Variant.h"

namespace PreferencesModule {
class Prefs;
}

namespace settings {

// One key and its default; the alternative held is the type the key is written with
// (Boolean, Integer or String).
struct PreferenceDefault {
    std::string_view key;
    std::variant<bool, int, std::string_view> value;
};

// The whole table, in writing order.
std::span<const PreferenceDefault> PreferenceDefaults() noexcept;

// The default as the store holds it.
platform::Variant DefaultValue(const PreferenceDefault& entry);

// Writes every default into the store, once each, in the table's order (memory only).
void AssignDefaults(PreferencesModule::Prefs& prefs);

}  // namespace settings
