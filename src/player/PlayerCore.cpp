#include "player/PlayerCore.h"

#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"
#include "platform/media/Movie.h"
#include "player/MovieDeck.h"
#include "player/VolumeRules.h"

namespace player {

using platform::FolderItem;
using platform::Movie;
using platform::Ref;
using platform::RuntimeException;

PlayerCore::PlayerCore(MovieDeck& wmp1, MovieDeck& wmp2, PlayerHooks hooks)
    : wmp1_(wmp1), wmp2_(wmp2), hooks_(std::move(hooks)) {
    wmp1_.SetShown(true);
    wmp2_.SetShown(false);
}

// --- queue driver ---

void PlayerCore::QueueTick() {
    RefreshSecondsLeft();
    if (fading_) return;
    if (playing_[0] || playing_[1]) {
        trackIsPlaying_ = true;
        const int r = left_[active_];
        trackPosition_ = r;
        if (r < 1 || r >= crossFadeSeconds_) return;
        if (trackList_.Count() == 0) return;
        CrossFadeStart(Other(active_));
        return;
    }
    trackIsPlaying_ = false;
    trackUrl_.clear();
    trackPosition_ = 0;
    if (trackList_.Count() == 0) return;
    IdleStart(active_);
}

void PlayerCore::RefreshSecondsLeft() {
    try {
        for (int i = 0; i < 2; ++i)
            left_[i] = static_cast<int>(Deck(i).Duration() - Deck(i).Position());
    } catch (RuntimeException&) {
        // A deck that cannot tell keeps last tick's figure.
    }
}

void PlayerCore::CrossFadeStart(int deck) {
    fading_ = true;
    beforeFade_ = {trackUrl_, titles_};
    std::string path;
    if (!LoadHead(deck, path)) {
        fading_ = false;  // the current track plays on
        return;
    }
    try {
        Deck(deck).Play();
    } catch (RuntimeException&) {
        DropLoaded(deck);
        fading_ = false;
        return;
    }
    playing_[deck] = true;
    trackUrl_ = path;
    fadeInDeck_ = deck;
    StartFade();
    try {
        TakeTitles(*trackList_[0]);
        RaiseTrackChanged();
    } catch (RuntimeException&) {
        // The track fades in all the same; its entry goes like any started one.
    }
    RemoveHead();
}

void PlayerCore::IdleStart(int deck) {
    std::string path;
    if (!LoadHead(deck, path)) return;
    try {
        SetShownPage(deck);
        Deck(deck).Play();
        playing_[deck] = true;
        Deck(deck).SetVolume(volume_);
        trackUrl_ = path;
        TakeTitles(*trackList_[0]);
        RaiseTrackChanged();
    } catch (RuntimeException&) {
        // Whatever began plays on; the entry is dropped below.
    }
    RemoveHead();
}

bool PlayerCore::LoadHead(int deck, std::string& path) {
    Ref<FolderItem> file = FolderItem::TryFromPath(EntryPath(*trackList_[0]));
    if (!file || !file->Exists()) {
        RemoveHead();
        return false;
    }
    try {
        Ref<Movie> movie = Movie::Open(file);
        Deck(deck).SetMovie(movie);
        path = movie->NativePath();
    } catch (RuntimeException&) {
        // A file that cannot be opened is skipped; the queue goes on at the next tick.
        RemoveHead();
        return false;
    }
    return true;
}

void PlayerCore::DropLoaded(int deck) {
    RemoveHead();
    try {
        Deck(deck).SetMovie(nullptr);
    } catch (RuntimeException&) {
    }
}

void PlayerCore::TakeTitles(const platform::Pair& entry) {
    // Background music keeps the titles of the pick before it, and so that pick's file.
    if (!IsBgmEntry(entry)) titles_.path = EntryPath(entry);
    ReadEntryRight(EntryRight(entry), titles_);
}

void PlayerCore::RaiseTrackChanged() {
    if (hooks_.trackChanged) hooks_.trackChanged();
}

void PlayerCore::RemoveHead() {
    if (trackList_.Count() > 0) trackList_.RemoveAt(0);
}

// --- cross-fade ---

void PlayerCore::StartFade() {
    fading_ = true;
    fadeToValue_ = NextFadeTarget(fadeToValue_);
    if (hooks_.runFadeTimer) hooks_.runFadeTimer(true);
}

void PlayerCore::FadeStep() {
    if (fadeToValue_ == kMixSecond) {
        SetMix(mix_ + 1);
        if (mix_ == kMixSecond) EndFade(1);
    } else if (fadeToValue_ == kMixFirst) {
        SetMix(mix_ - 1);
        if (mix_ == kMixFirst) EndFade(0);
    }
}

void PlayerCore::SetMix(int value) {
    value = ClampMix(value);
    if (value == mix_) return;
    mix_ = value;
    ApplyMix();
}

void PlayerCore::ApplyMix() {
    const MixVolumes v = MixVolumesFor(mix_, volume_);
    wmp1_.SetVolume(v.first);
    wmp2_.SetVolume(v.second);
    SetShownPage(ShownPageForMix(mix_));
}

void PlayerCore::SetShownPage(int page) {
    if (page == page_) return;
    page_ = page;
    if (page == 1) {
        wmp1_.SetShown(false);
        wmp2_.SetShown(true);
    } else {
        wmp1_.SetShown(true);
        wmp2_.SetShown(false);
    }
}

void PlayerCore::EndFade(int toDeck) {
    if (hooks_.runFadeTimer) hooks_.runFadeTimer(false);
    const int out = Other(toDeck);
    try {
        Deck(out).SetPosition(Deck(out).Duration());
    } catch (RuntimeException&) {
        // Nothing to run out: the fade ends all the same.
    }
    playing_[out] = false;
    active_ = toDeck;
    fading_ = false;
    fadeInDeck_ = -1;
    if (pickSkipPending_) RunPickSkip();
}

void PlayerCore::FinishFade() {
    SetMix(fadeToValue_);
    EndFade(fadeToValue_ == kMixSecond ? 1 : 0);
}

void PlayerCore::AbandonFade() {
    const int failed = fadeInDeck_;
    fadeToValue_ = RestMixFor(active_);
    mix_ = fadeToValue_;
    fading_ = false;
    fadeInDeck_ = -1;
    playing_[failed] = false;
    try {
        Deck(failed).SetMovie(nullptr);
    } catch (RuntimeException&) {
    }
    // The current track is back at Volume and is again what plays; the fade timer stops
    // with the mix already at rest.
    ApplyMix();
    if (hooks_.runFadeTimer) hooks_.runFadeTimer(false);
    trackUrl_ = beforeFade_.url;
    titles_ = beforeFade_.titles;
    try {
        RaiseTrackChanged();
    } catch (RuntimeException&) {
    }
    if (pickSkipPending_) RunPickSkip();
}

void PlayerCore::RunPickSkip() {
    pickSkipPending_ = false;
    if (titles_.isBgm) Reject();
}

// --- deck reports ---

void PlayerCore::MovieStarted(int deck) { playing_[deck] = true; }

void PlayerCore::MovieStopped(int deck) {
    playing_[deck] = false;
    // The track a fade was bringing in cannot be played: keep the current one.
    if (fading_ && fadeInDeck_ == deck) AbandonFade();
}

// --- transport ---

void PlayerCore::Reject() {
    if (!playing_[0] && !playing_[1]) return;
    if (paused_) Pause();
    if (fading_) {
        // A second skip must not load over the track fading in: the fade just ends now.
        FinishFade();
        return;
    }
    if (trackList_.Count() > 0 && IsBgmEntry(*trackList_[0])) RemoveHead();
    const int a = active_;
    if (!playing_[a]) return;
    const int o = Other(a);
    fading_ = true;
    if (trackList_.Count() == 0) {
        Deck(o).Stop();
        fadeInDeck_ = -1;
        StartFade();
        return;
    }
    Ref<FolderItem> file = FolderItem::TryFromPath(EntryPath(*trackList_[0]));
    if (!file || !file->Exists()) {
        RemoveHead();
        fadeInDeck_ = -1;
        StartFade();
        return;
    }
    std::string path;
    try {
        Ref<Movie> movie = Movie::Open(file);
        Deck(o).SetMovie(movie);
        path = movie->NativePath();
        Deck(o).Play();
    } catch (RuntimeException&) {
        DropLoaded(o);
        fading_ = false;  // the current track plays on
        return;
    }
    beforeFade_ = {trackUrl_, titles_};
    playing_[o] = true;
    trackUrl_ = path;
    try {
        TakeTitles(*trackList_[0]);
        RaiseTrackChanged();
    } catch (RuntimeException&) {
        // The track is playing: the fade goes on.
    }
    RemoveHead();
    fadeInDeck_ = o;
    StartFade();
}

void PlayerCore::RejectForPick() {
    if (fading_) {
        pickSkipPending_ = true;
        return;
    }
    Reject();
}

void PlayerCore::Pause() {
    MovieDeck& deck = Deck(active_);
    if (paused_) {
        deck.Play();
        paused_ = false;
    } else if (playing_[active_]) {
        deck.Stop();
        paused_ = true;
    }
}

void PlayerCore::VolPlus() { StepVolume(kVolumeStep); }
void PlayerCore::VolMinus() { StepVolume(-kVolumeStep); }

void PlayerCore::StepVolume(int delta) noexcept {
    const int before = volume_;
    try {
        volume_ = SteppedVolume(volume_, delta);
        // Through the mix: during a fade both decks follow, and a muted deck sounds again.
        ApplyMix();
    } catch (...) {
        volume_ = before;
    }
}

void PlayerCore::Mute() {
    try {
        MovieDeck& deck = Deck(page_);
        deck.SetVolume(deck.Volume() != 0 ? 0 : volume_);
    } catch (...) {
    }
}

}  // namespace player
