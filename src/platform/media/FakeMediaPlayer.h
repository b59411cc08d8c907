// FakeMediaPlayer: a media engine without GStreamer for tests of the layers above. Duration and
// position are set by the test, volumes and calls are recorded, and the test fires the events.
#pragma once

#include <string>
#include <vector>

#include "platform/media/MediaPlayer.h"

namespace platform {

class FakeMediaPlayer final : public MediaPlayer {
  public:
    FakeMediaPlayer() = default;

    void SetMovie(const Ref<platform::Movie>& movie) override;
    Ref<platform::Movie> Movie() const override { return movie_; }
    void Play() override;
    void Stop() override;
    double Position() const override { return position_; }
    void SetPosition(double seconds) override;
    double Duration() const override { return duration_; }
    std::shared_ptr<const VideoFrame> LatestFrame() const override { return frame_; }
    bool SoundOutputLost() const override { return soundLost_; }

    // Test controls.
    void SetDuration(double seconds) { duration_ = seconds; }
    void SetLatestFrame(std::shared_ptr<const VideoFrame> frame) { frame_ = std::move(frame); }
    // Raise the events as the real engine would (inside the barrier, synchronously here).
    void FireStarted() { RaiseStarted(); }
    void FireStopped() { RaiseStopped(); }
    void FireFrameReady() { RaiseFrameReady(); }
    // The current movie's sound cannot go out (until the next SetMovie).
    void FireNoSoundOutput(const std::string& cause) {
        soundLost_ = true;
        RaiseNoSoundOutput(cause);
    }

    bool IsPlaying() const noexcept { return playing_; }
    int PlayCount() const noexcept { return playCount_; }
    int StopCount() const noexcept { return stopCount_; }
    // Every volume given to the engine, in order, after clamping.
    const std::vector<int>& Volumes() const noexcept { return volumes_; }
    // Every position set, in order, as given.
    const std::vector<double>& Seeks() const noexcept { return seeks_; }

  protected:
    void ApplyVolume(int volume) override { volumes_.push_back(volume); }

  private:
    Ref<platform::Movie> movie_;
    std::shared_ptr<const VideoFrame> frame_;
    double duration_ = 0;
    double position_ = 0;
    bool playing_ = false;
    bool soundLost_ = false;
    int playCount_ = 0;
    int stopCount_ = 0;
    std::vector<int> volumes_;
    std::vector<double> seeks_;
};

}  // namespace platform
