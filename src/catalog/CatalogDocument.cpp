#include "catalog/CatalogDocument.h"

#include "catalog/CatalogFolder.h"
#include "catalog/Filter.h"
#include "platform/core/Text.h"
#include "platform/data/XmlDocument.h"

namespace catalog {

TrackFields ScannedTrackFields(const std::string& path, int trackId,
                               const std::string& programFolderPath, const TagValues& tags) {
    TrackFields f;
    f.trackImage = CoverPath(programFolderPath, trackId);
    f.path = path;
    f.format = platform::Right(path, 3);
    f.year = Filter(std::to_string(tags.year));
    f.genre = Filter(tags.genre);
    f.album = Filter(tags.album);
    f.artist = Filter(tags.artist);
    f.title = Filter(tags.title);
    f.trackId = std::to_string(trackId);
    return f;
}

platform::Ref<platform::XmlDocument> NewCatalogDocument() {
    auto doc = platform::New<platform::XmlDocument>();
    doc->AppendChild(doc->CreateElement(kRootElement));
    return doc;
}

platform::Ref<platform::XmlNode> AppendTrack(platform::XmlDocument& doc, const TrackFields& f,
                                             AttributeOrder order) {
    platform::Ref<platform::XmlNode> track = doc.CreateElement(kTrackElement);
    track->SetAttribute("TrackImage", f.trackImage);
    track->SetAttribute("Path", f.path);
    track->SetAttribute("Format", f.format);
    track->SetAttribute("Year", f.year);
    track->SetAttribute("SubGenre", f.subGenre);
    track->SetAttribute("Genre", f.genre);
    if (order == AttributeOrder::FullScan) {
        track->SetAttribute("AlbumArtist", f.albumArtist);
        track->SetAttribute("Album", f.album);
    } else {
        track->SetAttribute("Album", f.album);
        track->SetAttribute("AlbumArtist", f.albumArtist);
    }
    track->SetAttribute("Artist", f.artist);
    track->SetAttribute("Title", f.title);
    track->SetAttribute("TrackId", f.trackId);
    // Set in full before it joins the tree, so the document never holds half a track.
    return doc.DocumentElement()->AppendChild(track);
}

}  // namespace catalog
