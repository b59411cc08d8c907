// A deck over one of the window's movie player controls: shown is its visibility.
#pragma once

#include "platform/ui/DesktopMoviePlayer.h"
#include "player/MovieDeck.h"

namespace player {

class MoviePlayerDeck final : public MovieDeck {
  public:
    // The control outlives the deck (both belong to the same container).
    explicit MoviePlayerDeck(platform::DesktopMoviePlayer& control) : control_(control) {}

    void SetMovie(const platform::Ref<platform::Movie>& movie) override {
        control_.SetMovie(movie);
    }
    void Play() override { control_.Play(); }
    void Stop() override { control_.Stop(); }
    double Position() const override { return control_.Position(); }
    void SetPosition(double seconds) override { control_.SetPosition(seconds); }
    double Duration() const override { return control_.Duration(); }
    int Volume() const override { return control_.Volume(); }
    void SetVolume(int volume) override { control_.SetVolume(volume); }
    void SetShown(bool shown) override { control_.SetVisible(shown); }

  private:
    platform::DesktopMoviePlayer& control_;
};

}  // namespace player
