#include "support/OffscreenDriver.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/Dispatch.h"
#include "platform/media/FileWork.h"
#include "platform/ui/backend/offscreen/Offscreen.h"

namespace test {

using namespace platform;

namespace {

// File work older than this is taken as stalled (a test's held file) and not waited for;
// ZELVORA_FRESH_FILE_WORK_MS sets another bound (a benchmark's 0 waits for none).
std::chrono::milliseconds FreshBound() {
    static const std::chrono::milliseconds bound = [] {
        const char* v = std::getenv("ZELVORA_FRESH_FILE_WORK_MS");
        return std::chrono::milliseconds(v && *v ? std::atoi(v) : 2000);
    }();
    return bound;
}

// What the program handed to file workers has answered (or is taken as stalled): a step then
// returns with what it set off done.
void SettleFileWork() {
    offscreen::RunPending();
    while (FreshFileWork(FreshBound()) > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        offscreen::RunPending();
    }
}

}  // namespace

OffscreenDriver::OffscreenDriver(bool registerApp) : clock_(std::make_shared<ManualClock>()) {
    DesktopApplication::UseBackend(DesktopApplication::Backend::Offscreen);
    offscreen::ResetForTest();
    offscreen::ReplaceClock(clock_);
    offscreen::SetScreenSize(1280, 800);
    SetScriptFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    SetDialogAnswerer([this](const DialogRequest& r) -> std::optional<DialogReply> {
        requests_.push_back(r);
        if (replies_.empty()) return std::nullopt;
        DialogReply reply = replies_.front();
        replies_.pop_front();
        return reply;
    });
    if (registerApp) {
        app_ = New<DesktopApplication>();
        DesktopApplication::Register(app_);
        app_->UnhandledException.Bind([this](DesktopApplication*, RuntimeException& e) {
            unhandled_.push_back(std::string(e.ClassName()) + ": " + e.Message());
            return true;
        });
    }
}

OffscreenDriver::~OffscreenDriver() {
    offscreen::ResetForTest();
    if (app_) {
        DesktopApplication::Register(nullptr);
        SetUnhandledExceptionHandler(nullptr);
    }
}

void OffscreenDriver::SetScreenSize(int w, int h) { offscreen::SetScreenSize(w, h); }
void OffscreenDriver::SetWindowSize(DesktopWindow& w, int width, int height) {
    offscreen::SetWindowSize(w, width, height);
}
void OffscreenDriver::Activate(DesktopWindow& w) { offscreen::Activate(w); }
void OffscreenDriver::Press(DesktopWindow& w, int x, int y) { offscreen::Press(w, x, y); }
void OffscreenDriver::Drag(DesktopWindow& w, int x, int y) { offscreen::Drag(w, x, y); }
void OffscreenDriver::Release(DesktopWindow& w, int x, int y) { offscreen::Release(w, x, y); }
void OffscreenDriver::Tap(DesktopWindow& w, int x, int y) {
    offscreen::Press(w, x, y);
    offscreen::Release(w, x, y);
}
void OffscreenDriver::Move(DesktopWindow& w, int x, int y) { offscreen::Move(w, x, y); }
void OffscreenDriver::KeyDown(DesktopWindow& w, const std::string& text) { offscreen::Key(w, text); }
void OffscreenDriver::KeyUp(DesktopWindow& w, const std::string& text) { offscreen::KeyUp(w, text); }
void OffscreenDriver::Type(DesktopWindow& w, const std::string& text) {
    offscreen::Key(w, text);
    offscreen::KeyUp(w, text);
}
void OffscreenDriver::CloseButton(DesktopWindow& w) { offscreen::CloseButton(w); }
void OffscreenDriver::RunPending() { SettleFileWork(); }
void OffscreenDriver::Advance(int ms) {
    // In strides shorter than the queue driver's tick, so that what a timer handed to a file
    // worker has answered before the next tick, as it does in real time.
    // The end is fixed at the start, as one Advance has it, whatever the actions do to the clock.
    constexpr int64_t kStrideUs = 250 * 1000;
    const int64_t end = CurrentClock().MonotonicMicroseconds() + int64_t(ms) * 1000;
    SettleFileWork();
    for (;;) {
        const int64_t now = CurrentClock().MonotonicMicroseconds();
        const int64_t left = end - now;
        if (left <= 0) break;
        const int64_t step = left < kStrideUs ? left : kStrideUs;
        offscreen::Advance(int((step + 999) / 1000));
        SettleFileWork();
        if (CurrentClock().MonotonicMicroseconds() == now) break;  // a clock no Advance moves
    }
}
Ref<Picture> OffscreenDriver::Render(DesktopWindow& w) { return offscreen::Render(w); }

bool OffscreenDriver::SavePng(DesktopWindow& w, const std::string& path) {
    Ref<Picture> p = offscreen::Render(w);
    return p && cairo_surface_write_to_png(p->Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void OffscreenDriver::QueueDialogReply(DialogReply reply) { replies_.push_back(std::move(reply)); }

}  // namespace test
