// The window's side of the catalog: loading the document with its genre list and tiles.
#include "app/NamedPictures.h"
#include "catalog/CatalogLoad.h"
#include "catalog/import/DriveImportRun.h"
#include "catalog/GenreList.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/MessageDialog.h"

void MainWindow::LoadCatalog() {
    catalog::LoadOutcome outcome = catalog::LoadCatalogDocument(
        platform::ProgramFolder(),
        [this](platform::Ref<platform::XmlDocument> doc, const catalog::GenreFirstTracks* genres) {
            catalog::SwapInCatalog(*this, doc, genres);
        });
    if (!outcome.Loaded()) platform::MessageBox(outcome.message);
}

void catalog::SwapInCatalog(MainWindow& w, const platform::Ref<platform::XmlDocument>& doc,
                            const GenreFirstTracks* genres) {
    MainWindow::Doc = doc;
    MainWindow::SearchFolds.reset();  // made at the first search: the first frame has no use for it
    w.GetGenreList(genres);  // found where the catalog was parsed, if they were
    w.PlanBgmList();  // walked when background music is first due
    w.TypeOfTile = "genre";
    w.MakeTiles();
}

void MainWindow::GetGenreList(const catalog::GenreFirstTracks* found) {
    const catalog::GenrePictureSources sources{platform::ProgramFolder(), Pictures::zvc};
    // A list that cannot be built leaves the one in use.
    if (auto list = found ? catalog::BuildGenreList(*found, sources)
                          : catalog::BuildGenreList(Doc, sources))
        GenreList = list;
}
