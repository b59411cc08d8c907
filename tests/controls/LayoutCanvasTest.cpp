// The button grid canvas arranging real canvases: the settings-menu grid, hidden buttons
// closing their gaps, a Nil element, and settings that allow no grid.
#include <gtest/gtest.h>

#include <vector>

#include "ControlsTestSupport.h"
#include "controls/LayoutCanvas.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DesktopCanvas.h"

namespace {

using namespace controltest;
using platform::DesktopCanvas;
using platform::Ref;

// Members are destroyed in reverse order, so the canvases and the window are released before the
// driver. The driver therefore has to stay the first member.
struct Fixture {
    test::OffscreenDriver driver;
    Ref<HostWindow> win;
    Ref<LayoutCanvas> grid;
    std::vector<Ref<DesktopCanvas>> buttons;

    explicit Fixture(int count) {
        win = OpenHost([&](HostWindow& w) {
            grid = w.Add<LayoutCanvas>("LayoutCanvas1");
            grid->SetBounds(130, 20, 724, 505);
            grid->SetButtonSpacing(14);
            grid->SetButtonsPerLine(5);
            grid->SetAutoSpacing(true);
            grid->SetAutoSpaceValue(50);
            for (int i = 0; i < count; ++i) {
                auto b = w.Add<DesktopCanvas>("MenuButton" + std::to_string(i));
                b->SetParent(grid);
                // The 10 x 10 size at 0, 0 marks a button that has not been arranged; the tests
                // check for it where a call must leave the buttons alone.
                b->SetBounds(0, 0, 10, 10);
                buttons.push_back(b);
            }
        });
    }
};

struct Box {
    int left, top, size;
};

// ASSERT_EQ leaves only this helper when the counts differ, which keeps the loop from indexing
// past the end of shown. One size serves for both width and height because arranged buttons are
// square.
void ExpectBoxes(const std::vector<Ref<DesktopCanvas>>& shown, const std::vector<Box>& boxes) {
    ASSERT_EQ(shown.size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->Left(), boxes[i].left);
        EXPECT_EQ(shown[i]->Top(), boxes[i].top);
        EXPECT_EQ(shown[i]->Width(), boxes[i].size);
        EXPECT_EQ(shown[i]->Height(), boxes[i].size);
    }
}

TEST(LayoutCanvas, SettingsMenuGridAndAHiddenButtonClosingItsGap) {
    Fixture f(8);
    // Starts away from 14, so the 14 read back below can only come from auto spacing: 724 / 50 is
    // 14.48, and the fraction is dropped.
    f.grid->SetButtonSpacing(3);
    // Index 2 would leave a gap inside the first row, index 7 one at the end of the list.
    f.buttons[2]->SetVisible(false);
    f.buttons[7]->SetVisible(false);
    f.grid->ArrangeButtons(f.buttons);
    EXPECT_EQ(f.grid->ButtonSpacing(), 14);  // stays changed after the call
    std::vector<Ref<DesktopCanvas>> shown = {f.buttons[0], f.buttons[1], f.buttons[3],
                                             f.buttons[4], f.buttons[5], f.buttons[6]};
    // Positions include the canvas's own corner: 130 + 14 = 144 and 20 + 14 = 34. Each next button
    // is 127 + 14 = 141 further right. Five fill a row, so the sixth visible one starts a new row
    // at 34 + 141 = 175.
    ExpectBoxes(shown, {{144, 34, 127},
                        {285, 34, 127},
                        {426, 34, 127},
                        {567, 34, 127},
                        {708, 34, 127},
                        {144, 175, 127}});
    // The hidden ones keep their place and size.
    EXPECT_EQ(f.buttons[2]->Width(), 10);

    // The window grows: the owner arranges again for the canvas's new width.
    f.grid->SetWidth(913);
    // With auto spacing off, the 5 set next is used as it is. The first button lands at 35 + 5 =
    // 40 and 34 + 5 = 39, the second row at 39 + 176 + 5 = 220. Five buttons of 176 and six gaps
    // of 5 take 910 of the 913.
    f.grid->SetAutoSpacing(false);
    f.grid->SetButtonSpacing(5);
    f.grid->SetLeft(35);
    f.grid->SetTop(34);
    f.grid->ArrangeButtons(f.buttons);
    EXPECT_EQ(shown[0]->Left(), 40);
    EXPECT_EQ(shown[0]->Top(), 39);
    EXPECT_EQ(shown[5]->Left(), 40);
    EXPECT_EQ(shown[5]->Top(), 220);
    EXPECT_EQ(shown[5]->Width(), 176);
}

TEST(LayoutCanvas, NilElementRaisesBeforeAnythingMoves) {
    Fixture f(3);
    auto list = f.buttons;
    // Nil stands behind two valid buttons, so a loop that checked each element only on reaching it
    // would already have resized button 0.
    list.insert(list.begin() + 2, nullptr);
    EXPECT_THROW(f.grid->ArrangeButtons(list), platform::NilObjectException);
    EXPECT_EQ(f.buttons[0]->Width(), 10);
    EXPECT_EQ(f.grid->ButtonSpacing(), 14);
}

TEST(LayoutCanvas, NoButtonsOrNoGridSettings) {
    Fixture f(2);
    f.grid->ArrangeButtons({});
    EXPECT_EQ(f.grid->ButtonSpacing(), 14);

    f.grid->SetButtonsPerLine(0);
    f.grid->ArrangeButtons(f.buttons);
    EXPECT_EQ(f.buttons[0]->Width(), 10);
    EXPECT_EQ(f.buttons[0]->Left(), 0);

    f.grid->SetButtonsPerLine(5);
    // Auto spacing is still on, and 0 cannot serve as its divisor: the call must leave both the
    // buttons and the spacing of 9 as they are.
    f.grid->SetAutoSpaceValue(0);
    f.grid->SetButtonSpacing(9);
    f.grid->ArrangeButtons(f.buttons);
    EXPECT_EQ(f.buttons[1]->Width(), 10);
    EXPECT_EQ(f.grid->ButtonSpacing(), 9);
}

}  // namespace
