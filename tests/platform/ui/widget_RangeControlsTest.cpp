// Scroll bars, sliders and progress bars: the value rules and their change events, touch,
// and the indeterminate bar's own pulse.
#include <gtest/gtest.h>

#include "platform/ui/DesktopProgressBar.h"
#include "platform/ui/DesktopScrollbar.h"
#include "platform/ui/DesktopSlider.h"
#include "platform/ui/internal/WidgetPaint.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

TEST(WidgetScrollbar, ValueChangedOnlyWhenTheHeldValueChanges) {
    // Locals are destroyed in reverse order, so the driver declared first outlives the window and
    // the control in each of these tests.
    test::OffscreenDriver driver;
    Ref<DesktopScrollbar> bar;
    auto win = OpenWindow([&](TestWindow& w) {
        bar = w.Make<DesktopScrollbar>("Scrollbar1", 866, 369, 97, 17);
        bar->SetVisible(false);
        bar->SetMaximumValue(100000);  // no handler yet: building raises nothing
        bar->SetValue(0);
    });
    std::vector<int> seen;
    bar->ValueChanged.Bind([&](DesktopScrollbar* sender) { seen.push_back(sender->Value()); });
    EXPECT_TRUE(bar->IsHorizontal());

    struct Step {
        int set;
        int stored;
    };
    // Six assignments give three events. -5 is held at 0, which is already the value, the second
    // 200 changes nothing, and 100200 is stored and reported as 100000.
    const Step steps[] = {{-5, 0},    {0, 0},           {200, 200},
                          {200, 200}, {100200, 100000}, {99999, 99999}};
    for (const Step& s : steps) {
        bar->SetValue(s.set);
        EXPECT_EQ(bar->Value(), s.stored) << s.set;
    }
    EXPECT_EQ(seen, (std::vector<int>{200, 100000, 99999}));  // hidden, and still raised

    // The value is 99999 here, so lowering the maximum pulls it down to 500 and raises the event
    // without any call to SetValue.
    bar->SetMaximumValue(500);  // the value is held in the new range: a change
    EXPECT_EQ(bar->Value(), 500);
    EXPECT_EQ(seen.back(), 500);
}

TEST(WidgetScrollbar, TheHandlerSeesTheNewValueAndItsExceptionReachesTheAssigner) {
    test::OffscreenDriver driver;
    Ref<DesktopScrollbar> bar;
    auto win =
        OpenWindow([&](TestWindow& w) { bar = w.Make<DesktopScrollbar>("Bar", 0, 0, 97, 17); });
    // Throws for 7 alone. The exception has to pass out through SetValue, and the value must stay
    // changed, not be rolled back.
    bar->ValueChanged.Bind([](DesktopScrollbar* b) {
        if (b->Value() == 7) throw NilObjectException("handler");
    });
    EXPECT_THROW(bar->SetValue(7), NilObjectException);
    EXPECT_EQ(bar->Value(), 7);  // stored before the event
}

TEST(WidgetScrollbar, PressBesideTheThumbPagesAndDragMovesIt) {
    test::OffscreenDriver driver;
    Ref<DesktopScrollbar> bar;
    auto win =
        OpenWindow([&](TestWindow& w) { bar = w.Make<DesktopScrollbar>("Bar", 0, 0, 120, 16); });
    int changes = 0;
    bar->ValueChanged.Bind([&](DesktopScrollbar*) { ++changes; });
    driver.Tap(*win, 110, 8);  // right of the thumb
    EXPECT_EQ(bar->Value(), 20);
    // The thumb starts at 20 after the page step, so 30 grabs it. The drag covers 50 pixels and
    // moves the value by 50, from 20 to 70.
    driver.Press(*win, 30, 8);  // on the thumb (it now starts at 20)
    driver.Drag(*win, 80, 8);
    driver.Release(*win, 80, 8);
    EXPECT_EQ(bar->Value(), 70);
    // One change comes from the tap and one from the drag. The release adds none, because the
    // value no longer moves.
    EXPECT_EQ(changes, 2);
}

TEST(WidgetSlider, ValueRulesAndTouch) {
    test::OffscreenDriver driver;
    Ref<DesktopSlider> slider;
    auto win = OpenWindow([&](TestWindow& w) {
        slider = w.Make<DesktopSlider>("FadeSlider", 37, 343, 525, 17);
        slider->SetMaximumValue(255);
    });
    std::vector<int> seen;
    slider->ValueChanged.Bind([&](DesktopSlider* s) { seen.push_back(s->Value()); });
    // 300 is held at 255 and -1 at 0. Each following assignment repeats the held value, so only
    // two events are seen.
    slider->SetValue(300);
    slider->SetValue(255);
    slider->SetValue(-1);
    slider->SetValue(0);
    EXPECT_EQ(seen, (std::vector<int>{255, 0}));

    seen.clear();
    // The slider starts at x = 37 and is 525 wide, so 262 further on is its middle. Half of 255 is
    // 127.5, hence 128 with a slack of one.
    driver.Press(*win, 37 + 262, 350);  // the middle
    EXPECT_NEAR(slider->Value(), 128, 1);
    // x = 1000 is far beyond the slider's right edge at 562. The drag still belongs to the slider
    // and holds it at the maximum.
    driver.Drag(*win, 1000, 350);
    driver.Release(*win, 1000, 350);
    EXPECT_EQ(slider->Value(), 255);
    // One event for the press and one for the drag, as the list was cleared before the touch.
    EXPECT_EQ(seen.size(), 2u);

    slider->SetVisible(false);  // hidden: code still moves it and raises the event
    slider->SetValue(10);
    EXPECT_EQ(seen.back(), 10);
}

TEST(WidgetProgressBar, ValueHeldWithinItsMaximum) {
    test::OffscreenDriver driver;
    Ref<DesktopProgressBar> bar;
    auto win = OpenWindow([&](TestWindow& w) {
        bar = w.Make<DesktopProgressBar>("ScanProgressBar", 46, 58, 509, 20);
    });
    bar->SetMaximumValue(100);
    bar->SetValue(42);
    EXPECT_EQ(bar->Value(), 42);
    bar->SetValue(150);
    EXPECT_EQ(bar->Value(), 100);
    bar->SetValue(-3);
    EXPECT_EQ(bar->Value(), 0);
    bar->SetValue(50);
    const uint32_t accent = internal::look::kAccent.ToInteger() & 0xFFFFFF;
    const uint32_t track = internal::look::kTrack.ToInteger() & 0xFFFFFF;
    Ref<Picture> p = driver.Render(*win);
    // At 50 of 100 the fill ends near x = 300, the middle of a bar 509 wide that starts at 46. The
    // samples at 146 and 446 fall on either side, and y = 68 is the bar's middle row.
    EXPECT_EQ(Rgb(p, 46 + 100, 68), accent);
    EXPECT_EQ(Rgb(p, 46 + 400, 68), track);
    bar->SetMaximumValue(0);  // nothing to show, nothing to divide by
    // The new maximum pulls the held 50 down to 0, and the next render shows bare track where the
    // fill was.
    EXPECT_EQ(bar->Value(), 0);
    p = driver.Render(*win);
    EXPECT_EQ(Rgb(p, 46 + 100, 68), track);
}

TEST(WidgetProgressBar, IndeterminateMovesOnItsOwnPulse) {
    test::OffscreenDriver driver;
    Ref<DesktopProgressBar> bar;
    auto win = OpenWindow([&](TestWindow& w) {
        bar = w.Make<DesktopProgressBar>("ScanProgressBar", 46, 58, 509, 20);
        bar->SetIndeterminate(true);
    });
    Ref<Picture> before = driver.Render(*win);
    driver.Advance(500);
    // Advancing by 500 gives five pulses, one for each 100.
    EXPECT_EQ(bar->PulseCount(), 5);
    Ref<Picture> after = driver.Render(*win);
    int differ = 0;
    // Compares the bar's middle row column by column, from its left edge at 46 to its right edge
    // at 46 + 509 = 555. Each differing column adds one.
    for (int x = 46; x < 555; ++x) differ += Rgb(before, x, 68) != Rgb(after, x, 68);
    EXPECT_GT(differ, 50);

    bar->SetIndeterminate(false);
    driver.Advance(500);
    // Leaving the indeterminate state stops the pulse but keeps the count, so it stays at 5
    // however far time advances.
    EXPECT_EQ(bar->PulseCount(), 5);
}

TEST(WidgetProgressBar, ThePulseStopsWithItsWindow) {
    test::OffscreenDriver driver;
    Ref<DesktopProgressBar> bar;
    auto win = OpenWindow([&](TestWindow& w) {
        bar = w.Make<DesktopProgressBar>("ScanProgressBar", 46, 58, 509, 20);
        bar->SetIndeterminate(true);
    });
    driver.Advance(200);
    win->Close();
    driver.Advance(1000);
    // Two pulses fit into the 200 before the close. A pulse that kept running would add ten more
    // during the next 1000. The test's own Ref lets the count be read after the window has closed.
    EXPECT_LE(bar->PulseCount(), 2);
}

}  // namespace
