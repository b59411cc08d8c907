// A generated catalog document of many tracks, for the benchmarks that load or walk one: titles,
// 400 artists, 1,600 albums and the given number of genres, as a scan would store them.
#pragma once

#include <string>

#include "catalog/CatalogDocument.h"
#include "platform/data/XmlDocument.h"

namespace bench {

// Track i lies in music + "Album (i % 1600)/i.mp3"; program is the program folder its cover
// would be in.
inline platform::Ref<platform::XmlDocument> MakeCatalog(int tracks, int genres,
                                                         const std::string& music,
                                                         const std::string& program) {
    auto doc = catalog::NewCatalogDocument();
    for (int i = 0; i < tracks; ++i) {
        catalog::TagValues tags;
        tags.title = "Title " + std::to_string(i);
        tags.artist = "Artist " + std::to_string(i % 400);
        tags.album = "Album " + std::to_string(i % 1600);
        tags.genre = "Genre " + std::to_string(i % genres);
        tags.year = 1960 + i % 60;
        catalog::AppendTrack(*doc, catalog::ScannedTrackFields(
                                       music + "Album " + std::to_string(i % 1600) + "/" +
                                           std::to_string(i) + ".mp3",
                                       i, program, tags));
    }
    return doc;
}

}  // namespace bench
