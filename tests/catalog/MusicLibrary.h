// A generated music folder for the scan tests: real MP3 (and one MP4) files with tags and
// covers, in nested folders with odd names, beside files that are not media, not audio, or
// carry a broken tag picture; genres and albums that differ only in letter case, titles with
// punctuation and in CJK script, a name that is not UTF-8, a linked folder and a link loop.
// Each file's expected catalog values are kept with it.
#pragma once

#include <string>
#include <vector>

#include "support/MediaFixtures.h"

namespace catalogtest {

struct LibraryFile {
    std::string relativePath;  // below the music folder
    bool recorded = true;      // false: the scan must give it up
    bool cover = false;        // a tag picture is stored
    // The expected stored (filtered) values.
    std::string title, artist, album, genre, year = "0";
};

// Writes the library into folder (which must exist) and returns the files the scan finds, in
// no particular order. The linked folder's real folder is made beside it, at
// ElsewhereFolder(folder).
std::vector<LibraryFile> MakeMusicLibrary(const std::string& folder);
std::string ElsewhereFolder(const std::string& folder);

// The library made once for a suite of tests that only read it: "music/" in a scratch folder
// of its own (its linked folder's real folder lies beside it there).
class SharedMusicLibrary {
  public:
    SharedMusicLibrary();
    std::string Music() const { return scratch_.Path("music/"); }
    const std::string& Dir() const { return scratch_.Dir(); }
    const std::vector<LibraryFile>& Files() const { return files_; }

  private:
    support::media::MediaScratch scratch_;
    std::vector<LibraryFile> files_;
};

// One small MP3 with tags (and a cover when given), copied from a file encoded once per run.
void WriteMp3(const std::string& path, const support::media::TrackTags& tags,
              const std::string& cover = {});

// The media files below folder in the order a recursive walk reports them, linked folders
// followed as the scan follows them.
std::vector<std::string> WalkOrder(const std::string& folder);

}  // namespace catalogtest
