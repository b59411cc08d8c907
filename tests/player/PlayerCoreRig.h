// A player's logic over two fake media engines, with files on disk for its queue entries
// (the fake engine plays whatever file it is given). Files open at once, inside the call that
// asks, unless deferOpens holds them until the test answers (Answer); the stall rule reads
// nowMs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/FakeMediaPlayer.h"
#include "platform/media/Movie.h"
#include "platform/media/MovieOpening.h"
#include "player/MovieDeck.h"
#include "player/PlayQueueEntry.h"
#include "player/PlayerCore.h"
#include "support/MediaFixtures.h"

namespace playertest {

struct FakeRig {
    support::media::MediaScratch scratch;
    std::shared_ptr<platform::FakeMediaPlayer> e1 = std::make_shared<platform::FakeMediaPlayer>();
    std::shared_ptr<platform::FakeMediaPlayer> e2 = std::make_shared<platform::FakeMediaPlayer>();
    player::EngineDeck d1{e1}, d2{e2};
    bool fadeTimerOn = false;
    // Per TrackChanged: the queue's length and head path at that moment.
    std::vector<int> queueAtChange;
    std::vector<std::string> headAtChange;
    // Opens asked for and not answered yet (with deferOpens).
    bool deferOpens = false;
    std::vector<std::pair<std::string, std::function<void(platform::MovieOpening)>>> opens;
    int64_t nowMs = 0;
    player::PlayerCore core{d1, d2,
                            {[this](bool on) { fadeTimerOn = on; }, [this] { Changed(); },
                             [this](const std::string& path,
                                    std::function<void(platform::MovieOpening)> done) {
                                 if (deferOpens)
                                     opens.emplace_back(path, std::move(done));
                                 else
                                     done(platform::OpenMovieAt(path));
                             },
                             [this] { return nowMs; }}};

    FakeRig() {
        for (const char* n : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
            support::media::WriteShortMp3(Path(n));
        e1->SetDuration(60);
        e2->SetDuration(60);
    }

    std::string Path(const std::string& name) const { return scratch.Path(name); }
    // Answers the oldest open asked for, as its worker would (opening the file now).
    void Answer() {
        auto [path, done] = std::move(opens.front());
        opens.erase(opens.begin());
        done(platform::OpenMovieAt(path));
    }
    void Pick(const std::string& name, const std::string& id = "1") {
        core.TrackList().Add(player::MakePickEntry(Path(name), "T" + id, "A" + id, id));
    }
    void Bgm(const std::string& name) { core.TrackList().Add(player::MakeBgmEntry(Path(name))); }

    // The path of the movie a deck holds ("" for none).
    static std::string Loaded(const platform::FakeMediaPlayer& e) {
        return e.Movie() ? e.Movie()->NativePath() : "";
    }
    // Seconds left on a deck as the driver will read them.
    static void Leave(platform::FakeMediaPlayer& e, double left) {
        e.SetPosition(e.Duration() - left);
    }

    // Runs fade steps while the fade timer is on (at most limit).
    int RunFade(int limit = 1000) {
        int n = 0;
        while (fadeTimerOn && n < limit) {
            core.FadeStep();
            ++n;
        }
        return n;
    }

    // a.mp3 playing on Wmp1 from an idle start, its start reported.
    void PlayingA() {
        Pick("a.mp3", "1");
        core.QueueTick();
        core.MovieStarted(0);
    }
    // a.mp3 on Wmp1 fading out, b.mp3 (an entry of the given right side) fading in on Wmp2.
    void FadingAToB(bool bgm = false) {
        PlayingA();
        if (bgm)
            Bgm("b.mp3");
        else
            Pick("b.mp3", "2");
        Leave(*e1, 10.5);
        core.SetCrossFadeSeconds(15);
        core.QueueTick();
    }

  private:
    void Changed() {
        queueAtChange.push_back(core.TrackList().Count());
        headAtChange.push_back(core.TrackList().Count() ? player::EntryPath(*core.TrackList()[0])
                                                        : "");
    }
};

}  // namespace playertest
