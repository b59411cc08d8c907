/*
 * Turns the kind of tile on show and a few plain values into decisions, and changes no state
 * itself. The window's mouse-up handler asks IsTap first, then StepForTap, and for a track
 * DecidePick; its Back method asks StepForBack. The window carries out the returned step.
 */
#include "browse/Navigation.h"

#include "platform/core/Text.h"

namespace browse {

bool IsTap(const TapInput& in) noexcept {
    if (!in.touch.StillTapAt(in.nowTicks)) return false;
    if (!in.onHomePage) return false;
    // Only the record that fits the kind on show counts, so a chosen track cannot stand in for a
    // missing genre or album key.
    return IsTrackKind(KindOf(in.typeOfTile)) ? !in.trackPath.empty() : !in.clickPath.empty();
}

TapStep StepForTap(std::string_view typeOfTile, std::string_view navigationMethod) {
    switch (KindOf(typeOfTile)) {
        case TileKind::Genre:
            if (platform::EqualsIgnoreCase(navigationMethod, "album"))
                return {TapAction::OpenAlbums, kAlbumTiles, ScrollMemory::Genre};
            return {TapAction::OpenTracks, kTrackTiles, ScrollMemory::Genre};
        case TileKind::Album:
            return {TapAction::OpenAlbumTracks, kAlbumTrackTiles, ScrollMemory::Album};
        case TileKind::Track:
        case TileKind::AlbumTrack:
        case TileKind::SearchTrack:
            return {TapAction::Pick, {}, ScrollMemory::None};
        case TileKind::Unknown:
            break;
    }
    return {};
}

PickOutcome DecidePick(int credit, bool freePlay, bool showConfirmPage) noexcept {
    const bool allowed = credit >= 1 || freePlay;
    // Without a credit or free play the confirm page setting has no say.
    if (!allowed) return PickOutcome::InsertCredit;
    return showConfirmPage ? PickOutcome::Confirm : PickOutcome::Queue;
}

BackStep StepForBack(std::string_view typeOfTile) {
    switch (KindOf(typeOfTile)) {
        case TileKind::Genre:
            return {BackAction::ScrollToStart, {}, false, ScrollMemory::None};
        case TileKind::Track:
        case TileKind::SearchTrack:
        case TileKind::Album:
            return {BackAction::Rebuild, kGenreTiles, false, ScrollMemory::Genre};
        case TileKind::AlbumTrack:
            // After an album tap ClickPath holds the album's key, but rebuilding the albums needs
            // the genre's, hence the true: Back copies it from LastAlbum.
            return {BackAction::Rebuild, kAlbumTiles, true, ScrollMemory::Album};
        case TileKind::Unknown:
            break;
    }
    return {};
}

}  // namespace browse
