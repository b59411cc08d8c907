// Filling the tile canvas: one tile per item of a kind, all of one size, placed in columns of
// the row count from left to right. The sources turn the genre list, the album list of a genre
// or a list of Track nodes into what each tile is given, one index at a time; the builder
// makes, places and embeds a tile.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "browse/TileGeometry.h"
#include "browse/TilePictures.h"
#include "platform/core/Ref.h"

namespace platform {
class DesktopUIControl;
class Dictionary;
class XmlNodeList;
}  // namespace platform

class TileContainer;

namespace browse {

class TileHost;

// What one tile is given.
struct TileItem {
    std::string key;       // the tile's Title
    std::string caption;   // the caption's text
    bool isTrack = false;  // track fields filled, two-line caption
    std::string trackTitle, artist, trackId;
    TilePictureSource picture;
};

struct TileGridLayout {
    TileSize size;
    int spacing = 0;
    int tileLines = kDefaultTileLines;
};

class TileGridBuilder {
  public:
    using Register = std::function<void(const platform::Ref<TileContainer>&)>;

    TileGridBuilder(platform::Ref<platform::DesktopUIControl> canvas, TileGridLayout layout,
                    std::shared_ptr<TileHost> host, std::shared_ptr<TilePictureLoader> loader,
                    Register registerTile);

    // Makes the next tile, places it by the placement rule, embeds it in the canvas and
    // registers it. Its picture is fitted when first shown.
    platform::Ref<TileContainer> Add(const TileItem& item);
    int Count() const { return count_; }

    // Makes the tile of that place in the grid, moved `shift` pixels to the side as the grid
    // now is, and embeds it; it is not registered.
    platform::Ref<TileContainer> MakeAt(int index, const TileItem& item, int shift);

    const platform::Ref<platform::DesktopUIControl>& Canvas() const { return canvas_; }
    const TileGridLayout& Layout() const { return layout_; }

  private:
    platform::Ref<platform::DesktopUIControl> canvas_;
    TileGridLayout layout_;
    std::shared_ptr<TileHost> host_;
    std::shared_ptr<TilePictureLoader> loader_;
    Register register_;
    int count_ = 0;
};

// The items of a grid, each made when its tile is.
class TileSource {
  public:
    virtual ~TileSource() = default;
    virtual int Count() const = 0;
    // Index from 0 to Count() - 1.
    virtual TileItem Item(int index) const = 0;
};

// One tile per genre of the list, in its order, with the list's picture (none for an entry
// without one). A Nil list raises NilObjectException.
std::unique_ptr<TileSource> GenreTileSource(const platform::Ref<platform::Dictionary>& genreList);
void AddGenreTiles(TileGridBuilder& builder, const platform::Ref<platform::Dictionary>& genreList);

// One track tile per node: key Path, caption Title LF Artist, the cover chain of TrackImage.
// A Nil list raises NilObjectException.
std::unique_ptr<TileSource> TrackTileSource(const platform::Ref<platform::XmlNodeList>& tracks);
void AddTrackTiles(TileGridBuilder& builder, const platform::Ref<platform::XmlNodeList>& tracks);

struct AlbumEntry {
    std::string name;    // as first met
    std::string folder;  // native path of the folder of its first track
};

// The distinct non-empty Album values of the tracks, in the order first met; names equal after
// folding a to z are one album. Tracks without an album are the album named unnamed (none
// when it is empty). A track whose folder cannot be found adds nothing.
std::vector<AlbumEntry> CollectAlbums(const platform::Ref<platform::XmlNodeList>& tracks,
                                      std::string_view unnamed = {});

// One tile per album, its picture from the album's folder. Returns the number of tiles.
std::unique_ptr<TileSource> AlbumTileSource(std::vector<AlbumEntry> albums);
int AddAlbumTiles(TileGridBuilder& builder, const std::vector<AlbumEntry>& albums);

}  // namespace browse
