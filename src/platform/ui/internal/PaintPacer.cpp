/*
 * Invalidate forwards a rectangle at once or keeps it in held_ and arms a one-shot timer, whose
 * action, Release, forwards all that is held. Painted must follow each native frame: it restarts
 * the interval and clears frameAsked_, which otherwise would let every later change straight
 * through.
 */
#include "platform/ui/internal/PaintPacer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/ui/Timer.h"
#include "platform/ui/backend/NativeWindow.h"

namespace platform::internal {
namespace {

int64_t Now() { return CurrentClock().MonotonicMicroseconds(); }

bool Same(const IntRect& a, const IntRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

PaintPacer::PaintPacer(NativeWindow& native) : native_(native) {}

PaintPacer::~PaintPacer() {
    // The timer's action captures this, so it must not fire once the pacer is gone.
    if (timer_) timer_->Retire();
}

void PaintPacer::SetInterval(int ms) {
    intervalMs_ = std::max(ms, 0);
    if (intervalMs_ == 0) Release();
}

void PaintPacer::Forward(const IntRect& r) {
    native_.Invalidate(r.x, r.y, r.w, r.h);
    frameAsked_ = true;
}

void PaintPacer::Invalidate(const IntRect& r) {
    if (r.Empty()) return;
    const int64_t interval = int64_t{intervalMs_} * 1000;
    // Changes that join a frame already asked for cost nothing more.
    if (interval == 0 || frameAsked_ || (held_.empty() && Now() - lastFrame_ >= interval)) {
        Forward(r);
        return;
    }
    if (std::none_of(held_.begin(), held_.end(), [&](const IntRect& h) { return Same(h, r); }))
        held_.push_back(r);
    if (!timer_) {
        timer_ = New<Timer>();
        timer_->SetName("PaintTimer");
        timer_->Action.Bind([this](Timer*) { Release(); });
    }
    if (timer_->RunMode() == Timer::Off) {
        // Rounded up so the timer is not set short of the interval: 19600 microseconds left give
        // 20 ms. An overdue wait gives 1.
        const int64_t wait = lastFrame_ + interval - Now();
        timer_->SetPeriod(static_cast<int>(std::max<int64_t>((wait + 999) / 1000, 1)));
        timer_->SetRunMode(Timer::Single);
    }
}

void PaintPacer::Painted() {
    lastFrame_ = Now();
    frameAsked_ = false;
}

void PaintPacer::Release() {
    if (timer_) timer_->SetRunMode(Timer::Off);
    // Swapped out so that changes arriving during the loop cannot disturb it.
    std::vector<IntRect> held;
    held.swap(held_);
    for (const IntRect& r : held) Forward(r);
}

}  // namespace platform::internal
