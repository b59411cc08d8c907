// Timer rules on a replaced clock: arming, Off, Period and Reset, Single and Multiple, no
// re-entry through DoEvents, exceptions, owners that close, and modal loops.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/Dispatch.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/Thread.h"
#include "platform/ui/Timer.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

// A timer whose firing times (clock ms) are recorded.
struct Probe {
    Ref<Timer> timer = New<Timer>();
    std::vector<int64_t> at;
    // Called after the time is stored, and skipped while empty. Because of that order an extra can
    // tell from at.size() which firing it is in, and one that moves the clock or throws doesn't
    // change the recorded time.
    std::function<void(Timer*)> extra;
    explicit Probe(test::OffscreenDriver& d) {
        // The bound action refers to this Probe and to the driver, so a Probe stays where it was
        // made and the driver is declared before it.
        timer->Action.Bind([this, &d](Timer* t) {
            at.push_back(d.Clock().MonotonicMicroseconds() / 1000);
            if (extra) extra(t);
        });
    }
};

using Times = std::vector<int64_t>;

TEST(TreeTimer, ScheduleRulesOnTheTestClock) {
    struct Case {
        const char* name;
        std::function<void(Probe&, test::OffscreenDriver&)> run;
        Times expected;
    } cases[] = {
        {"single fires once, a period after arming",
         [](Probe& p, test::OffscreenDriver& d) {
             p.timer->SetPeriod(300);
             p.timer->SetRunMode(Timer::Single);
             d.Advance(1000);
         },
         {300}},
        {"multiple fires every period",
         [](Probe& p, test::OffscreenDriver& d) {
             p.timer->SetPeriod(100);
             p.timer->SetRunMode(Timer::Multiple);
             d.Advance(450);
         },
         {100, 200, 300, 400}},
        {"assigning the same mode restarts the countdown",
         [](Probe& p, test::OffscreenDriver& d) {
             p.timer->SetPeriod(100);
             p.timer->SetRunMode(Timer::Multiple);
             d.Advance(90);
             // At 90 the countdown had 10 ms left. Assigning the mode it already has starts a full
             // period, so it fires at 90 + 100 = 190; the next due time, 290, lies past the end at
             // 240.
             p.timer->SetRunMode(Timer::Multiple);
             d.Advance(150);
         },
         {190}},
        {"a period assigned while running restarts with it",
         [](Probe& p, test::OffscreenDriver& d) {
             p.timer->SetPeriod(100);
             p.timer->SetRunMode(Timer::Single);
             d.Advance(50);
             // The new period counts from this assignment, not from the arming: 50 + 200 = 250.
             // The old due time 100 passes without a firing.
             p.timer->SetPeriod(200);
             d.Advance(500);
         },
         {250}},
        {"a period assigned while off is only stored",
         [](Probe& p, test::OffscreenDriver& d) {
             p.timer->SetPeriod(200);
             d.Advance(500);
             EXPECT_EQ(p.timer->Period(), 200);
         },
         {}},
        {"off cancels and keeps the period",
         [](Probe& p, test::OffscreenDriver& d) {
             p.timer->SetPeriod(100);
             p.timer->SetRunMode(Timer::Multiple);
             d.Advance(150);
             p.timer->SetRunMode(Timer::Off);
             d.Advance(500);
             EXPECT_EQ(p.timer->Period(), 100);
         },
         {100}},
        {"reset turns an off timer single",
         [](Probe& p, test::OffscreenDriver& d) {
             p.timer->SetPeriod(100);
             d.Advance(30);
             // The timer was never armed, so Reset both sets the mode and starts the countdown: 30
             // + 100 = 130. The 400 ms after that show that it doesn't repeat.
             p.timer->Reset();
             EXPECT_EQ(p.timer->RunMode(), Timer::Single);
             d.Advance(500);
         },
         {130}},
        {"reset restarts a running countdown",
         [](Probe& p, test::OffscreenDriver& d) {
             p.timer->SetPeriod(100);
             p.timer->SetRunMode(Timer::Multiple);
             d.Advance(80);
             p.timer->Reset();
             d.Advance(100);
         },
         {180}},
        {"a period below 1 acts as 1",
         [](Probe& p, test::OffscreenDriver& d) {
             // Zero is stored as given and Period() returns it; only the countdown uses at least 1
             // ms. Otherwise a repeating timer would stay due at one instant of the clock.
             p.timer->SetPeriod(0);
             p.timer->SetRunMode(Timer::Multiple);
             d.Advance(3);
             EXPECT_EQ(p.timer->Period(), 0);
         },
         {1, 2, 3}},
        {"a multiple timer comes due a period after its previous due time",
         [](Probe& p, test::OffscreenDriver& d) {
             // The action ends at 130, yet the next firing is at 200, not 230: a due time is
             // counted from the one before, so slow actions don't make the schedule drift.
             p.extra = [&d](Timer*) { d.Clock().AdvanceMilliseconds(30); };  // a slow action
             p.timer->SetPeriod(100);
             p.timer->SetRunMode(Timer::Multiple);
             d.Advance(300);
         },
         {100, 200, 300}},
        {"due times passed during a long action are skipped, not made up",
         [](Probe& p, test::OffscreenDriver& d) {
             p.extra = [&d, &p](Timer*) {
                 // Only the first firing is long: 100 + 250 = 350. The due times 200 and 300 are
                 // dropped, and the next is 400, still a multiple of the period and not 350 + 100
                 // = 450. The advance ends at 560, before 600.
                 if (p.at.size() == 1) d.Clock().AdvanceMilliseconds(250);
             };
             p.timer->SetPeriod(100);
             p.timer->SetRunMode(Timer::Multiple);
             d.Advance(560);
         },
         {100, 400, 500}},
        {"an action lasting exactly one period skips the due time it reached",
         [](Probe& p, test::OffscreenDriver& d) {
             p.extra = [&d, &p](Timer*) {
                 // The action ends at 200, which is itself a due time. It counts as passed, so the
                 // next firing is at 300 rather than straight after the action.
                 if (p.at.size() == 1) d.Clock().AdvanceMilliseconds(100);
             };
             p.timer->SetPeriod(100);
             p.timer->SetRunMode(Timer::Multiple);
             d.Advance(350);
         },
         {100, 300}},
        {"a period assigned inside the action starts a full period from then",
         [](Probe& p, test::OffscreenDriver& d) {
             p.extra = [&d](Timer* t) {
                 d.Clock().AdvanceMilliseconds(30);
                 // Assigned at 130, which starts a new countdown to 230; without this line the
                 // next due time would be 200. The second action assigns it again at 260, putting
                 // the third due time at 360, past the end.
                 t->SetPeriod(100);
             };
             p.timer->SetPeriod(100);
             p.timer->SetRunMode(Timer::Multiple);
             d.Advance(300);
         },
         {100, 230}},
        {"the run mode assigned inside the action likewise",
         [](Probe& p, test::OffscreenDriver& d) {
             p.extra = [&d](Timer* t) {
                 d.Clock().AdvanceMilliseconds(30);
                 t->SetRunMode(Timer::Multiple);
             };
             p.timer->SetPeriod(100);
             p.timer->SetRunMode(Timer::Multiple);
             d.Advance(300);
         },
         {100, 230}},
    };
    for (const Case& c : cases) {
        // A fresh driver starts its clock at 0, so the expected times are absolute, and nothing
        // armed or recorded carries over from the case before.
        test::OffscreenDriver driver;
        Probe p(driver);
        c.run(p, driver);
        EXPECT_EQ(p.at, c.expected) << c.name;
    }
}

TEST(TreeTimer, ASingleTimerIsOffInsideItsActionAndMayRearmItself) {
    test::OffscreenDriver driver;
    Probe p(driver);
    std::vector<int> modes;
    p.extra = [&](Timer* t) {
        // Read before rearming: a Single timer is already off when its action starts, so a mode
        // assigned in the action still holds after it returns.
        modes.push_back(t->RunMode());
        // Rearms in the first two firings only. The third leaves the timer off, so the times end
        // at 150 although the clock runs to 1000.
        if (modes.size() < 3) t->SetRunMode(Timer::Single);
    };
    p.timer->SetPeriod(50);
    p.timer->SetRunMode(Timer::Single);
    driver.Advance(1000);
    EXPECT_EQ(modes, (std::vector<int>{Timer::Off, Timer::Off, Timer::Off}));
    EXPECT_EQ(p.at, (Times{50, 100, 150}));
}

TEST(TreeTimer, NoReentryThroughDoEventsWhileOtherTimersKeepFiring) {
    test::OffscreenDriver driver;
    Probe slow(driver), other(driver);
    int depth = 0, maxDepth = 0;
    slow.extra = [&](Timer*) {
        // A second call of this action from inside DoEvents would raise depth to 2, and maxDepth
        // would keep that after both calls had returned.
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        // Only the first firing waits, from 100 to 1100. The slow timer's own due times from 200
        // on fall into this wait and must not start the action again.
        if (slow.at.size() == 1) DesktopApplication::DoEvents(1000);  // the test clock moves 1 s
        --depth;
    };
    slow.timer->SetPeriod(100);
    slow.timer->SetRunMode(Timer::Multiple);
    other.timer->SetPeriod(300);
    other.timer->SetRunMode(Timer::Multiple);
    driver.Advance(100);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(other.at, (Times{300, 600, 900}));
    // The slow timer's next countdown starts after its long action.
    driver.Advance(150);
    // The first advance leaves the clock at 1100, although only 100 was asked for, and 150 more
    // reach 1250. That leaves room for one more firing, at 1200.
    EXPECT_EQ(slow.at, (Times{100, 1200}));
}

TEST(TreeTimer, DoEventsWithATimeOutNeverMovesTheTestClockFasterThanRealTime) {
    test::OffscreenDriver driver;
    const int64_t clockFrom = driver.Clock().MonotonicMicroseconds();
    const auto realFrom = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) DesktopApplication::DoEvents(20);
    const auto real = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - realFrom);
    // Five waits of 20 ms move the clock by exactly 5 x 20000 = 100000 microseconds. Real time has
    // only a lower bound, since a busy machine may take longer.
    EXPECT_EQ(driver.Clock().MonotonicMicroseconds() - clockFrom, 100000);
    EXPECT_LE(100000, real.count());
}

TEST(TreeTimer, AThrowingActionKeepsTheScheduleAndReachesTheApplication) {
    test::OffscreenDriver driver;
    Probe p(driver);
    p.extra = [](Timer*) { throw std::runtime_error("disk gone"); };
    p.timer->SetPeriod(100);
    p.timer->SetRunMode(Timer::Multiple);
    driver.Advance(350);
    EXPECT_EQ(p.at, (Times{100, 200, 300}));
    EXPECT_EQ(p.timer->RunMode(), Timer::Multiple);
    ASSERT_EQ(driver.Unhandled().size(), 3u);
    EXPECT_EQ(driver.Unhandled()[0], "RuntimeException: disk gone");
}

// A container with a timer and a thread of its own.
class Box : public DesktopContainer {
protected:
    void CreateControls() override {
        Add<Timer>("Tick");
        Add<Thread>("Work");
    }
};

TEST(TreeTimer, TimersAndThreadsGoByTheNameTheirOwnerGaveThem) {
    test::OffscreenDriver driver;
    auto box = New<Box>();
    auto named = New<Timer>();
    named->SetName("Mine");
    auto win = OpenWindow([&](TestWindow& w) {
        w.Register("Box1", box);
        w.Register("Registered", named);
    });
    EXPECT_EQ(box->Lookup<Timer>("Tick")->Name(), "Box1.Tick");
    EXPECT_EQ(box->Lookup<Thread>("Work")->Name(), "Box1.Work");
    EXPECT_EQ(named->Name(), "Mine") << "a name of its own is kept";
    EXPECT_EQ(New<Timer>()->Name(), "Timer");
    EXPECT_EQ(New<Thread>()->Name(), "Thread");
    win->Close();
}

TEST(TreeTimer, AbsorbedExceptionsAreLoggedOncePerTimerAndThreadNameAndCounted) {
    test::OffscreenDriver driver;
    auto attract = New<Timer>(), watch = New<Timer>(), loose = New<Timer>();
    auto worker = New<Thread>();
    auto win = OpenWindow([&](TestWindow& w) {
        w.Register("LogAttractTimer", attract);
        w.Register("LogWatchTimer", watch);
        w.Register("LogWorker", worker);
    });
    for (const auto& t : {attract, watch, loose}) {
        t->Action.Bind([](Timer*) { throw NilObjectException("no catalog"); });
        t->SetPeriod(100);
        t->SetRunMode(Timer::Multiple);
    }
    worker->Run.Bind([](Thread*) { throw IOException("drive gone"); });
    // Timers without a name share this count, so the test measures the rise from a start value.
    const long looseBefore = AbsorbedExceptionCount("Timer.Action", "NilObjectException");
    ::testing::internal::CaptureStderr();
    // Three timers fire at 100, 200 and 300 each, which makes 9 exceptions; the worker adds the
    // tenth.
    driver.Advance(300);
    worker->Start();
    worker->Join();
    driver.RunPending();
    const std::string err = ::testing::internal::GetCapturedStderr();
    struct Case {
        const char* where;
        const char* line;
        long count;
    } cases[] = {
        {"LogAttractTimer.Action", "NilObjectException in LogAttractTimer.Action: no catalog", 3},
        {"LogWatchTimer.Action", "NilObjectException in LogWatchTimer.Action: no catalog", 3},
        {"LogWorker.Run", "IOException in LogWorker.Run: drive gone", 1},
    };
    for (const Case& c : cases) {
        const size_t first = err.find(c.line);
        EXPECT_NE(first, std::string::npos) << c.line << " missing from:\n" << err;
        // Searching on from one past the first hit finds a second logged line. If the first search
        // failed, npos + 1 wraps to 0 and the whole text is searched in vain again, so a missing
        // line isn't also reported as repeated.
        EXPECT_EQ(err.find(c.line, first + 1), std::string::npos) << c.line << " repeated";
        const char* cls = c.count == 1 ? "IOException" : "NilObjectException";
        EXPECT_EQ(AbsorbedExceptionCount(c.where, cls), c.count) << c.where;
    }
    // One made on its own goes by its kind.
    EXPECT_EQ(AbsorbedExceptionCount("Timer.Action", "NilObjectException") - looseBefore, 3);
    EXPECT_EQ(driver.Unhandled().size(), 10u);
    win->Close();
}

TEST(TreeTimer, TimersOfAClosedWindowNeverFireAgain) {
    test::OffscreenDriver driver;
    Probe p(driver);
    // The probe holds its own reference, so the timer object outlives the window and can still be
    // given a mode after the close.
    auto win = OpenWindow([&](TestWindow& w) { w.Register("Timer1", p.timer); });
    p.timer->SetPeriod(100);
    p.timer->SetRunMode(Timer::Multiple);
    driver.Advance(100);
    win->Close();
    driver.Advance(500);
    // Arming after the close has no effect either: with a live owner this would fire at 700, 800
    // and on.
    p.timer->SetRunMode(Timer::Multiple);
    driver.Advance(500);
    EXPECT_EQ(p.at, (Times{100}));
}

// A modal window closed by its own timer: the loop advances the test clock to the timer, and
// other timers fire meanwhile.
class Dialog : public DesktopWindow {
public:
    Ref<Timer> closer = New<Timer>();

protected:
    void Layout() override { SetSize(200, 100); }
    void CreateControls() override {
        Register("CloseTimer", closer);
        closer->SetPeriod(20000);
        closer->SetRunMode(Timer::Single);
        closer->Action.Bind([this](Timer*) { Close(); });
    }
};

TEST(TreeTimer, TimersFireDuringAModalLoop) {
    test::OffscreenDriver driver;
    Probe tick(driver);
    tick.timer->SetPeriod(5000);
    tick.timer->SetRunMode(Timer::Multiple);
    auto dialog = New<Dialog>();
    dialog->ShowModal();
    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_EQ(driver.Clock().MonotonicMicroseconds() / 1000, 20000);
    // Both timers are due at 20000, and the fourth tick is still delivered along with the firing
    // that closes the dialog.
    EXPECT_EQ(tick.at, (Times{5000, 10000, 15000, 20000}));
}

}  // namespace
