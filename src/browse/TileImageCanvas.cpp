#include "browse/TileImageCanvas.h"

#include <exception>

#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

using platform::Ref;

TileImageCanvas::TileImageCanvas() = default;
TileImageCanvas::~TileImageCanvas() = default;

void TileImageCanvas::SetPictureSource(browse::TilePictureSource source,
                                       std::shared_ptr<browse::TilePictureLoader> loader) {
    source_ = std::move(source);
    loader_ = std::move(loader);
    fitted_.Reset();
    tried_ = false;
    Invalidate();
}

Ref<platform::Picture> TileImageCanvas::Picture() {
    if (fitted_ || tried_) return fitted_;
    tried_ = true;
    if (!loader_) return nullptr;
    try {
        fitted_ = browse::FitPicture(browse::ChooseTilePicture(source_, *loader_), Width(), Height());
    } catch (const std::exception&) {
        fitted_.Reset();  // the tile shows its black background
    }
    return fitted_;
}

void TileImageCanvas::SetPicture(const Ref<platform::Picture>& fitted) {
    source_ = {};
    loader_.reset();
    fitted_ = fitted;
    tried_ = true;
    Invalidate();
}

void TileImageCanvas::HandlePaint(platform::Graphics& g, const platform::PaintAreas& areas) {
    if (Ref<platform::Picture> p = Picture()) g.DrawPicture(p, 0, 0);
    DesktopCanvas::HandlePaint(g, areas);
}
