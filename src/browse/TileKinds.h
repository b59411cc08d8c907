// The kinds of tiles the grid shows (TypeOfTile), compared without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace browse {

inline constexpr char kGenreTiles[] = "genre";
inline constexpr char kAlbumTiles[] = "album";
inline constexpr char kTrackTiles[] = "track";
inline constexpr char kAlbumTrackTiles[] = "albumtrack";
inline constexpr char kSearchTrackTiles[] = "searchtrack";

enum class TileKind { Genre, Album, Track, AlbumTrack, SearchTrack, Unknown };

TileKind KindOf(std::string_view typeOfTile);
// "track", "albumtrack" and "searchtrack": tiles that stand for one track each.
bool IsTrackKind(TileKind kind) noexcept;
inline bool IsTrackKind(std::string_view typeOfTile) { return IsTrackKind(KindOf(typeOfTile)); }

}  // namespace browse
