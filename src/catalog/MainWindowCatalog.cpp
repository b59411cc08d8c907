// The window's side of the catalog: loading the document with its genre list and tiles.
#include "app/NamedPictures.h"
#include "catalog/CatalogLoad.h"
#include "catalog/GenreList.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/MessageDialog.h"

void MainWindow::LoadCatalog() {
    catalog::LoadOutcome outcome = catalog::LoadCatalogDocument(
        platform::ProgramFolder(), [this](platform::Ref<platform::XmlDocument> doc) {
            Doc = doc;
            SearchFolds.reset();  // made at the first search: the first frame has no use for it
            GetGenreList();
            PlanBgmList();  // walked when background music is first due
            TypeOfTile = "genre";
            MakeTiles();
        });
    if (!outcome.Loaded()) platform::MessageBox(outcome.message);
}

void MainWindow::GetGenreList() {
    // A list that cannot be built leaves the one in use.
    if (auto list = catalog::BuildGenreList(Doc, {platform::ProgramFolder(), Pictures::zvc}))
        GenreList = list;
}
