// The four-segment selector offscreen: layout at both sizes the program uses, touches matching
// the segment hit-test, the event before the recolouring, and out-of-range values.
#include <gtest/gtest.h>

#include <vector>

#include "ControlsTestSupport.h"
#include "controls/FlatSelectionButton.h"
#include "controls/SelectorGeometry.h"

namespace {

using namespace controltest;
using platform::Color;
using platform::Ref;

// Fixture gives the selector these four colours, and Selected() recognises a chosen segment by kOn
// and kTextOn, so each on colour must differ from its off colour.
const Color kOn = Color::RGB(0, 174, 219);
const Color kOff = Color::RGB(221, 221, 221);
const Color kTextOn = Color::White();
const Color kTextOff = Color::RGB(60, 60, 60);

// One open window with one selector and a log of the values its handler saw. The window's callback
// and the event handler capture this fixture by reference or pointer, so it must stay where it was
// built. Members are destroyed in reverse order, so the driver goes last.
struct Fixture {
    test::OffscreenDriver driver;
    Ref<HostWindow> win;
    Ref<FlatSelectionButton> sel;
    std::vector<int> events;

    // With ownerDesign false the selector gets only its bounds, which leaves its own colours,
    // captions, frame and value to be tested. Selected() needs ownerDesign true, since it looks
    // for this file's colours.
    Fixture(int w, int h, bool ownerDesign = true) {
        win = OpenHost([&](HostWindow& hw) {
            sel = hw.Add<FlatSelectionButton>("TileRowsButton");
            // The offset 100, 50 returns in each pixel read and tap below: selector point x, y is
            // window point 100 + x, 50 + y.
            sel->SetBounds(100, 50, w, h);
            if (ownerDesign) {
                sel->SetOnColor(kOn);
                sel->SetOffColor(kOff);
                sel->SetTextOnColor(kTextOn);
                sel->SetTextOffColor(kTextOff);
                sel->SetBorderWidth(0);
                sel->SetText1("1");
                sel->SetText2("2");
                sel->SetText3("3");
                sel->SetText4("4");
                // Set after the colours, because a new colour shows only at the next selection,
                // and before the handler is bound, so that events starts empty.
                sel->SetValue(1);
            }
            sel->ValueChanged.Bind([this](FlatSelectionButton* s) { events.push_back(s->Value()); });
        });
    }
    // Segments are numbered from 1 as in Value, hence the n - 1; n must be 1 to 4.
    Ref<platform::DesktopRectangle> Segment(int n) const {
        Ref<platform::DesktopRectangle> s[] = {sel->Segment1(), sel->Segment2(), sel->segment3(),
                                               sel->Segment4()};
        return s[n - 1];
    }
    Ref<platform::DesktopLabel> Caption(int n) const {
        Ref<platform::DesktopLabel> l[] = {sel->SegLabel1(), sel->SegLabel2(), sel->segLabel3(),
                                           sel->SegLabel4()};
        return l[n - 1];
    }
    // Which segments show the on colours (fill and caption agree, or -1).
    std::vector<int> Selected() const {
        std::vector<int> on;
        for (int n = 1; n <= 4; ++n) {
            bool fill = Segment(n)->FillColor().Resolve() == kOn;
            bool text = Caption(n)->TextColor().Resolve() == kTextOn;
            // A mismatch leaves -1 in the list, so no comparison with a single segment number can
            // pass: an on fill with an off caption on segment 2 gives -1, 2.
            if (fill != text) on.push_back(-1);
            if (fill) on.push_back(n);
        }
        return on;
    }
};

// A margin of 20 on each side leaves 800 x 200 for the row, so each of the four segments is 200
// square and the lefts go up by 200.
TEST(FlatSelectionButton, DesignSizeLayoutAndDesignColours) {
    Fixture f(840, 240, false);
    const int lefts[] = {20, 220, 420, 620};
    Ref<platform::DesktopCanvas> buttons[] = {f.sel->Button1(), f.sel->Button2(),
                                              f.sel->Button3(), f.sel->Button4()};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(buttons[n - 1]->Left(), lefts[n - 1]);
        EXPECT_EQ(buttons[n - 1]->Top(), 20);
        EXPECT_EQ(buttons[n - 1]->Width(), 200);
        EXPECT_EQ(buttons[n - 1]->Height(), 200);
        EXPECT_EQ(f.Segment(n)->Left(), lefts[n - 1]);
        EXPECT_EQ(f.Segment(n)->Width(), 200);
        EXPECT_EQ(f.Caption(n)->Left(), lefts[n - 1]);
        EXPECT_EQ(f.Caption(n)->Top(), 95);
        EXPECT_EQ(f.Caption(n)->Width(), 200);
    }
    // Until the owner gives texts and a value: the design captions and colours.
    EXPECT_EQ(f.sel->SegLabel1()->Text(), "One ");
    EXPECT_EQ(f.sel->segLabel3()->Text(), "Three");
    EXPECT_EQ(f.sel->Value(), 0);
    // Segment 2 stands out although Value is 0, so the highlight in the design look does not come
    // from the value.
    EXPECT_EQ(f.sel->Segment2()->FillColor().Resolve(), Color::RGB(0x64, 0x04, 0xED));
    EXPECT_EQ(f.sel->SegLabel2()->TextColor().Resolve(), Color::White());
    EXPECT_EQ(f.sel->Segment1()->FillColor().Resolve(), Color::RGB(0xE5, 0xE5, 0xE5));

    // The default 2-pixel frame: 804 x 204 at 18, 18 in the selector, in BorderColor.
    auto r = f.driver.Render(*f.win);
    const uint32_t purple = 0x800080u;
    // The corners checked are the first and last pixels of the frame: 18 + 804 - 1 = 821 and 18 +
    // 204 - 1 = 221. Columns 17 and 822 lie just outside it, and 30, 30 falls in segment 1, whose
    // fill covers the frame's colour.
    EXPECT_EQ(Rgb(r, 100 + 18, 50 + 18), purple);
    EXPECT_EQ(Rgb(r, 100 + 821, 50 + 221), purple);
    EXPECT_EQ(Rgb(r, 100 + 17, 50 + 100), Rgb(kWindowGrey));
    EXPECT_EQ(Rgb(r, 100 + 822, 50 + 100), Rgb(kWindowGrey));
    EXPECT_EQ(Rgb(r, 100 + 30, 50 + 30), 0xE5E5E5u);
}

TEST(FlatSelectionButton, MainWindowInstanceLayout) {
    // The width does not divide evenly: (218 - 40) / 4 = 44.5 is cut to 44, so the row ends at 20
    // + 4 * 44 = 196 and two spare pixels join the right margin. The height is 87 - 40 = 47.
    Fixture f(218, 87);
    const int lefts[] = {20, 64, 108, 152};
    Ref<platform::DesktopCanvas> buttons[] = {f.sel->Button1(), f.sel->Button2(),
                                              f.sel->Button3(), f.sel->Button4()};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(buttons[n - 1]->Left(), lefts[n - 1]);
        EXPECT_EQ(buttons[n - 1]->Width(), 44);
        EXPECT_EQ(buttons[n - 1]->Height(), 47);
        EXPECT_EQ(f.Segment(n)->Left(), lefts[n - 1]);
        EXPECT_EQ(f.Segment(n)->Width(), 44);
        EXPECT_EQ(f.Segment(n)->Height(), 47);
    }
    EXPECT_EQ(f.sel->Button4()->Left() + f.sel->Button4()->Width(), 196);
    // Border width 0: nothing of the frame shows beside the row.
    auto r = f.driver.Render(*f.win);
    // Column 19 is the last before the row and 196 the first after it, where a frame would show.
    EXPECT_EQ(Rgb(r, 100 + 19, 50 + 40), Rgb(kWindowGrey));
    EXPECT_EQ(Rgb(r, 100 + 196, 50 + 40), Rgb(kWindowGrey));
    EXPECT_EQ(f.Selected(), std::vector<int>{1});
}

TEST(FlatSelectionButton, TouchesSelectTheSegmentTheHitTestNames) {
    Fixture f(218, 87);
    struct Touch {
        int x, y;
    };
    // Segment middles, edges, a caption, the margins and the strip right of the row.
    const Touch touches[] = {{42, 43}, {64, 21}, {63, 60}, {108, 66}, {195, 43},
                             {130, 43}, {10, 43}, {200, 43}, {50, 10}, {50, 70}};
    for (const auto& t : touches) {
        SCOPED_TRACE(testing::Message() << t.x << ", " << t.y);
        // The expected segment comes from the geometry function instead of fixed numbers, so the
        // test fails if the control and that function ever disagree. 0 means the point is in no
        // segment.
        int expected = controls::SelectorSegmentAt(t.x, t.y, 218, 87);
        int before = f.sel->Value();
        // The selector keeps its value from one touch to the next, so only the log is reset. A
        // miss must leave the previous touch's value alone.
        f.events.clear();
        f.driver.Tap(*f.win, 100 + t.x, 50 + t.y);
        if (expected == 0) {
            EXPECT_TRUE(f.events.empty());
            EXPECT_EQ(f.sel->Value(), before);
        } else {
            EXPECT_EQ(f.events, std::vector<int>{expected});
            EXPECT_EQ(f.sel->Value(), expected);
            EXPECT_EQ(f.Selected(), std::vector<int>{expected});
        }
    }
}

TEST(FlatSelectionButton, EventComesWithTheNewValueBeforeTheRecolouring) {
    Fixture f(218, 87);
    // Drops the fixture's logging handler, so f.events stays empty here and the counters below see
    // the events instead.
    f.sel->ValueChanged.Unbind();
    std::vector<int> shownDuringEvent;
    int valueDuringEvent = 0, calls = 0;
    f.sel->ValueChanged.Bind([&](FlatSelectionButton* s) {
        ++calls;
        valueDuringEvent = s->Value();
        // Reads the colours while the event is being raised, which reveals whether the repainting
        // has happened yet. SetValue raises first and recolours afterwards; a touch does it the
        // other way round.
        shownDuringEvent = f.Selected();
    });
    f.sel->SetValue(4);
    EXPECT_EQ(valueDuringEvent, 4);
    EXPECT_EQ(shownDuringEvent, std::vector<int>{1});
    EXPECT_EQ(f.Selected(), std::vector<int>{4});
    f.sel->SetValue(4);  // the same value again raises again
    EXPECT_EQ(calls, 2);
    // A touch deselects first and shows the touched segment before the handler runs.
    f.driver.Tap(*f.win, 100 + 70, 50 + 40);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(valueDuringEvent, 2);
    EXPECT_EQ(shownDuringEvent, std::vector<int>{2});
    EXPECT_EQ(f.Selected(), std::vector<int>{2});
}

TEST(FlatSelectionButton, OutOfRangeValuesAndButtonPressed) {
    Fixture f(218, 87);
    // Values outside 1 to 4 are neither refused nor clamped: they are stored and raised, and no
    // segment is highlighted.
    f.sel->SetValue(5);
    EXPECT_EQ(f.events, std::vector<int>{5});
    EXPECT_TRUE(f.Selected().empty());
    f.sel->SetValue(0);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(f.events, (std::vector<int>{5, 0}));
    EXPECT_TRUE(f.Selected().empty());

    f.sel->SetValue(3);
    f.events.clear();
    // Clears the highlight only; Value stays 3 and no event comes, so the colours and the value
    // can differ until the next SetValue.
    f.sel->ButtonPressed(0);
    EXPECT_TRUE(f.events.empty());
    EXPECT_EQ(f.sel->Value(), 3);
    EXPECT_TRUE(f.Selected().empty());
    f.sel->SetValue();  // shows Value again, without an event
    EXPECT_EQ(f.Selected(), std::vector<int>{3});
    EXPECT_TRUE(f.events.empty());
}

TEST(FlatSelectionButton, ColoursShowAtTheNextSelectionAndTextsAtOnce) {
    Fixture f(218, 87);
    f.sel->SetValue(3);
    const Color pink = Color::RGB(255, 0, 128);
    f.sel->SetOnColor(pink);
    EXPECT_EQ(f.sel->segment3()->FillColor().Resolve(), kOn);
    // Assigning the same value is enough to bring in the new colour.
    f.sel->SetValue(3);
    EXPECT_EQ(f.sel->segment3()->FillColor().Resolve(), pink);

    f.sel->SetText1("One row");
    EXPECT_EQ(f.sel->SegLabel1()->Text(), "One row");
    f.sel->SetFontSize(40);
    // The caption label reads 22 after 40 was asked for, so the owner's font size does not reach
    // it unchanged.
    EXPECT_EQ(f.sel->SegLabel1()->FontSize(), 22);
}

}  // namespace
