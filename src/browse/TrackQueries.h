// The catalog queries behind the genre, album and track tiles. Genre and album keys are
// compared as the genre list and the album list compare them, without regard to the letters
// A to Z, so every track of a merged tile is reached; an album is the album of one genre.
#pragma once

#include <string>
#include <string_view>

namespace browse {

// The tracks whose Genre equals genre after folding A to Z.
std::string GenreTracksQuery(std::string_view genre);

// The tracks whose Album equals album and whose Genre equals genre, both after folding A to Z;
// an album named as its genre takes in the genre's tracks without an album too.
std::string AlbumTracksQuery(std::string_view album, std::string_view genre);

}  // namespace browse
