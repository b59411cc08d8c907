// The search page: the on-screen keys edit the search text, the selector chooses titles or
// artists, an idle page returns home, a failed search's error is wiped; and the search itself.
#include <exception>

#include "app/Prefs.h"
#include "browse/CatalogSearch.h"
#include "browse/SearchIndex.h"
#include "browse/SearchInput.h"
#include "browse/TileKinds.h"
#include "keyboard/Keyboard.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Pages.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopRectangle.h"
#include "platform/ui/Timer.h"

using namespace platform;

void MainWindow::Keyboard1_KeyPressed(Keyboard*) {
    SearchTimeOut()->SetRunMode(Timer::Single);  // every key restarts the 45 s
    // The key is read from the window's own keyboard, not from the handler's argument.
    const browse::SearchKeyResult r =
        browse::ApplySearchKey(SearchText()->Text(), Keyboard1()->KeyValue());
    switch (r.command) {
        // For a search or an exit the returned text is not stored, so Search() reads the field as
        // it stood before this key.
        case browse::SearchKeyCommand::Search:
            Search();
            break;
        case browse::SearchKeyCommand::Exit:
            PagePanel1()->SetSelectedPanelIndex(HomePage);
            break;
        case browse::SearchKeyCommand::None:
            SearchText()->SetText(r.text);
            break;
    }
}

// The flag is read only when a search runs, so switching changes the colours at once but leaves
// results already on show alone. Both rectangles are recoloured, so one call settles the whole
// selector.
bool MainWindow::ArtistLabel_MouseDown(DesktopUIControl*, int, int) {
    SearchForTitle = false;
    const browse::SelectorColors c = browse::SelectorColorsFor(false);
    ArtistButton()->SetFillColor(c.artist);
    TitleButton()->SetFillColor(c.title);
    return false;
}

bool MainWindow::TitleButton_MouseDown(DesktopUIControl*, int, int) {
    SearchForTitle = true;
    const browse::SelectorColors c = browse::SelectorColorsFor(true);
    ArtistButton()->SetFillColor(c.artist);
    TitleButton()->SetFillColor(c.title);
    return false;
}

bool MainWindow::TitleLabel_MouseDown(DesktopUIControl*, int, int) {
    SearchForTitle = true;  // the rectangle beneath gets the press next and recolours
    return false;
}

void MainWindow::Canvas2_Paint(DesktopCanvas*, Graphics&, const PaintAreas&) {}

void MainWindow::SearchTimeOut_Action(Timer*) { PagePanel1()->SetSelectedPanelIndex(HomePage); }

// The typed text goes along with the error, so the next search starts from an empty field.
void MainWindow::ErrorTimer_Action(Timer*) {
    SearchErrorLabel()->SetText("");
    SearchText()->SetText("");
}

// Changes the page only: the text, the title or artist choice and the timer stay as they were.
void MainWindow::OpenSearch() { PagePanel1()->SetSelectedPanelIndex(mainwindow::kSearchPage); }

// Without a document the index becomes null, so no index of an earlier document stays behind.
void MainWindow::PrepareSearch() {
    SearchFolds = Doc ? std::make_shared<const browse::SearchIndex>(Doc) : nullptr;
}

void MainWindow::Search() {
    // The one way to report failure: show the text and start the single-run timer that wipes it.
    auto failed = [this] {
        SearchErrorLabel()->SetText(NothingFoundText);
        Lookup<Timer>("ErrorTimer")->SetRunMode(Timer::Single);
    };
    try {
        browse::SearchRequest request;
        // The request holds string views, so the text and the digest need named strings that live
        // until PlanSearch() returns.
        const std::string text = SearchText()->Text();
        const std::string pin = (*PreferencesModule::Preferences())["Pin"].StringValue();
        request.text = text;
        request.pinDigest = pin;
        request.haveCatalog = static_cast<bool>(Doc);
        request.searchForTitle = SearchForTitle;
        // A five-character text is compared with the digest first, so "Don't" becomes a query only
        // when it is not the PIN; its click path is then "dont".
        const browse::SearchPlan plan = browse::PlanSearch(request);
        if (plan.outcome == browse::SearchOutcome::OpenMenu) {
            PagePanel1()->SetSelectedPanelIndex(mainwindow::kSettingsMenuPage);
            return;
        }
        if (plan.outcome == browse::SearchOutcome::Error) return failed();
        // Each document is folded at its first search, not when it loads.
        if (!SearchFolds || !SearchFolds->IsFor(Doc)) PrepareSearch();
        Ref<XmlNodeList> found = SearchFolds->Find(plan.query, SearchForTitle);
        // Checked before anything is stored, so a search without hits leaves the previous nodes,
        // click path and tile type in place.
        if (found->Length() == 0) return failed();
        // The nodes, path and tile type are set before MakeTiles(), so the rebuild runs with the
        // new result in place.
        SearchNodes = found;
        ClickPath = plan.clickPath;
        TypeOfTile = browse::kSearchTrackTiles;
        PagePanel1()->SetSelectedPanelIndex(HomePage);
        MakeTiles();
        Browsing();
    } catch (const std::exception&) {
        failed();  // no catalog, a failing rebuild: the one error display
    }
}
