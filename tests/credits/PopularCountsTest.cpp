// The pick counts, their order and stored text, and the popular tiles' query.
#include <gtest/gtest.h>

#include <limits>

#include "credits/PopularCounts.h"
#include "settings/StartValues.h"

using namespace credits;

namespace {

PickCounts FullList() {
    PickCounts list;
    for (int i = 0; i < kPopularSize; ++i) list.push_back({std::to_string(100 + i), 50 - i});
    return list;
}

}  // namespace

TEST(PopularCounts, CountPickTable) {
    struct Case {
        const char* name;
        PickCounts before;
        std::string id;
        PickCounts after;
    } cases[] = {
        {"first pick", {}, "7", {{"7", 1}}},
        {"new id enters last", {{"4", 3}}, "9", {{"4", 3}, {"9", 1}}},
        {"listed id counts up in place", {{"4", 3}, {"9", 1}}, "9", {{"4", 3}, {"9", 2}}},
        {"07 is not 7", {{"7", 2}}, "07", {{"7", 2}, {"07", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountPick(c.before, c.id), c.after);
    }
}

TEST(PopularCounts, FullListLosesItsLastEntryToANewId) {
    PickCounts after = CountPick(FullList(), "5");
    ASSERT_EQ(after.size(), 20u);
    EXPECT_EQ(after.back(), (PickCount{"5", 1}));
    EXPECT_EQ(after[18], (PickCount{"118", 32}));  // 119 (count 31) left, though above 1

    after = CountPick(FullList(), "119");
    ASSERT_EQ(after.size(), 20u);
    EXPECT_EQ(after.back(), (PickCount{"119", 32}));
}

// Counting stops at the highest count the stored list can hold, so what is written reads back.
TEST(PopularCounts, CountsDoNotWrap) {
    const int64_t big = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(CountPick({{"3", big - 1}}, "3"), (PickCounts{{"3", big}}));
    EXPECT_EQ(CountPick({{"3", big}}, "3"), (PickCounts{{"3", big}}));
    const int64_t max = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(CountPick({{"3", max}}, "3"), (PickCounts{{"3", big}}));
}

TEST(PopularCounts, SortReversesEqualCountsInMemoryAndKeepsThemInText) {
    // From 4 (3), 9 (1), 12 (1): a first pick of 30, then of 31.
    SortedPicks first = SortPicks(CountPick({{"4", 3}, {"9", 1}, {"12", 1}}, "30"));
    EXPECT_EQ(first.stored, "9,1,12,1,30,1,4,3");
    EXPECT_EQ(first.list, (PickCounts{{"4", 3}, {"30", 1}, {"12", 1}, {"9", 1}}));

    SortedPicks second = SortPicks(CountPick(first.list, "31"));
    EXPECT_EQ(second.stored, "30,1,12,1,9,1,31,1,4,3");
    EXPECT_EQ(second.list, (PickCounts{{"4", 3}, {"31", 1}, {"9", 1}, {"12", 1}, {"30", 1}}));
}

TEST(PopularCounts, SortTable) {
    struct Case {
        PickCounts list;
        std::string stored;
        PickCounts sorted;
        std::string reread;  // stored again after the text is read back at the next start
    } cases[] = {
        {{}, "", {}, ""},
        {{{"10", 3}}, "10,3", {{"10", 3}}, "10,3"},
        {{{"8", -2}, {"9", 1}}, "8,-2,9,1", {{"9", 1}, {"8", -2}}, "8,-2,9,1"},
        {{{"1", 2}, {"2", 5}, {"3", 1}}, "3,1,1,2,2,5", {{"2", 5}, {"1", 2}, {"3", 1}},
         "3,1,1,2,2,5"},
        // Equal counts: reversed in memory, in their order before the sort in the text.
        {{{"4", 3}, {"9", 1}, {"12", 1}}, "9,1,12,1,4,3", {{"4", 3}, {"12", 1}, {"9", 1}},
         "9,1,12,1,4,3"},
        // A count beyond 32 bits is no well-formed pair when the text is read back.
        {{{"1", 4294967296LL}, {"2", 1}}, "2,1,1,4294967296", {{"1", 4294967296LL}, {"2", 1}},
         "2,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SortedPicks s = SortPicks(c.list);
        EXPECT_EQ(s.stored, c.stored);
        EXPECT_EQ(s.list, c.sorted);
        // The start reads the text in its stored order and sorts it again.
        PickCounts reread;
        for (const settings::PopularEntry& e : settings::ParsePopular(s.stored))
            reread.push_back({e.id, e.count});
        EXPECT_EQ(SortPicks(reread).stored, c.reread);
    }
}

TEST(PopularCounts, QueryTable) {
    struct Case {
        std::vector<std::string> ids;
        std::string query;
    } cases[] = {
        {{}, ""},
        {{"12"}, "//Track[@TrackId='12']"},
        {{"12", "7", "40"}, "//Track[@TrackId='12' or @TrackId='7' or @TrackId='40']"},
        {{"1'x", "7"}, "//Track[@TrackId='7']"},
        {{"1'x"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PopularQuery(c.ids), c.query);

    std::vector<std::string> twenty;
    for (int i = 0; i < 20; ++i) twenty.push_back(std::to_string(i));
    const std::string q = PopularQuery(twenty);
    int separators = 0;
    for (std::size_t at = q.find(" or "); at != std::string::npos; at = q.find(" or ", at + 1))
        ++separators;
    EXPECT_EQ(separators, 19);
    EXPECT_NE(q.find("@TrackId='0' or"), std::string::npos);
    EXPECT_NE(q.find("@TrackId='19']"), std::string::npos);
    twenty.push_back("20");
    EXPECT_EQ(PopularQuery(twenty), "");
}
