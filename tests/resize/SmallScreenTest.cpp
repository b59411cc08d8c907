// An 800 x 480 panel: the window's minimum width is held to the screen, so in either style the
// window fits the screen and every control it shows lies on it, the bottom bar centred.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Prefs.h"
#include "mainwindow/WindowFixture.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopPagePanel.h"
#include "settings/SettingsAtStart.h"

using namespace windowtest;
using platform::DesktopUIControl;

namespace {

class SmallScreenTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakePrefs();
        Driver().SetScreenSize(800, 480);
    }

    // Shown controls that reach past the screen's edges. A control holding others is judged
    // by what it holds (the pages' backing canvases are wider than the screen and show
    // nothing of their own there); the tile canvas scrolls its tiles past its edges.
    void Offscreen(DesktopUIControl& c, std::vector<std::string>& out) {
        if (!c.IsShown() || c.Name() == "Canvas1") return;
        if (!c.Children().empty()) {
            for (DesktopUIControl* child : c.Children()) Offscreen(*child, out);
            return;
        }
        if (c.WindowLeft() < 0 || c.WindowTop() < 0 || c.WindowLeft() + c.Width() > 800 ||
            c.WindowTop() + c.Height() > 480) {
            std::ostringstream s;
            s << c.Name() << " " << c.WindowLeft() << "," << c.WindowTop() << " " << c.Width()
              << "x" << c.Height();
            out.push_back(s.str());
        }
    }
};

TEST_F(SmallScreenTest, EveryShownControlOfBothStylesIsOnTheScreen) {
    for (const char* style : {"jukebox", "home"}) {
        SCOPED_TRACE(style);
        TearDown();
        SetUp();
        (*PreferencesModule::Preferences())["NavStyle"] = style;
        MainWindow& w = Window();
        settings::ApplyWindowSettings(w);
        // As the window manager gives a window the screen's size.
        w.SetSize(800, 480);
        Driver().RunPending();
        ASSERT_EQ(w.Width(), 800);
        w.SetNavStyle(style, true);
        w.WindowResized();
        // The browse bar is centred on the screen.
        EXPECT_EQ(w.BackButton()->Left() + w.BackButton()->Width() / 2, w.Canvas1()->Width() / 2);
        for (int page = 0; page < w.PagePanel1()->PanelCount(); ++page) {
            ShowPage(page);
            std::vector<std::string> out;
            for (DesktopUIControl* c : w.Controls()) Offscreen(*c, out);
            std::string all;
            for (const std::string& o : out) all += o + "\n";
            EXPECT_TRUE(out.empty()) << "page " << page << ":\n" << all;
        }
    }
}

}  // namespace
