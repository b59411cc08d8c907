// MediaPlayer: the engine behind one movie player control. The real one runs a GStreamer
// playbin; tests of other layers can put a fake in its place (SetMediaPlayerFactory).
// Every member is used on the main thread and returns without waiting on the movie's file (the
// real engine changes its pipeline's state and seeks on a worker); events arrive on the GLib
// main loop, each inside the exception barrier.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/media/Movie.h"
#include "platform/media/VideoFrame.h"

namespace platform {

class MediaPlayer {
  public:
    virtual ~MediaPlayer() = default;
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // A new player from the current factory (GStreamer unless a test set another).
    static std::shared_ptr<MediaPlayer> Create();

    // Loads a movie, replacing the one before (even a playing one): nothing starts playing.
    // Nil unloads. Late reports of the replaced movie are dropped.
    virtual void SetMovie(const Ref<platform::Movie>& movie) = 0;
    virtual Ref<platform::Movie> Movie() const = 0;

    // Starts playing, or goes on where Stop halted.
    virtual void Play() = 0;
    // Halts and keeps the position; raises no Stopped.
    virtual void Stop() = 0;

    // Seconds; 0 while unknown or without a movie.
    virtual double Position() const = 0;
    // Moves there; at or past the duration the movie runs out and reports Stopped.
    virtual void SetPosition(double seconds) = 0;
    virtual double Duration() const = 0;

    // 0..256, linear; clamped; kept while no movie is loaded.
    int Volume() const noexcept { return volume_; }
    void SetVolume(int volume);

    // The latest finished video frame; null for audio or before the first frame.
    virtual std::shared_ptr<const VideoFrame> LatestFrame() const = 0;

    // Whether NoSoundOutput was raised for the current movie.
    virtual bool SoundOutputLost() const = 0;

    // The pipeline reached playing after Play.
    Event<void()> Started;
    // End of the movie or an error (an unplayable file included).
    Event<void()> Stopped;
    // A new frame is ready in LatestFrame (several frames may be folded into one report).
    Event<void()> FrameReady;
    // The movie's sound cannot go out: no sound device or server could be opened, so it plays
    // to nothing (or, on a sink that was named, not at all). At most once per movie, ahead of
    // its Started or Stopped; the cause in words.
    Event<void(const std::string& cause)> NoSoundOutput;

  protected:
    MediaPlayer() = default;
    // Gives the clamped volume to the engine.
    virtual void ApplyVolume(int volume) = 0;

    void RaiseStarted();
    void RaiseStopped();
    void RaiseFrameReady();
    void RaiseNoSoundOutput(const std::string& cause);

  private:
    int volume_ = 0;
};

using MediaPlayerFactory = std::function<std::shared_ptr<MediaPlayer>()>;
// Tests: make players with this factory from now on; an empty one restores GStreamer.
void SetMediaPlayerFactory(MediaPlayerFactory factory);

// A player over a GStreamer playbin. The audio sink is autoaudiosink (it mixes, so two players
// can sound at once), or the element named by ZELVORA_AUDIO_SINK (e.g. fakesink), which then
// plays in real time (sync on).
std::shared_ptr<MediaPlayer> CreateGStreamerPlayer();

}  // namespace platform
