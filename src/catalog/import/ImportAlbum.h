// The album an import goes into, decided from the drive's genre and album tags and the catalog's
// (genre, album) pairs: plain computations, tested without a window.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace catalog {

struct GenreAlbum {
    std::string genre, album;
};

// The drive holds one album: two or more files, each with the first file's genre and album
// (any letter case).
bool SameAlbumTags(const std::vector<GenreAlbum>& driveFiles);

// The import genre's albums: the distinct album texts (ASCII letters in any case count as one)
// of the catalog's tracks whose genre is exactly the import genre (compared as stored, never
// built into a query).
class ImportAlbumCounter {
  public:
    explicit ImportAlbumCounter(std::string importGenre) : genre_(std::move(importGenre)) {}
    void Add(std::string_view genre, std::string_view album);
    int Count() const noexcept { return static_cast<int>(albums_.size()); }

  private:
    std::string genre_;
    std::unordered_set<std::string> albums_;
};

// The import genre has this many albums at most before an import asks to make room.
inline constexpr int kImportAlbumsRoom = 19;

struct AlbumDecision {
    bool sameAlbumTags = false;
    int importedAlbums = 0;  // counted only when the drive is no one album
    bool needsRoom = false;  // more than kImportAlbumsRoom: the operator is asked first
    std::string name;        // the album folder's name
};

// The album of an import of driveFiles (at least one) when the import genre has
// importAlbums albums in the catalog; after room was made, decide again with 0.
AlbumDecision DecideAlbum(const std::vector<GenreAlbum>& driveFiles, int importAlbums,
                          const std::string& importGenre);

}  // namespace catalog
