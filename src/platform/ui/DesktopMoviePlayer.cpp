#include "platform/ui/DesktopMoviePlayer.h"

#include <cairo.h>

#include "platform/ui/Graphics.h"
#include "platform/ui/VideoFit.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/Shapes.h"

namespace platform {

DesktopMoviePlayer::DesktopMoviePlayer() : engine_(MediaPlayer::Create()) {
    if (!engine_) throw NilObjectException("No media player could be made.");
    // The engine raises these inside the barrier; the scope holds back the release of
    // anything a handler closes until it has returned.
    engine_->Started.Bind([this] {
        internal::DispatchScope scope;
        MovieStarted.Raise(this);
    });
    engine_->Stopped.Bind([this] {
        internal::DispatchScope scope;
        MovieStopped.Raise(this);
    });
    engine_->FrameReady.Bind([this] {
        if (IsShown()) Refresh();
    });
    engine_->NoSoundOutput.Bind([this](const std::string& cause) {
        internal::DispatchScope scope;
        NoSoundOutput.Raise(this, cause);
    });
}

DesktopMoviePlayer::~DesktopMoviePlayer() {
    engine_->Started.Unbind();
    engine_->Stopped.Unbind();
    engine_->FrameReady.Unbind();
    engine_->NoSoundOutput.Unbind();
}

void DesktopMoviePlayer::SetMovie(const Ref<platform::Movie>& movie) {
    internal::CheckMainThread();
    engine_->SetMovie(movie);
    Refresh();
}

void DesktopMoviePlayer::Play() {
    internal::CheckMainThread();
    engine_->Play();
}

void DesktopMoviePlayer::Stop() {
    internal::CheckMainThread();
    engine_->Stop();
}

void DesktopMoviePlayer::SetPosition(double seconds) {
    internal::CheckMainThread();
    engine_->SetPosition(seconds);
}

void DesktopMoviePlayer::SetVolume(int volume) {
    internal::CheckMainThread();
    engine_->SetVolume(volume);
}

void DesktopMoviePlayer::HandleClosed() {
    // A closed player goes silent at once, not when it is finally released.
    engine_->SetMovie(nullptr);
}

void DesktopMoviePlayer::HandlePaint(Graphics& g, const PaintAreas&) {
    std::shared_ptr<const VideoFrame> frame = engine_->LatestFrame();
    if (!frame || frame->Width() <= 0 || frame->Height() <= 0 || !frame->Pixels()) return;
    int w = frame->Width(), h = frame->Height();
    if (frame->Stride() < cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w)) return;
    FitRect fit = AspectFit(w, h, g.Width(), g.Height());
    // BGRx rows are cairo's RGB24 on this machine: drawn straight from the frame's buffer.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(frame->Pixels()), CAIRO_FORMAT_RGB24, w, h, frame->Stride());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
        internal::DrawScaledSurface(g.Cairo(), surface, w, h, fit.x, fit.y, fit.width, fit.height,
                                    0, 0, w, h);
    cairo_surface_destroy(surface);
}

}  // namespace platform
