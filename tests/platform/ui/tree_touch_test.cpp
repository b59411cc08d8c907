// Touch routing: the hit list, capture of drag and release, fall-through of refused presses,
// kinds that keep every press, throwing handlers, and captures that end early.
#include <gtest/gtest.h>

#include "platform/ui/backend/offscreen/Offscreen.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

// A control of a kind that keeps every press it gets (as a button does).
class Keeper : public DesktopCanvas {
protected:
    // A press this control refuses isn't offered to what lies below it or to the window.
    bool PassesUnhandledPress() const override { return false; }
};

struct Scene {
    Ref<TestWindow> win;
    Ref<DesktopCanvas> below, above, child;
    TouchLog log;
    // Answers of the three MouseDown handlers. By default only Below takes a press, so one at
    // 70,70 passes through all three.
    bool belowTakes = true, aboveTakes = false, childTakes = false;
    int windowDowns = 0;

    // The handlers keep this Scene's address and a pointer to the answer flag. A case can
    // therefore change an answer after Build, and a Scene has to stay in place, which is why Build
    // fills one passed in.
    void Wire(const Ref<DesktopCanvas>& c, const std::string& name, bool* takes) {
        c->MouseDown.Bind([this, name, takes](DesktopUIControl*, int x, int y) {
            // Logged before the answer, so refused presses appear in the log as well.
            log.Add(name, "Down", x, y);
            return *takes;
        });
        c->MouseDrag.Bind([this, name](DesktopUIControl*, int x, int y) { log.Add(name, "Drag", x, y); });
        c->MouseUp.Bind([this, name](DesktopUIControl*, int x, int y) { log.Add(name, "Up", x, y); });
    }
};

// below (10,10 200x200) lies under above (50,50 200x200), which carries child (60,60 40x40).
void Build(Scene& s) {
    s.win = OpenWindow([&s](TestWindow& w) {
        s.below = w.Make<DesktopCanvas>("Below", 10, 10, 200, 200);
        s.above = w.Make<DesktopCanvas>("Above", 50, 50, 200, 200);
        // Bounds are in window coordinates even for a control with a parent: a press at 70,70 is
        // 10,10 in Child (70 - 60), whatever the position of Above.
        s.child = w.Make<DesktopCanvas>("Child", 60, 60, 40, 40, s.above);
    });
    s.Wire(s.below, "Below", &s.belowTakes);
    s.Wire(s.above, "Above", &s.aboveTakes);
    s.Wire(s.child, "Child", &s.childTakes);
    s.win->MouseDown.Bind([&s](DesktopWindow*, int, int) {
        ++s.windowDowns;
        return false;
    });
}

using Lines = std::vector<std::string>;

TEST(TreeTouch, RefusedPressFallsThroughAndTheTakerGetsDragAndReleaseAnywhere) {
    test::OffscreenDriver driver;
    Scene s;
    Build(s);
    driver.Press(*s.win, 70, 70);
    driver.Drag(*s.win, 400, 300);  // far outside every control
    driver.Release(*s.win, 500, 400);
    // The taker's coordinates keep counting from its own corner at 10,10, outside its bounds too:
    // 400,300 becomes 390,290. Child and Above were asked first and refused, so they get no drag
    // or release.
    EXPECT_EQ(s.log.lines, (Lines{"Child:Down 10,10", "Above:Down 20,20", "Below:Down 60,60", "Below:Drag 390,290",
                                  "Below:Up 490,390"}));
    EXPECT_EQ(s.windowDowns, 0);
}

TEST(TreeTouch, ShownEnabledTopmostFirstAndWindowGetsWhatNobodyTakes) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        Lines expected;
        int windowDowns;
    } cases[] = {
        {"child takes", [](Scene& s) { s.childTakes = true; }, {"Child:Down 10,10", "Child:Up 10,10"}, 0},
        {"child disabled", [](Scene& s) { s.child->SetEnabled(false); }, {"Above:Down 20,20", "Below:Down 60,60", "Below:Up 60,60"}, 0},
        {"above hidden hides child", [](Scene& s) { s.above->SetVisible(false); }, {"Below:Down 60,60", "Below:Up 60,60"}, 0},
        {"above disabled disables child", [](Scene& s) { s.above->SetEnabled(false); }, {"Below:Down 60,60", "Below:Up 60,60"}, 0},
        {"nobody takes", [](Scene& s) { s.belowTakes = false; }, {"Child:Down 10,10", "Above:Down 20,20", "Below:Down 60,60"}, 1},
        {"child clipped by its parent", [](Scene& s) { s.child->SetBounds(30, 30, 40, 40); }, {"Above:Down 20,20", "Below:Down 60,60", "Below:Up 60,60"}, 0},
    };
    for (const Case& c : cases) {
        test::OffscreenDriver driver;
        Scene s;
        Build(s);
        // Applied after Build, so a case states only what differs from the default scene. Hiding
        // or disabling Above takes Child out of the hit list with it.
        c.change(s);
        driver.Tap(*s.win, 70, 70);
        // A tap is a press and a release at one point. Only a control that took the press has an
        // Up line, so when nobody takes it the log ends with the three refusals and the window is
        // asked.
        EXPECT_EQ(s.log.lines, c.expected) << c.name;
        EXPECT_EQ(s.windowDowns, c.windowDowns) << c.name;
    }
}

TEST(TreeTouch, AKindThatKeepsPressesEndsTheChainEvenWhenItRefuses) {
    test::OffscreenDriver driver;
    Scene s;
    Ref<Keeper> keeper;
    s.win = OpenWindow([&](TestWindow& w) {
        s.below = w.Make<DesktopCanvas>("Below", 0, 0, 100, 100);
        keeper = w.Make<Keeper>("Keeper", 0, 0, 50, 50);
    });
    s.Wire(s.below, "Below", &s.belowTakes);
    bool no = false;
    s.Wire(keeper, "Keeper", &no);
    s.win->MouseDown.Bind([&](DesktopWindow*, int, int) { return ++s.windowDowns, false; });
    driver.Tap(*s.win, 10, 10);
    // Below would take the press but isn't asked, and the refusing Keeper gets no release either,
    // since it didn't take the touch.
    EXPECT_EQ(s.log.lines, (Lines{"Keeper:Down 10,10"}));
    EXPECT_EQ(s.windowDowns, 0);
}

TEST(TreeTouch, AThrowingMouseDownCountsAsFalseStopsAndReachesTheApplication) {
    test::OffscreenDriver driver;
    Scene s;
    Build(s);
    s.above->MouseDown.Unbind();
    // The return type is written out because a lambda that only throws would be deduced as void.
    // This handler logs nothing, so Above's part in the touch shows only in Unhandled().
    s.above->MouseDown.Bind([](DesktopUIControl*, int, int) -> bool { throw OutOfBoundsException("row 7"); });
    driver.Tap(*s.win, 70, 70);
    // Below would have taken the press, but the chain ends at the exception, and with no taker
    // there is no Up.
    EXPECT_EQ(s.log.lines, (Lines{"Child:Down 10,10"}));
    ASSERT_EQ(driver.Unhandled().size(), 1u);
    EXPECT_EQ(driver.Unhandled()[0], "OutOfBoundsException: row 7");
    // The loop goes on: the next touch is routed as usual.
    s.log.lines.clear();
    driver.Tap(*s.win, 20, 20);
    EXPECT_EQ(s.log.lines, (Lines{"Below:Down 10,10", "Below:Up 10,10"}));
}

TEST(TreeTouch, ACaptureThatEndsEarlyStillDeliversOneRelease) {
    struct Case {
        const char* name;
        std::function<void(Scene&, test::OffscreenDriver&)> end;
    } cases[] = {
        {"hidden", [](Scene& s, test::OffscreenDriver&) { s.below->SetVisible(false); }},
        {"disabled", [](Scene& s, test::OffscreenDriver&) { s.below->SetEnabled(false); }},
        {"grab broken", [](Scene& s, test::OffscreenDriver&) { offscreen::BreakGrab(*s.win); }},
        {"window deactivated", [](Scene& s, test::OffscreenDriver& d) {
             // Activated first, so that the window has an active state to lose.
             d.Activate(*s.win);
             offscreen::Deactivate(*s.win);
         }},
    };
    for (const Case& c : cases) {
        test::OffscreenDriver driver;
        Scene s;
        Build(s);
        driver.Press(*s.win, 20, 20);
        driver.Drag(*s.win, 30, 35);
        c.end(s, driver);
        driver.Drag(*s.win, 40, 40);
        driver.Release(*s.win, 45, 45);
        // The release is sent when the capture ends, at the last position the control was told: 30
        // - 10 and 35 - 10. The later drag to 40,40 and the real release at 45,45 add nothing, so
        // there is one Up.
        EXPECT_EQ(s.log.lines, (Lines{"Below:Down 10,10", "Below:Drag 20,25", "Below:Up 20,25"})) << c.name;
    }
}

TEST(TreeTouch, AClosedControlLosesItsCaptureSilently) {
    test::OffscreenDriver driver;
    Scene s;
    Build(s);
    s.below->MouseDrag.Unbind();
    s.below->MouseDrag.Bind([&](DesktopUIControl* c, int, int) {
        s.log.lines.push_back("closing");
        // Ends the capture without a MouseUp, unlike hiding or disabling in the test above. The
        // second drag and the release therefore leave no line.
        c->Close();
        // Still readable inside the handler that closed it.
        s.log.lines.push_back(c->Name());
    });
    driver.Press(*s.win, 20, 20);
    driver.Drag(*s.win, 30, 30);
    driver.Drag(*s.win, 31, 31);
    driver.Release(*s.win, 31, 31);
    EXPECT_EQ(s.log.lines, (Lines{"Below:Down 10,10", "closing", "Below"}));
    EXPECT_TRUE(s.win->Lookup<DesktopCanvas>("Below").IsNil());
    s.log.lines.clear();
    driver.Tap(*s.win, 20, 20);  // nothing lies there any more
    EXPECT_EQ(s.log.lines, Lines{});
    EXPECT_EQ(s.windowDowns, 1);
}

// A modal loop that ran inside MouseDown took the touch's release: the control that took the
// press gets its MouseUp at once.
class Modal : public DesktopWindow {
protected:
    void Layout() override { SetSize(200, 100); }
};

TEST(TreeTouch, AModalLoopInsideMouseDownStillEndsTheTouch) {
    test::OffscreenDriver driver;
    Scene s;
    Build(s);
    // Closes the dialog as soon as it is shown, so ShowModal returns inside the MouseDown handler.
    driver.OnShowModal<Modal>([](Modal& m) { m.Close(); });
    s.below->MouseDown.Unbind();
    s.below->MouseDown.Bind([&](DesktopUIControl*, int x, int y) {
        s.log.Add("Below", "Down", x, y);
        New<Modal>()->ShowModal();
        return true;
    });
    driver.Press(*s.win, 20, 20);
    driver.Drag(*s.win, 25, 25);
    driver.Release(*s.win, 25, 25);
    // MouseUp comes at the press position, 10,10, once the handler has returned true. The drag and
    // release at 25,25 belong to a touch that is already over.
    EXPECT_EQ(s.log.lines, (Lines{"Below:Down 10,10", "Below:Up 10,10"}));
}

// Long work inside a MouseDown (a scan) serves the events meanwhile. While its finger is still
// down, another finger is ignored; once it has come up, the next touch is taken at once, and the
// first control's MouseUp comes when its MouseDown returns.
TEST(TreeTouch, ATouchAfterTheFingerCameUpDuringALongMouseDownIsTaken) {
    test::OffscreenDriver driver;
    Scene s;
    Build(s);
    s.childTakes = true;
    s.below->MouseDown.Unbind();
    s.below->MouseDown.Bind([&](DesktopUIControl*, int x, int y) {
        s.log.Add("Below", "Down", x, y);
        // Lies on Child, which would take it, yet the log has no Child:Down 10,10, because the
        // first finger is still down.
        driver.Press(*s.win, 70, 70);  // a second finger
        // Ends the first touch for the window, but Below's MouseUp waits, because its MouseDown is
        // still running.
        driver.Release(*s.win, 20, 20);
        driver.Press(*s.win, 75, 75);  // the next touch
        driver.Drag(*s.win, 80, 80);
        driver.Release(*s.win, 80, 80);
        s.log.Add("Below", "Work done", x, y);
        return true;
    });
    driver.Press(*s.win, 20, 20);
    EXPECT_EQ(s.log.lines, (Lines{"Below:Down 10,10", "Child:Down 15,15", "Child:Drag 20,20",
                                  "Child:Up 20,20", "Below:Work done 10,10", "Below:Up 10,10"}));
    // The window is back to one touch at a time.
    s.log.lines.clear();
    driver.Press(*s.win, 70, 70);
    driver.Press(*s.win, 20, 20);
    driver.Release(*s.win, 70, 70);
    EXPECT_EQ(s.log.lines, (Lines{"Child:Down 10,10", "Child:Up 10,10"}));
}

TEST(TreeTouch, OnlyTheFirstFingerCountsAndHoverFollowsThePointer) {
    test::OffscreenDriver driver;
    Scene s;
    Build(s);
    driver.Press(*s.win, 20, 20);
    driver.Press(*s.win, 70, 70);  // a second finger
    driver.Release(*s.win, 20, 20);
    EXPECT_EQ(s.log.lines, (Lines{"Below:Down 10,10", "Below:Up 10,10"}));

    Lines hover;
    s.below->MouseEnter.Bind([&](DesktopUIControl*) { hover.push_back("enter Below"); });
    s.below->MouseExit.Bind([&](DesktopUIControl*) { hover.push_back("exit Below"); });
    s.child->MouseEnter.Bind([&](DesktopUIControl*) { hover.push_back("enter Child"); });
    s.child->MouseMove.Bind([&](DesktopUIControl*, int x, int y) {
        hover.push_back("move Child " + std::to_string(x) + "," + std::to_string(y));
    });
    driver.Move(*s.win, 20, 20);
    driver.Move(*s.win, 75, 72);
    // Below also covers 75,72, yet it is left, since Child lies on top there, and its exit comes
    // before Child's enter. The move counts from Child's corner: 75 - 60 and 72 - 60.
    EXPECT_EQ(hover, (Lines{"enter Below", "exit Below", "enter Child", "move Child 15,12"}));
}

}  // namespace
