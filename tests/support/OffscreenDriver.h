// OffscreenDriver: runs the program's windows on the offscreen backend for one test. It puts
// in a test clock, records escaped exceptions, reports unanswered dialogs as failures, and
// acts as the guest: touches, drags, keys, time, and the window's pixels as a PNG.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Ref.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Picture.h"

namespace test {

class OffscreenDriver {
public:
    // Registers an application object of its own unless registerApp is false.
    explicit OffscreenDriver(bool registerApp = true);
    ~OffscreenDriver();
    OffscreenDriver(const OffscreenDriver&) = delete;
    OffscreenDriver& operator=(const OffscreenDriver&) = delete;

    platform::ManualClock& Clock() { return *clock_; }
    platform::Ref<platform::DesktopApplication> App() const { return app_; }

    void SetScreenSize(int w, int h);
    // A user resize of the window's content.
    void SetWindowSize(platform::DesktopWindow& w, int width, int height);
    void Activate(platform::DesktopWindow& w);

    // One finger, in window coordinates.
    void Press(platform::DesktopWindow& w, int x, int y);
    void Drag(platform::DesktopWindow& w, int x, int y);
    void Release(platform::DesktopWindow& w, int x, int y);
    void Tap(platform::DesktopWindow& w, int x, int y);
    void Move(platform::DesktopWindow& w, int x, int y);
    // Key down (and up with Type).
    void KeyDown(platform::DesktopWindow& w, const std::string& text);
    void KeyUp(platform::DesktopWindow& w, const std::string& text);
    void Type(platform::DesktopWindow& w, const std::string& text);
    void CloseButton(platform::DesktopWindow& w);

    // The main loop: what is pending, or time moved on by ms (timers fire in order).
    void RunPending();
    void Advance(int ms);

    platform::Ref<platform::Picture> Render(platform::DesktopWindow& w);
    // Writes the window's pixels as PNG; false on failure.
    bool SavePng(platform::DesktopWindow& w, const std::string& path);

    // Dialogs: replies are used in order; a dialog with none left fails the test.
    void QueueDialogReply(platform::DialogReply reply);
    const std::vector<platform::DialogRequest>& DialogRequests() const { return requests_; }
    // A script for ShowModal of windows of class W.
    template <class W>
    void OnShowModal(std::function<void(W&)> script) {
        platform::AddModalScriptFor<W>(std::move(script));
    }

    // Exceptions that reached UnhandledException ("ClassName: message").
    const std::vector<std::string>& Unhandled() const { return unhandled_; }
    void ClearUnhandled() { unhandled_.clear(); }

private:
    std::shared_ptr<platform::ManualClock> clock_;
    platform::Ref<platform::DesktopApplication> app_;
    std::deque<platform::DialogReply> replies_;
    std::vector<platform::DialogRequest> requests_;
    std::vector<std::string> unhandled_;
};

}  // namespace test
