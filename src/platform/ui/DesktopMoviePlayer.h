// DesktopMoviePlayer: the control that plays a movie through the media layer and draws its
// latest video frame into its rectangle, aspect kept and centred (audio draws nothing). A
// hidden player still sounds. It keeps every press it gets.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/Movie.h"
#include "platform/ui/DesktopUIControl.h"

namespace platform {

class DesktopMoviePlayer : public DesktopUIControl {
  public:
    // The engine comes from the media layer's factory (GStreamer unless a test set a fake).
    DesktopMoviePlayer();
    ~DesktopMoviePlayer() override;

    // Loads the movie, replacing the one before (even a playing one); nothing starts playing.
    Ref<platform::Movie> Movie() const { return engine_->Movie(); }
    void SetMovie(const Ref<platform::Movie>& movie);
    // Plays, or goes on where Stop halted.
    void Play();
    // Halts and keeps the position; raises no MovieStopped.
    void Stop();
    // Seconds; 0 while unknown or without a movie. Setting it at or past the duration runs the
    // movie out (MovieStopped).
    double Position() const { return engine_->Position(); }
    void SetPosition(double seconds);
    double Duration() const { return engine_->Duration(); }
    // 0..256, linear, clamped; the value in effect reads back; kept while no movie is loaded.
    int Volume() const { return engine_->Volume(); }
    void SetVolume(int volume);

    // Stored only: the player never resizes itself, shows no controller and never plays or
    // repeats on its own.
    bool AutoResize() const { return autoResize_; }
    void SetAutoResize(bool v) { RequireMainThread(); autoResize_ = v; }
    bool HasController() const { return hasController_; }
    void SetHasController(bool v) { RequireMainThread(); hasController_ = v; }
    bool StepControls() const { return stepControls_; }
    void SetStepControls(bool v) { RequireMainThread(); stepControls_ = v; }
    bool HasBorder() const { return hasBorder_; }
    void SetHasBorder(bool v) { RequireMainThread(); hasBorder_ = v; }
    bool AutoPlay() const { return autoPlay_; }
    void SetAutoPlay(bool v) { RequireMainThread(); autoPlay_ = v; }
    bool Repeat() const { return repeat_; }
    void SetRepeat(bool v) { RequireMainThread(); repeat_ = v; }

    // The engine behind the control (tests reach a fake through it).
    MediaPlayer& Engine() const { return *engine_; }

    // Whether the current movie's sound cannot go out (see MediaPlayer::NoSoundOutput).
    bool SoundOutputLost() const { return engine_->SoundOutputLost(); }

    // The movie began playing.
    Event<void(DesktopMoviePlayer*)> MovieStarted;
    // It ran out, or could not be played.
    Event<void(DesktopMoviePlayer*)> MovieStopped;
    // Its sound cannot go out: no sound device or server could be opened (the cause in words).
    Event<void(DesktopMoviePlayer*, const std::string&)> NoSoundOutput;

  protected:
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    bool PassesUnhandledPress() const override { return false; }
    void HandleClosed() override;

  private:
    std::shared_ptr<MediaPlayer> engine_;
    bool autoResize_ = false, hasController_ = false, stepControls_ = false;
    bool hasBorder_ = false, autoPlay_ = false, repeat_ = false;
};

}  // namespace platform
