/*
 * Installs a media player factory that records a raw pointer to each fake it makes, while the
 * returned shared pointer keeps it alive.
 */
#include "support/FakeEngines.h"

#include <memory>

#include "platform/media/FakeMediaPlayer.h"
#include "platform/media/MediaPlayer.h"

namespace test {

void UseFakeEngines(std::vector<platform::FakeMediaPlayer*>& made, double duration) {
    platform::SetMediaPlayerFactory([&made, duration] {
        auto p = std::make_shared<platform::FakeMediaPlayer>();
        p->SetDuration(duration);
        made.push_back(p.get());
        return p;
    });
}

}  // namespace test
