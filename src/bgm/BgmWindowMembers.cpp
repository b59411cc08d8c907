// The window's background-music track list, rebuilt from the catalog and the genre choice.
#include "app/Prefs.h"
#include "bgm/BgmList.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"

namespace {

// Both preferences are read at the moment of the call; the string is passed along even when all
// genres are wanted.
std::vector<std::string> ChosenNow(const platform::Dictionary* genreList) {
    auto& prefs = *PreferencesModule::Preferences();
    return bgm::ChosenGenres(prefs["AllBgmGenres"].BooleanValue(), genreList,
                             prefs["BgmGenres"].StringValue());
}

}  // namespace

void MainWindow::GetBgmList() {
    // A plan left standing would let a later BuildPlannedBgmList() append its tracks after these.
    PlannedBgm.reset();
    BgmList.RemoveAll();
    bgm::AppendGenrePaths(Doc.get(), ChosenNow(GenreList.get()), BgmList);
}

void MainWindow::PlanBgmList() {
    PlannedBgm.reset();
    BgmList.RemoveAll();
    // The genres are settled here, so a preference changed before the build does not reach the
    // plan.
    PlannedBgm = PlannedBgmList{Doc, ChosenNow(GenreList.get())};
}

void MainWindow::BuildPlannedBgmList() {
    if (!PlannedBgm) return;
    // Taken out and cleared first, so a plan is built at most once, even when the append throws.
    const PlannedBgmList plan = std::move(*PlannedBgm);
    PlannedBgm.reset();
    bgm::AppendGenrePaths(plan.doc.get(), plan.genres, BgmList);
}
