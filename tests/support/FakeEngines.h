// Media engines for window tests: every engine the program makes is a fake of the given
// duration, kept in the list in the order made so tests can drive it.
#pragma once

#include <vector>

namespace platform {
class FakeMediaPlayer;
}

namespace test {

// The list must outlive the engines' making; SetMediaPlayerFactory(nullptr) undoes this.
void UseFakeEngines(std::vector<platform::FakeMediaPlayer*>& made, double duration = 200);

}  // namespace test
