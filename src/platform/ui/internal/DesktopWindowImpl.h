// Inside the user-interface layer only: a window's native side and its input state.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DesktopWindow.h"
#include "platform/ui/backend/NativeWindow.h"
#include "platform/ui/internal/PaintPacer.h"

namespace platform {

struct DesktopWindow::Impl {
    std::unique_ptr<internal::NativeWindow> native;
    std::unique_ptr<internal::PaintPacer> pacer;  // every change to paint goes through it
    // The touch in progress.
    DesktopUIControl* capture = nullptr;
    bool windowCapture = false;
    bool touchDown = false;
    // A touch whose MouseDown handlers are running. Its finger may come up meanwhile (a modal
    // loop or long work inside serves the events); the next touch is then taken and has its own.
    struct Press {
        bool released = false;
        int upX = 0, upY = 0;
    };
    Press* press = nullptr;  // the innermost one running
    unsigned touches = 0;    // touches taken so far
    int lastX = 0, lastY = 0;
    DesktopUIControl* hover = nullptr;
    std::vector<std::string> keysDown;
    std::vector<std::function<void()>*> modalEnds;
    bool activationQueued = false;
    bool placed = false;
};

}  // namespace platform
