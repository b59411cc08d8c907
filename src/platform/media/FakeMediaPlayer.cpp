/*
 * Keeps play state and position as calls arrive, raising no event itself; a new movie resets them
 * but not the duration, counts or seeks.
 */
#include "platform/media/FakeMediaPlayer.h"

namespace platform {

void FakeMediaPlayer::SetMovie(const Ref<platform::Movie>& movie) {
    movie_ = movie;
    frame_.reset();
    position_ = 0;
    playing_ = false;
    soundLost_ = false;
}

void FakeMediaPlayer::Play() {
    ++playCount_;
    if (movie_) playing_ = true;
}

void FakeMediaPlayer::Stop() {
    ++stopCount_;
    playing_ = false;
}

void FakeMediaPlayer::SetPosition(double seconds) {
    seeks_.push_back(seconds);
    if (!movie_) return;
    // With a duration of 10, 12 becomes 10 and -1 becomes 0; with duration 0 there is no upper
    // bound.
    position_ = seconds < 0 ? 0 : (duration_ > 0 && seconds > duration_ ? duration_ : seconds);
}

}  // namespace platform
