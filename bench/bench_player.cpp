// The player on GStreamer (ZELVORA_AUDIO_SINK=fakesink unless set): the time from a pick to the
// first sound when idle, and the 10 ms fade timer's 255 steps against their nominal 2.55 s,
// with and without a main-thread repaint load like that of the CD page.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/media/MediaPlayer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Timer.h"
#include "player/CrossFade.h"
#include "player/MovieDeck.h"
#include "player/PickQueuing.h"
#include "player/PlayerCore.h"
#include "support/MediaFixtures.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::New;
using platform::Picture;
using platform::Ref;
using platform::Timer;
using support::media::RunMainLoopUntil;

struct Media {
    support::media::MediaScratch scratch;
    std::string song = scratch.Path("song.mp3");
    Media() {
        setenv("ZELVORA_AUDIO_SINK", "fakesink", 0);
        support::media::MakeMp3(song, 12.0);
    }
};

Media& Files() {
    static Media media;
    return media;
}

// Two GStreamer decks under the player's logic, its timers on the real clock.
struct Rig {
    std::shared_ptr<platform::MediaPlayer> e1 = platform::CreateGStreamerPlayer();
    std::shared_ptr<platform::MediaPlayer> e2 = platform::CreateGStreamerPlayer();
    player::EngineDeck d1{e1}, d2{e2};
    Ref<Timer> fadeTimer = New<Timer>();
    Ref<Timer> queueTimer = New<Timer>();
    Clock::time_point fadeStart, fadeEnd;
    int steps = 0;
    bool started = false;
    player::PlayerCore core{d1, d2, {[this](bool on) { RunFade(on); }, nullptr, nullptr, nullptr}};

    Rig() {
        e1->Started.Bind([this] {
            started = true;
            core.MovieStarted(0);
        });
        e1->Stopped.Bind([this] { core.MovieStopped(0); });
        e2->Started.Bind([this] { core.MovieStarted(1); });
        e2->Stopped.Bind([this] { core.MovieStopped(1); });
        fadeTimer->SetPeriod(player::CrossFadeSettings{}.stepMilliseconds);
        fadeTimer->Action.Bind([this](Timer*) {
            ++steps;
            core.FadeStep();
        });
        queueTimer->SetPeriod(500);
        queueTimer->Action.Bind([this](Timer*) { core.QueueTick(); });
    }
    ~Rig() {
        queueTimer->SetRunMode(Timer::Off);
        fadeTimer->SetRunMode(Timer::Off);
    }
    void RunFade(bool on) {
        fadeTimer->SetRunMode(on ? Timer::Multiple : Timer::Off);
        (on ? fadeStart : fadeEnd) = Clock::now();
    }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A pick queued while idle until the deck's position moves (its first buffer has played).
// tickAtOnce: the queue driver runs right after the pick; otherwise its 500 ms timer runs at
// whatever phase it had, as in service.
void PickToFirstSound(benchmark::State& state, bool tickAtOnce) {
    Media& media = Files();
    double startedTotal = 0;
    int round = 0;
    for (auto _ : state) {
        Rig rig;
        if (!tickAtOnce) {
            // The pick comes at a different phase of the driver's period each round.
            rig.queueTimer->SetRunMode(Timer::Multiple);
            support::media::RunMainLoopFor(++round * 45 % 500);
        }
        const Clock::time_point t0 = Clock::now();
        player::QueuePick(rig.core, true, media.song, "Title", "Artist", "1");
        if (tickAtOnce) rig.core.QueueTick();
        Clock::time_point startedAt{};
        bool ok = RunMainLoopUntil(
            [&] {
                if (rig.started && startedAt == Clock::time_point{}) startedAt = Clock::now();
                return rig.e1->Position() > 0;
            },
            10000);
        const Clock::time_point t1 = Clock::now();
        if (!ok) {
            state.SkipWithError("no sound within 10 s");
            break;
        }
        state.SetIterationTime(Seconds(t1 - t0));
        startedTotal += Seconds((startedAt == Clock::time_point{} ? t1 : startedAt) - t0);
    }
    state.counters["to_started_ms"] =
        benchmark::Counter(startedTotal * 1000, benchmark::Counter::kAvgIterations);
}

void BM_PickToFirstSound_TickAtOnce(benchmark::State& s) { PickToFirstSound(s, true); }
void BM_PickToFirstSound_QueueTimer(benchmark::State& s) { PickToFirstSound(s, false); }
BENCHMARK(BM_PickToFirstSound_TickAtOnce)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_PickToFirstSound_QueueTimer)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// A full fade started by a skip, timed from the fade timer's start to its stop.
void FadeSteps(benchmark::State& state, bool repaintLoad) {
    Media& media = Files();
    // The CD page's work on the main thread: the backdrop stretched over the window and the
    // spinner's frame drawn over it, every 1/60 s.
    Ref<Picture> window = New<platform::Picture>(1024, 600);
    Ref<Picture> backdrop = New<platform::Picture>(800, 480);
    Ref<Picture> frame = New<platform::Picture>(420, 420);
    Ref<Timer> paint = New<Timer>();
    paint->SetPeriod(16);
    paint->Action.Bind([&](Timer*) {
        Ref<platform::Graphics> g = window->Graphics();
        g->DrawPicture(backdrop, 0, 0, 1024, 600, 0, 0, 800, 480);
        g->DrawPicture(frame, 302, 90, 420, 420, 0, 0, 420, 420);
    });
    double worst = 0;
    for (auto _ : state) {
        Rig rig;
        player::QueuePick(rig.core, true, media.song, "A", "B", "1");
        rig.core.QueueTick();
        if (!RunMainLoopUntil([&] { return rig.core.Wmp1Playing(); }, 10000)) {
            state.SkipWithError("no start");
            break;
        }
        player::QueuePick(rig.core, true, media.song, "C", "D", "2");
        if (repaintLoad) paint->SetRunMode(Timer::Multiple);
        rig.core.Reject();
        RunMainLoopUntil([&] { return !rig.core.Fading(); }, 10000);
        paint->SetRunMode(Timer::Off);
        const double seconds = Seconds(rig.fadeEnd - rig.fadeStart);
        state.SetIterationTime(seconds);
        state.counters["steps"] = rig.steps;
        const double off = std::abs(seconds - 2.55) / 2.55;
        if (off > worst) worst = off;
    }
    state.counters["worst_off_pct"] = worst * 100;
}

void BM_FadeSteps(benchmark::State& s) { FadeSteps(s, false); }
void BM_FadeSteps_WhileRepainting(benchmark::State& s) { FadeSteps(s, true); }
BENCHMARK(BM_FadeSteps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FadeSteps_WhileRepainting)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
