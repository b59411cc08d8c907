// Whether the owner is to hear that no sound goes out: lost when a movie's sound output could
// not be opened, found again when a track starts whose sound goes out. Each loss is told once.
#pragma once

namespace player {

class SoundOutputWatch {
  public:
    // A movie's sound cannot go out; true when this is news (to be told).
    bool Lost() noexcept {
        const bool news = !lost_;
        lost_ = true;
        return news;
    }
    // A track started; soundLost: its own sound cannot go out either.
    void Started(bool soundLost) noexcept {
        if (!soundLost) lost_ = false;
    }
    bool IsLost() const noexcept { return lost_; }

  private:
    bool lost_ = false;
};

}  // namespace player
