// PlayerCore: the player's logic over its two movie decks, without any control: the play queue
// and its driver, the cross-fade, the decks' started and stopped reports, and the transport
// (reject, pause, volume, mute). The Player container feeds it its timers and events; tests
// call it directly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Array.h"
#include "platform/core/Pair.h"
#include "platform/core/Ref.h"
#include "player/CrossFade.h"
#include "player/PlayQueueEntry.h"
#include "player/StallWatch.h"

namespace platform {
struct MovieOpening;
}  // namespace platform

namespace player {

class MovieDeck;

// What the logic asks of its owner.
struct PlayerHooks {
    // Switches the fade timer on (repeating, every step period) or off.
    std::function<void(bool run)> runFadeTimer;
    // A queue entry has started; the entry still heads the queue. May throw.
    std::function<void()> trackChanged;
    // Opens the file at path as a movie and calls done on the main loop (unless the core has
    // gone). Empty: platform::OpenMovieLater, on a worker.
    std::function<void(const std::string& path, std::function<void(platform::MovieOpening)> done)>
        openMovie;
    // Milliseconds of a monotonic clock, for the stall rule. Empty: the system's steady clock.
    std::function<int64_t()> nowMs;
};

// Queue-driver ticks an open may take before its entry is given up (15 s at 500 ms a tick).
inline constexpr int kOpenGiveUpTicks = 30;

class PlayerCore {
  public:
    using Queue = platform::Array<platform::Ref<platform::Pair>>;

    // The decks outlive the core.
    PlayerCore(MovieDeck& wmp1, MovieDeck& wmp2, PlayerHooks hooks);
    PlayerCore(const PlayerCore&) = delete;
    PlayerCore& operator=(const PlayerCore&) = delete;

    // --- public state ---
    bool Paused() const noexcept { return paused_; }
    // 0..256; divided between the decks by the mix.
    int Volume() const noexcept { return volume_; }
    void SetVolume(int volume) noexcept { volume_ = volume; }
    const std::string& TrackUrl() const noexcept { return trackUrl_; }
    bool TrackIsPlaying() const noexcept { return trackIsPlaying_; }
    int TrackPosition() const noexcept { return trackPosition_; }
    Queue& TrackList() noexcept { return trackList_; }
    const Queue& TrackList() const noexcept { return trackList_; }
    bool TrackIsBgm() const noexcept { return titles_.isBgm; }
    const std::string& TrackTitle() const noexcept { return titles_.title; }
    const std::string& TrackArtist() const noexcept { return titles_.artist; }
    const std::string& TrackId() const noexcept { return titles_.id; }
    // The file of the pick whose title and artist these are (background music keeps them).
    const std::string& TrackTitlesPath() const noexcept { return titles_.path; }
    // Whole seconds of lead before a track's end at which the next entry fades in.
    int CrossFadeSeconds() const noexcept { return crossFadeSeconds_; }
    void SetCrossFadeSeconds(int seconds) noexcept { crossFadeSeconds_ = seconds; }

    // --- inner state, read by the container and by tests ---
    int FadeToValue() const noexcept { return fadeToValue_; }
    bool Fading() const noexcept { return fading_; }
    int Track1Position() const noexcept { return left_[0]; }
    int Track2Position() const noexcept { return left_[1]; }
    // "wmp1" or "wmp2".
    std::string ActivePlayer() const { return active_ == 0 ? "wmp1" : "wmp2"; }
    int ActiveIndex() const noexcept { return active_; }
    bool Wmp1Playing() const noexcept { return playing_[0]; }
    bool Wmp2Playing() const noexcept { return playing_[1]; }
    // The mix value (0 only Wmp1 sounds .. 255 only Wmp2).
    int FadeValue() const noexcept { return mix_; }
    // 0 Wmp1 shown, 1 Wmp2 shown.
    int ShownPage() const noexcept { return page_; }
    // A skip asked for by a pick while a fade ran, carried out when it ends.
    bool PickSkipPending() const noexcept { return pickSkipPending_; }
    // A start waits for its file to open (nothing else is started meanwhile).
    bool Opening() const noexcept { return open_.kind != StartKind::None; }
    // A background track that did not play (missing, unreadable, no media, stalled): it is left
    // out of the background music until the program starts again.
    bool BgmLeftOut(const std::string& path) const { return bgmLeftOut_.count(path) > 0; }

    // --- what the timers and decks drive ---
    // The queue driver, every 500 ms.
    void QueueTick();
    // One fade step, every 10 ms while a fade runs.
    void FadeStep();
    // The decks' reports (0 = Wmp1, 1 = Wmp2).
    void MovieStarted(int deck);
    void MovieStopped(int deck);

    // --- transport ---
    // Skips the current track with a fade into the queue's head, or into silence. During a
    // fade it finishes that fade at once instead.
    void Reject();
    // The skip a pick asks for to cut background music: during a fade it waits for its end.
    void RejectForPick();
    // Halts or resumes the active deck.
    void Pause();
    // Volume 5 up or down, held to 0..256, applied through the mix. Errors are dropped.
    void VolPlus();
    void VolMinus();
    // The shown deck between silence and Volume. Errors are dropped.
    void Mute();

  private:
    struct TrackSnapshot {
        std::string url;
        EntryTitles titles;
    };
    enum class StartKind { None, Idle, CrossFade, Reject };
    struct PendingOpen {
        StartKind kind = StartKind::None;
        int deck = -1;
        platform::Ref<platform::Pair> entry;  // the head it opens
        uint64_t serial = 0;
        int ticks = 0;  // queue-driver ticks it has waited
    };
    // What the deck holds, for the background music's record of tracks that did not play.
    struct DeckTrack {
        std::string path;
        bool bgm = false;
        bool started = false;
    };

    MovieDeck& Deck(int i) const { return i == 0 ? wmp1_ : wmp2_; }
    static int Other(int i) noexcept { return 1 - i; }

    void RefreshSecondsLeft();
    void WatchStalls();
    void CrossFadeStart(int deck);
    void IdleStart(int deck);
    // Asks for the head entry's file to be opened for a start of that kind on the deck.
    void BeginOpen(StartKind kind, int deck);
    void OnOpened(uint64_t serial, const platform::MovieOpening& opening);
    void FinishIdleStart(int deck, const platform::MovieOpening& opening);
    void FinishCrossFadeStart(int deck, const platform::MovieOpening& opening);
    void FinishReject(int deck, const platform::MovieOpening& opening);
    // Gives the opened movie to the deck; false when it cannot be given.
    bool LoadOpened(int deck, const platform::MovieOpening& opening, std::string& path);
    // The pending open is forgotten (its result will be dropped); a start it held up is off.
    void CancelOpen();
    void GiveUpOpen();
    // A start that held Fading without a fade is off: the current track plays on.
    void EndFadelessStart();
    // Drops the head whose movie the deck could not play, and unloads the deck.
    void DropLoaded(int deck);
    void NoteBgmFailed(const std::string& path, bool bgm);
    void TakeTitles(const platform::Pair& entry);
    void RaiseTrackChanged();
    void RemoveHead();

    void StartFade();
    void SetMix(int value);
    void ApplyMix();
    void SetShownPage(int page);
    void EndFade(int toDeck);
    void FinishFade();
    void AbandonFade();
    void RunPickSkip();
    void StepVolume(int delta) noexcept;

    MovieDeck& wmp1_;
    MovieDeck& wmp2_;
    PlayerHooks hooks_;

    int fadeToValue_ = kMixFirst;
    bool paused_ = false;
    bool fading_ = false;
    int left_[2] = {0, 0};
    int active_ = 0;
    bool playing_[2] = {false, false};
    int volume_ = 150;
    std::string trackUrl_;
    bool trackIsPlaying_ = false;
    int trackPosition_ = 0;
    Queue trackList_;
    EntryTitles titles_;
    int crossFadeSeconds_ = 20;

    int mix_ = kMixFirst;
    int page_ = 0;
    // The deck a running fade brings in with a new track; -1 for a fade into silence.
    int fadeInDeck_ = -1;
    // What played before that track began, for a fade that has to be given up.
    TrackSnapshot beforeFade_;
    bool pickSkipPending_ = false;

    PendingOpen open_;
    uint64_t openSerial_ = 0;
    DeckTrack deckTrack_[2];
    StallWatch stall_[2];
    std::set<std::string> bgmLeftOut_;
    // Lets a late open result find out that the core has gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace player
