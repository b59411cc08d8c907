// Pages of a DesktopPagePanel: what shows and takes touches, the own Visible flag read back,
// PanelChanged only on a real change and synchronously, and controls moved between pages.
#include <gtest/gtest.h>

#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

struct Scene {
    Ref<TestWindow> win;
    Ref<DesktopPagePanel> pages;
    Ref<ColorCanvas> first, second, nested, above;
    std::vector<std::string> changes;
};

// Page 0 holds First (red), page 1 holds Second (blue) with Nested (green) inside it;
// Above lies on the window, over every page.
Scene Build() {
    Scene s;
    s.win = OpenWindow(
        [&s](TestWindow& w) {
            s.pages = w.Make<DesktopPagePanel>("Pages", 0, 0, 300, 200);
            s.pages->SetPanelCount(3);
            s.first = w.Make<ColorCanvas>("First", 10, 10, 100, 100, s.pages);
            s.first->SetTabPanelIndex(1);
            s.second = w.Make<ColorCanvas>("Second", 10, 10, 100, 100, s.pages);
            s.second->SetTabPanelIndex(2);
            s.second->color = Color::RGB(0, 0, 255);
            s.nested = w.Make<ColorCanvas>("Nested", 20, 20, 30, 30, s.second);
            s.nested->color = Color::RGB(0, 255, 0);
            s.above = w.Make<ColorCanvas>("Above", 200, 150, 20, 20);
            s.above->color = Color::RGB(0, 0, 0);
        },
        300, 200);
    s.pages->PanelChanged.Bind([&s](DesktopPagePanel* p) {
        // The new page already shows when the handler runs.
        s.changes.push_back(std::to_string(p->SelectedPanelIndex()) + (s.second->IsShown() ? " second shown" : ""));
    });
    return s;
}

TEST(TreePages, OnlyTheCurrentPageShowsAndTheOwnFlagIsKept) {
    test::OffscreenDriver driver;
    Scene s = Build();
    auto pic = driver.Render(*s.win);
    EXPECT_EQ(Rgb(pic, 30, 30), 0xFF0000u);
    EXPECT_EQ(Rgb(pic, 205, 155), 0u);
    EXPECT_TRUE(s.second->Visible());
    EXPECT_FALSE(s.second->IsShown());
    EXPECT_FALSE(s.nested->IsShown());
    EXPECT_EQ(s.nested->PanelIndex(), 1);  // carried from its parent

    s.pages->SetSelectedPanelIndex(1);
    pic = driver.Render(*s.win);
    EXPECT_EQ(Rgb(pic, 15, 15), 0x0000FFu);
    EXPECT_EQ(Rgb(pic, 35, 35), 0x00FF00u);
    EXPECT_TRUE(s.first->Visible());
    EXPECT_FALSE(s.first->IsShown());

    // A control hidden on a page that is not current reads back its own flag.
    s.first->SetVisible(false);
    s.pages->SetSelectedPanelIndex(0);
    EXPECT_FALSE(s.first->Visible());
    EXPECT_FALSE(s.first->IsShown());
    s.first->SetVisible(true);
    EXPECT_TRUE(s.first->IsShown());
}

TEST(TreePages, PanelChangedOnlyForAnotherPageAndInsideTheSetter) {
    test::OffscreenDriver driver;
    Scene s = Build();
    s.pages->SetSelectedPanelIndex(0);  // the current page: nothing
    s.pages->SetSelectedPanelIndex(1);
    s.pages->SetSelectedPanelIndex(1);
    s.pages->SetSelectedPanelIndex(2);
    EXPECT_EQ(s.changes, (std::vector<std::string>{"1 second shown", "2"}));
    EXPECT_THROW(s.pages->SetSelectedPanelIndex(3), OutOfBoundsException);
    EXPECT_EQ(s.pages->SelectedPanelIndex(), 2);
    // The design value is stored without the event.
    s.pages->SetDesignPanelIndex(0);
    EXPECT_EQ(s.changes.size(), 2u);
}

TEST(TreePages, AnExceptionOfPanelChangedGoesToTheAssigningCode) {
    test::OffscreenDriver driver;
    Scene s = Build();
    s.pages->PanelChanged.Unbind();
    s.pages->PanelChanged.Bind([](DesktopPagePanel*) { throw IOException("no drive"); });
    EXPECT_THROW(s.pages->SetSelectedPanelIndex(1), IOException);
    EXPECT_EQ(s.pages->SelectedPanelIndex(), 1);
    EXPECT_TRUE(driver.Unhandled().empty());
}

TEST(TreePages, TouchesReachOnlyTheCurrentPageAndAPageChangeEndsACapture) {
    test::OffscreenDriver driver;
    Scene s = Build();
    TouchLog log;
    for (auto& [c, name] : {std::pair{s.first, "First"}, std::pair{s.second, "Second"}}) {
        std::string n = name;
        c->MouseDown.Bind([&log, n](DesktopUIControl*, int x, int y) { log.Add(n, "Down", x, y); return true; });
        c->MouseUp.Bind([&log, n](DesktopUIControl*, int x, int y) { log.Add(n, "Up", x, y); });
    }
    driver.Press(*s.win, 20, 20);
    s.pages->SetSelectedPanelIndex(1);  // First leaves the screen: its capture ends
    driver.Release(*s.win, 22, 22);
    driver.Tap(*s.win, 20, 20);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"First:Down 10,10", "First:Up 10,10", "Second:Down 10,10",
                                                   "Second:Up 10,10"}));
}

TEST(TreePages, MovingAControlToAnotherPageTakesItsDescendantsAndKeepsItsRank) {
    test::OffscreenDriver driver;
    Scene s = Build();
    s.second->SetPanelIndex(0);
    EXPECT_EQ(s.nested->PanelIndex(), 0);
    auto pic = driver.Render(*s.win);
    // Second was created after First, so it still lies above it.
    EXPECT_EQ(Rgb(pic, 15, 15), 0x0000FFu);
    EXPECT_EQ(Rgb(pic, 35, 35), 0x00FF00u);
    s.second->SetPanelIndex(2);
    pic = driver.Render(*s.win);
    EXPECT_EQ(Rgb(pic, 15, 15), 0xFF0000u);
}

}  // namespace
