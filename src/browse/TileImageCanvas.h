// TileImageCanvas: the picture area of a tile. It shows one picture fitted to its size, made
// from the tile's picture source the first time it is needed (painted or asked for) and kept,
// so building a grid of thousands of tiles decodes nothing and painting never scales. The
// grid's picture budget may let a picture of a tile shown long ago go; it is made again, the
// same, when the tile shows next.
#pragma once

#include <memory>

#include "browse/PictureBudget.h"
#include "browse/TilePictures.h"
#include "platform/core/Ref.h"
#include "platform/ui/DesktopCanvas.h"

class TileImageCanvas : public platform::DesktopCanvas, private browse::PictureBudget::Holder {
  public:
    TileImageCanvas();
    ~TileImageCanvas() override;

    // Where the picture comes from; the fitted picture is made afresh from it when next needed.
    void SetPictureSource(browse::TilePictureSource source,
                          std::shared_ptr<browse::TilePictureLoader> loader);
    // The picture shown, fitted to the canvas's current size on first use; Nil when the chain
    // gave no picture or the canvas has no area.
    platform::Ref<platform::Picture> Picture();
    // A picture already fitted by the caller (replaces the source; never let go).
    void SetPicture(const platform::Ref<platform::Picture>& fitted);
    // Where the picture comes from, with the choice made so far (an album's draw).
    const browse::TilePictureSource& PictureSource() const { return source_; }
    // Whether a fitted picture is held now (false before the first need).
    bool HoldsPicture() const { return static_cast<bool>(fitted_); }

  protected:
    void HandlePaint(platform::Graphics& g, const platform::PaintAreas& areas) override;

  private:
    void ReleaseKeptPicture() override;
    void Unlist() noexcept;

    browse::TilePictureSource source_;
    std::shared_ptr<browse::TilePictureLoader> loader_;
    platform::Ref<platform::Picture> fitted_;
    bool tried_ = false;
};
