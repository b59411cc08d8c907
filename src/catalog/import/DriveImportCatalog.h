// The catalog read again after an import, on the run's own thread: the window only swaps in
// the parsed document the run's result carries.
#pragma once

#include <optional>

#include "catalog/GenreList.h"
#include "platform/core/Ref.h"

namespace platform {
class FolderItem;
class XmlDocument;
}  // namespace platform

namespace catalog {

struct ParsedCatalog {
    platform::Ref<platform::XmlDocument> doc;  // Nil when the file could not be read and parsed
    std::optional<GenreFirstTracks> genres;    // the first track of each genre, when found
};

// "Catalog/Catalog.xml" of programFolder, read and parsed whole here (any thread). Never
// raises.
ParsedCatalog ReadCatalogForSwap(const platform::Ref<platform::FolderItem>& programFolder);

}  // namespace catalog
