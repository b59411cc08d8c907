/*
 * Keeps the list of armed timers and decides how each one comes to fire. On a real clock an armed
 * timer holds its own one-shot GLib timeout, which calls Fire. On a virtual clock it holds none,
 * and RunDue or AdvanceVirtual picks the earliest due timer from the list and fires it. The list
 * has no lock, so arming, disarming and firing belong to one thread, the one that runs the default
 * main context.
 */
#include "platform/ui/internal/TimerScheduler.h"

#include <glib.h>

#include <algorithm>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/ui/Timer.h"

namespace platform {
namespace {

std::vector<Timer*> g_armed;

int64_t Now() { return CurrentClock().MonotonicMicroseconds(); }
bool Virtual() { return CurrentClock().IsVirtual(); }

}  // namespace

struct TimerSource {
    static gboolean OnTimeout(gpointer data) {
        Timer* t = static_cast<Timer*>(data);
        t->source_ = nullptr;  // this source ends when we return
        t->Fire();
        return G_SOURCE_REMOVE;
    }
    static void Drop(Timer* t) {
        if (!t->source_) return;
        g_source_destroy(static_cast<GSource*>(t->source_));
        t->source_ = nullptr;
    }
    static void Create(Timer* t) {
        Drop(t);
        int64_t wait = t->due_ - Now();
        // Rounded up, so that the timeout is not asked for less than the time left: 1500
        // microseconds give (1500 + 999) / 1000 = 2 ms. A due time already past gives 0.
        guint ms = wait <= 0 ? 0 : static_cast<guint>((wait + 999) / 1000);
        GSource* s = g_timeout_source_new(ms);
        g_source_set_callback(s, &TimerSource::OnTimeout, t, nullptr);
        g_source_set_name(s, "Timer");
        g_source_attach(s, nullptr);
        g_source_unref(s);  // the context keeps it; we destroy it when disarmed
        t->source_ = s;
    }
};

void TimerScheduler::Armed(Timer* t) {
    if (std::find(g_armed.begin(), g_armed.end(), t) == g_armed.end()) g_armed.push_back(t);
    // While its action runs a timer gets no timeout; it stays in g_armed, where EarliestDue passes
    // over it.
    if (!Virtual() && !t->inAction_) TimerSource::Create(t);
    else TimerSource::Drop(t);
}

void TimerScheduler::Disarmed(Timer* t) {
    TimerSource::Drop(t);
    g_armed.erase(std::remove(g_armed.begin(), g_armed.end(), t), g_armed.end());
}

namespace {
Timer* EarliestDue(int64_t limit, bool useLimit) {
    Timer* best = nullptr;
    for (Timer* t : g_armed) {
        if (t->IsRunningAction() || t->RunMode() == Timer::Off) continue;
        int64_t due = t->DueMicroseconds();
        if (useLimit && due > limit) continue;
        if (!best || due < best->DueMicroseconds()) best = t;
    }
    return best;
}
}  // namespace

int64_t TimerScheduler::NextDue() {
    Timer* t = EarliestDue(0, false);
    return t ? t->DueMicroseconds() : -1;
}

bool TimerScheduler::RunDue() {
    bool fired = false;
    // Looked up afresh each round, as an action may arm or stop other timers.
    while (Timer* t = EarliestDue(Now(), true)) {
        t->Fire();
        fired = true;
    }
    return fired;
}

void TimerScheduler::RunPendingLoop() {
    // The cap ends the loop even when sources keep making themselves ready.
    for (int guard = 0; guard < 100000 && g_main_context_pending(nullptr); ++guard)
        g_main_context_iteration(nullptr, FALSE);
}

void TimerScheduler::AdvanceVirtual(int64_t us) {
    auto* clock = dynamic_cast<ManualClock*>(&CurrentClock());
    if (!clock) {
        if (us > 0) g_usleep(static_cast<gulong>(us));
        RunPendingLoop();
        return;
    }
    const int64_t target = clock->MonotonicMicroseconds() + (us > 0 ? us : 0);
    for (;;) {
        RunPendingLoop();
        Timer* t = EarliestDue(target, true);
        if (!t) break;
        int64_t now = clock->MonotonicMicroseconds();
        // The clock stops at each due time, so an action sees the moment it was due: a 100 ms
        // timer advanced by 250 ms from 0 fires at 100 and 200, then the clock goes on to 250.
        if (t->DueMicroseconds() > now) clock->AdvanceMicroseconds(t->DueMicroseconds() - now);
        t->Fire();
    }
    int64_t now = clock->MonotonicMicroseconds();
    if (now < target) clock->AdvanceMicroseconds(target - now);
    RunPendingLoop();
}

void TimerScheduler::ClockReplaced() {
    // A copy, because arming can change g_armed during the walk.
    std::vector<Timer*> armed = g_armed;
    for (Timer* t : armed) {
        if (t->RunMode() == Timer::Off) continue;
        t->Arm();
    }
}

}  // namespace platform
