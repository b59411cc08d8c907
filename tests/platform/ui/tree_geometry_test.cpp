// Geometry of the control tree: owner coordinates, moves carried down the tree, the lock rule
// through nested controls and containers, and Resized after the locks.
#include <gtest/gtest.h>

#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

struct Box {
    int l, t, w, h;
    bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "(" << b.l << "," << b.t << " " << b.w << "x" << b.h << ")";
}
Box BoxOf(const DesktopUIControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

void Lock(DesktopUIControl& c, bool l, bool t, bool r, bool b) {
    c.SetLockLeft(l);
    c.SetLockTop(t);
    c.SetLockRight(r);
    c.SetLockBottom(b);
}

// A container designed at 200x100 whose child is locked to its right edge; it records, in its
// Resized, where that child already is.
class Panel : public DesktopContainer {
public:
    Ref<DesktopCanvas> knob;
    int resized = 0;
    int knobLeftSeenInResized = 0;

protected:
    void Layout() override { SetBounds(0, 0, 200, 100); }
    void CreateControls() override {
        knob = Add<DesktopCanvas>("Knob");
        knob->SetBounds(170, 10, 20, 20);
        Lock(*knob, false, true, true, false);
    }
    void Event_Resized() override {
        ++resized;
        knobLeftSeenInResized = knob->Left();
    }
};

struct Tree {
    Ref<TestWindow> win;
    Ref<DesktopCanvas> frame, pinned, stretched, inner, corner, fixed;
    Ref<Panel> panel;
};

Tree MakeTree() {
    Tree t;
    t.win = OpenWindow([&t](TestWindow& w) {
        t.frame = w.Make<DesktopCanvas>("Frame", 10, 10, 963, 538);
        Lock(*t.frame, true, true, true, true);
        t.pinned = w.Make<DesktopCanvas>("Pinned", 900, 20, 50, 50, t.frame);  // moves with the right edge
        Lock(*t.pinned, false, true, true, false);
        t.stretched = w.Make<DesktopCanvas>("Stretched", 20, 100, 400, 300, t.frame);  // grows both ways
        Lock(*t.stretched, true, true, true, true);
        t.inner = w.Make<DesktopCanvas>("Inner", 30, 110, 100, 50, t.stretched);  // bottom-right of Stretched
        Lock(*t.inner, false, false, true, true);
        t.corner = w.Make<DesktopCanvas>("Corner", 400, 380, 10, 10, t.inner);  // no locks: rides along
        t.fixed = w.Make<DesktopCanvas>("Fixed", 500, 100, 60, 60, t.frame);   // no locks
        t.panel = w.Add<Panel>("Panel");
        t.panel->SetParent(t.frame);
        t.panel->SetBounds(500, 300, 200, 100);
        Lock(*t.panel, true, false, true, false);
    });
    return t;
}

TEST(TreeGeometry, LocksCascadeToLargeSizeAndBack) {
    test::OffscreenDriver driver;
    Tree t = MakeTree();
    const int dW = 1280 - 983, dH = 800 - 558;
    struct Row {
        const char* name;
        Ref<DesktopUIControl> c;
        Box small, large;
    } rows[] = {
        {"Frame", t.frame, {10, 10, 963, 538}, {10, 10, 963 + dW, 538 + dH}},
        {"Pinned", t.pinned, {900, 20, 50, 50}, {900 + dW, 20, 50, 50}},
        {"Stretched", t.stretched, {20, 100, 400, 300}, {20, 100, 400 + dW, 300 + dH}},
        {"Inner", t.inner, {30, 110, 100, 50}, {30 + dW, 110 + dH, 100, 50}},
        {"Corner", t.corner, {400, 380, 10, 10}, {400 + dW, 380 + dH, 10, 10}},
        {"Fixed", t.fixed, {500, 100, 60, 60}, {500, 100, 60, 60}},
        {"Panel", t.panel, {500, 300, 200, 100}, {500, 300, 200 + dW, 100}},
        {"Knob (panel space)", t.panel->knob, {170, 10, 20, 20}, {170 + dW, 10, 20, 20}},
    };
    int windowResized = t.win->resizedCount;
    driver.SetWindowSize(*t.win, 1280, 800);
    EXPECT_EQ(t.win->Width(), 1280);
    EXPECT_EQ(t.win->resizedCount, windowResized + 1);
    for (auto& r : rows) EXPECT_EQ(BoxOf(*r.c), r.large) << r.name;
    // The panel's Resized ran once, after its child had moved.
    EXPECT_EQ(t.panel->knobLeftSeenInResized, 170 + dW);

    driver.SetWindowSize(*t.win, 983, 558);
    for (auto& r : rows) EXPECT_EQ(BoxOf(*r.c), r.small) << r.name;
    // The knob lies in the panel's own space: its window position follows the panel.
    EXPECT_EQ(t.panel->knob->WindowLeft(), t.panel->Left() + 170);
    EXPECT_EQ(t.win->resizedCount, windowResized + 2);
}

TEST(TreeGeometry, MovingAParentMovesItsDescendantsButNotAContainersOwnSpace) {
    test::OffscreenDriver driver;
    Tree t = MakeTree();
    t.frame->SetLeft(15);  // +5
    t.frame->SetTop(7);    // -3
    EXPECT_EQ(BoxOf(*t.pinned), (Box{905, 17, 50, 50}));
    EXPECT_EQ(BoxOf(*t.corner), (Box{405, 377, 10, 10}));
    EXPECT_EQ(BoxOf(*t.panel), (Box{505, 297, 200, 100}));
    EXPECT_EQ(BoxOf(*t.panel->knob), (Box{170, 10, 20, 20}));
    EXPECT_EQ(t.panel->knob->WindowLeft(), 505 + 170);
    // Assigning the current value is no change.
    int resized = t.panel->resized;
    t.panel->SetWidth(200);
    EXPECT_EQ(t.panel->resized, resized);
}

TEST(TreeGeometry, ResizedOncePerRealChangeEvenForSmallSteps) {
    test::OffscreenDriver driver;
    Tree t = MakeTree();
    int before = t.panel->resized;
    t.panel->SetWidth(201);
    t.panel->SetWidth(200);
    t.panel->SetHeight(110);
    t.panel->SetHeight(100);
    t.panel->SetBounds(500, 300, 200, 100);  // same bounds: nothing
    EXPECT_EQ(t.panel->resized, before + 4);
    EXPECT_EQ(BoxOf(*t.panel->knob), (Box{170, 10, 20, 20}));
}

TEST(TreeGeometry, SizesOfZeroOrBelowAreKeptAndHitNothing) {
    test::OffscreenDriver driver;
    Ref<DesktopCanvas> c;
    int downs = 0;
    auto win = OpenWindow([&](TestWindow& w) { c = w.Make<DesktopCanvas>("C", -20, 5, 0, -3); });
    c->MouseDown.Bind([&](DesktopUIControl*, int, int) { ++downs; return true; });
    EXPECT_EQ(BoxOf(*c), (Box{-20, 5, 0, -3}));
    c->SetBounds(-20, 5, 40, 40);
    driver.Tap(*win, 1, 6);
    EXPECT_EQ(downs, 1);
    c->SetWidth(-1);
    driver.Tap(*win, 1, 6);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(c->Width(), -1);
}

// A container built on its own and then embedded: the locks run from its design size, Resized
// once, and Opening because the window is open already.
TEST(TreeGeometry, EmbedWithinPlacesRelativeToTheParentAndRelaysOnce) {
    test::OffscreenDriver driver;
    Ref<DesktopCanvas> host;
    auto win = OpenWindow([&](TestWindow& w) { host = w.Make<DesktopCanvas>("Host", 100, 50, 600, 400); });
    auto panel = New<Panel>();
    win->Register("Late", panel);
    int opened = 0;
    panel->Opening.Bind([&](DesktopUIControl*) { ++opened; });
    int before = panel->resized;
    panel->EmbedWithin(host, 10, 20, 300, 100);
    EXPECT_EQ(BoxOf(*panel), (Box{110, 70, 300, 100}));
    EXPECT_EQ(panel->resized, before + 1);
    EXPECT_EQ(BoxOf(*panel->knob), (Box{270, 10, 20, 20}));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(panel->Parent().get(), host.get());
}

TEST(TreeGeometry, ControlsAreBuiltBeforeOpeningAndOpeningRunsChildrenFirst) {
    test::OffscreenDriver driver;
    std::vector<std::string> order;
    class Outer : public DesktopContainer {
    public:
        std::vector<std::string>* order = nullptr;
        void Event_Opening() override { order->push_back("Outer"); }
    };
    auto win = New<TestWindow>();
    win->build = [&](TestWindow& w) {
        auto a = w.Add<DesktopCanvas>("A");
        a->Opening.Bind([&](DesktopUIControl*) { order.push_back("A"); });
        auto outer = New<Outer>();
        outer->order = &order;
        w.Register("Outer", outer);
        auto inside = outer->Add<DesktopCanvas>("Inside");
        inside->Opening.Bind([&](DesktopUIControl*) { order.push_back("Inside"); });
    };
    win->Opening.Bind([&](DesktopWindow*) { order.push_back("Window"); });
    win->Build();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "Inside", "Outer", "Window"}));
    EXPECT_EQ(win->Lookup<DesktopCanvas>("A")->Name(), "A");
    EXPECT_TRUE(win->Lookup<DesktopCanvas>("Nobody").IsNil());
    EXPECT_THROW(win->Lookup<DesktopPagePanel>("A"), IllegalCastException);
    EXPECT_THROW(win->Register("A", New<DesktopCanvas>()), InvalidArgumentException);
}

TEST(TreeGeometry, OpeningRunsInsideTheBarrierAndACloseThereWaitsForItsReturn) {
    test::OffscreenDriver driver;
    std::vector<std::string> order;
    auto win = New<TestWindow>();
    win->build = [&](TestWindow& w) {
        auto a = w.Add<DesktopCanvas>("A");
        a->Opening.Bind([&](DesktopUIControl*) -> void { throw RuntimeException("A broke"); });
        auto b = w.Add<DesktopCanvas>("B");
        b->Opening.Bind([&](DesktopUIControl*) { order.push_back("B"); });
    };
    win->Opening.Bind([&](DesktopWindow* sender) {
        order.push_back("Window");
        sender->Close();
        // The tree stays until this handler has returned.
        order.push_back(sender->Lookup<DesktopCanvas>("B") ? "B still there" : "B gone");
    });
    win->Build();
    EXPECT_EQ(order, (std::vector<std::string>{"B", "Window", "B still there"}));
    ASSERT_EQ(driver.Unhandled().size(), 1u);
    EXPECT_EQ(driver.Unhandled()[0], "RuntimeException: A broke");
    EXPECT_TRUE(win->IsClosed());
    EXPECT_TRUE(win->Lookup<DesktopCanvas>("B").IsNil());  // gone once the opening was over
}

// The minimum width is held at most to the width of the screen the window is on, so a window
// designed wider than a small panel still fits on it; the stored minimum is kept.
TEST(TreeGeometry, MinimumWidthIsCappedAtTheScreensWidth) {
    test::OffscreenDriver driver;
    struct Case {
        int screenWidth, minimum, asked, width;
    } cases[] = {{1280, 898, 800, 898}, {800, 898, 800, 800}, {800, 780, 700, 780},
                 {640, 898, 500, 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "screen " << c.screenWidth);
        driver.SetScreenSize(c.screenWidth, 480);
        auto win = OpenWindow([](TestWindow&) {}, 983, 480);
        win->SetMinimumWidth(c.minimum);
        EXPECT_EQ(win->MinimumWidth(), c.minimum) << "kept as set";
        EXPECT_EQ(win->MinimumWidthOnScreen(), std::min(c.minimum, c.screenWidth));
        win->SetSize(c.asked, 480);
        EXPECT_EQ(win->Width(), c.width);
        win->Close();
    }
    driver.SetScreenSize(1280, 800);
}

// A window placed by the system that is larger than its screen opens fitted to the screen (not
// below its minimum), at the screen's top-left, so none of it lies off the screen.
TEST(TreeGeometry, AWindowLargerThanItsScreenOpensFittedOnIt) {
    test::OffscreenDriver driver;
    struct Case {
        int screenW, screenH, location;
        int left, top, width, height;
    } cases[] = {{800, 480, 2, 0, 0, 800, 480},
                 {1280, 800, 2, 148, 121, 983, 558},
                 {800, 600, 2, 0, 21, 800, 558},
                 {700, 400, 2, 0, 0, 700, 420}};  // the minimum height wins; it starts at 0, 0
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "screen " << c.screenW << "x" << c.screenH);
        driver.SetScreenSize(c.screenW, c.screenH);
        auto win = OpenWindow([&](TestWindow& w) {
            w.SetMinimumWidth(780);
            w.SetMinimumHeight(420);
            w.SetDefaultLocation(c.location);
        });
        EXPECT_EQ(win->Left(), c.left);
        EXPECT_EQ(win->Top(), c.top);
        EXPECT_EQ(win->Width(), c.width);
        EXPECT_EQ(win->Height(), c.height);
        win->Close();
    }
    driver.SetScreenSize(1280, 800);
}

}  // namespace
