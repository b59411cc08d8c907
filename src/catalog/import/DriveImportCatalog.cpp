#include "catalog/import/DriveImportCatalog.h"

#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FolderItem.h"

namespace catalog {

ParsedCatalog ReadCatalogForSwap(const platform::Ref<platform::FolderItem>& programFolder) {
    ParsedCatalog read;
    try {
        auto doc = platform::New<platform::XmlDocument>();
        doc->LoadXml(programFolder->Child(kCatalogFilePath));
        // As every load of the catalog does: the window never gets a text a scan would cut.
        CutTagTexts(*doc);
        read.doc = doc;
        read.genres = FirstTrackOfEachGenre(*doc);
    } catch (...) {
        // A document without its genres is still the catalog: the window finds them itself.
    }
    return read;
}

}  // namespace catalog
