// The picture toggle button offscreen: events on every assignment before the repaint, taps,
// the release, missing pictures and the stretched face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsTestSupport.h"
#include "controls/FlatToggleButton.h"

namespace {

using namespace controltest;
using platform::Color;
using platform::Ref;

const Color kOn = Color::RGB(0, 200, 0);
const Color kOff = Color::RGB(200, 0, 0);

struct Fixture {
    test::OffscreenDriver driver;
    Ref<HostWindow> win;
    Ref<FlatToggleButton> button;
    std::vector<std::string> log;

    explicit Fixture(bool designValue = false, bool withOnImage = true) {
        win = OpenHost([&](HostWindow& w) {
            button = w.Add<FlatToggleButton>("MondayToggleButton");
            button->SetBounds(100, 50, 100, 100);
            if (withOnImage) button->SetOnImage(Solid(4, 4, kOn));
            button->SetOffImage(Solid(4, 4, kOff));
            button->SetValue(designValue);  // the owner's design value, before any binding
            button->ValueChanged.Bind([this](FlatToggleButton* b) {
                log.push_back(std::string("changed:") + (b->Value() ? "on" : "off"));
            });
            button->MouseButtonUp.Bind([this](FlatToggleButton*) { log.push_back("up"); });
        });
    }
    uint32_t Centre() { return Rgb(driver.Render(*win), 150, 100); }
};

TEST(FlatToggleButton, DesignValueReachesNoHandlerAndShowsAtOnce) {
    Fixture f(true);
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(f.button->Value());
    EXPECT_EQ(f.Centre(), Rgb(kOn));
    // The canvas follows the owner's size through its locks.
    EXPECT_EQ(f.button->Canvas1()->Width(), 100);
    EXPECT_EQ(f.button->Canvas1()->Height(), 100);
}

TEST(FlatToggleButton, EveryAssignmentRaisesBeforeTheRepaint) {
    Fixture f;
    EXPECT_EQ(f.Centre(), Rgb(kOff));
    std::vector<uint32_t> seenInHandler;
    f.button->ValueChanged.Unbind();
    f.button->ValueChanged.Bind([&](FlatToggleButton* b) {
        f.log.push_back(std::string("changed:") + (b->Value() ? "on" : "off"));
        seenInHandler.push_back(f.Centre());
    });
    f.button->SetValue(true);
    f.button->SetValue(true);  // the same value raises again
    EXPECT_EQ(f.log, (std::vector<std::string>{"changed:on", "changed:on"}));
    // Inside the first handler no repaint had been asked for yet.
    ASSERT_EQ(seenInHandler.size(), 2u);
    EXPECT_EQ(seenInHandler[0], Rgb(kOff));
    EXPECT_EQ(f.Centre(), Rgb(kOn));
}

TEST(FlatToggleButton, TapsFlipOnTouchDownAndReportTheRelease) {
    Fixture f;
    f.driver.Press(*f.win, 150, 100);
    EXPECT_EQ(f.log, (std::vector<std::string>{"changed:on"}));
    // The button took the touch: the release reaches it wherever the finger is.
    f.driver.Release(*f.win, 500, 400);
    EXPECT_EQ(f.log, (std::vector<std::string>{"changed:on", "up"}));
    EXPECT_EQ(f.Centre(), Rgb(kOn));

    f.driver.Tap(*f.win, 105, 55);
    EXPECT_EQ(f.log, (std::vector<std::string>{"changed:on", "up", "changed:off", "up"}));
    EXPECT_FALSE(f.button->Value());
    EXPECT_EQ(f.Centre(), Rgb(kOff));
}

TEST(FlatToggleButton, MissingPictureIsSeeThroughAndStillToggles) {
    Fixture f(false, false);
    f.driver.Tap(*f.win, 150, 100);
    EXPECT_TRUE(f.button->Value());
    EXPECT_EQ(f.Centre(), Rgb(kWindowGrey));
    EXPECT_TRUE(f.driver.Unhandled().empty());
}

TEST(FlatToggleButton, PictureIsStretchedOverTheWholeButton) {
    Fixture f;
    // A 2 x 1 picture, left half blue and right half white, over a 100 x 100 button.
    auto p = platform::New<platform::Picture>(2, 1);
    {
        auto g = p->Graphics();
        g->SetDrawingColor(Color::RGB(0, 0, 255));
        g->FillRectangle(0, 0, 1, 1);
        g->SetDrawingColor(Color::White());
        g->FillRectangle(1, 0, 1, 1);
    }
    f.button->SetOffImage(p);
    f.button->Refresh();
    auto r = f.driver.Render(*f.win);
    EXPECT_EQ(Rgb(r, 110, 55), 0x0000FFu);
    EXPECT_EQ(Rgb(r, 110, 145), 0x0000FFu);
    EXPECT_EQ(Rgb(r, 190, 100), 0xFFFFFFu);
    EXPECT_EQ(Rgb(r, 99, 100), Rgb(kWindowGrey));
    EXPECT_EQ(Rgb(r, 200, 100), Rgb(kWindowGrey));
}

}  // namespace
