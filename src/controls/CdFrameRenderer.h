// Draws the spinning CD's pictures: one frame of a face turned by an angle (RotateY), the
// back face with the track's title and artist, and pictures scaled to a size. Each renderer
// keeps its two work pictures from frame to frame and is used by one thread at a time.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Picture.h"

namespace controls {

class CdFrameRenderer {
public:
    // The frame of face turned by angle with the perspective factor p: a W × GetDepth(Hs, p)
    // picture that the renderer keeps and redraws at the next call while the face size stays
    // the same. Nil when the perspective allows no frame height. A Nil face raises
    // NilObjectException.
    platform::Ref<platform::Picture> RotateY(const platform::Ref<platform::Picture>& face,
                                             double angle, double perspective);

    // Gives up the last frame: the next call draws into a new picture, so whoever holds
    // this one may paint it while the next frame is drawn.
    platform::Ref<platform::Picture> TakeFrame() {
        platform::Ref<platform::Picture> frame = out_;
        out_.Reset();
        return frame;
    }

    // The work pictures, for tests: the face squeezed into the band, and the frame.
    const platform::Ref<platform::Picture>& Buffer() const { return buffer_; }
    const platform::Ref<platform::Picture>& Out() const { return out_; }

private:
    platform::Ref<platform::Picture> buffer_;
    platform::Ref<platform::Picture> out_;
};

// A new width × height picture holding the whole of picture, stretched in both directions.
platform::Ref<platform::Picture> ResizePicture(const platform::Ref<platform::Picture>& picture,
                                               int width, int height);

// The side of the back face.
constexpr int kBackFaceSize = 300;

// The back face: background scaled to 300 × 300 with title and artist written in white. The
// text size and baselines come from the 300 × 300 face itself (300 ÷ 14, 300 ÷ 2.1), so that
// the texts stay on the disc whatever the size of the cover.
platform::Ref<platform::Picture> ComposeBackFace(const platform::Ref<platform::Picture>& background,
                                                 const std::string& title,
                                                 const std::string& artist);

}  // namespace controls
