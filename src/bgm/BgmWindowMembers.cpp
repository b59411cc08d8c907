// The window's background-music track list, rebuilt from the catalog and the genre choice.
#include "app/Prefs.h"
#include "bgm/BgmList.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"

void MainWindow::GetBgmList() {
    BgmList.RemoveAll();
    auto& prefs = *PreferencesModule::Preferences();
    bool all = prefs["AllBgmGenres"].BooleanValue();
    std::vector<std::string> genres =
        bgm::ChosenGenres(all, GenreList.get(), prefs["BgmGenres"].StringValue());
    bgm::AppendGenrePaths(Doc.get(), genres, BgmList);
}
