/*
 * Chooses a page step from the given state alone and leaves carrying it out to the caller;
 * browsing outranks every other test.
 */
#include "player/VideoPage.h"

#include "platform/core/Text.h"

namespace player {

VideoPageStep DecideVideoPage(const VideoPageState& s) {
    if (s.browsing) return VideoPageStep::None;
    if (s.trackIsPlaying) {
        if (platform::EndsWithIgnoreCase(s.trackUrl, ".mp4") && s.shownPage == s.homePage)
            return s.showVideo ? VideoPageStep::ShowVideoPage : VideoPageStep::None;
        // An .mp3 leaves the CD page showing, since only kVideoPage is tested here.
        if (platform::EndsWithIgnoreCase(s.trackUrl, ".mp3") && s.shownPage == kVideoPage)
            return VideoPageStep::ShowHomePage;
        return VideoPageStep::None;
    }
    if (s.shownPage == kVideoPage || s.shownPage == kCdPage) return VideoPageStep::ShowHomePage;
    return VideoPageStep::None;
}

}  // namespace player
