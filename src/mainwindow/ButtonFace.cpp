/*
 * Covers a button's whole drawing area with a stretched picture or with one colour.
 */
#include "mainwindow/ButtonFace.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

namespace mainwindow {

void DrawFace(platform::Graphics& g, const platform::Ref<platform::Picture>& picture) {
    // Get comes before the drawing call, so a missing picture stops here.
    platform::Picture& p = picture.Get();
    g.DrawPicture(picture, 0, 0, g.Width(), g.Height(), 0, 0, p.Width(), p.Height());
}

void FillFace(platform::Graphics& g, platform::Color colour) {
    g.SetDrawingColor(colour);
    g.FillRectangle(0, 0, g.Width(), g.Height());
}

}  // namespace mainwindow
