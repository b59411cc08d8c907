// Generated libraries like real ones, for the scan benchmarks: MP3s in artist and album
// folders, with tag pictures of mixed size (mostly small, some large, some PNG).
#pragma once

#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/MediaFixtures.h"

namespace bench {

// The picture kinds the libraries draw from: a side in pixels, PNG or JPEG.
inline constexpr std::pair<int, bool> kCoverKinds[] = {
    {300, false}, {500, false}, {600, false}, {1000, false}, {300, false}, {500, false},
    {600, true},  {1000, false}, {500, false}, {600, false}, {300, false}, {3000, false}};

// One track in folder: a copy of base with the tags of track i (the genre and year drawn by
// n) and the tag picture cover, when given. Returns its path.
inline std::string WriteTrack(const std::string& base, const std::string& folder, int i,
                              int artist, int album, int n, const std::string& cover) {
    const std::string path = folder + "track " + std::to_string(i) + ".mp3";
    std::filesystem::copy_file(base, path, std::filesystem::copy_options::overwrite_existing);
    support::media::TrackTags tags;
    tags.title = "Title " + std::to_string(i);
    tags.artist = "Artist " + std::to_string(artist);
    tags.album = "Album " + std::to_string(album);
    tags.genre = "Genre " + std::to_string(n % 25);
    tags.year = 1960 + n % 60;
    support::media::TagMp3(path, tags, cover);
    return path;
}

// Four in five tracks with a picture, a few kinds shared by all albums.
// Writes `files` tracks below music (ending in "/") and returns their paths in order; covers,
// when given, receives each tag picture used, in order.
inline std::vector<std::string> MakeLibrary(const std::string& music, int files,
                                            std::vector<std::string>* covers = nullptr) {
    std::map<std::pair<int, bool>, std::string> made;
    support::media::MediaScratch scratch;
    const std::string base = scratch.Path("base.mp3");
    support::media::MakeMp3(base, 1.0);
    std::vector<std::string> paths;
    int withCover = 0;
    for (int i = 0; i < files; ++i) {
        const std::string folder = music + "Artist " + std::to_string(i % 40) + "/Album " +
                                   std::to_string(i % 160) + "/";
        std::filesystem::create_directories(folder);
        std::string cover;
        if (i % 5 != 4) {
            const auto kind = kCoverKinds[withCover++ % std::size(kCoverKinds)];
            std::string& bytes = made[kind];
            if (bytes.empty())
                bytes = kind.second ? support::media::MakeCoverPng(kind.first, kind.first)
                                    : support::media::MakeCoverJpeg(kind.first, kind.first);
            cover = bytes;
            if (covers) covers->push_back(cover);
        }
        paths.push_back(WriteTrack(base, folder, i, i % 40, i % 160, i, cover));
    }
    return paths;
}

// Albums of ten tracks, each album with a picture of its own (distinct between albums, the
// same bytes on all its tracks), as a ripped collection is; without pictures when told so.
// Returns the paths in order.
inline std::vector<std::string> MakeAlbumLibrary(const std::string& music, int files,
                                                 bool pictures = true) {
    constexpr int kTracksPerAlbum = 10;
    support::media::MediaScratch scratch;
    const std::string base = scratch.Path("base.mp3");
    support::media::MakeMp3(base, 1.0);
    std::vector<std::string> paths;
    std::string cover;
    for (int i = 0; i < files; ++i) {
        const int album = i / kTracksPerAlbum;
        const std::string folder = music + "Artist " + std::to_string(album % 97) + "/Album " +
                                   std::to_string(album) + "/";
        if (i % kTracksPerAlbum == 0) std::filesystem::create_directories(folder);
        if (i % kTracksPerAlbum == 0 && pictures) {
            const auto [side, png] = kCoverKinds[album % std::size(kCoverKinds)];
            cover = png ? support::media::MakeCoverPng(side, side, album)
                        : support::media::MakeCoverJpeg(side, side, album);
        }
        paths.push_back(WriteTrack(base, folder, i, album % 97, album, album, cover));
    }
    return paths;
}

}  // namespace bench
