// What a tap on the tile canvas and the back buttons do, as decisions on values: whether a
// release counts as a tap, which level a tap opens, whether a pick goes through, and where
// Back leads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "browse/TileKinds.h"
#include "browse/TileTouch.h"

namespace browse {

struct TapInput {
    int64_t nowTicks = 0;
    TileTouch touch;  // the touch that ends now
    bool onHomePage = false;
    std::string_view typeOfTile;
    std::string_view clickPath;  // the key a genre or album tile press stored
    std::string_view trackPath;  // the track a track tile press stored
};

// The touch went down on a tile, stayed put and came up soon (TileTouch), on the home page,
// with a press on record for the tiles shown: a key in ClickPath for genre and album tiles, a
// chosen track for track tiles (so the popular tiles can be picked before any genre was
// touched). A drag is never a tap: it only scrolls.
bool IsTap(const TapInput& in) noexcept;

enum class TapAction { None, OpenAlbums, OpenTracks, OpenAlbumTracks, Pick };
enum class ScrollMemory { None, Genre, Album };

struct TapStep {
    TapAction action = TapAction::None;
    std::string newTypeOfTile;  // for the three Open actions
    ScrollMemory saveScrollTo = ScrollMemory::None;
};

// A tap on the tiles of typeOfTile: a genre opens its albums when the navigation method is
// "album" (any case), otherwise its tracks; an album opens its tracks; a track is picked.
TapStep StepForTap(std::string_view typeOfTile, std::string_view navigationMethod);

enum class PickOutcome { Confirm, Queue, InsertCredit };

// A pick goes through with a credit, or without one under free play; it then waits on the
// confirm page when that is switched on. freePlay matters only without a credit.
PickOutcome DecidePick(int credit, bool freePlay, bool showConfirmPage) noexcept;

enum class BackAction { ScrollToStart, Rebuild, None };

struct BackStep {
    BackAction action = BackAction::None;
    std::string newTypeOfTile;
    bool clickPathFromLastAlbum = false;
    ScrollMemory restoreScrollFrom = ScrollMemory::None;
};

// One level up: genre grid to its start; a genre's albums or tracks and any search result to
// the genres; an album's tracks to the albums of the genre shown last.
BackStep StepForBack(std::string_view typeOfTile);

}  // namespace browse
