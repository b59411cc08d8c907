// The application and window life: the exception barrier, nil handles, deferred close, quit
// and Closing, long work holding a close or quit, keys, dialogs answered by a script, threads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <thread>

#include "platform/core/Dispatch.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Thread.h"
#include "platform/ui/Timer.h"
#include "platform/ui/backend/offscreen/Offscreen.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

using Lines = std::vector<std::string>;

// Drives windows, the application, timers and threads through an OffscreenDriver, which feeds in
// taps, keys and window manager closes, moves time on and collects unhandled exceptions. Most
// tests create the driver first, open a window, bind handlers that append to a list and then
// compare the list, so that order is checked as well as effect. Thread updates wait until the loop
// is run. The tests of Run replace the clock with the real one, and the last two deal with
// exceptions left unhandled, which end Run or the process with status 1.
TEST(TreeApp, AThrowingHandlerLeavesTheLoopRunningAndReachesUnhandledException) {
    test::OffscreenDriver driver;
    Ref<DesktopCanvas> c;
    auto win = OpenWindow([&](TestWindow& w) { c = w.Make<DesktopCanvas>("C", 0, 0, 50, 50); });
    int after = 0;
    c->MouseUp.Bind([&](DesktopUIControl*, int, int) { ++after; });
    c->MouseDown.Bind([](DesktopUIControl*, int, int) -> bool {
        Ref<Timer> none;
        none->Reset();  // a nil handle raises instead of crashing
        return true;
    });
    driver.Tap(*win, 10, 10);
    ASSERT_EQ(driver.Unhandled().size(), 1u);
    // The collected text begins with the exception's class name; rfind with position 0 tests for
    // that prefix.
    EXPECT_EQ(driver.Unhandled()[0].rfind("NilObjectException", 0), 0u);
    EXPECT_EQ(after, 0);  // counted as false: nothing captured

    // The loop goes on: a timer still fires, a key still arrives.
    Ref<Timer> t = New<Timer>();
    int fired = 0;
    t->Action.Bind([&](Timer*) { ++fired; });
    t->SetPeriod(10);
    t->SetRunMode(Timer::Single);
    // Time moves when the driver says so: 20 ms pass the 10 ms period twice over, yet a Single
    // timer fires once.
    driver.Advance(20);
    EXPECT_EQ(fired, 1);
}

TEST(TreeApp, NilHandlesRaiseNilObjectException) {
    Ref<DesktopWindow> w;
    // Both ways through a handle are checked, the arrow here and the star below, and neither needs
    // an application to exist.
    EXPECT_THROW(w->Width(), NilObjectException);
    EXPECT_THROW(*w, NilObjectException);
    test::OffscreenDriver driver;
    auto win = OpenWindow(nullptr);
    auto panel = New<DesktopContainer>();
    win->Register("P", panel);
    // A nil argument raises the same exception as a call through a nil handle.
    EXPECT_THROW(panel->EmbedWithin(nullptr, 0, 0), NilObjectException);
    EXPECT_THROW(win->Register("Nil", nullptr), NilObjectException);
}

TEST(TreeApp, CloseFromAHandlerDestroysAfterItReturnsThenTheApplicationCloses) {
    test::OffscreenDriver driver;
    Lines order;
    Ref<DesktopCanvas> exit;
    auto win = OpenWindow([&](TestWindow& w) { exit = w.Make<DesktopCanvas>("Exit", 0, 0, 50, 50); });
    // A weak pointer shows when the control is destroyed without keeping it alive.
    std::weak_ptr<DesktopCanvas> weakExit = exit.shared();
    win->Closing.Bind([&](DesktopWindow*) { order.push_back("window closing"); });
    driver.App()->Closing.Bind([&](DesktopApplication*) { order.push_back("app closing"); });
    exit->MouseDown.Bind([&](DesktopUIControl* sender, int, int) {
        // Close raises the window's Closing before it returns and marks the window closed at once;
        // just the destruction waits for the handler to end.
        sender->Window()->Close();
        // Still alive and readable until the handler returns.
        order.push_back("after close: " + sender->Name() + (win->IsClosed() ? " closed" : ""));
        return true;
    });
    // The test's own handle has to go first, or the control would outlive the tap and the check
    // below could not hold.
    exit.Reset();
    driver.Tap(*win, 10, 10);
    EXPECT_TRUE(weakExit.expired());
    DesktopApplication::Quit();
    EXPECT_EQ(order, (Lines{"window closing", "after close: Exit closed", "app closing"}));
    win->Close();  // closing a closed window does nothing
    EXPECT_EQ(win->Width(), 983);  // properties stay readable
}

TEST(TreeApp, QuitClosesEveryWindowFrontToBackAndRaisesClosingOnce) {
    test::OffscreenDriver driver;
    Lines order;
    auto a = OpenWindow(nullptr);
    auto b = OpenWindow(nullptr);
    a->Closing.Bind([&](DesktopWindow*) { order.push_back("a"); });
    b->Closing.Bind([&](DesktopWindow*) { order.push_back("b"); });
    driver.App()->Closing.Bind([&](DesktopApplication*) { order.push_back("app"); });
    DesktopApplication::Quit();
    DesktopApplication::Quit();
    // The window opened last is in front, so b closes before a. The second Quit adds nothing.
    EXPECT_EQ(order, (Lines{"b", "a", "app"}));
}

TEST(TreeApp, LongWorkHoldsAWindowManagerCloseAndAQuitUntilItEnds) {
    test::OffscreenDriver driver;
    auto win = OpenWindow(nullptr);
    int appClosing = 0;
    driver.App()->Closing.Bind([&](DesktopApplication*) { ++appClosing; });
    DesktopApplication::BeginLongWork();
    // Neither request is refused or lost: both are kept, and the one EndLongWork below carries
    // them out.
    driver.CloseButton(*win);
    DesktopApplication::Quit();
    EXPECT_FALSE(win->IsClosed());
    EXPECT_EQ(appClosing, 0);
    DesktopApplication::EndLongWork();
    EXPECT_TRUE(win->IsClosed());
    EXPECT_EQ(appClosing, 1);
}

TEST(TreeApp, LongWorkHoldsEveryWayOutAndShowsItHeldUntilItEnds) {
    test::OffscreenDriver driver;
    auto win = OpenWindow(nullptr);
    Lines order;
    // No long work: the way out is taken at once.
    DesktopApplication::WhenLongWorkEnds([&] { order.push_back("at once"); });
    EXPECT_EQ(order, (Lines{"at once"}));
    EXPECT_FALSE(DesktopApplication::CloseOrQuitHeld());

    struct Case {
        const char* name;
        std::function<void()> ask;
    };
    // The same steps are run for each way out. Quit comes last because it ends the application,
    // and the window is closed by the round before it.
    for (const Case& c :
         {Case{"exit button",
               [&] {
                   DesktopApplication::WhenLongWorkEnds([&] { order.push_back("exit button"); });
               }},
          Case{"window manager", [&] { driver.CloseButton(*win); }},
          Case{"quit", [] { DesktopApplication::Quit(); }}}) {
        SCOPED_TRACE(c.name);
        DesktopApplication::BeginLongWork();
        // Long work alone does not count as holding; something must have asked to leave.
        EXPECT_FALSE(DesktopApplication::CloseOrQuitHeld());
        c.ask();
        EXPECT_TRUE(DesktopApplication::CloseOrQuitHeld());
        DesktopApplication::BeginLongWork();  // nested work: held until the last one ends
        // The count goes from 2 to 1 here, so the way out stays held. The second EndLongWork
        // brings it to 0 and lets it through.
        DesktopApplication::EndLongWork();
        EXPECT_TRUE(DesktopApplication::CloseOrQuitHeld());
        DesktopApplication::EndLongWork();
        EXPECT_FALSE(DesktopApplication::CloseOrQuitHeld());
    }
    // The exit button's function ran once, after its work ended, and was not repeated in the later
    // rounds.
    EXPECT_EQ(order, (Lines{"at once", "exit button"}));
    EXPECT_TRUE(win->IsClosed());
}

// Long work that can stop early is told of each way out held for it, at once when one was held
// before it began; nested work that cannot stop changes nothing of that.
TEST(TreeApp, LongWorkThatCanStopIsToldOfEachWayOutHeld) {
    test::OffscreenDriver driver;
    auto win = OpenWindow(nullptr);
    int stops = 0;
    DesktopApplication::BeginLongWork([&] { ++stops; });
    EXPECT_EQ(stops, 0);
    DesktopApplication::BeginLongWork();  // the removal's question inside an import
    DesktopApplication::WhenLongWorkEnds([] {});
    // The outer work is told even though the inner work, which has no stop function, began after
    // it.
    EXPECT_EQ(stops, 1);
    DesktopApplication::EndLongWork();
    driver.CloseButton(*win);
    DesktopApplication::Quit();
    // One call for WhenLongWorkEnds, one for the close button and one for Quit make 3. A way out
    // already held does not silence the next.
    EXPECT_EQ(stops, 3);
    EXPECT_FALSE(win->IsClosed());
    DesktopApplication::BeginLongWork([&] { stops += 10; });  // a way out is held already
    // The new work's function is called from within BeginLongWork, taking 3 to 13; the outer
    // function is not called again.
    EXPECT_EQ(stops, 13);
    DesktopApplication::EndLongWork();
    // Two pieces of work are still open at this point, the first one and the one just begun, so
    // both ends are needed before the window closes.
    DesktopApplication::EndLongWork();
    EXPECT_TRUE(win->IsClosed());
}

TEST(TreeApp, AWindowManagerCloseIsRefusedWithoutACloseButton) {
    test::OffscreenDriver driver;
    auto win = OpenWindow([](TestWindow& w) { w.SetHasCloseButton(false); });
    // The driver's close button stands for a request from the window manager, which can arrive
    // although the window shows no button.
    driver.CloseButton(*win);
    EXPECT_FALSE(win->IsClosed());
    win->SetHasCloseButton(true);
    driver.CloseButton(*win);
    EXPECT_TRUE(win->IsClosed());
}

// A control that keeps every key it is given.
class TypingField : public DesktopCanvas {
public:
    std::string typed;

protected:
    // The comma expression appends the key and then yields true, which marks the key as taken.
    bool HandleKeyDown(const std::string& k) override { return typed += k, true; }
};

TEST(TreeApp, KeysReachTheWindowAsTextAndKeyUpOnlyAfterKeyDown) {
    test::OffscreenDriver driver;
    auto win = OpenWindow(nullptr);
    Lines keys;
    win->KeyDown.Bind([&](DesktopWindow*, const std::string& k) {
        // Records the first byte and the length, so a character beyond ASCII shows up as its UTF-8
        // bytes: C2 BE gives 194/2. The cast keeps bytes above 127 from turning negative.
        keys.push_back("down " + std::to_string(k.empty() ? 0 : static_cast<unsigned char>(k[0])) + "/" +
                       std::to_string(k.size()));
        // Returning true for "a" takes that key, so of the two typed below just "b" goes on to the
        // field.
        return k == "a";
    });
    win->KeyUp.Bind([&](DesktopWindow*, const std::string& k) { keys.push_back("up " + k); });
    for (const char* k : {"\x08", "\x09", "\x0D", "\x1B", "\xC2\xBE", "\xC3\x89"}) driver.KeyDown(*win, k);
    // A release without a press is dropped: the expected list holds no "up z".
    driver.KeyUp(*win, "z");  // no KeyDown before it
    driver.KeyUp(*win, "\x0D");
    EXPECT_EQ(keys, (Lines{"down 8/1", "down 9/1", "down 13/1", "down 27/1", "down 194/2", "down 195/2", "up \r"}));

    // A key the window does not take goes to the focused control.
    auto field = win->Make<TypingField>("Field", 0, 0, 10, 10);
    field->SetFocus();
    driver.Type(*win, "a");
    driver.Type(*win, "b");
    EXPECT_EQ(field->typed, "b");
}

TEST(TreeApp, AClaimedKeyReachesTheClaimOnceWhateverWindowIsInFront) {
    test::OffscreenDriver driver;
    auto win = OpenWindow(nullptr);
    Lines seen;
    DesktopApplication::SetKeyClaim([&](const std::string& k) {
        // False passes the key on along the usual path, to the window's KeyDown and then to the
        // focused control.
        if (k != "\xC2\xBE") return false;
        seen.push_back("claim");
        return true;
    });
    win->KeyDown.Bind([&](DesktopWindow*, const std::string& k) {
        seen.push_back("window " + k);
        return false;
    });
    auto field = win->Make<TypingField>("Field", 0, 0, 10, 10);
    field->SetFocus();
    driver.Type(*win, "\xC2\xBE");
    driver.Type(*win, "a");
    EXPECT_EQ(seen, (Lines{"claim", "window a"}));
    EXPECT_EQ(field->typed, "a") << "a claimed key is typed nowhere";

    // A modal window in front, and a system dialog (which has no window of ours): the claim
    // still gets the key, once, and the modal window only the others.
    seen.clear();
    // The script runs while ShowModal is waiting. It has to close the window itself, otherwise
    // ShowModal would not return.
    driver.OnShowModal<DesktopWindow>([&](DesktopWindow& modal) {
        modal.KeyDown.Bind([&](DesktopWindow*, const std::string& k) {
            seen.push_back("modal " + k);
            return true;
        });
        driver.Type(modal, "\xC2\xBE");
        // Typed at the window behind the modal one; the claim is asked even for this key, and
        // win's own handler does not see it.
        driver.Type(*win, "\xC2\xBE");
        driver.Type(modal, "b");
        modal.Close();
    });
    New<DesktopWindow>()->ShowModal();
    EXPECT_EQ(seen, (Lines{"claim", "claim", "modal b"}));

    // The claim refers to a local list, so it is removed before the test ends. The same key then
    // reaches the window like any other.
    DesktopApplication::SetKeyClaim(nullptr);
    seen.clear();
    driver.Type(*win, "\xC2\xBE");
    EXPECT_EQ(seen, (Lines{"window \xC2\xBE"}));
}

TEST(TreeApp, AClaimThatRaisesHasTakenItsKey) {
    test::OffscreenDriver driver;
    auto win = OpenWindow(nullptr);
    Lines seen;
    DesktopApplication::SetKeyClaim([](const std::string&) -> bool {
        // The claim gives no answer here, and the raised exception counts as taken: neither the
        // window nor the field gets the key, while the exception itself is collected by the
        // driver.
        throw RuntimeException("credit file gone");
    });
    win->KeyDown.Bind([&](DesktopWindow*, const std::string& k) {
        seen.push_back("window " + k);
        return false;
    });
    auto field = win->Make<TypingField>("Field", 0, 0, 10, 10);
    field->SetFocus();
    driver.Type(*win, "\xC2\xBE");
    DesktopApplication::SetKeyClaim(nullptr);
    EXPECT_EQ(seen, Lines{});
    EXPECT_EQ(field->typed, "");
    EXPECT_EQ(driver.Unhandled(), (std::vector<std::string>{"RuntimeException: credit file gone"}));
}

TEST(TreeApp, DialogsAreAnsweredByTheScriptAndAMissingAnswerFails) {
    test::OffscreenDriver driver;
    // One reply is queued for two questions, so the first is answered and the second finds none.
    driver.QueueDialogReply({1, ""});
    DialogRequest ask{"MessageDialog", "Delete", "Delete the album?", "", {"Delete", "Cancel"}, "", "", ""};
    auto reply = AskScriptedDialog(ask);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->button, 1);
    ASSERT_EQ(driver.DialogRequests().size(), 1u);
    EXPECT_EQ(driver.DialogRequests()[0].message, "Delete the album?");

    Lines failures;
    // Collects the failure in a list, so that the missing answer can be counted here.
    SetScriptFailureHandler([&](const std::string& m) { failures.push_back(m); });
    reply = AskScriptedDialog(ask);
    ASSERT_TRUE(reply);
    // A missing answer still yields a reply, with -1 as its button, so the caller gets an object
    // it can read.
    EXPECT_EQ(reply->button, -1);
    EXPECT_EQ(failures.size(), 1u);
}

TEST(TreeApp, ThreadUpdatesArriveOnTheMainLoopMergedAndErrorsReachTheApplication) {
    test::OffscreenDriver driver;
    auto thread = New<Thread>();
    std::atomic<bool> offMain{false};
    std::vector<int> received;
    int updates = 0;
    // The body stays running until the second Start has been tried, so that Start meets a running thread.
    std::promise<void> release;
    // A shared_future can be copied, which lets the body hold its own copy by value.
    std::shared_future<void> released = release.get_future().share();
    thread->Run.Bind([&, released](Thread* t) {
        released.wait_for(std::chrono::seconds(10));  // bounded, so a Start that waits for the body fails rather than hangs
        for (int i = 1; i <= 3; ++i) t->AddUserInterfaceUpdate(i);
        try {
            // Making a control off the main thread has to raise. The exception is caught here so
            // that the body goes on to the throw below.
            New<DesktopCanvas>();
        } catch (ThreadAccessingUIException&) {
            offMain = true;
        }
        // The updates queued before this throw are still delivered, and the exception turns up
        // among the driver's unhandled ones.
        throw IOException("read failed");
    });
    thread->UserInterfaceUpdate.Bind([&](Thread*, const std::vector<std::any>& data) {
        ++updates;
        for (const auto& d : data) received.push_back(std::any_cast<int>(d));
    });
    thread->Start();
    // The body is still waiting on the promise, so the thread is certain to be running at this
    // second Start.
    EXPECT_THROW(thread->Start(), ThreadAlreadyRunningException);
    release.set_value();
    thread->Join();
    EXPECT_EQ(thread->State(), Thread::ThreadStates::NotRunning);
    EXPECT_TRUE(received.empty());  // nothing runs before the loop does
    driver.RunPending();
    EXPECT_EQ(received, (std::vector<int>{1, 2, 3}));
    // Three updates queued before the loop ran arrive as one event with three items, in the order
    // they were added.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(offMain);
    ASSERT_EQ(driver.Unhandled().size(), 1u);
    EXPECT_EQ(driver.Unhandled()[0], "IOException: read failed");
}

TEST(TreeApp, ThreadUpdatesCarryDictionariesOfKeyValuePairs) {
    test::OffscreenDriver driver;
    auto thread = New<Thread>();
    thread->Run.Bind([](Thread* t) {
        t->AddUserInterfaceUpdate(New<Dictionary>());  // an empty list of pairs
        t->AddUserInterfaceUpdate(New<Dictionary>(Dictionary{{"Frame", 7}, {"Title", "Blue"}}));
        // A dictionary passed by value is accepted as well as one in a Ref; UpdateDictionary gives
        // back a Ref for both.
        t->AddUserInterfaceUpdate(Dictionary{{"Frame", 8}});
        // An update without an argument still arrives as an item, but holds no dictionary, so
        // UpdateDictionary returns nil and the list gets "none".
        t->AddUserInterfaceUpdate();
    });
    std::vector<std::string> seen;
    thread->UserInterfaceUpdate.Bind([&](Thread*, const std::vector<std::any>& data) {
        for (const auto& item : data) {
            Ref<Dictionary> d = Thread::UpdateDictionary(item);
            if (!d) {
                seen.push_back("none");
                continue;
            }
            std::string line = std::to_string(d->Count());
            for (int i = 0; i < d->Count(); ++i)
                line.append(" ").append(d->Key(i).StringValue()).append("=").append(d->Value(d->Key(i)).StringValue());
            seen.push_back(line);
        }
    });
    thread->Start();
    thread->Join();
    driver.RunPending();
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "2 Frame=7 Title=Blue", "1 Frame=8", "none"}));
    // An item of another type raises instead of giving nil, so nil stays the sign of an update
    // without data.
    EXPECT_THROW(Thread::UpdateDictionary(std::any(3)), IllegalCastException);
}

// A container whose thread body uses the container's own members.
class Worker : public DesktopContainer {
public:
    std::atomic<bool> started{false}, runEnded{false};
    bool* endedBeforeGone = nullptr;
    ~Worker() override { *endedBeforeGone = runEnded.load(); }

protected:
    void CreateControls() override {
        auto t = Add<Thread>("T");
        t->Run.Bind(this, &Worker::T_Run);
    }

private:
    void T_Run(Thread*) {
        started = true;
        // Keeps the body busy while the test closes its owner; without the pause the body could be
        // over by then and the test would prove nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        runEnded = true;
    }
};

TEST(TreeApp, AThreadBodyEndsBeforeItsOwnerGoes) {
    test::OffscreenDriver driver;
    // The owner can go in two ways, with its window or by its own Close, and both must wait for
    // the body.
    for (bool closeContainer : {false, true}) {
        bool endedBeforeGone = false;
        Ref<Worker> worker = New<Worker>();
        worker->endedBeforeGone = &endedBeforeGone;
        auto win = OpenWindow([&](TestWindow& w) { w.Register("Worker", worker); });
        worker->Lookup<Thread>("T")->Start();
        while (!worker->started) std::this_thread::yield();
        std::weak_ptr<Worker> watch = worker.shared();
        // With this handle gone the test no longer keeps the container alive, so watch can expire.
        worker.Reset();
        if (closeContainer) win->Lookup<Worker>("Worker")->Close();
        else win->Close();
        driver.RunPending();
        EXPECT_TRUE(watch.expired());
        EXPECT_TRUE(endedBeforeGone) << (closeContainer ? "container closed" : "window closed");
        // Needed after the round that closed just the container; in the other round the window is
        // closed already and the call does nothing.
        win->Close();
    }
}

TEST(TreeApp, TimersThreadsWindowsAndLookupsRefuseOtherThreads) {
    test::OffscreenDriver driver;
    Ref<DesktopCanvas> canvas;
    auto win = OpenWindow([&](TestWindow& w) { canvas = w.Make<DesktopCanvas>("C", 0, 0, 50, 50); });
    auto timer = New<Timer>();
    auto thread = New<Thread>();
    int fired = 0;
    timer->Action.Bind([&](Timer*) { ++fired; });
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"RunMode", [&] { timer->SetRunMode(Timer::Multiple); }},
        {"Period", [&] { timer->SetPeriod(5); }},
        {"Reset", [&] { timer->Reset(); }},
        {"Start", [&] { thread->Start(); }},
        {"Priority", [&] { thread->SetPriority(9); }},
        {"DefaultLocation", [&] { win->SetDefaultLocation(2); }},
        {"Transparent", [&] { canvas->SetTransparent(true); }},
        {"TabIndex", [&] { canvas->SetTabIndex(4); }},
        {"Lookup", [&] { win->Lookup<DesktopCanvas>("C"); }},
    };
    for (const Case& c : cases) {
        bool refused = false;
        std::thread other([&] {
            // Caught inside the thread, because an exception leaving a std::thread's function ends
            // the whole process.
            try {
                c.call();
            } catch (ThreadAccessingUIException&) {
                refused = true;
            }
        });
        // The join also makes the plain bool safe to read on this thread.
        other.join();
        EXPECT_TRUE(refused) << c.what;
    }
    // Nothing changed.
    EXPECT_EQ(timer->RunMode(), Timer::Off);
    EXPECT_EQ(timer->Period(), 1000);
    EXPECT_EQ(thread->State(), Thread::ThreadStates::NotRunning);
    EXPECT_EQ(thread->Priority(), 5);
    EXPECT_EQ(win->DefaultLocation(), 0);
    EXPECT_FALSE(canvas->Transparent());
    EXPECT_EQ(canvas->TabIndex(), 0);
    // Had RunMode been changed after all, the timer would fire within these 2000 ms at its period
    // of 1000.
    driver.Advance(2000);
    EXPECT_EQ(fired, 0);
}

TEST(TreeApp, ATerminationSignalQuitsTheLoopNormally) {
    test::OffscreenDriver driver;
    offscreen::ReplaceClock(nullptr);  // Run waits on the real loop
    auto win = OpenWindow(nullptr);
    Lines order;
    win->Closing.Bind([&](DesktopWindow*) { order.push_back("window"); });
    driver.App()->Closing.Bind([&](DesktopApplication*) { order.push_back("app"); });
    auto t = New<Timer>();  // once the loop runs, so its signal source is in place
    // Sent from a timer, so the loop is known to be running. Before the loop handles the signal,
    // its default action would kill the test process.
    t->Action.Bind([](Timer*) { kill(getpid(), SIGTERM); });
    t->SetPeriod(20);
    t->SetRunMode(Timer::Single);
    EXPECT_EQ(driver.App()->Run(), 0);
    // The signal takes the same path as Quit: windows close first, then the application's Closing,
    // and Run returns 0.
    EXPECT_EQ(order, (Lines{"window", "app"}));
}

TEST(TreeApp, AnExceptionTheApplicationLeavesUnhandledEndsRunWithStatusOne) {
    test::OffscreenDriver driver(false);
    auto app = New<DesktopApplication>();
    DesktopApplication::Register(app);
    offscreen::ReplaceClock(nullptr);  // Run waits on the real loop
    auto win = OpenWindow(nullptr);
    // Still open when Run ends, and held by nobody else: let go before Run returns, not
    // among the static objects at exit.
    WeakRef<TestWindow> left = OpenWindow(nullptr);
    Lines order;
    win->Closing.Bind([&](DesktopWindow*) { order.push_back("window"); });
    app->Closing.Bind([&](DesktopApplication*) { order.push_back("app"); });
    app->UnhandledException.Bind([&](DesktopApplication*, RuntimeException& e) {
        order.push_back(std::string("unhandled ") + e.ClassName());
        // False means the exception was not dealt with, which makes it fatal and ends Run.
        return false;
    });
    auto fails = New<Timer>();
    fails->Action.Bind([](Timer*) { throw IOException("read failed"); });
    fails->SetPeriod(20);
    fails->SetRunMode(Timer::Single);
    int ticks = 0;
    auto later = New<Timer>();  // would end the loop normally if the failure did not
    later->Action.Bind([&](Timer*) {
        // A fallback after 50 ticks of 20 ms, about one second. If the failure did not end the
        // loop, Run would still return, and the check on ticks would fail.
        if (++ticks == 50) DesktopApplication::Current()->Quit();
    });
    later->SetPeriod(20);
    later->SetRunMode(Timer::Multiple);
    ::testing::internal::CaptureStderr();
    int status = app->Run();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(left.Expired());
    EXPECT_EQ(order, (Lines{"unhandled IOException"})) << "no Closing after a fatal exception";
    EXPECT_LT(ticks, 50);
    EXPECT_NE(err.find("unhandled IOException"), std::string::npos) << err;
    EXPECT_NE(err.find("read failed"), std::string::npos) << err;
    // order is declared after win and so is destroyed before it, and the Closing handler appends
    // to order.
    win->Close();  // while the handlers' list is alive
    // The handlers and the registered application are process-wide, so they are cleared for the
    // tests that follow.
    SetFatalExceptionHandler(nullptr);
    DesktopApplication::Register(nullptr);
    SetUnhandledExceptionHandler(nullptr);
}

TEST(TreeAppDeathTest, AnExceptionLeftUnhandledOutsideRunExitsWithStatusOne) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The block runs in a child process. Dispatch is expected to end it with status 1; if it
    // returned, _exit(0) would give a different status and the test would fail.
    EXPECT_EXIT(
        {
            SetFatalExceptionHandler(nullptr);
            SetUnhandledExceptionHandler([](RuntimeException&, const char*) { return false; });
            Dispatch("Somewhere.Action", [] { throw IOException("read failed"); });
            ::_exit(0);
        },
        ::testing::ExitedWithCode(1), "unhandled IOException in Somewhere.Action: read failed");
}

}  // namespace
