// The value bar offscreen on a test clock: two events per step, the 100 ms repeat, the bounds,
// reversal, the repaint before the event, and the painted fill.
#include <gtest/gtest.h>

#include <vector>

#include "ControlsTestSupport.h"
#include "controls/FlatValueBar.h"

namespace {

using namespace controltest;
using platform::Color;
using platform::Ref;
using platform::Timer;

const Color kBack = Color::RGB(0, 0, 80);
const Color kFore = Color::RGB(0, 174, 219);

struct Fixture {
    test::OffscreenDriver driver;
    Ref<HostWindow> win;
    Ref<FlatValueBar> bar;
    std::vector<int> events;  // Value as each ValueChenged saw it

    explicit Fixture(int value = 10, int maximum = 100) {
        win = OpenHost([&](HostWindow& w) {
            bar = w.Add<FlatValueBar>("TileSpacingBar");
            bar->SetBounds(10, 20, 688, 35);
            bar->SetMaximum(maximum);
            bar->SetBarText("");
            bar->SetShowValue(false);
            bar->SetBorderWidth(0);
            bar->SetBackColor(kBack);
            bar->SetForeColor(kFore);
            bar->SetValue(value);
            bar->ValueChenged.Bind([this](FlatValueBar* b) { events.push_back(b->Value()); });
        });
    }
    std::vector<int> Take() {
        std::vector<int> e;
        e.swap(events);
        return e;
    }
    // The window's pixel on the bar's middle row at bar x.
    uint32_t At(const Ref<platform::Picture>& r, int x) { return Rgb(r, 10 + x, 20 + 18); }
};

using V = std::vector<int>;

TEST(FlatValueBar, StepAndRepeatRaiseTwiceAndHundredMillisecondsApart) {
    Fixture f;
    EXPECT_TRUE(f.events.empty());  // the design value reached no handler
    f.bar->PlusButtonDown();
    EXPECT_EQ(f.Take(), (V{11, 11}));
    f.driver.Advance(99);
    EXPECT_EQ(f.Take(), V{});
    f.driver.Advance(1);
    EXPECT_EQ(f.Take(), (V{12, 12}));
    f.driver.Advance(300);
    EXPECT_EQ(f.Take(), (V{13, 13, 14, 14, 15, 15}));
    f.bar->PlusButtonUp();
    f.driver.Advance(500);
    EXPECT_EQ(f.Take(), V{});
    EXPECT_EQ(f.bar->repeatTimer()->RunMode(), Timer::Off);
}

TEST(FlatValueBar, AtABoundTheRepeatTicksOnWithOneEventUntilRelease) {
    Fixture f(99, 100);
    f.bar->PlusButtonDown();
    EXPECT_EQ(f.Take(), (V{100, 100}));
    f.driver.Advance(100);
    EXPECT_EQ(f.Take(), V{100});
    f.driver.Advance(300);
    EXPECT_EQ(f.Take(), (V{100, 100, 100}));
    // A touch-down at the bound itself changes nothing and raises nothing at once.
    f.bar->PlusButtonDown();
    EXPECT_EQ(f.Take(), V{});
    f.driver.Advance(100);
    EXPECT_EQ(f.Take(), V{100});
    f.bar->PlusButtonUp();
    f.driver.Advance(300);
    EXPECT_EQ(f.Take(), V{});

    Fixture g(0, 100);
    g.bar->MinusButtonDown();
    EXPECT_EQ(g.Take(), V{});
    g.driver.Advance(200);
    EXPECT_EQ(g.Take(), (V{0, 0}));
    g.bar->MinusButtonUp();
}

TEST(FlatValueBar, TouchDownOfTheOtherDirectionReversesTheRepeat) {
    Fixture f(10, 100);
    f.bar->PlusButtonDown();
    f.driver.Advance(100);
    EXPECT_EQ(f.Take(), (V{11, 11, 12, 12}));
    f.bar->MinusButtonDown();
    EXPECT_EQ(f.Take(), (V{11, 11}));
    EXPECT_EQ(f.bar->ButtonDown(), controls::BarDirection::Down);
    f.driver.Advance(200);
    EXPECT_EQ(f.Take(), (V{10, 10, 9, 9}));
    // Either release ends the repeat, whatever direction is held.
    f.bar->PlusButtonUp();
    f.driver.Advance(300);
    EXPECT_EQ(f.Take(), V{});
}

TEST(FlatValueBar, AssigningRaisesOnceAfterTheRepaintRequest) {
    Fixture f(1, 100);
    auto before = f.driver.Render(*f.win);
    EXPECT_EQ(f.At(before, 6), Rgb(kBack));  // value 1: no fill
    f.bar->ValueChenged.Unbind();
    uint32_t seen = 0;
    int calls = 0;
    f.bar->ValueChenged.Bind([&](FlatValueBar*) {
        ++calls;
        seen = f.At(f.driver.Render(*f.win), 6);
    });
    f.bar->SetValue(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, Rgb(kFore));  // the handler already sees the new fill
    f.bar->SetValue(2);
    EXPECT_EQ(calls, 2);
}

TEST(FlatValueBar, PaintedFillWidths) {
    struct Case {
        int value, maximum, fill;  // fill 0: none drawn
    };
    const Case cases[] = {{1, 100, 0}, {2, 100, 10}, {50, 100, 340}, {100, 100, 684},
                          {0, 0, 684}, {-1, 0, 0},   {150, 100, 686}};  // 1028, cut at the edge
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " / " << c.maximum);
        Fixture f(c.value, c.maximum);
        auto r = f.driver.Render(*f.win);
        if (c.fill > 0) {
            EXPECT_EQ(f.At(r, 2), Rgb(kFore));
            EXPECT_EQ(f.At(r, 2 + c.fill - 1), Rgb(kFore));
        }
        if (2 + c.fill < 686) {
            EXPECT_EQ(f.At(r, 2 + c.fill), Rgb(kBack));
        }
        EXPECT_EQ(f.At(r, 0), Rgb(kWindowGrey));  // 2 pixels of the owner on the left
        // Past the maximum the fill runs on to the canvas edge; otherwise the owner shows.
        EXPECT_EQ(f.At(r, 687), c.fill > 684 ? Rgb(kFore) : Rgb(kWindowGrey));
    }
}

TEST(FlatValueBar, TextColourAloneDoesNotRepaint) {
    Fixture f(50, 100);
    f.bar->SetShowValue(true);
    f.bar->SetTextColor(Color::RGB(255, 255, 0));
    auto yellow = f.driver.Render(*f.win);
    f.bar->SetTextColor(Color::RGB(255, 0, 255));
    auto still = f.driver.Render(*f.win);
    int changed = 0, yellowPixels = 0;
    for (int x = 300; x < 400; ++x)
        for (int y = 20; y < 55; ++y) {
            changed += Rgb(yellow, x, y) != Rgb(still, x, y);
            yellowPixels += Rgb(yellow, x, y) == 0xFFFF00u;
        }
    EXPECT_GT(yellowPixels, 20);
    EXPECT_EQ(changed, 0);
    f.bar->SetBarText("%");  // any other property repaints, with the new colour
    auto magenta = f.driver.Render(*f.win);
    int magentaPixels = 0;
    for (int x = 300; x < 400; ++x)
        for (int y = 20; y < 55; ++y) magentaPixels += Rgb(magenta, x, y) == 0xFF00FFu;
    EXPECT_GT(magentaPixels, 20);
}

}  // namespace
