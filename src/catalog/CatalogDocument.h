// The catalog document: a root element "Catalog" holding one "Track" element per media file,
// everything in text attributes. A full scan sets the eleven attributes in one order, the
// import from drives puts Album before AlbumArtist.
#pragma once

#include <string>
#include <string_view>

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

// A file name that is not valid UTF-8 (or holds a character XML cannot carry) is stored with
// each such byte as U+FFFD in Path, and its exact bytes in the attribute PathBytes (lower-case
// hex, only for such names), so the document stays well-formed and the file can still be found.
inline constexpr char kPathBytesAttribute[] = "PathBytes";
// The file path of a Track element, for every reader: PathBytes when it is there and whole,
// otherwise Path (catalogs without PathBytes read as before).
std::string TrackFilePath(const platform::XmlNode& track);
// The same from the two attributes' values, for walks that read attributes without nodes.
std::string TrackFilePath(std::string_view path, std::string_view pathBytes);
// A text as the document can hold it: invalid bytes and characters XML forbids become U+FFFD.
std::string XmlSafeText(std::string_view text);

// Cuts the tag texts of every Track (Title, Artist, Album, AlbumArtist, Genre, SubGenre) that
// are longer than a scan keeps a tag text to what a scan keeps of them; Path, TrackImage and
// the rest stay whole. A catalog written by an earlier scan, or by hand, may hold far longer.
void CutTagTexts(platform::XmlDocument& doc);

// A new document whose root is an empty Catalog element.
platform::Ref<platform::XmlDocument> NewCatalogDocument();
// Appends a Track element with every attribute set, in the given order, to the document's
// root, and returns it. Every value is stored as XmlSafeText; a path that changes so gets
// PathBytes right after Path.
platform::Ref<platform::XmlNode> AppendTrack(platform::XmlDocument& doc, const TrackFields& fields,
                                             AttributeOrder order = AttributeOrder::FullScan);

}  // namespace catalog
