/*
 * Chooses the factory that builds players and carries an engine's reports to listeners: a derived
 * engine calls the Raise methods, which raise the matching event inside Dispatch.
 */
#include "platform/media/MediaPlayer.h"

#include <mutex>

#include "platform/core/Dispatch.h"
#include "platform/media/MediaVolume.h"

namespace platform {
namespace {

std::mutex g_factoryMutex;
MediaPlayerFactory g_factory;

}  // namespace

std::shared_ptr<MediaPlayer> MediaPlayer::Create() {
    MediaPlayerFactory factory;
    {
        // Copied under the lock but called after its release, so a factory that itself calls
        // SetMediaPlayerFactory does not deadlock.
        std::lock_guard lock(g_factoryMutex);
        factory = g_factory;
    }
    return factory ? factory() : CreateGStreamerPlayer();
}

void SetMediaPlayerFactory(MediaPlayerFactory factory) {
    std::lock_guard lock(g_factoryMutex);
    g_factory = std::move(factory);
}

void MediaPlayer::SetVolume(int volume) {
    // Stored clamped, so 300 reads back as 256, the same value the engine gets.
    volume_ = ClampMovieVolume(volume);
    ApplyVolume(volume_);
}

void MediaPlayer::RaiseStarted() {
    Dispatch("MoviePlayer.MovieStarted", [this] { Started.Raise(); });
}

void MediaPlayer::RaiseStopped() {
    Dispatch("MoviePlayer.MovieStopped", [this] { Stopped.Raise(); });
}

void MediaPlayer::RaiseNoSoundOutput(const std::string& cause) {
    Dispatch("MoviePlayer.NoSoundOutput", [this, &cause] { NoSoundOutput.Raise(cause); });
}

void MediaPlayer::RaiseFrameReady() {
    Dispatch("MoviePlayer.FrameReady", [this] { FrameReady.Raise(); });
}

}  // namespace platform
