// LazyTileGrid: the tiles of the grid on show. Only the columns in view and a screen either
// side have tiles; scrolling makes the ones coming near and closes those left two screens
// behind, so a grid of 100,000 tracks costs what a few screens of tiles cost. Every tile can
// still be had by its index, made when asked for.
#pragma once

#include <iterator>
#include <map>
#include <memory>
#include <unordered_map>

#include "browse/TilePictures.h"
#include "platform/core/Ref.h"

class TileContainer;

namespace browse {

class TileGridBuilder;
class TileSource;

class LazyTileGrid {
  public:
    LazyTileGrid();
    ~LazyTileGrid();
    LazyTileGrid(const LazyTileGrid&) = delete;
    LazyTileGrid& operator=(const LazyTileGrid&) = delete;

    // Closes every tile made, newest place first, and leaves an empty grid.
    void Clear();
    // A new grid of the source's items, unscrolled; the tiles near the view are made at once.
    void Show(std::unique_ptr<TileGridBuilder> builder, std::unique_ptr<TileSource> source);

    int Count() const;
    // The tile of that place, made now when it has none; OutOfBoundsException outside
    // 0 to Count() - 1.
    platform::Ref<TileContainer> operator[](int index);

    // The canvas moved its tiles dx pixels to the side.
    void Scrolled(int dx);
    // Makes the tiles near the view (for a new size of the canvas, say) and closes far ones.
    void Fill();
    // How many tiles exist now.
    int MadeCount() const { return static_cast<int>(made_.size()); }

    class Iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = platform::Ref<TileContainer>;
        using difference_type = int;
        using pointer = void;
        using reference = platform::Ref<TileContainer>;
        Iterator(LazyTileGrid* grid, int index) : grid_(grid), index_(index) {}
        platform::Ref<TileContainer> operator*() const { return (*grid_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& o) const { return index_ == o.index_; }
        bool operator!=(const Iterator& o) const { return index_ != o.index_; }

      private:
        LazyTileGrid* grid_;
        int index_;
    };
    Iterator begin() { return {this, 0}; }
    Iterator end() { return {this, Count()}; }

  private:
    void Close(int index, const platform::Ref<TileContainer>& tile);

    std::unique_ptr<TileGridBuilder> builder_;
    std::unique_ptr<TileSource> source_;
    std::map<int, platform::Ref<TileContainer>> made_;
    // Pictures chosen by a draw (album tiles), so a tile made again shows the same one.
    std::unordered_map<int, TilePictureSource> settled_;
    int shift_ = 0;
};

}  // namespace browse
