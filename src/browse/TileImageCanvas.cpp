/*
 * Makes a tile's fitted picture on first need, keeps it, and reports each showing to the loader's
 * budget, which may later have it released. The tried_ flag separates "not made yet" from "made
 * without result".
 */
#include "browse/TileImageCanvas.h"

#include <exception>

#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

using platform::Ref;

TileImageCanvas::TileImageCanvas() = default;
TileImageCanvas::~TileImageCanvas() { Unlist(); }

void TileImageCanvas::Unlist() noexcept {
    if (loader_) loader_->Budget().Forget(*this);
}

void TileImageCanvas::SetPictureSource(browse::TilePictureSource source,
                                       std::shared_ptr<browse::TilePictureLoader> loader) {
    // The canvas must leave the old loader's budget before loader_ is replaced, as Unlist reaches
    // the budget through that pointer.
    Unlist();
    source_ = std::move(source);
    loader_ = std::move(loader);
    fitted_.Reset();
    tried_ = false;
    Invalidate();
}

Ref<platform::Picture> TileImageCanvas::Picture() {
    if (fitted_ || tried_ || !loader_) return fitted_;
    // Set before the attempt, so a failed picture is not decoded again at every paint.
    tried_ = true;
    try {
        fitted_ =
            browse::FitPicture(browse::ChooseTilePicture(source_, *loader_), Width(), Height());
    } catch (const std::exception&) {
        fitted_.Reset();  // the tile shows its black background
    }
    if (fitted_) loader_->Budget().Shown(*this);
    return fitted_;
}

void TileImageCanvas::SetPicture(const Ref<platform::Picture>& fitted) {
    Unlist();
    source_ = {};
    // Without a loader the canvas is never listed in a budget, so this picture stays until
    // replaced.
    loader_.reset();
    fitted_ = fitted;
    tried_ = true;
    Invalidate();
}

void TileImageCanvas::ReleaseKeptPicture() {
    // Whoever took the picture (the window's chosen track) keeps its own reference.
    fitted_.Reset();
    // Clearing the flag lets Picture() build it again from source_.
    tried_ = false;
}

void TileImageCanvas::HandlePaint(platform::Graphics& g, const platform::PaintAreas& areas) {
    if (Ref<platform::Picture> p = Picture()) {
        if (loader_) loader_->Budget().Shown(*this);
        g.DrawPicture(p, 0, 0);
    }
    DesktopCanvas::HandlePaint(g, areas);
}
