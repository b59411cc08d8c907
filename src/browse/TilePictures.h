// Where a tile's picture comes from and the fallbacks it takes, and the fitting of the chosen
// picture to the tile. A file that is missing or is no picture gives way to the next source in
// its kind's chain, so one bad cover never ends a grid:
//   track tiles: the cover file, then "Catalog/zvc.jpg", then the built-in zvc;
//   album tiles: the first ".jpg" of the album's folder, then one drawn stock picture
//                "Genre Images/default<1..22>.jpg", then zvc;
//   genre tiles: the genre list's own picture, or none.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "browse/PictureBudget.h"
#include "platform/core/Ref.h"

namespace platform {
class Picture;
}

namespace browse {

inline constexpr char kFallbackCoverPath[] = "Catalog/zvc.jpg";
inline constexpr int kStockPictureCount = 22;

// "Genre Images/default<n>.jpg", relative to the program folder.
std::string StockPicturePath(int n);

enum class TilePictureKind { None, Given, TrackCover, AlbumFolder };

struct TilePictureSource {
    TilePictureKind kind = TilePictureKind::None;
    std::string path;                          // TrackCover / AlbumFolder: the first file to try
    platform::Ref<platform::Picture> picture;  // Given
    bool settled = false;  // AlbumFolder: the choice is made; path is the file it took ("" zvc)
};

// The files, draws and built-in picture the chains use; one is shared by the tiles of a grid.
// It keeps the last few decoded files, so a fallback used by many tiles is decoded once, and
// bounds how many fitted pictures the grid's tiles keep at once.
class TilePictureLoader {
  public:
    // About ten screens of tiles at the usual sizes.
    static constexpr std::size_t kKeptPictures = 240;

    explicit TilePictureLoader(std::size_t keptFiles = 8, std::size_t keptPictures = kKeptPictures)
        : kept_(keptFiles), budget_(keptPictures) {}
    virtual ~TilePictureLoader() = default;

    PictureBudget& Budget() { return budget_; }

    // The decoded file (a path relative to the program folder or absolute); Nil when it is
    // missing, unreadable or no picture.
    platform::Ref<platform::Picture> OpenFile(const std::string& path);
    // The built-in fallback picture (the named picture zvc); Nil when it cannot be loaded.
    virtual platform::Ref<platform::Picture> Builtin();
    // A stock picture number from 1 to 22, uniformly.
    virtual int DrawStockNumber();

  protected:
    virtual platform::Ref<platform::Picture> DecodeFile(const std::string& path);

  private:
    std::size_t kept_;
    std::list<std::pair<std::string, platform::Ref<platform::Picture>>> recent_;
    PictureBudget budget_;
};

// The first picture of the source's chain that can be had; Nil when none (a genre without
// a picture, or every fallback missing). An album's choice, stock draw included, is settled
// in the source, so making its picture again shows the same one.
platform::Ref<platform::Picture> ChooseTilePicture(TilePictureSource& source,
                                                   TilePictureLoader& loader);

// A new picture of width × height with the whole source stretched over it (aspect ratio not
// kept, nothing cropped). Nil for a Nil source or a size outside 1..32767.
platform::Ref<platform::Picture> FitPicture(const platform::Ref<platform::Picture>& source,
                                            int width, int height);

// The first entry of the folder, in the system's listing order, whose path ends with ".jpg"
// in any case; "" when there is none or the folder cannot be listed.
std::string FirstJpegIn(const std::string& folderPath);

}  // namespace browse
