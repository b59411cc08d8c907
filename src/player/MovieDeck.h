// MovieDeck: what the player's logic needs of one movie player, so that the logic runs over
// the window's movie player controls and, in tests, straight over media engines.
#pragma once

#include <memory>

#include "platform/core/Ref.h"

namespace platform {
class MediaPlayer;
class Movie;
}  // namespace platform

namespace player {

class MovieDeck {
  public:
    virtual ~MovieDeck() = default;

    // Gives the player a movie (nothing starts playing); Nil unloads.
    virtual void SetMovie(const platform::Ref<platform::Movie>& movie) = 0;
    virtual void Play() = 0;
    // Halts and keeps the position; raises no stopped event.
    virtual void Stop() = 0;
    // Seconds; 0 while unknown.
    virtual double Position() const = 0;
    // At the duration the movie runs out.
    virtual void SetPosition(double seconds) = 0;
    virtual double Duration() const = 0;
    // 0..256, read back as in effect.
    virtual int Volume() const = 0;
    virtual void SetVolume(int volume) = 0;
    // Whether its picture is the one shown.
    virtual void SetShown(bool shown) = 0;
};

// A deck straight over a media engine (the engine's events stay the owner's to bind).
class EngineDeck final : public MovieDeck {
  public:
    explicit EngineDeck(std::shared_ptr<platform::MediaPlayer> engine);

    platform::MediaPlayer& Engine() const { return *engine_; }
    bool Shown() const noexcept { return shown_; }

    void SetMovie(const platform::Ref<platform::Movie>& movie) override;
    void Play() override;
    void Stop() override;
    double Position() const override;
    void SetPosition(double seconds) override;
    double Duration() const override;
    int Volume() const override;
    void SetVolume(int volume) override;
    void SetShown(bool shown) override { shown_ = shown; }

  private:
    std::shared_ptr<platform::MediaPlayer> engine_;
    bool shown_ = false;
};

}  // namespace player
