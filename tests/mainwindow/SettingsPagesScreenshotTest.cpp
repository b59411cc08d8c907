// The confirm, coin-op and display options pages as the window draws them. With
// ZELVORA_SCREENSHOT_DIR set, each page is also written there as a PNG to look at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "WindowFixture.h"
#include "app/Prefs.h"
#include "controls/FlatToggleSwitch.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

using namespace windowtest;
using platform::Color;
using platform::DesktopUIControl;
using platform::Ref;

namespace {

constexpr Color kNoFace = Color::RGB(40, 200, 90);
constexpr Color kGoFace = Color::RGB(240, 150, 20);
constexpr Color kCover = Color::RGB(150, 60, 200);

class SettingsPagesShot : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        WritePicture(resources_ / "ConfirmBack.png", 60, 100, kNoFace);
        WritePicture(resources_ / "ConfirmGo.png", 60, 100, kGoFace);
        for (const char* face : {"Percent800", "Back800", "Forward800", "Pin", "Language800"})
            WritePicture(resources_ / (std::string(face) + ".png"), 80, 80,
                         Color::RGB(90, 90, 220));
        MakePrefs();
    }

    // Shows the page as the window lays it out for its size, lets the switches' knobs come
    // to rest, and writes the shot when asked to.
    void Show(int page, const char* file) {
        MainWindow& w = Window();
        w.WindowResized();
        ShowPage(page);
        Driver().Advance(200);
        if (const char* dir = std::getenv("ZELVORA_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(dir);
            EXPECT_TRUE(Driver().SavePng(w, (std::filesystem::path(dir) / file).string()));
        }
    }

    Color At(const char* name, int dx, int dy) {
        Ref<DesktopUIControl> c = Window().Lookup<DesktopUIControl>(name);
        return PixelAt(c->Left() + dx, c->Top() + dy);
    }

    // White text pixels inside a label.
    int WhitePixels(const char* name) {
        Ref<DesktopUIControl> c = Window().Lookup<DesktopUIControl>(name);
        Window().Refresh();
        Ref<platform::Picture> shot = Driver().Render(Window());
        int n = 0;
        for (int y = c->Top(); y < c->Top() + c->Height(); ++y)
            for (int x = c->Left(); x < c->Left() + c->Width(); ++x)
                if ((shot->PixelAt(x, y) & 0xFFFFFF) == 0xFFFFFF) ++n;
        return n;
    }
};

TEST_F(SettingsPagesShot, ConfirmPage) {
    MainWindow& w = Window();
    auto cover = platform::New<platform::Picture>(30, 20);
    {
        auto g = cover->Graphics();
        g->SetDrawingColor(kCover);
        g->FillRectangle(0, 0, 30, 20);
    }
    w.TrackImage = cover;
    Show(16, "confirm-page.png");
    // Both faces and the stretched cover fill their canvases, edge to edge.
    EXPECT_TRUE(SameColour(At("ConfirmNoButton", 118, 214), kNoFace));
    EXPECT_TRUE(SameColour(At("ConfirmNoButton", 1, 1), kNoFace));
    EXPECT_TRUE(SameColour(At("ConfirmYesButton", 235, 426), kGoFace));
    EXPECT_TRUE(SameColour(At("TrackImageCanvas", 145, 145), kCover));
    EXPECT_TRUE(SameColour(At("TrackImageCanvas", 290, 290), kCover));
    // The 12-pixel gaps show what lies beneath the page, as its corner does.
    EXPECT_TRUE(SameColour(At("TrackImageCanvas", -6, 145), PixelAt(5, 5)));
    EXPECT_TRUE(SameColour(At("ConfirmYesButton", -6, 300), PixelAt(5, 5)));
    EXPECT_TRUE(Driver().Unhandled().empty());
}

TEST_F(SettingsPagesShot, CoinOpPage) {
    Show(17, "coin-op-page.png");
    for (const char* label : {"Label31", "Label32", "Label33", "Label36", "PercentLabel1",
                              "PercentLabel6", "CreditValueLabel1", "CreditValueLabel6", "Label37"})
        EXPECT_GT(WhitePixels(label), 10) << label;
    // The free-play switch: grey face at its left end, blue knob at rest at its right end.
    EXPECT_TRUE(SameColour(At("FreePlayButton", 2, 2), Color::RGB(0xDD, 0xDD, 0xDD)));
    EXPECT_TRUE(SameColour(At("FreePlayButton", 76, 20), Color::RGB(0x00, 0xAE, 0xDB)));
    EXPECT_TRUE(Driver().Unhandled().empty());
}

TEST_F(SettingsPagesShot, DisplayOptionsPage) {
    Show(18, "display-options-page.png");
    for (const char* label :
         {"Label30", "Label40", "Label38", "Label39", "Label41", "Label42", "Label43"})
        EXPECT_GT(WhitePixels(label), 20) << label;
    for (const char* sw :
         {"ShowCloseButton", "CloseButtonShutsdown", "ShowRejectButton", "ShowAdsButton",
          "ShowVideoButton", "ShowBackImageButton", "ShowLogoButton"}) {
        SCOPED_TRACE(sw);
        EXPECT_TRUE(SameColour(At(sw, 2, 2), Color::RGB(0xDD, 0xDD, 0xDD)));
        EXPECT_TRUE(SameColour(At(sw, 84, 20), Color::RGB(0x00, 0xAE, 0xDB)));
    }
    // The white background set in code is never painted.
    EXPECT_FALSE(SameColour(At("ShowLogoButton", 2, 2), Color::White()));
    EXPECT_TRUE(Driver().Unhandled().empty());
}

}  // namespace
