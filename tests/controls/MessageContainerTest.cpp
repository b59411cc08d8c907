// The message banner offscreen on a test clock: centring on the window's current size, the
// one-second rule restarted by a second call, and its look before and after.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "controls/MessageContainer.h"

namespace {

using namespace controltest;
using platform::Ref;

struct Fixture {
    test::OffscreenDriver driver;
    Ref<HostWindow> win;
    Ref<MessageContainer> banner;

    Fixture(int w = 983, int h = 558) {
        win = OpenHost(
            [&](HostWindow& hw) {
                banner = hw.Add<MessageContainer>("MessageContainer1");
                banner->SetBounds(166, 165, 650, 116);
                banner->SetMessage("");
            },
            w, h);
    }
};

TEST(MessageContainer, HiddenAndBlankUntilTheFirstMessage) {
    Fixture f;
    EXPECT_FALSE(f.banner->Visible());
    EXPECT_EQ(f.banner->Label1()->Text(), "");
    EXPECT_EQ(Rgb(f.driver.Render(*f.win), 491, 223), Rgb(kWindowGrey));
}

TEST(MessageContainer, CentredOnTheWindowsCurrentSize) {
    struct Case {
        int w, h, left, top;
    };
    const Case cases[] = {{1024, 600, 187, 242}, {1025, 601, 187, 242}, {780, 420, 65, 152},
                          {781, 421, 65, 152}};
    Fixture f;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        f.driver.SetWindowSize(*f.win, c.w, c.h);
        f.banner->SetMessage("It's on");
        f.banner->ShowMessage();
        EXPECT_EQ(f.banner->Left(), c.left);
        EXPECT_EQ(f.banner->Top(), c.top);
    }
    // A resize while shown does not move it.
    f.driver.SetWindowSize(*f.win, 1024, 600);
    EXPECT_EQ(f.banner->Left(), 65);
}

TEST(MessageContainer, HidesOneSecondAfterTheLatestCall) {
    Fixture f;
    f.banner->SetMessage("Update started");
    f.banner->ShowMessage();
    EXPECT_TRUE(f.banner->Visible());
    EXPECT_EQ(f.banner->Label1()->Text(), "Update started");
    f.driver.Advance(600);
    f.banner->SetMessage("Update finished");
    f.banner->ShowMessage();  // replaces the text at once and restarts the second
    EXPECT_EQ(f.banner->Label1()->Text(), "Update finished");
    f.driver.Advance(999);
    EXPECT_TRUE(f.banner->Visible());  // 1599 ms after the first call
    f.driver.Advance(1);
    EXPECT_FALSE(f.banner->Visible());
    EXPECT_EQ(f.banner->Label1()->Text(), "Update finished");  // the text stays in the label
    f.driver.Advance(2000);
    EXPECT_FALSE(f.banner->Visible());
}

TEST(MessageContainer, EmptyMessageShowsARedStripForOneSecond) {
    Fixture f(1024, 600);
    f.banner->ShowMessage();
    auto r = f.driver.Render(*f.win);
    EXPECT_EQ(Rgb(r, 187 + 5, 242 + 5), 0xDE2D25u);
    EXPECT_EQ(Rgb(r, 512, 300), 0xDE2D25u);
    EXPECT_EQ(Rgb(r, 186, 300), Rgb(kWindowGrey));
    f.driver.Advance(1000);
    EXPECT_EQ(Rgb(f.driver.Render(*f.win), 512, 300), Rgb(kWindowGrey));
}

TEST(MessageContainer, LongTextStaysOnOneLine) {
    Fixture f(1024, 600);
    f.banner->SetMessage("Saved, remove drive now and then some more words");
    f.banner->ShowMessage();
    auto r = f.driver.Render(*f.win);
    // No second line: the strip's lower rows hold only red.
    int white = 0;
    for (int y = 242 + 95; y < 242 + 116; ++y)
        for (int x = 187; x < 187 + 650; ++x) white += Rgb(r, x, y) == 0xFFFFFFu;
    EXPECT_EQ(white, 0);
}

TEST(MessageContainer, ALongMessageIsDrawnSmallerAndWhole) {
    Fixture f;
    for (const std::string text : {"Update finished: 12 of 345 imported, 9 skipped",
                                   "Update finished: 2 of 3 imported, 1 skipped"}) {
        f.banner->SetMessage(text);
        f.banner->ShowMessage();
        EXPECT_EQ(f.banner->Label1()->DrawnText(), text);
        EXPECT_LT(f.banner->Label1()->DrawnFontSize(), 50);
    }
    f.banner->SetMessage("Update finished");
    f.banner->ShowMessage();
    EXPECT_EQ(f.banner->Label1()->DrawnFontSize(), 50);
}

// The size chosen is the largest whole size at which all of the text shows, found here by
// trying each size in turn. The texts' lengths spread the answers over the range, so that some
// fall where the search's last halving step decides.
TEST(MessageContainer, ALongMessageIsDrawnAtTheLargestSizeThatShowsItWhole) {
    Fixture f;
    const auto label = f.banner->Label1();
    std::string text = "Update finished:";
    for (int i = 1; i <= 16; ++i) {
        text += " " + std::to_string(i * 7) + " more";
        SCOPED_TRACE(text);
        f.banner->SetMessage(text);
        f.banner->ShowMessage();
        const float chosen = label->FontSize();
        int largest = 12;
        for (int size = 50; size > 12; --size) {
            label->SetFontSize(size);
            if (label->DrawsAllOfText()) {
                largest = size;
                break;
            }
        }
        label->SetFontSize(chosen);
        EXPECT_EQ(chosen, largest);
    }
}

}  // namespace
