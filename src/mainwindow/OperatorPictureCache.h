// OperatorPictureCache: the operator's background or logo picture, which may lie on a stick or
// a share that stalls. Its file is looked at and decoded on a thread of its own, and a paint
// draws what the last look gave without waiting: the first paint of a path draws without it.
// A look starts at a paint when none of that path is under way and the last began at least
// the recheck interval ago on the program's clock, so a replaced file shows within it; one
// that stalls holds its own thread alone, and no second look at it is started meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace platform {
class Picture;
}  // namespace platform

namespace mainwindow {

class OperatorPictureCache {
  public:
    static constexpr int64_t kRecheckMicroseconds = 1000 * 1000;

    // changed runs on the main loop when a look gives another picture than the one held.
    explicit OperatorPictureCache(std::function<void()> changed,
                                  int64_t recheckMicroseconds = kRecheckMicroseconds);
    ~OperatorPictureCache();
    OperatorPictureCache(const OperatorPictureCache&) = delete;
    OperatorPictureCache& operator=(const OperatorPictureCache&) = delete;

    // Main thread: the picture the last look at path gave; Nil before one has answered, and
    // for a missing file, a folder, a device or anything that is no picture.
    platform::Ref<platform::Picture> Held(const std::string& path);
    // How many times a file was decoded (for tests).
    int Decodes() const noexcept;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace mainwindow
