// The values the settings loader works out from stored settings at start: the player's
// volume and its bar, and the popular list read from its stored text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace settings {

// The minimum width of the main window while the stored style is "jukebox".
inline constexpr int kJukeboxMinimumWidth = 898;

// The player's volume from the stored one: at least 2, no upper limit.
int StartVolume(int stored) noexcept;

// The volume bar's value for a player volume: the whole percentage of 255, toward zero
// (254 gives 99, 255 gives 100, 300 gives 117).
int VolumeBarValue(int volume) noexcept;

struct PopularEntry {
    std::string id;  // one or more digits, leading zeros kept
    int count = 0;

    bool operator==(const PopularEntry&) const = default;
};

// The stored popular list "id,count,id,count..." as entries in stored order; "" gives none.
// A hand-edited or damaged text loses only its ill-formed pairs: an id that is not digits, a
// count that is not an optional "-" and digits within 32 bits, a lone last field.
std::vector<PopularEntry> ParsePopular(std::string_view text);

}  // namespace settings
