/*
 * Maps the tile type text to a TileKind and tells which kinds stand for a single track.
 */
#include "browse/TileKinds.h"

#include "platform/core/Text.h"

namespace browse {

TileKind KindOf(std::string_view t) {
    using platform::EqualsIgnoreCase;
    if (EqualsIgnoreCase(t, kGenreTiles)) return TileKind::Genre;
    if (EqualsIgnoreCase(t, kAlbumTiles)) return TileKind::Album;
    if (EqualsIgnoreCase(t, kTrackTiles)) return TileKind::Track;
    if (EqualsIgnoreCase(t, kAlbumTrackTiles)) return TileKind::AlbumTrack;
    if (EqualsIgnoreCase(t, kSearchTrackTiles)) return TileKind::SearchTrack;
    // Empty or unrecognised text ends here, and IsTrackKind then answers false for it.
    return TileKind::Unknown;
}

bool IsTrackKind(TileKind k) noexcept {
    return k == TileKind::Track || k == TileKind::AlbumTrack || k == TileKind::SearchTrack;
}

}  // namespace browse
