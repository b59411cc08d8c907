// The decisions of attract mode: what one tick of the attract timer does, from the state it
// reads. The window's timer action reads that state and carries the decision out.
#pragma once

#include <string_view>

namespace mainwindow {

// A guest's pick plays: an ".mp3" (any case) that is not background music and is playing.
bool IsPickPlaying(std::string_view trackUrl, bool trackIsBgm, bool trackIsPlaying);

// Where a tick stands before anything is read beyond the page.
enum class AttractPhase {
    Skip,        // the user is active: the tick does nothing
    OnHomePage,  // may leave the home page for the CD or advert page
    ReturnHome,  // on the advert or CD page: go back home
    Nothing,     // any other page
};
AttractPhase PhaseOf(bool userActive, int page, int homePage);

// On the home page: the page to show (-1 for none) and the new CdPageShownLast.
struct AttractSwitch {
    int page = -1;
    bool cdPageShownLast = false;
};
AttractSwitch SwitchFromHome(bool pickPlaying, bool showAds, bool cdPageShownLast);

// On the way back home: the popular tracks when enough have been picked, else the genres.
inline constexpr int kPopularThreshold = 6;
inline bool ReturnHomeShowsPopular(int popularCount) { return popularCount > kPopularThreshold; }

}  // namespace mainwindow

namespace mainwindow {

// The working periods the program gives at start: a touch keeps the guest active for 20 s,
// and the attract timer's first period lies above the re-arming floor of page activation.
inline constexpr int kBrowsingPeriod = 20000;
inline constexpr int kAttractFirstPeriod = 60000;

}  // namespace mainwindow
