// The faces of the window's touch buttons: a named picture stretched over the whole button,
// or one flat colour.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Color.h"

namespace platform {
class Graphics;
class Picture;
}  // namespace platform

namespace mainwindow {

// The whole picture into the whole context, each axis scaled on its own. A picture that could
// not be loaded raises NilObjectException and nothing is drawn.
void DrawFace(platform::Graphics& g, const platform::Ref<platform::Picture>& picture);

// The whole context in one colour.
void FillFace(platform::Graphics& g, platform::Color colour);

}  // namespace mainwindow
