// The rules of the import from drives that are plain computations: which names may become a
// folder inside the import folder, the album name of an import, the progress percentage, the
// drive list from the block-device listing and the first free track number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace catalog {

// A name that stands for exactly one folder directly inside another: not empty, not "." or
// "..", no "/" (so no absolute name either) and no NUL.
bool IsSingleFolderName(std::string_view name);

// The album folder's name for an import: the first file's album tag trimmed when every file
// shares the first file's genre and album; otherwise the import genre, a blank and
// 20 - importedAlbums, filtered.
std::string ImportAlbumName(bool sameAlbumTags, std::string_view firstAlbum,
                            std::string_view importGenre, int importedAlbums);

// done / total * 100, truncated toward zero (the division first, in double precision).
int ImportPercent(int done, int total);

// The rows of the drive list from "lsblk -o MOUNTPOINT" output: the heading line skipped, and
// only full paths kept, but for the root and the boot folders ("/", "/boot" and below it, any
// case); "[SWAP]" and empty lines are no drives.
std::vector<std::string> DriveListRows(std::string_view output);

// The name a copy takes when its own is taken by an earlier copy of the same run: "01.mp3"
// with 2 is "01 (2).mp3"; a name without an extension gets the number at its end.
std::string NumberedName(std::string_view name, int number);

// What the banner says at the end of an import that found music: "Update finished" when every
// found file was imported, "Update failed" when none was, else the counts.
std::string ImportBanner(int found, int imported, int skipped);

// Names tested by their end alone, any letter case.
bool EndsWithJpg(std::string_view path);
bool IsPictureName(std::string_view path);  // ".jpg" or ".png"

// The first track number of an import, fed the TrackId of each catalog track: one past the
// highest and never below their count, so that no id (and no cover file) of a track still in
// the catalog is given out again after earlier tracks were removed.
class TrackIdCounter {
  public:
    void Add(std::string_view id) noexcept;
    int FirstFree() const noexcept;

  private:
    long next_ = 0, count_ = 0;
};

}  // namespace catalog
