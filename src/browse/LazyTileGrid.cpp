/*
 * Keeps the made tiles in a map from place to tile. Show() takes a builder and a source, and
 * Fill() then uses the scroll shift to find the places near the view, closes made tiles outside
 * the wider range and makes missing ones through operator[]. Settled pictures outlive their tiles
 * until Clear().
 */
#include "browse/LazyTileGrid.h"

#include <iterator>
#include <string>

#include "browse/TileContainer.h"
#include "browse/TileGeometry.h"
#include "browse/TileGrid.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DesktopUIControl.h"

namespace browse {

using platform::Ref;

// Defined here because the header only declares the builder and source, and unique_ptr needs the
// full types to delete them.
LazyTileGrid::LazyTileGrid() = default;
LazyTileGrid::~LazyTileGrid() = default;

void LazyTileGrid::Clear() {
    // Newest place first: the tiles mostly leave the end of the canvas's child list.
    while (!made_.empty()) {
        auto last = std::prev(made_.end());
        Ref<TileContainer> tile = last->second;
        made_.erase(last);
        tile->Close();
    }
    builder_.reset();
    source_.reset();
    // These are keyed by place alone, so they would put old pictures on the next source's items.
    settled_.clear();
    shift_ = 0;
}

void LazyTileGrid::Show(std::unique_ptr<TileGridBuilder> builder,
                        std::unique_ptr<TileSource> source) {
    Clear();
    builder_ = std::move(builder);
    source_ = std::move(source);
    Fill();
}

int LazyTileGrid::Count() const { return source_ ? source_->Count() : 0; }

Ref<TileContainer> LazyTileGrid::operator[](int index) {
    if (index < 0 || index >= Count())
        throw platform::OutOfBoundsException("No tile " + std::to_string(index) + " of " +
                                             std::to_string(Count()) + ".");
    if (auto it = made_.find(index); it != made_.end()) return it->second;
    TileItem item = source_->Item(index);
    if (auto s = settled_.find(index); s != settled_.end()) item.picture = s->second;
    // The current shift goes along, so a tile made after scrolling lines up with those already
    // moved.
    Ref<TileContainer> tile = builder_->MakeAt(index, item, shift_);
    made_.emplace(index, tile);
    return tile;
}

void LazyTileGrid::Scrolled(int dx) {
    shift_ += dx;
    Fill();
}

void LazyTileGrid::Close(int index, const Ref<TileContainer>& tile) {
    // The picture is noted before the tile closes; operator[] hands it to the next tile made for
    // this place.
    const TilePictureSource& picture = tile->TrackImageCanvas()->PictureSource();
    if (picture.settled) settled_[index] = picture;
    tile->Close();
}

void LazyTileGrid::Fill() {
    if (!builder_ || !source_) return;
    const TileGridLayout& layout = builder_->Layout();
    const int view = builder_->Canvas()->Width();
    auto near = [&](int margin) {
        return TilesNearView(Count(), layout.tileLines, layout.size, layout.spacing, shift_, view,
                             margin);
    };
    // Made a screen ahead, kept two: a finger going back and forth makes nothing again.
    const TileIndexRange wanted = near(view), kept = near(2 * view);
    // With a view 1000 pixels wide, tiles are made up to 1000 pixels away and kept up to 2000.
    for (auto it = made_.begin(); it != made_.end();) {
        if (kept.Holds(it->first)) {
            ++it;
            continue;
        }
        const int index = it->first;
        // This reference keeps the tile alive once its map entry is erased.
        Ref<TileContainer> tile = it->second;
        it = made_.erase(it);
        Close(index, tile);
    }
    for (int i = wanted.first; i < wanted.end; ++i) (*this)[i];
}

}  // namespace browse
