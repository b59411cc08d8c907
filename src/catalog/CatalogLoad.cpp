#include "catalog/CatalogLoad.h"

#include "catalog/CatalogFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FolderItem.h"

namespace catalog {

const std::string kCatalogNotFoundMessage = std::string("Music catalog not found") +
                                            platform::EndOfLine + platform::EndOfLine +
                                            "Scan your music files to create a new catalog";
const std::string kCatalogUnreadableMessage = std::string("Could not read the music catalog") +
                                              platform::EndOfLine + platform::EndOfLine +
                                              "Re-scan your music files to create a new catalog";

LoadOutcome LoadCatalogDocument(
    const platform::Ref<platform::FolderItem>& programFolder,
    const std::function<void(platform::Ref<platform::XmlDocument>)>& install) {
    platform::Ref<platform::FolderItem> file = programFolder->Child(kCatalogFilePath);
    if (!file->Exists()) return {LoadStatus::NotFound, kCatalogNotFoundMessage};
    auto doc = platform::New<platform::XmlDocument>();
    try {
        try {
            doc->LoadXml(file);
        } catch (const platform::IOException&) {
            // A file there that cannot be read (a folder, no permission) is unreadable too.
            return {LoadStatus::Unreadable, kCatalogUnreadableMessage};
        }
        install(doc);
    } catch (const platform::XmlException&) {
        return {LoadStatus::Unreadable, kCatalogUnreadableMessage};
    }
    return {};
}

}  // namespace catalog
