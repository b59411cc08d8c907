// What an import needs to know of the catalog, found in one walk over its tracks: the import
// genre's albums, the paths listed below the import folder (a file there that no track lists
// may be an earlier import's leftover), and the first free track number.
#pragma once

#include <set>
#include <string>

namespace platform {
class XmlNode;
}

namespace catalog {

struct CatalogSurvey {
    int importAlbums = 0;               // as ImportAlbumCounter counts them
    std::set<std::string> listedBelow;  // lexically normal full paths (Path or PathBytes)
    int firstFreeTrackId = 0;           // as TrackIdCounter finds it
};

// importFolder: the folder "Imported", ending "/".
CatalogSurvey SurveyCatalog(const platform::XmlNode& root, const std::string& importGenre,
                            const std::string& importFolder);

}  // namespace catalog
