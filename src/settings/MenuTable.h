// The settings menu's grid of ten buttons and the keys that show them in each interface
// style, with the small decisions the settings pages take on those keys.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

struct MenuEntry {
    const char* button;      // control name on the settings menu page
    const char* homeKey;     // shows the button in the "home" style
    const char* jukeboxKey;  // shows the button in the "jukebox" style
};

inline constexpr int kMenuButtonCount = 10;

// The ten buttons in the order the grid lays them out.
const std::array<MenuEntry, kMenuButtonCount>& MenuGrid();

// The visibility of the ten buttons in grid order for a stored "NavStyle": the home keys for
// "home", the jukebox keys for "jukebox" (case ignored, "home" tested first); no value for
// any other style, which leaves the buttons as they are. key reads a Boolean preference.
std::optional<std::array<bool, kMenuButtonCount>> MenuVisibility(
    std::string_view navStyle, const std::function<bool(const std::string&)>& key);

// The twenty menu-editor keys, the home column first, each row in grid order. A switch is
// named after its key with "Button" appended.
const std::array<std::string, 2 * kMenuButtonCount>& MenuEditorKeys();

// Whether the jukebox toggle of the interface style page stands on for a stored "NavStyle".
bool JukeboxStyleChosen(std::string_view navStyle);

// The key a picture chooser stores into: firstKey in the "jukebox" style, else secondKey.
const char* PictureKeyFor(std::string_view navStyle, const char* firstKey, const char* secondKey);

// Only a path ending in ".png" (any case) is taken as a picture choice.
bool IsPngChoice(std::string_view path);

}  // namespace settings
