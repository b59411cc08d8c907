// A parent's child list stays in creation order (the drawing order) whichever children leave it,
// in whatever order, and a child that comes back takes its creation-order place again.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

// Checks a parent's child list after children leave it in two ways: by being closed, and by moving
// to another parent. The parameterized test closes the children named by a Removal and compares
// the panel's list with the kids that are still open, walked by index. The second test moves
// children out and back and compares both parents' lists at each stage.
struct Removal {
    const char* what;
    std::vector<int> closed;  // indexes of the children closed, in this order
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// so a failure shows the closing order.
void PrintTo(const Removal& r, std::ostream* os) {
    *os << r.what << ", closing";
    for (int i : r.closed) *os << " " << i;
}

class TreeChildren : public ::testing::TestWithParam<Removal> {};

TEST_P(TreeChildren, ClosingAnyKeepsTheOthersInCreationOrder) {
    test::OffscreenDriver driver;
    Ref<ColorCanvas> panel;
    // These references keep closed children alive, so IsClosed and Window can still be asked after
    // Close.
    std::vector<Ref<ColorCanvas>> kids;
    auto win = OpenWindow([&](TestWindow& w) {
        panel = w.Make<ColorCanvas>("Panel", 0, 0, 400, 300);
        for (int i = 0; i < 6; ++i)
            kids.push_back(w.Make<ColorCanvas>("Kid" + std::to_string(i), i * 10, 0, 10, 10, panel));
    });
    for (int i : GetParam().closed) kids[i]->Close();

    // Built in index order, which is creation order, whatever order the closes ran in: closing 2,
    // 5, 0 leaves 1, 3, 4.
    std::vector<DesktopUIControl*> expected;
    for (int i = 0; i < 6; ++i) {
        if (!kids[i]->IsClosed()) expected.push_back(kids[i].get());
        // A closed child outlives the window here: it must not point at it any more.
        else EXPECT_EQ(kids[i]->Window(), nullptr) << "Kid" << i;
    }
    EXPECT_EQ(panel->Children(), expected);
    win->Close();
    driver.RunPending();
}

// The names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores. "All" covers the empty list.
INSTANTIATE_TEST_SUITE_P(Orders, TreeChildren,
                         ::testing::Values(Removal{"OldestFirst", {0, 1, 2}},
                                           Removal{"NewestFirst", {5, 4, 3}},
                                           Removal{"Scattered", {2, 5, 0}},
                                           Removal{"All", {3, 0, 5, 1, 4, 2}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TreeChildrenMove, AChildBackFromElsewhereTakesItsCreationPlace) {
    test::OffscreenDriver driver;
    Ref<ColorCanvas> panel, other;
    std::vector<Ref<ColorCanvas>> kids;
    auto win = OpenWindow([&](TestWindow& w) {
        panel = w.Make<ColorCanvas>("Panel", 0, 0, 400, 300);
        other = w.Make<ColorCanvas>("Other", 500, 0, 100, 100);
        for (int i = 0; i < 4; ++i)
            kids.push_back(w.Make<ColorCanvas>("Kid" + std::to_string(i), i * 10, 0, 10, 10, panel));
    });
    kids[1]->SetParent(other);
    kids[3]->SetParent(other);
    EXPECT_EQ(panel->Children(), (std::vector<DesktopUIControl*>{kids[0].get(), kids[2].get()}));
    EXPECT_EQ(other->Children(), (std::vector<DesktopUIControl*>{kids[1].get(), kids[3].get()}));
    // Kid 3 returns before kid 1 on purpose: a list that merely appended would end as 0, 2, 3, 1.
    kids[3]->SetParent(panel);
    kids[1]->SetParent(panel);
    EXPECT_EQ(panel->Children(), (std::vector<DesktopUIControl*>{kids[0].get(), kids[1].get(),
                                                                  kids[2].get(), kids[3].get()}));
    EXPECT_TRUE(other->Children().empty());
    win->Close();
    driver.RunPending();
}

}  // namespace
