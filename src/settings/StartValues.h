// The values the settings loader works out from stored settings at start: the ranges stored
// numbers are held to, the player's volume and its bar, and the popular list read from its
// stored text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "browse/ScrollSteps.h"
#include "credits/CreditArithmetic.h"
#include "platform/media/MediaVolume.h"

namespace settings {

// The minimum width of the main window while the stored style is "jukebox".
inline constexpr int kJukeboxMinimumWidth = 898;

// The values a control takes: a stored number outside them reaches the control at the nearer
// end, so that a damaged or hand-edited file gives no value the control was never made for.
struct ValueRange {
    int low, high;
    constexpr int Hold(long long value) const noexcept {
        return value < low ? low : (value > high ? high : static_cast<int>(value));
    }
};

inline constexpr ValueRange kTileRowsRange{1, 4};       // TileRowsButton's segments
inline constexpr ValueRange kTileHeightRange{0, 1000};  // trackHeightBar
inline constexpr ValueRange kTileWidthRange{0, 1000};   // TrackWidthBar
inline constexpr ValueRange kTileSpacingRange{0, 100};  // TileSpacingBar
// The tile grid's scroll bar.
inline constexpr ValueRange kScrollAmountRange{browse::kScrollMinimum, browse::kScrollMaximum};
// The coin-op page steps a worth from 1 to 100; an absent worth reads as 0, a coin worth nothing.
inline constexpr ValueRange kCoinWorthRange{0, 100};
inline constexpr ValueRange kCreditRange{0, credits::kMaxCredit};
// The movie player's scale ends at 256; below 2 a start would seem silent.
inline constexpr ValueRange kStartVolumeRange{2, platform::kMaxMovieVolume};

// The player's volume from the stored one: held to 2..256.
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
