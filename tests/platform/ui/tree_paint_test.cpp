// Painting: z-order, clipping to the parent and what shows through, checked in a rendered
// PNG; and invalidation: only marked controls repaint, marks coalesce, an idle window paints
// nothing, a paced window holds changes back.
#include <gtest/gtest.h>

#include <filesystem>

#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kBack = 0x336699;

struct Scene {
    Ref<TestWindow> win;
    Ref<ColorCanvas> red, blue, clear, child;
};

Scene Build() {
    Scene s;
    s.win = OpenWindow(
        [&s](TestWindow& w) {
            w.SetHasBackgroundColor(true);
            w.SetBackgroundColor(Color::FromInteger(kBack));
            s.red = w.Make<ColorCanvas>("Red", 10, 10, 100, 100);
            s.blue = w.Make<ColorCanvas>("Blue", 60, 60, 100, 100);  // later: on top of Red
            s.blue->color = Color::RGB(0, 0, 255);
            // Draws nothing itself: whatever lies beneath shows, Transparent or not.
            s.clear = w.Make<ColorCanvas>("Clear", 0, 0, 200, 200);
            s.clear->fill = false;
            s.clear->SetTransparent(false);
            // A child overhanging its parent is cut at the parent's edge.
            s.child = w.Make<ColorCanvas>("Child", 140, 140, 50, 50, s.blue);
            s.child->color = Color::RGB(0, 255, 0);
        },
        300, 200);
    return s;
}

TEST(TreePaint, ZOrderClippingAndShowThroughInTheRenderedPicture) {
    test::OffscreenDriver driver;
    Scene s = Build();
    auto pic = driver.Render(*s.win);
    ASSERT_TRUE(pic);
    std::filesystem::create_directories("tree-renders");
    EXPECT_TRUE(driver.SavePng(*s.win, "tree-renders/zorder.png"));
    struct Probe {
        int x, y;
        uint32_t rgb;
        const char* what;
    } probes[] = {
        {20, 20, kRed, "red alone"},
        {80, 80, kBlue, "blue over red (created later)"},
        {150, 150, kGreen, "child over its parent"},
        {158, 158, kGreen, "child, last pixel inside the parent"},
        {175, 175, kBack, "child cut at its parent's edge"},
        {250, 50, kBack, "window background"},
        {5, 5, kBack, "under a canvas that draws nothing"},
    };
    for (const Probe& p : probes) EXPECT_EQ(Rgb(pic, p.x, p.y), p.rgb) << p.what;
}

TEST(TreePaint, HiddenControlsAndAWindowPaintBeneathThem) {
    test::OffscreenDriver driver;
    Scene s = Build();
    s.win->Paint.Bind([](DesktopWindow*, Graphics& g, const PaintAreas&) {
        g.SetDrawingColor(Color::RGB(255, 255, 0));
        g.FillRectangle(0, 0, 40, 40);
    });
    s.blue->SetVisible(false);
    auto pic = driver.Render(*s.win);
    EXPECT_EQ(Rgb(pic, 5, 5), 0xFFFF00u);  // the window's Paint
    EXPECT_EQ(Rgb(pic, 20, 20), kRed);     // a control above the window's Paint
    EXPECT_EQ(Rgb(pic, 150, 150), kBack);  // Blue hidden, its child with it
}

TEST(TreePaint, OnlyMarkedControlsRepaintAndMarksCoalesce) {
    test::OffscreenDriver driver;
    Scene s = Build();
    driver.RunPending();
    int passes = s.win->PaintPassCount();
    int red = s.red->paints, blue = s.blue->paints, child = s.child->paints;

    // Idle: nothing marked, nothing painted, however much time passes.
    driver.Advance(5000);
    driver.RunPending();
    EXPECT_EQ(s.win->PaintPassCount(), passes);

    s.child->Refresh();
    s.child->Refresh();
    s.child->Invalidate();
    EXPECT_EQ(s.child->paints, child);  // nothing paints during the call
    driver.RunPending();
    EXPECT_EQ(s.win->PaintPassCount(), passes + 1);
    EXPECT_EQ(s.child->paints, child + 1);
    EXPECT_EQ(s.blue->paints, blue + 1);  // beneath the child, so redrawn under it
    EXPECT_EQ(s.red->paints, red);        // elsewhere: untouched

    s.red->Refresh(true);  // paints before returning
    EXPECT_EQ(s.red->paints, red + 1);
    EXPECT_EQ(s.win->PaintPassCount(), passes + 2);
}

// A paced window: a change soon after a frame waits for the next one, unless a refresh asks for
// a frame now, which takes what waits with it.
TEST(TreePaint, APacedWindowHoldsAChangeForItsIntervalUnlessAFrameIsAskedForNow) {
    test::OffscreenDriver driver;
    Scene s = Build();
    s.win->SetPaintInterval(100);
    driver.RunPending();
    driver.Advance(200);
    const int red = s.red->paints, child = s.child->paints;
    s.red->Refresh();  // after a quiet spell: painted at once
    driver.RunPending();
    EXPECT_EQ(s.red->paints, red + 1);
    s.child->Refresh();  // just after a frame: waits
    driver.RunPending();
    EXPECT_EQ(s.child->paints, child);
    driver.Advance(50);
    s.red->Refresh(true);
    EXPECT_EQ(s.child->paints, child + 1);
    EXPECT_EQ(s.red->paints, red + 2);
    s.child->Refresh();  // waits again, a tenth of a second from the frame asked for now
    driver.Advance(99);
    EXPECT_EQ(s.child->paints, child + 1);
    driver.Advance(1);
    EXPECT_EQ(s.child->paints, child + 2);
    // A change 60 ms after a frame waits the 40 ms left of the interval, not a whole one.
    driver.Advance(60);
    s.child->Refresh();
    driver.Advance(39);
    EXPECT_EQ(s.child->paints, child + 2);
    driver.Advance(1);
    EXPECT_EQ(s.child->paints, child + 3);
    // Pacing turned off: what waits goes at once.
    s.child->Refresh();
    driver.RunPending();
    EXPECT_EQ(s.child->paints, child + 3);
    s.win->SetPaintInterval(0);
    driver.RunPending();
    EXPECT_EQ(s.child->paints, child + 4);
}

TEST(TreePaint, AThrowingPaintKeepsWhatItDrewAndTheRestOfTheWindowPaints) {
    test::OffscreenDriver driver;
    Scene s = Build();
    s.blue->Paint.Bind([](DesktopCanvas*, Graphics&, const PaintAreas&) { throw RuntimeException("broken"); });
    class Half : public DesktopCanvas {
    protected:
        void Event_Paint(Graphics& g, const PaintAreas&) override {
            g.SetDrawingColor(Color::RGB(0, 0, 255));
            g.FillRectangle(0, 0, 10, 10);
            throw NilObjectException("picture");
        }
    };
    auto half = s.win->Make<Half>("Half", 200, 10, 50, 50);
    auto pic = driver.Render(*s.win);
    EXPECT_EQ(Rgb(pic, 205, 15), kBlue);   // drawn before the throw
    EXPECT_EQ(Rgb(pic, 230, 40), kBack);   // after it: nothing
    EXPECT_EQ(Rgb(pic, 20, 20), kRed);     // the rest paints
    EXPECT_EQ(Rgb(pic, 150, 150), kGreen);  // children included
    EXPECT_GE(driver.Unhandled().size(), 1u);
}

TEST(TreePaint, MovingAControlRepaintsWhereItWasAndWhereItIs) {
    test::OffscreenDriver driver;
    Scene s = Build();
    driver.Render(*s.win);
    s.red->SetLeft(180);
    auto pic = driver.Render(*s.win);
    EXPECT_EQ(Rgb(pic, 20, 20), kBack);
    EXPECT_EQ(Rgb(pic, 250, 20), kRed);
}

}  // namespace

// The picture is the whole window at every size it takes: after a user resize, in full screen
// and back; a control locked to the bottom right edge is drawn where the window put it.
TEST(TreePaint, ThePictureFollowsTheWindowsSizeFullScreenIncluded) {
    test::OffscreenDriver driver;
    driver.SetScreenSize(1280, 800);
    Ref<ColorCanvas> corner;
    Ref<TestWindow> win = OpenWindow([&corner](TestWindow& w) {
        w.SetHasBackgroundColor(true);
        w.SetBackgroundColor(Color::FromInteger(kBack));
        corner = w.Make<ColorCanvas>("Corner", 963, 538, 20, 20);
        corner->SetLockLeft(false);
        corner->SetLockTop(false);
        corner->SetLockRight(true);
        corner->SetLockBottom(true);
    });
    win->Show();
    driver.RunPending();
    struct Step {
        const char* what;
        std::function<void()> act;
        int width, height;
    } steps[] = {
        {"as built", [] {}, 983, 558},
        {"resized by the user", [&] { driver.SetWindowSize(*win, 1100, 700); }, 1100, 700},
        {"full screen", [&] { win->SetFullScreen(true); }, 1280, 800},
        {"back from full screen", [&] { win->SetFullScreen(false); }, 1100, 700},
        {"smaller", [&] { driver.SetWindowSize(*win, 800, 600); }, 800, 600},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        driver.RunPending();
        ASSERT_EQ(win->Width(), step.width);
        Ref<Picture> pic = driver.Render(*win);
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->Width(), step.width);
        EXPECT_EQ(pic->Height(), step.height);
        EXPECT_EQ(Rgb(pic, step.width - 5, step.height - 5), kRed) << "the corner control";
        EXPECT_EQ(Rgb(pic, step.width - 30, step.height - 30), kBack);
    }
}
