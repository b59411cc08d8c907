// When the video page comes and goes: a playing video takes the resting guest from the home
// page to the video page; audio on the video page, or nothing playing on the video or CD page,
// takes the guest home. Nothing changes while the guest is browsing.
#pragma once

#include <string>

namespace player {

inline constexpr int kVideoPage = 2;
inline constexpr int kCdPage = 12;

struct VideoPageState {
    bool browsing = false;
    bool trackIsPlaying = false;
    std::string trackUrl;
    bool showVideo = false;  // the preference "ShowVideo"
    int shownPage = 0;
    int homePage = 0;
};

enum class VideoPageStep { None, ShowVideoPage, ShowHomePage };

// Suffixes are compared without regard to case.
VideoPageStep DecideVideoPage(const VideoPageState& s);

}  // namespace player
