/*
 * Holds the decisions behind one attract tick: PhaseOf sorts the tick by user activity and page,
 * and SwitchFromHome picks where to go from the home page.
 */
#include "mainwindow/AttractMode.h"

#include "mainwindow/Pages.h"
#include "platform/core/Text.h"

namespace mainwindow {

bool IsPickPlaying(std::string_view trackUrl, bool trackIsBgm, bool trackIsPlaying) {
    return platform::EndsWithIgnoreCase(trackUrl, ".mp3") && !trackIsBgm && trackIsPlaying;
}

AttractPhase PhaseOf(bool userActive, int page, int homePage) {
    if (userActive) return AttractPhase::Skip;
    if (page == homePage) return AttractPhase::OnHomePage;
    if (page == kAdvertPage || page == kCdPage) return AttractPhase::ReturnHome;
    return AttractPhase::Nothing;
}

AttractSwitch SwitchFromHome(bool pickPlaying, bool showAds, bool cdPageShownLast) {
    if (pickPlaying) {
        // With adverts on, the CD page and the advert page take turns.
        if (showAds && cdPageShownLast) return {kAdvertPage, false};
        // With adverts off this line is reached each time, so the CD page follows itself.
        return {kCdPage, true};
    }
    // No pick, so no turn is taken and the flag passes through.
    if (showAds) return {kAdvertPage, cdPageShownLast};
    return {-1, cdPageShownLast};
}

}  // namespace mainwindow
