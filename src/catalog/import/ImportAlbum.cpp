/*
 * Works out an import's target album: SameAlbumTags tells whether the drive is one album,
 * ImportAlbumCounter supplies the count for the other case, and DecideAlbum turns both into a name
 * and a room question.
 */
#include "catalog/import/ImportAlbum.h"

#include "catalog/import/ImportRules.h"
#include "platform/core/Text.h"

namespace catalog {

bool SameAlbumTags(const std::vector<GenreAlbum>& files) {
    if (files.size() < 2) return false;
    for (size_t i = 1; i < files.size(); ++i)
        if (!platform::EqualsIgnoreCase(files[i].genre, files[0].genre) ||
            !platform::EqualsIgnoreCase(files[i].album, files[0].album))
            return false;
    return true;
}

void ImportAlbumCounter::Add(std::string_view genre, std::string_view album) {
    if (genre != genre_) return;
    std::string folded(album);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // "Hits" and "HITS" both go in as "hits" and count once; bytes outside A to Z stay as they
    // are.
    albums_.insert(std::move(folded));
}

AlbumDecision DecideAlbum(const std::vector<GenreAlbum>& files, int importAlbums,
                          const std::string& importGenre) {
    AlbumDecision d;
    d.sameAlbumTags = SameAlbumTags(files);
    if (!d.sameAlbumTags) {
        d.importedAlbums = importAlbums;
        // 19 albums still pass without a question; 20 ask first.
        d.needsRoom = importAlbums > kImportAlbumsRoom;
    }
    d.name = ImportAlbumName(d.sameAlbumTags, files.empty() ? std::string() : files[0].album,
                             importGenre, d.importedAlbums);
    return d;
}

}  // namespace catalog
