// One spinning-CD frame drawn column by column, and the back face.
#include "controls/CdFrameRenderer.h"

#include "controls/CdFrameGeometry.h"
#include "platform/ui/CaptionFit.h"
#include "platform/ui/Graphics.h"

namespace controls {

using platform::Color;
using platform::New;
using platform::Picture;
using platform::Ref;

namespace {

bool HasSize(const Ref<Picture>& p, int w, int h) {
    return p && p->Width() == w && p->Height() == h;
}

}  // namespace

Ref<Picture> CdFrameRenderer::RotateY(const Ref<Picture>& face, double angle, double perspective) {
    Picture& f = face.Get();
    int w = f.Width(), hs = f.Height();
    auto band = FrameBandFor(w, hs, angle, perspective);
    if (!band) return nullptr;

    if (!HasSize(buffer_, w, hs)) buffer_ = New<Picture>(w, hs);
    {
        auto g = buffer_->Graphics();
        g->ClearRectangle(0, 0, w, hs);
        g->DrawPicture(face, band->left, 0, band->width, hs, 0, 0, w, hs);
    }

    int d = band->depth;
    if (!HasSize(out_, w, d)) out_ = New<Picture>(w, d);
    auto g = out_->Graphics();
    g->ClearRectangle(0, 0, w, d);
    // One column more than the band: the last lies just right of it and adds nothing.
    for (int o = 0; o <= band->width; ++o) {
        int x = band->left + o;
        int pos = ColumnFacePosition(o, w, band->width);
        double u = GetSizeOfPoint(hs, pos, w, angle, perspective);
        g->DrawPicture(buffer_, x, d * 0.5 - u * 0.5, 1, u, x, 0, 1, hs);
    }
    return out_;
}

Ref<Picture> ResizePicture(const Ref<Picture>& picture, int width, int height) {
    Picture& source = picture.Get();
    auto result = New<Picture>(width, height);
    result->Graphics()->DrawPicture(picture, 0, 0, width, height, 0, 0, source.Width(),
                                    source.Height());
    return result;
}

Ref<Picture> ComposeBackFace(const Ref<Picture>& background, const std::string& title,
                             const std::string& artist) {
    Ref<Picture> face = ResizePicture(background, kBackFaceSize, kBackFaceSize);
    auto g = face->Graphics();
    g->SetDrawingColor(Color::White());
    g->SetFontSize(float(face->Width() / 14.0));
    double baseline = face->Height() / 2.1;
    // A text too long for the face ends with an ellipsis before a right margin as wide as the
    // left one, rather than running off the edge.
    const double room = face->Width() - 2 * 30;
    auto widthOf = [&g](const std::string& s) { return g->TextWidth(s); };
    g->DrawText(platform::ShortenWithEllipsis(title, room, widthOf), 30, baseline);
    g->DrawText(platform::ShortenWithEllipsis(artist, room, widthOf), 30,
                baseline + g->FontSize() + 10);
    return face;
}

}  // namespace controls
