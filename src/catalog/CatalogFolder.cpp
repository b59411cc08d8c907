/*
 * Names each track's cover file from its number and recognises, by name alone, the two files that
 * a scan's clean-up spares.
 */
#include "catalog/CatalogFolder.h"

#include "platform/core/Text.h"

namespace catalog {

std::string CoverFileName(int trackId) { return std::to_string(trackId) + ".jpg"; }

std::string CoverPath(std::string_view programFolderPath, int trackId) {
    // No separator is added before the folder name: "/app/" and 17 give "/app/Catalog/17.jpg".
    return std::string(programFolderPath) + kCatalogFolderName + "/" + CoverFileName(trackId);
}

bool IsKeptCatalogFile(std::string_view name) {
    return platform::EqualsIgnoreCase(name, kFallbackCoverName) ||
           platform::EqualsIgnoreCase(name, kCatalogFileName);
}

}  // namespace catalog
