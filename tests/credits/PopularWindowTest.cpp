// The popular list on the real window: counting picks into Popular and "Popular", and the
// tiles of the listed tracks.
#include <gtest/gtest.h>

#include "CreditsWindow.h"
#include "app/Prefs.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"

namespace credittest {
namespace {

PreferencesModule::Prefs& Prefs() { return *PreferencesModule::Preferences(); }

// Keeps the dictionary's own key order, because the tests check the order as well as the counts.
std::vector<std::pair<std::string, int64_t>> Entries(const platform::Dictionary& d) {
    std::vector<std::pair<std::string, int64_t>> out;
    for (int i = 0; i < d.KeyCount(); ++i)
        out.emplace_back(d.Key(i).StringValue(), d.Value(d.Key(i)).Int64Value());
    return out;
}

platform::Ref<platform::Dictionary> List(std::initializer_list<std::pair<const char*, int>> e) {
    auto d = platform::New<platform::Dictionary>();
    for (const auto& [id, count] : e) d->SetValue(id, count);
    return d;
}

TEST_F(CreditsWindowTest, PicksAreCountedSortedAndStored) {
    // The new id 30 enters last with count 1. The text runs from the lowest count to the highest
    // with ties in list order, and the list in memory is that text reversed, so 30 then stands
    // ahead of 12 and 9.
    Window().Popular = List({{"4", 3}, {"9", 1}, {"12", 1}});
    Window().AddToPopular("30");
    EXPECT_EQ(Prefs()["Popular"].StringValue(), "9,1,12,1,30,1,4,3");
    using E = std::vector<std::pair<std::string, int64_t>>;
    EXPECT_EQ(Entries(*Window().Popular), (E{{"4", 3}, {"30", 1}, {"12", 1}, {"9", 1}}));
    // This pick starts from the reversed list 4, 30, 12, 9, so the ties in the text change order
    // as well.
    Window().AddToPopular("31");
    EXPECT_EQ(Prefs()["Popular"].StringValue(), "30,1,12,1,9,1,31,1,4,3");
    // With count 2, id 9 passes the ids at 1 and comes second, behind id 4 with 3.
    Window().AddToPopular("9");
    EXPECT_EQ(Entries(*Window().Popular)[1], (std::pair<std::string, int64_t>{"9", 2}));
}

TEST_F(CreditsWindowTest, UnsetListCountsNothingAndStoresNothing) {
    // A null list makes all three calls leave the stored text alone, whereas an empty list, as in
    // the next test, overwrites it with an empty text.
    Window().Popular = nullptr;
    Prefs()["Popular"] = "10,3";
    Window().AddToPopular("5");
    Window().SortPopular();
    Window().GetPopular();
    EXPECT_FALSE(Window().Popular);
    EXPECT_EQ(Prefs()["Popular"].StringValue(), "10,3");
}

TEST_F(CreditsWindowTest, EmptiedListStoresTheEmptyText) {
    Window().Popular = List({{"10", 3}});
    Window().Popular->RemoveAll();
    Window().SortPopular();
    EXPECT_EQ(Prefs()["Popular"].StringValue(), "");
    EXPECT_EQ(Window().Popular->KeyCount(), 0);
}

TEST_F(CreditsWindowTest, PopularTilesComeInCatalogOrder) {
    LoadCatalog({"3", "7", "12", "40"});
    // The list is ordered by count, 40 first, but the tiles follow the catalog: 7, 12, 40. Id 3 is
    // in the catalog only and gets no tile.
    Window().Popular = List({{"40", 5}, {"7", 3}, {"12", 1}});
    Window().ScrollBarLast = 33;
    ShowPage(4);
    Window().GetPopular();
    EXPECT_EQ(Window().GenreScrollBackValue, 33);
    EXPECT_EQ(Window().TypeOfTile, "searchtrack");
    EXPECT_EQ(Page(), Window().HomePage);
    ASSERT_TRUE(Window().SearchNodes);
    ASSERT_EQ(Window().SearchNodes->Length(), 3);
    const char* order[] = {"7", "12", "40"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Window().SearchNodes->Item(i)->GetAttribute("TrackId"), order[i]);
    EXPECT_EQ(Window().Tiles.Count(), 3);
}

TEST_F(CreditsWindowTest, NothingToShowLeavesThePageAsItWas) {
    struct Case {
        const char* name;
        bool catalog;
        platform::Ref<platform::Dictionary> list;
    } cases[] = {
        {"empty list", true, List({})},
        {"ids not in the catalog", true, List({{"90", 2}, {"91", 1}})},
        {"no catalog", false, List({{"3", 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Doc is static and keeps its value from row to row, so the row without a catalog needs it
        // cleared.
        MainWindow::Doc = nullptr;
        if (c.catalog) LoadCatalog({"3", "7"});
        Window().Popular = c.list;
        Window().TypeOfTile = "genre";
        Window().ScrollBarLast = 12;
        Window().GenreScrollBackValue = 0;
        ShowPage(5);
        Window().GetPopular();
        // The scroll position is saved even when no tiles follow; only the tile type and the page
        // stay as they were.
        EXPECT_EQ(Window().GenreScrollBackValue, 12);
        EXPECT_EQ(Window().TypeOfTile, "genre");
        EXPECT_EQ(Page(), 5);
    }
}

TEST_F(CreditsWindowTest, MoreThanTwentyStoredEntriesShowNothing) {
    LoadCatalog({"1", "2"});
    auto list = platform::New<platform::Dictionary>();
    // One entry above the limit of twenty. Ids 1 and 2 are in the catalog, so it is the length of
    // the list alone that keeps the tiles away.
    for (int i = 0; i < 21; ++i) list->SetValue(std::to_string(i), 1);
    Window().Popular = list;
    ShowPage(5);
    Window().GetPopular();
    EXPECT_EQ(Page(), 5);
    EXPECT_EQ(Window().TypeOfTile, "genre");
}

}  // namespace
}  // namespace credittest
