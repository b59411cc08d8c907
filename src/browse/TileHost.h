// What a press on a tile writes into the window that shows the grid: the press time, and either
// the chosen track (track tiles) or the key of the genre or album (other tiles).
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"

namespace platform {
class Picture;
}

namespace browse {

class TileHost {
  public:
    virtual ~TileHost() = default;

    // The kind of tiles on show (TypeOfTile).
    virtual std::string TypeOfTile() const = 0;
    virtual void SetClickTime(int64_t ticks) = 0;
    // The genre or album key: the tile's title passed through the catalog filter.
    virtual std::string Filter(const std::string& title) const = 0;
    virtual void SetClickPath(const std::string& key) = 0;
    virtual void SetChosenTrack(const std::string& path, const std::string& title,
                                const std::string& artist, const std::string& trackId,
                                const platform::Ref<platform::Picture>& image) = 0;
    // Marks the guest as using the screen.
    virtual void Browsing() = 0;
};

}  // namespace browse
