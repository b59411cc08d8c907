// Inside the user-interface layer only: a window's native side and its input state.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DesktopWindow.h"
#include "platform/ui/backend/NativeWindow.h"

namespace platform {

struct DesktopWindow::Impl {
    std::unique_ptr<internal::NativeWindow> native;
    // The touch in progress.
    DesktopUIControl* capture = nullptr;
    bool windowCapture = false;
    bool touchDown = false;
    bool inPress = false;             // MouseDown handlers are running
    bool releasedDuringPress = false;  // the touch ended meanwhile (a modal loop ran inside)
    int lastX = 0, lastY = 0;
    DesktopUIControl* hover = nullptr;
    std::vector<std::string> keysDown;
    std::vector<std::function<void()>*> modalEnds;
    bool activationQueued = false;
    bool placed = false;
};

}  // namespace platform
