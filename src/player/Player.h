// Player: the jukebox's media player, a container with two movie players lying one over the
// other, the play queue, the queue driver's 500 ms timer and the cross-fade's 10 ms timer.
// The logic lives in PlayerCore; this container gives it the controls, timers and events.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/DesktopMoviePlayer.h"
#include "platform/ui/Timer.h"
#include "player/MoviePlayerDeck.h"
#include "player/PickQueuing.h"
#include "player/PlayerCore.h"
#include "player/SoundOutputWatch.h"

// The lead the jukebox plays with (CrossFadeSeconds is 20 after construction): the fade's 2.55 s
// plus a queue tick fit in it, so little of a track is lost to the fade.
inline constexpr int kServiceCrossFadeSeconds = 4;

class Player : public platform::DesktopContainer {
  public:
    Player();
    ~Player() override;

    // --- properties ---
    bool Paused() const { return core().Paused(); }
    int Volume() const { return core().Volume(); }
    void SetVolume(int volume) { core().SetVolume(volume); }
    const std::string& TrackUrl() const { return core().TrackUrl(); }
    bool TrackIsPlaying() const { return core().TrackIsPlaying(); }
    int TrackPosition() const { return core().TrackPosition(); }
    player::PlayerCore::Queue& TrackList() { return core().TrackList(); }
    bool TrackIsBgm() const { return core().TrackIsBgm(); }
    const std::string& TrackTitle() const { return core().TrackTitle(); }
    const std::string& TrackArtist() const { return core().TrackArtist(); }
    const std::string& TrackId() const { return core().TrackId(); }
    const std::string& TrackTitlesPath() const { return core().TrackTitlesPath(); }
    int CrossFadeSeconds() const { return core().CrossFadeSeconds(); }
    void SetCrossFadeSeconds(int seconds) { core().SetCrossFadeSeconds(seconds); }
    // No sound goes out: a movie's sound output could not be opened and no track has played
    // with sound since.
    bool SoundOutputLost() const { return mSoundOutput.IsLost(); }

    // --- child controls and the logic ---
    platform::Ref<platform::Timer> FadeTimer() const { return mFadeTimer; }
    platform::Ref<platform::Timer> WmpTimer() const { return mWmpTimer; }
    platform::Ref<platform::DesktopMoviePlayer> Wmp2() const { return mWmp2; }
    platform::Ref<platform::DesktopMoviePlayer> Wmp1() const { return mWmp1; }
    player::PlayerCore& Core() { return core(); }

    // --- methods ---
    // Skips the current track with a fade (during a fade: ends that fade at once).
    void Reject();
    // A pick's cut of background music (carried out at the end of a running fade).
    void RejectForPick();
    void Pause();
    void VolPlus();
    void VolMinus();
    void Mute();
    // The queue driver on (repeating) or off.
    void Start();
    void Stop();
    // Looks at the pick's file on a worker (it may stall); then, on the main loop, queues the
    // pick (QueuePick) and tells done the result. A look that has not answered within the
    // queue driver's give-up time ends as TrackNotFound, and its late answer is dropped. Picks
    // are queued in the order their looks answer.
    void CheckAndQueuePick(const std::string& path, const std::string& title,
                           const std::string& artist, const std::string& id,
                           std::function<void(player::PickResult)> done);

    // A queue entry has started; the entry still heads TrackList.
    platform::Event<void(Player*)> TrackChanged;

  protected:
    void Layout() override;
    void CreateControls() override;
    virtual void _CreateControls0();

    virtual void FadeTimer_Action(platform::Timer* sender);
    virtual void WmpTimer_Action(platform::Timer* sender);
    virtual void Wmp2_MovieStarted(platform::DesktopMoviePlayer* sender);
    virtual void Wmp2_MovieStopped(platform::DesktopMoviePlayer* sender);
    virtual void Wmp2_MouseEnter(platform::DesktopUIControl* sender);
    virtual void Wmp2_MouseExit(platform::DesktopUIControl* sender);
    virtual void Wmp2_MouseMove(platform::DesktopUIControl* sender, int x, int y);
    virtual void Wmp1_MovieStopped(platform::DesktopMoviePlayer* sender);
    virtual void Wmp1_MovieStarted(platform::DesktopMoviePlayer* sender);
    virtual bool Wmp1_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    virtual void Wmp1_MouseEnter(platform::DesktopUIControl* sender);
    virtual void Wmp1_MouseExit(platform::DesktopUIControl* sender);
    virtual void Wmp1_MouseMove(platform::DesktopUIControl* sender, int x, int y);
    virtual void Wmp_NoSoundOutput(platform::DesktopMoviePlayer* sender, const std::string& cause);
    void Event_Opening() override;
    bool Event_MouseDown(int x, int y) override;

  private:
    player::PlayerCore& core() const;
    void PointerOverVideo(bool over);
    void LeaveVideo();
    void MovieStarted(platform::DesktopMoviePlayer& sender, int deck);
    void PickChecked(uint64_t check, bool holdsAudio);
    void AgePickChecks();

    struct PickCheck {
        std::string path, title, artist, id;
        std::function<void(player::PickResult)> done;
        int ticks = 0;
    };
    std::map<uint64_t, PickCheck> mPickChecks;
    uint64_t mLastPickCheck = 0;
    // Lets a late look at a pick's file find out that the player has gone.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);

    platform::Ref<platform::Timer> mFadeTimer;
    platform::Ref<platform::Timer> mWmpTimer;
    platform::Ref<platform::DesktopMoviePlayer> mWmp2;
    platform::Ref<platform::DesktopMoviePlayer> mWmp1;
    std::unique_ptr<player::MoviePlayerDeck> mDeck1, mDeck2;
    std::unique_ptr<player::PlayerCore> mCore;
    player::SoundOutputWatch mSoundOutput;
};
