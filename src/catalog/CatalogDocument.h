// The catalog document: a root element "Catalog" holding one "Track" element per media file,
// everything in text attributes. A full scan sets the eleven attributes in one order, the
// import from drives puts Album before AlbumArtist.
#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace platform {
class XmlDocument;
class XmlNode;
}  // namespace platform

namespace catalog {

inline constexpr char kRootElement[] = "Catalog";
inline constexpr char kTrackElement[] = "Track";

// The attribute values of one Track element, as they are stored.
struct TrackFields {
    std::string trackImage, path, format, year, subGenre, genre, albumArtist, album, artist, title,
        trackId;
};

// What the tags of one file give, before filtering.
struct TagValues {
    std::string title, artist, album, genre;  // genre: the genre rule's result
    int year = 0;
};

// The stored values of a file scanned as track number trackId: the cover path in the catalog
// folder, Format from the path's last three characters, the tag texts filtered, the year in
// decimal ("0" without one), SubGenre and AlbumArtist empty.
TrackFields ScannedTrackFields(const std::string& path, int trackId,
                               const std::string& programFolderPath, const TagValues& tags);

enum class AttributeOrder { FullScan, Import };

// A new document whose root is an empty Catalog element.
platform::Ref<platform::XmlDocument> NewCatalogDocument();
// Appends a Track element with every attribute set, in the given order, to the document's
// root, and returns it.
platform::Ref<platform::XmlNode> AppendTrack(platform::XmlDocument& doc, const TrackFields& fields,
                                             AttributeOrder order = AttributeOrder::FullScan);

}  // namespace catalog
