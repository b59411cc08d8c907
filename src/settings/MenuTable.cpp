/*
 * Ties each settings-menu button to its two visibility keys and answers small questions about the
 * stored style and a chosen path. One static grid is the source: the visibility answer and the
 * list of editor keys are both derived from its rows, so row order is what links a button, its
 * keys and its slot. Nothing here touches the preference store; callers pass in the style and a
 * reader for the keys.
 */
#include "settings/MenuTable.h"

#include "platform/core/Text.h"

namespace settings {

const std::array<MenuEntry, kMenuButtonCount>& MenuGrid() {
    static const std::array<MenuEntry, kMenuButtonCount> grid{{
        {"BgmButton", "ShowHomeBgm", "ShowJukeboxBgm"},
        {"ScanButton", "ShowHomeScan", "ShowJukeboxScan"},
        {"FullscreenButton", "ShowHomeFullscreen", "ShowJukeboxFullscreen"},
        {"ImportButton", "ShowHomeImport", "ShowJukeboxImport"},
        {"TitleCardsButton", "ShowHomeTitleCards", "ShowJukeboxTitleCards"},
        {"ModeButton", "ShowHomeMode", "ShowJukeboxMode"},
        {"ChangePinButton", "ShowHomePin", "ShowJukeboxPin"},
        {"EnablePinButton", "ShowHomeEnablePin", "ShowJukeboxEnablePin"},
        {"EnableConfirmButton", "ShowHomeEnableConfirm", "ShowJukeboxEnableConfirm"},
        {"CoinOpButton", "ShowHomeCoinOp", "ShowJukeboxCoinOp"},
    }};
    return grid;
}

std::optional<std::array<bool, kMenuButtonCount>> MenuVisibility(
    std::string_view navStyle, const std::function<bool(const std::string&)>& key) {
    bool home = platform::EqualsIgnoreCase(navStyle, "home");
    if (!home && !platform::EqualsIgnoreCase(navStyle, "jukebox")) return std::nullopt;
    std::array<bool, kMenuButtonCount> shown{};
    // Row 2 gives "ShowHomeFullscreen" in the home style and "ShowJukeboxFullscreen" otherwise;
    // the key reader runs once per row.
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const MenuEntry& e = MenuGrid()[i];
        shown[i] = key(home ? e.homeKey : e.jukeboxKey);
    }
    return shown;
}

const std::array<std::string, 2 * kMenuButtonCount>& MenuEditorKeys() {
    // Built once, on the first call. Row 3 fills k[3] with "ShowHomeImport" and k[13] with
    // "ShowJukeboxImport".
    static const std::array<std::string, 2 * kMenuButtonCount> keys = [] {
        std::array<std::string, 2 * kMenuButtonCount> k;
        for (int i = 0; i < kMenuButtonCount; ++i) {
            k[i] = MenuGrid()[i].homeKey;
            k[kMenuButtonCount + i] = MenuGrid()[i].jukeboxKey;
        }
        return k;
    }();
    return keys;
}

bool JukeboxStyleChosen(std::string_view navStyle) {
    return !platform::EqualsIgnoreCase(navStyle, "home");
}

// An unknown style falls to secondKey here, whereas JukeboxStyleChosen counts it as jukebox.
const char* PictureKeyFor(std::string_view navStyle, const char* firstKey, const char* secondKey) {
    return platform::EqualsIgnoreCase(navStyle, "jukebox") ? firstKey : secondKey;
}

// Looks at the name's ending alone, not at the file.
bool IsPngChoice(std::string_view path) { return platform::EndsWithIgnoreCase(path, ".png"); }

}  // namespace settings
