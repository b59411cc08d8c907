// Putting pictures into the program's folder without ever replacing a file of the operator's:
// a picture is written where its file is missing, or where the file still holds exactly what
// this tool wrote there (its checksum is kept in a stamp file); any other file is left alone.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Artwork.h"

namespace artwork {

struct Placement {
    int written = 0;                     // drawn into a missing or own file
    std::vector<std::string> leftAlone;  // files of someone else's, by relative path
};

// Names in `set` are paths below `folder` (folders are made as needed). The stamp records what
// was written; a file is ours only while its checksum matches the stamp. Throws
// std::runtime_error when a picture or the stamp cannot be written.
Placement PlacePictures(const ArtList& set, const std::filesystem::path& folder,
                        const std::filesystem::path& stamp);

}  // namespace artwork
