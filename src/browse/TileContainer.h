// TileContainer: one tile of the browse grid, a picture above a caption standing for one genre,
// album or track. A press anywhere on it records the press and what the tile stands for in the
// window showing the grid, then leaves the touch to the tile canvas beneath.
#pragma once

#include <memory>
#include <string>

#include "browse/TileHost.h"
#include "browse/TileImageCanvas.h"
#include "platform/core/Ref.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/DesktopLabel.h"

class TileContainer : public platform::DesktopContainer {
  public:
    TileContainer();
    ~TileContainer() override;

    // The tile's key is the container's Title: a track's file path, or a genre or album name.
    const std::string& TrackTitle() const { return mTrackTitle; }
    void SetTrackTitle(const std::string& v) { mTrackTitle = v; }
    const std::string& Artist() const { return mArtist; }
    void SetArtist(const std::string& v) { mArtist = v; }
    const std::string& TrackId() const { return mTrackId; }
    void SetTrackId(const std::string& v) { mTrackId = v; }

    // Where presses are recorded; tiles without a host only pass presses on.
    void SetHost(std::shared_ptr<browse::TileHost> host) { mHost = std::move(host); }

    platform::Ref<TileImageCanvas> TrackImageCanvas() const { return mTrackImageCanvas; }
    platform::Ref<platform::DesktopLabel> TrackLabel() const { return mTrackLabel; }

  protected:
    void Layout() override;
    void CreateControls() override;
    virtual void _CreateControls0();
    virtual bool TrackImageCanvas_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    virtual bool TrackLabel_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void Event_Resized() override;

  private:
    bool RecordPress();

    std::string mTrackTitle, mArtist, mTrackId;
    std::shared_ptr<browse::TileHost> mHost;
    platform::Ref<TileImageCanvas> mTrackImageCanvas;
    platform::Ref<platform::DesktopLabel> mTrackLabel;
};
