// Which tracks and files the removal of imported albums takes: only tracks of the import genre
// whose files lie below the music folder's "Imported", and of their album folders only those
// that hold no file of a track that stays. A plain computation on the catalog's paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace catalog {

struct CatalogTrackPlace {
    std::string genre;
    std::string path;
};

struct ImportRemovalPlan {
    std::string importedFolder;              // "Imported", lexically normalised, no final "/"
    std::vector<size_t> removedTracks;       // indices into the tracks given, in their order
    std::vector<std::string> wholeFolders;   // album folders directly inside "Imported"
    std::vector<std::string> singleFiles;    // removed tracks' files in folders that stay
};

// musicFolder is the "TrackSource" text; a text that is not an absolute path plans nothing.
// A path is taken lexically normalised; a track path with a ".." part is never removed.
ImportRemovalPlan PlanImportRemoval(const std::vector<CatalogTrackPlace>& tracks,
                                    std::string_view importGenre, std::string_view musicFolder);

}  // namespace catalog
