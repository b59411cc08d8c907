#include "player/PlayerCore.h"

#include <chrono>
#include <cstdio>

#include "platform/core/Exceptions.h"
#include "platform/media/Movie.h"
#include "platform/media/MovieOpening.h"
#include "player/MovieDeck.h"
#include "player/VolumeRules.h"

namespace player {

using platform::Movie;
using platform::MovieOpening;
using platform::Ref;
using platform::RuntimeException;

PlayerCore::PlayerCore(MovieDeck& wmp1, MovieDeck& wmp2, PlayerHooks hooks)
    : wmp1_(wmp1), wmp2_(wmp2), hooks_(std::move(hooks)) {
    if (!hooks_.openMovie) hooks_.openMovie = platform::OpenMovieLater;
    // Real time, as the media plays in it (a test clock moved on does not move a position).
    if (!hooks_.nowMs)
        hooks_.nowMs = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    wmp1_.SetShown(true);
    wmp2_.SetShown(false);
}

// --- queue driver ---

void PlayerCore::QueueTick() {
    RefreshSecondsLeft();
    WatchStalls();
    if (Opening()) {
        // Nothing else starts while a file opens; one that never does is given up.
        if (++open_.ticks >= kOpenGiveUpTicks) GiveUpOpen();
        return;
    }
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

// A deck whose source stopped answering ends as at the end of its media, so the queue goes on.
void PlayerCore::WatchStalls() {
    const int64_t now = hooks_.nowMs();
    for (int i = 0; i < 2; ++i) {
        const bool playing = playing_[i] && !(paused_ && i == active_);
        double position = 0;
        try {
            position = Deck(i).Position();
        } catch (RuntimeException&) {
            continue;
        }
        if (!stall_[i].Sample(now, playing, position)) continue;
        std::fprintf(stderr, "Zelvora: player: %s has not moved for %lld s; skipped\n",
                     deckTrack_[i].path.c_str(), static_cast<long long>(kStallMilliseconds / 1000));
        NoteBgmFailed(deckTrack_[i].path, deckTrack_[i].bgm);
        stall_[i].Reset();
        try {
            Deck(i).SetMovie(nullptr);
        } catch (RuntimeException&) {
        }
        MovieStopped(i);
    }
}

void PlayerCore::CrossFadeStart(int deck) {
    fading_ = true;
    beforeFade_ = {trackUrl_, titles_};
    BeginOpen(StartKind::CrossFade, deck);
}

void PlayerCore::IdleStart(int deck) { BeginOpen(StartKind::Idle, deck); }

void PlayerCore::BeginOpen(StartKind kind, int deck) {
    open_ = {kind, deck, trackList_[0], ++openSerial_, 0};
    const std::string path = EntryPath(*open_.entry);
    std::weak_ptr<int> alive = alive_;
    const uint64_t serial = open_.serial;
    // A test's opener may answer at once, inside this call.
    hooks_.openMovie(path, [this, alive, serial](MovieOpening opening) {
        if (alive.lock()) OnOpened(serial, opening);
    });
}

void PlayerCore::OnOpened(uint64_t serial, const MovieOpening& opening) {
    if (!Opening() || serial != open_.serial) return;  // cancelled or given up
    const PendingOpen o = open_;
    open_ = {};
    if (trackList_.Count() == 0 || trackList_[0].get() != o.entry.get()) {
        // Its entry left the queue meanwhile (a pick dropped a waiting background entry).
        if (o.kind != StartKind::Idle) EndFadelessStart();
        return;
    }
    if (opening.outcome != MovieOpening::Outcome::Opened)
        NoteBgmFailed(EntryPath(*o.entry), IsBgmEntry(*o.entry));
    switch (o.kind) {
        case StartKind::Idle:
            FinishIdleStart(o.deck, opening);
            break;
        case StartKind::CrossFade:
            FinishCrossFadeStart(o.deck, opening);
            break;
        case StartKind::Reject:
            FinishReject(o.deck, opening);
            break;
        case StartKind::None:
            break;
    }
}

bool PlayerCore::LoadOpened(int deck, const MovieOpening& opening, std::string& path) {
    if (opening.outcome != MovieOpening::Outcome::Opened || !opening.movie) return false;
    try {
        Deck(deck).SetMovie(opening.movie);
    } catch (RuntimeException&) {
        return false;
    }
    path = opening.movie->NativePath();
    const platform::Pair& entry = *trackList_[0];
    deckTrack_[deck] = {EntryPath(entry), IsBgmEntry(entry), false};
    stall_[deck].Reset();
    return true;
}

void PlayerCore::FinishIdleStart(int deck, const MovieOpening& opening) {
    std::string path;
    if (!LoadOpened(deck, opening, path)) {
        // A file that is missing or cannot be opened is skipped; the queue goes on next tick.
        RemoveHead();
        return;
    }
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

void PlayerCore::FinishCrossFadeStart(int deck, const MovieOpening& opening) {
    std::string path;
    if (!LoadOpened(deck, opening, path)) {
        RemoveHead();
        EndFadelessStart();
        return;
    }
    try {
        Deck(deck).Play();
    } catch (RuntimeException&) {
        DropLoaded(deck);
        EndFadelessStart();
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

void PlayerCore::CancelOpen() {
    if (!Opening()) return;
    const StartKind kind = open_.kind;
    open_ = {};
    if (kind != StartKind::Idle) fading_ = false;
}

void PlayerCore::GiveUpOpen() {
    const PendingOpen o = open_;
    const std::string path = EntryPath(*o.entry);
    std::fprintf(stderr, "Zelvora: player: %s did not open in %d s; skipped\n", path.c_str(),
                 kOpenGiveUpTicks / 2);
    NoteBgmFailed(path, IsBgmEntry(*o.entry));
    CancelOpen();
    if (trackList_.Count() > 0 && trackList_[0].get() == o.entry.get()) RemoveHead();
    if (o.kind != StartKind::Idle) EndFadelessStart();
}

void PlayerCore::EndFadelessStart() {
    fading_ = false;  // the current track plays on
    if (pickSkipPending_) RunPickSkip();
}

void PlayerCore::DropLoaded(int deck) {
    RemoveHead();
    deckTrack_[deck] = {};
    try {
        Deck(deck).SetMovie(nullptr);
    } catch (RuntimeException&) {
    }
}

void PlayerCore::NoteBgmFailed(const std::string& path, bool bgm) {
    if (!bgm || path.empty() || !bgmLeftOut_.insert(path).second) return;
    std::fprintf(stderr,
                 "Zelvora: background music: %s does not play; left out until the next start\n",
                 path.c_str());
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

void PlayerCore::MovieStarted(int deck) {
    playing_[deck] = true;
    deckTrack_[deck].started = true;
}

void PlayerCore::MovieStopped(int deck) {
    // Stopped before it ever started: it could not be played.
    if (!deckTrack_[deck].started) NoteBgmFailed(deckTrack_[deck].path, deckTrack_[deck].bgm);
    deckTrack_[deck].started = true;  // told once
    playing_[deck] = false;
    // The track a fade was bringing in cannot be played: keep the current one.
    if (fading_ && fadeInDeck_ == deck) AbandonFade();
}

// --- transport ---

void PlayerCore::Reject() {
    if (!playing_[0] && !playing_[1]) return;
    // A start still waiting for its file is dropped: the skip starts the head itself.
    CancelOpen();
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
    BeginOpen(StartKind::Reject, o);
}

void PlayerCore::FinishReject(int o, const MovieOpening& opening) {
    if (opening.outcome == MovieOpening::Outcome::Missing) {
        // Into silence.
        RemoveHead();
        fadeInDeck_ = -1;
        StartFade();
        return;
    }
    std::string path;
    if (!LoadOpened(o, opening, path)) {
        RemoveHead();
        EndFadelessStart();
        return;
    }
    try {
        Deck(o).Play();
    } catch (RuntimeException&) {
        DropLoaded(o);
        EndFadelessStart();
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
