// The window's popular-list members: counting a pick, ordering and storing the list, and the
// tiles of the listed tracks. None lets an error reach its caller: what was done stays.
#include "app/Prefs.h"
#include "credits/CreditCount.h"
#include "credits/PopularCounts.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/ui/DesktopPagePanel.h"

namespace {

// Entries are read by index, so the dictionary's key order becomes the list's order and decides
// which entry CountPick drops when the list is full.
credits::PickCounts Counts(const platform::Dictionary& popular) {
    credits::PickCounts counts;
    for (int i = 0; i < popular.KeyCount(); ++i) {
        const platform::Variant& key = popular.Key(i);
        counts.push_back({key.StringValue(), popular.Value(key).Int64Value()});
    }
    return counts;
}

}  // namespace

void MainWindow::AddToPopular(const std::string& trackId) {
    try {
        const credits::PickCounts counted = credits::CountPick(Counts(*Popular), trackId);
        auto list = platform::New<platform::Dictionary>();
        for (const credits::PickCount& p : counted)
            list->SetValue(p.id, credits::CountValue(p.count));
        // The new dictionary is complete before it replaces the old one, so a failure while
        // filling it leaves Popular as it was. From here the pick counts even if the sorting
        // fails, since SortPopular keeps its errors to itself.
        Popular = list;
        SortPopular();
    } catch (...) {
    }
}

void MainWindow::SortPopular() {
    try {
        const credits::SortedPicks sorted = credits::SortPicks(Counts(*Popular));
        auto fresh = platform::New<platform::Dictionary>();
        for (const credits::PickCount& p : sorted.list)
            fresh->SetValue(p.id, credits::CountValue(p.count));
        // Memory comes before the preference: if storing fails, the window still has the sorted
        // list while the preference keeps its earlier text.
        Popular = fresh;
        (*PreferencesModule::Preferences())["Popular"] = sorted.stored;
    } catch (...) {
    }
}

void MainWindow::GetPopular() {
    try {
        // Set ahead of the early returns, so it changes even when no tiles follow.
        GenreScrollBackValue = ScrollBarLast;
        const platform::Dictionary& popular = *Popular;
        std::vector<std::string> ids;
        for (int i = 0; i < popular.KeyCount(); ++i) ids.push_back(popular.Key(i).StringValue());
        const std::string query = credits::PopularQuery(ids);
        if (query.empty()) return;
        platform::Ref<platform::XmlNodeList> found = Doc->Xql(query);
        if (found->Length() == 0) return;
        // Reached only with at least one track found; otherwise the previous search result and
        // page stay. MakeTiles takes no arguments, so the nodes and tile type are set before it.
        SearchNodes = found;
        TypeOfTile = "searchtrack";
        PagePanel1()->SetSelectedPanelIndex(HomePage);
        MakeTiles();
    } catch (...) {
    }
}
