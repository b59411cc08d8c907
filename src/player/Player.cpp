// The player container: design values, its timers and movie players, and the handlers that
// hand their events to the player's logic.
#include "player/Player.h"

#include <cstdio>

#include "mainwindow/MainWindow.h"
#include "platform/core/Exceptions.h"
#include "platform/media/FileWork.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopPagePanel.h"
#include "player/CrossFade.h"

using namespace platform;

Player::Player() = default;

Player::~Player() {
    // The logic goes before the controls it drives.
    mCore.reset();
}

// Throws until _CreateControls0 has built the logic, and so do the properties and methods that
// forward through here.
player::PlayerCore& Player::core() const {
    if (!mCore) throw NilObjectException("The player has not been built.");
    return *mCore;
}

void Player::Layout() {
    SetBounds(0, 0, 582, 380);
    SetHasBackgroundColor(true);
    SetBackgroundColor(Color::RGB(0, 0, 0));
    SetVisible(true);
    SetEnabled(true);
    SetAllowFocus(false);
    SetAllowFocusRing(false);
    SetAllowTabs(false);
    SetTabStop(false);
    SetTransparent(false);
    SetComposited(false);
    SetLockLeft(true);
    SetLockTop(true);
    SetLockRight(true);
    SetLockBottom(true);
}

void Player::CreateControls() { _CreateControls0(); }

// The order matters: the decks wrap the movie players and the core holds references to the decks,
// so the core is built last.
void Player::_CreateControls0() {
    mFadeTimer = Add<Timer>("FadeTimer");
    // Stays off until the core asks for it through runFadeTimer, since a step is wanted only while
    // a fade runs.
    mFadeTimer->SetRunMode(Timer::Off);
    mFadeTimer->SetPeriod(player::CrossFadeSettings{}.stepMilliseconds);
    mFadeTimer->Action.Bind(this, &Player::FadeTimer_Action);

    mWmpTimer = Add<Timer>("WmpTimer");
    mWmpTimer->SetPeriod(500);
    // Repeats from creation on, so the queue is driven without a call to Start.
    mWmpTimer->SetRunMode(Timer::Multiple);
    mWmpTimer->Action.Bind(this, &Player::WmpTimer_Action);

    // Both movie players cover the whole container; the fade decides which one shows.
    auto makeWmp = [this](const char* name, bool visible) {
        Ref<DesktopMoviePlayer> wmp = Add<DesktopMoviePlayer>(name);
        wmp->SetBounds(0, 0, 582, 380);
        wmp->SetLockLeft(true);
        wmp->SetLockTop(true);
        wmp->SetLockRight(true);
        wmp->SetLockBottom(true);
        // Silent until the core sets a level: an idle start does so right after Play, a fade
        // through its mix.
        wmp->SetVolume(0);
        wmp->SetHasController(false);
        wmp->SetStepControls(false);
        wmp->SetHasBorder(false);
        wmp->SetAutoPlay(false);
        wmp->SetRepeat(false);
        wmp->SetAutoResize(false);
        wmp->SetVisible(visible);
        return wmp;
    };
    // Wmp2 hidden and Wmp1 visible match the core's own start, with deck 0 active and shown.
    mWmp2 = makeWmp("Wmp2", false);
    mWmp1 = makeWmp("Wmp1", true);
    mWmp2->MovieStarted.Bind(this, &Player::Wmp2_MovieStarted);
    mWmp2->MovieStopped.Bind(this, &Player::Wmp2_MovieStopped);
    mWmp2->MouseEnter.Bind(this, &Player::Wmp2_MouseEnter);
    mWmp2->MouseExit.Bind(this, &Player::Wmp2_MouseExit);
    mWmp2->MouseMove.Bind(this, &Player::Wmp2_MouseMove);
    mWmp1->MovieStopped.Bind(this, &Player::Wmp1_MovieStopped);
    mWmp1->MovieStarted.Bind(this, &Player::Wmp1_MovieStarted);
    mWmp1->MouseDown.Bind(this, &Player::Wmp1_MouseDown);
    mWmp1->MouseEnter.Bind(this, &Player::Wmp1_MouseEnter);
    mWmp1->MouseExit.Bind(this, &Player::Wmp1_MouseExit);
    mWmp1->MouseMove.Bind(this, &Player::Wmp1_MouseMove);
    mWmp1->NoSoundOutput.Bind(this, &Player::Wmp_NoSoundOutput);
    mWmp2->NoSoundOutput.Bind(this, &Player::Wmp_NoSoundOutput);

    // mDeck1 is the core's deck 0 and mDeck2 its deck 1; the started and stopped handlers must
    // report the same numbers.
    mDeck1 = std::make_unique<player::MoviePlayerDeck>(*mWmp1);
    mDeck2 = std::make_unique<player::MoviePlayerDeck>(*mWmp2);
    player::PlayerHooks hooks;
    // Repeating, because each action moves the mix by a single step; the core switches the timer
    // off when the fade ends or is abandoned.
    hooks.runFadeTimer = [this](bool on) {
        mFadeTimer->SetRunMode(on ? Timer::Multiple : Timer::Off);
    };
    hooks.trackChanged = [this] { TrackChanged.Raise(this); };
    mCore = std::make_unique<player::PlayerCore>(*mDeck1, *mDeck2, std::move(hooks));
}

// --- timers ---

void Player::FadeTimer_Action(Timer*) { core().FadeStep(); }
// One tick serves both waits: it counts for a file the core is opening and for each pick still
// being looked at.
void Player::WmpTimer_Action(Timer*) {
    core().QueueTick();
    AgePickChecks();
}

// --- picks ---

void Player::CheckAndQueuePick(const std::string& path, const std::string& title,
                               const std::string& artist, const std::string& id,
                               std::function<void(player::PickResult)> done) {
    const uint64_t check = ++mLastPickCheck;
    // Recorded before the work is handed over, so that the answer finds its pick by number.
    mPickChecks[check] = {path, title, artist, id, std::move(done), 0};
    std::weak_ptr<int> alive = mAlive;
    // The outer function does the slow look and uses only its own copy of the path; the function
    // it returns touches the player, after checking that the player still exists.
    RunFileWork("Player.CheckPick", [this, alive, check, path]() -> std::function<void()> {
        const bool holdsAudio = player::PickFileHoldsAudio(path);
        return [this, alive, check, holdsAudio] {
            if (alive.lock()) PickChecked(check, holdsAudio);
        };
    });
}

void Player::PickChecked(uint64_t check, bool holdsAudio) {
    auto it = mPickChecks.find(check);
    if (it == mPickChecks.end()) return;  // given up already
    // Taken out of the map before done is called, so the pick is answered once and done may safely
    // ask for another check.
    PickCheck pick = std::move(it->second);
    mPickChecks.erase(it);
    const player::PickResult result =
        player::QueuePick(core(), holdsAudio, pick.path, pick.title, pick.artist, pick.id);
    if (pick.done) pick.done(result);
}

void Player::AgePickChecks() {
    for (auto it = mPickChecks.begin(); it != mPickChecks.end();) {
        // Counts first, then compares: with a limit of 30, ticks 1 to 29 keep the pick and the
        // 30th gives it up.
        if (++it->second.ticks < player::kOpenGiveUpTicks) {
            ++it;
            continue;
        }
        PickCheck pick = std::move(it->second);
        // erase returns the following entry, which keeps the loop valid; a pick that done adds to
        // the map does not disturb that iterator.
        it = mPickChecks.erase(it);
        // Two ticks make a second at the 500 ms period, so 30 ticks are reported as 15 s.
        std::fprintf(stderr, "Zelvora: player: %s did not answer in %d s; not queued\n",
                     pick.path.c_str(), player::kOpenGiveUpTicks / 2);
        if (pick.done) pick.done(player::PickResult::TrackNotFound);
    }
}

// --- movie players ---

void Player::Wmp2_MovieStarted(DesktopMoviePlayer* sender) { MovieStarted(*sender, 1); }
void Player::Wmp2_MovieStopped(DesktopMoviePlayer*) { core().MovieStopped(1); }
void Player::Wmp1_MovieStopped(DesktopMoviePlayer*) { core().MovieStopped(0); }
void Player::Wmp1_MovieStarted(DesktopMoviePlayer* sender) { MovieStarted(*sender, 0); }

// The sound watch is told first whether this movie lacks sound output, then the core marks the
// deck as playing and its track as started.
void Player::MovieStarted(DesktopMoviePlayer& sender, int deck) {
    mSoundOutput.Started(sender.SoundOutputLost());
    core().MovieStarted(deck);
}

// Told once on standard error; the settings menu's banner says so while it lasts.
void Player::Wmp_NoSoundOutput(DesktopMoviePlayer*, const std::string& cause) {
    if (mSoundOutput.Lost()) std::fprintf(stderr, "Zelvora: no sound output: %s\n", cause.c_str());
}

bool Player::Wmp1_MouseDown(DesktopUIControl*, int, int) { return false; }

// The cursor is hidden while over a video; both movie players share this, as either may be the one
// showing.
void Player::PointerOverVideo(bool over) {
    Ref<DesktopApplication> app = DesktopApplication::Current();
    if (!app) return;
    if (over)
        app->HideMouseCursor();
    else
        app->ShowMouseCursor();
}

// Any movement over the video takes the guest home and keeps the video page away a while.
void Player::LeaveVideo() {
    // Gives null when the container is in no window or in one of another kind, and the movement is
    // then ignored.
    Ref<MainWindow> window = RefCast<MainWindow>(Window());
    if (!window) return;
    window->Browsing();
    window->PagePanel1()->SetSelectedPanelIndex(window->HomePage);
}

void Player::Wmp2_MouseEnter(DesktopUIControl*) { PointerOverVideo(true); }
void Player::Wmp2_MouseExit(DesktopUIControl*) { PointerOverVideo(false); }
void Player::Wmp2_MouseMove(DesktopUIControl*, int, int) { LeaveVideo(); }
void Player::Wmp1_MouseEnter(DesktopUIControl*) { PointerOverVideo(true); }
void Player::Wmp1_MouseExit(DesktopUIControl*) { PointerOverVideo(false); }
void Player::Wmp1_MouseMove(DesktopUIControl*, int, int) { LeaveVideo(); }

// --- the container's own events ---

void Player::Event_Opening() {
    // Both keep covering the container whatever a video's size.
    mWmp1->SetAutoResize(false);
    mWmp2->SetAutoResize(false);
    Opening.Raise(this);
}

bool Player::Event_MouseDown(int, int) { return false; }

// --- methods ---

void Player::Reject() { core().Reject(); }
void Player::RejectForPick() { core().RejectForPick(); }
void Player::Pause() { core().Pause(); }
void Player::VolPlus() { core().VolPlus(); }
void Player::VolMinus() { core().VolMinus(); }
void Player::Mute() { core().Mute(); }
// Starts no track itself: the next tick opens the queue's head if both decks are idle.
void Player::Start() { mWmpTimer->SetRunMode(Timer::Multiple); }
// A playing track and a running fade go on, as the fade has its own timer. Without ticks, though,
// the next entry is not faded in near the track's end, stalls go unnoticed, and neither a slow
// open nor a slow pick check reaches its give-up limit.
void Player::Stop() { mWmpTimer->SetRunMode(Timer::Off); }
