// The real window resized on the offscreen backend: its controls where the layout puts them,
// and the home page drawn at the smallest and a large size (written to ZELVORA_SCREENSHOT_DIR
// when that is set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Prefs.h"
#include "bgm/BgmClock.h"
#include "controls/FlatValueBar.h"
#include "controls/LayoutCanvas.h"
#include "browse/TileContainer.h"
#include "keyboard/Keyboard.h"
#include "mainwindow/WindowFixture.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopRectangle.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/DesktopScrollbar.h"
#include "platform/ui/Picture.h"

using namespace windowtest;

namespace {

class WindowResizedTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakePrefs();
    }

    void ResizeTo(int w, int h) {
        Driver().SetWindowSize(Window(), w, h);
        Driver().RunPending();
    }

    void Shot(const std::string& file) {
        if (const char* dir = std::getenv("ZELVORA_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(dir);
            EXPECT_TRUE(Driver().SavePng(Window(), (std::filesystem::path(dir) / file).string()));
        }
    }
};

struct Expected {
    int w, h;
    int rightButton, popularButton;
    int panelLeft, panelWidth, rowHeight, volUpLeft;
    int credLeft, barTop, barWidth;
    int keyboardHeight, keyboardTop, searchRowTop;
    int centerLeft, centerTop, modeLeft, modeTop, clockLeft, clockTop;
    int genresLeft, genresTop, confirmLeft, confirmTop, coinLeft, coinTop;
};

TEST_F(WindowResizedTest, EachSizeLaysTheControlsOut) {
    MainWindow& w = Window();
    // From the design size to a large one, the smallest, and back: every resize lays out.
    for (const Expected& e : {
             Expected{1280, 800, 680, 368, 1024, 256, 132, 1152, 889, 382, 844, 426, 187,
                      125,  313, 212, 211, 231,  247, 237, 358,  190, 183, 166, 295, 137},
             Expected{780, 420, 430, 118, 624, 156, 68, 702, 489, 192, 444, 259, 80,
                      18,  63,  22,  -39, 41,  -3,  47, 108, 0,   -66, -24, 45,  -52},
             Expected{983, 558, 531, 219, 787, 196, 91,  885, 652, 261, 607, 327, 115,
                      53,  165, 91,  62,  110, 98,  116, 209, 69,  35,  45,  146, 16},
         }) {
        SCOPED_TRACE(::testing::Message() << e.w << "x" << e.h);
        ResizeTo(e.w, e.h);
        // Every control it places exists: a direct run raises nothing.
        EXPECT_NO_THROW(w.WindowResized());
        ASSERT_EQ(w.PagePanel1()->Width(), e.w);
        ASSERT_EQ(w.PagePanel1()->Height(), e.h);

        EXPECT_EQ(w.RightButton()->Left(), e.rightButton);
        EXPECT_EQ(w.PopularButton()->Left(), e.popularButton);
        EXPECT_EQ(w.SearchButton()->Left(), e.rightButton + 156);
        EXPECT_EQ(w.SearchButton()->Top(), e.h - 96);  // kept by its bottom lock

        EXPECT_EQ(w.RightPanel()->Left(), e.panelLeft);
        EXPECT_EQ(w.RightPanel()->Width(), e.panelWidth);
        EXPECT_EQ(w.PopularCanvas()->Top(), 1);
        EXPECT_EQ(w.PopularCanvas()->Height(), e.rowHeight);
        EXPECT_EQ(w.PopularCanvas()->Left(), e.panelLeft + 3);
        EXPECT_EQ(w.PopularCanvas()->Width(), e.panelWidth - 6);
        EXPECT_EQ(w.VolumeCanvas()->Top(), 5 * e.rowHeight + 6);
        EXPECT_EQ(w.VolDownCanvas()->Left(), e.panelLeft + 3);
        EXPECT_EQ(w.VolDownCanvas()->Top(), w.VolumeCanvas()->Top());
        EXPECT_EQ(w.VolDownCanvas()->Height(), e.rowHeight);
        EXPECT_EQ(w.VolUpCanvas()->Left(), e.volUpLeft);
        // The labels inside the row canvases fill them.
        EXPECT_EQ(w.Lookup<platform::DesktopLabel>("SearchTextButton")->Top(),
                  w.SearchCanvas()->Top());
        EXPECT_EQ(w.Lookup<platform::DesktopLabel>("SearchTextButton")->Height(), e.rowHeight);

        EXPECT_EQ(w.CredLabel()->Left(), e.credLeft);
        EXPECT_EQ(w.CreditLabel2()->Left(), e.credLeft + 57 + 12);
        EXPECT_EQ(w.TrackInfoLabel2()->Width(), e.credLeft - 30);
        EXPECT_EQ(w.VolumeBar()->Left(), 90);
        EXPECT_EQ(w.VolumeBar()->Top(), e.barTop);
        EXPECT_EQ(w.VolumeBar()->Width(), e.barWidth);

        EXPECT_EQ(w.Keyboard1()->Width(), e.w - 1);
        EXPECT_EQ(w.Keyboard1()->Height(), e.keyboardHeight);
        EXPECT_EQ(w.Keyboard1()->Top(), e.keyboardTop);
        EXPECT_EQ(w.SearchRect()->Top(), e.searchRowTop);
        EXPECT_EQ(w.TitleButton()->Top(), e.searchRowTop);
        EXPECT_EQ(w.SearchErrorLabel()->Top(), e.searchRowTop);
        EXPECT_EQ(w.SearchErrorLabel()->Left(), 12);

        EXPECT_EQ(w.CenterCanvas1()->Left(), e.centerLeft);
        EXPECT_EQ(w.CenterCanvas1()->Top(), e.centerTop);
        EXPECT_EQ(w.ModeCanvas()->Left(), e.modeLeft);
        EXPECT_EQ(w.ModeCanvas()->Top(), e.modeTop);
        EXPECT_EQ(w.BgmDaysCanvas()->Left(), e.modeLeft);
        EXPECT_EQ(w.BgmClock1()->Left(), e.clockLeft);
        EXPECT_EQ(w.BgmClock1()->Top(), e.clockTop);
        EXPECT_EQ(w.BgmClock1()->Width(), 786);  // never resized
        EXPECT_EQ(w.GenresCanvas()->Left(), e.genresLeft);
        EXPECT_EQ(w.GenresCanvas()->Top(), e.genresTop);
        EXPECT_EQ(w.LayoutCanvas2()->Left(), e.confirmLeft);
        EXPECT_EQ(w.LayoutCanvas2()->Top(), e.confirmTop);
        // The confirm buttons keep their offsets inside the moved canvas.
        EXPECT_EQ(w.TrackImageCanvas()->Left() - w.LayoutCanvas2()->Left(), 312);
        EXPECT_EQ(w.TrackImageCanvas()->Top() - w.LayoutCanvas2()->Top(), 88);
        EXPECT_EQ(w.Canvas3()->Left(), e.modeLeft + 106);
        EXPECT_EQ(w.Canvas4()->Top(), w.Canvas3()->Top());
        EXPECT_EQ(w.CoinOpCanvas()->Left(), e.coinLeft);
        EXPECT_EQ(w.CoinOpCanvas()->Top(), e.coinTop);
    }
}

TEST_F(WindowResizedTest, SecondRunAtTheSameSizeMovesNothing) {
    MainWindow& w = Window();
    ResizeTo(1280, 800);
    const int keyboardTop = w.Keyboard1()->Top(), panelLeft = w.RightPanel()->Left(),
              volUp = w.VolUpCanvas()->Left(), coinTop = w.CoinOpCanvas()->Top();
    w.WindowResized();
    EXPECT_EQ(w.Keyboard1()->Top(), keyboardTop);
    EXPECT_EQ(w.Keyboard1()->Width(), 1279);
    EXPECT_EQ(w.RightPanel()->Left(), panelLeft);
    EXPECT_EQ(w.VolUpCanvas()->Left(), volUp);
    EXPECT_EQ(w.CoinOpCanvas()->Top(), coinTop);
}

TEST_F(WindowResizedTest, TilesAreRebuiltOnlyOnceThereAreGenres) {
    MainWindow& w = Window();
    auto bar = w.Scrollbar1();
    bar->SetMaximumValue(100);
    bar->SetValue(40);
    ResizeTo(1000, 600);
    EXPECT_EQ(bar->Value(), 40);  // no catalog yet: the tiles are left alone
    EXPECT_EQ(w.RightButton()->Left(), 540);
    w.GenreList = platform::New<platform::Dictionary>();
    ResizeTo(1100, 650);
    EXPECT_EQ(bar->Value(), 0);  // the grid was built again from its start
    EXPECT_EQ(w.RightButton()->Left(), 590);
}

TEST_F(WindowResizedTest, AFailedTileRebuildStopsTheLayout) {
    MainWindow& w = Window();
    // Album tiles with no catalog document: the rebuild raises.
    w.GenreList = platform::New<platform::Dictionary>();
    w.TypeOfTile = "album";
    MainWindow::Doc = platform::Ref<platform::XmlDocument>();
    ResizeTo(1280, 800);  // the window's own resize: the barrier takes the exception
    EXPECT_THROW(w.WindowResized(), platform::NilObjectException);
    // Only the locks moved anything.
    EXPECT_EQ(w.RightButton()->Left(), 535 + 297);
    EXPECT_EQ(w.LeftButton()->Left(), 299);
    EXPECT_EQ(w.RightPanel()->Width(), 176);
    EXPECT_EQ(w.ModeCanvas()->Left(), 63);
    EXPECT_EQ(w.CoinOpCanvas()->Top(), 13);
}

TEST_F(WindowResizedTest, KeyboardRowsFillItsNewHeight) {
    MainWindow& w = Window();
    ResizeTo(1280, 800);
    auto keys = w.Keyboard1();
    ASSERT_EQ(keys->Height(), 426);
    for (auto row : {keys->Row1(), keys->Row2(), keys->Row3(), keys->Row4()})
        EXPECT_EQ(row->Height(), 106);
    EXPECT_EQ(keys->Row4()->Top() - keys->Row1()->Top(), 3 * 106);
}

TEST_F(WindowResizedTest, HomeStylePlacesTheBarFromTheNarrowerCanvas) {
    MainWindow& w = Window();
    // The design right panel is 176 wide, so the style first makes the home tile canvas 807;
    // the layout then fits it to the panel's width for this size, 983 / 5 = 196: 787.
    w.SetNavStyle("home", false);
    ASSERT_EQ(w.Canvas1()->Width(), 807);
    w.WindowResized();
    ASSERT_EQ(w.Canvas1()->Width(), 787);
    EXPECT_EQ(w.RightButton()->Left(), 433);
    EXPECT_EQ(w.LeftButton()->Left(), 201);
    EXPECT_EQ(w.BackButton()->Left(), 355);
    EXPECT_EQ(w.PopularButton()->Left(), 121);
    EXPECT_EQ(w.SearchButton()->Left(), 589);
    // Back to the jukebox style: the bar follows the full width again.
    w.SetNavStyle("jukebox", false);
    w.WindowResized();
    EXPECT_EQ(w.RightButton()->Left(), 531);
    EXPECT_EQ(w.BackButton()->Left(), 453);
}

TEST_F(WindowResizedTest, HomePageAtTheSmallestAndALargeSize) {
    MainWindow& w = Window();
    (*PreferencesModule::Preferences())["NavStyle"] = "home";  // the home pictures behind it
    w.SetNavStyle("home", true);
    ASSERT_EQ(w.PagePanel1()->SelectedPanelIndex(), 9);
    for (const auto& [width, height] : {std::pair{780, 420}, std::pair{1280, 800}}) {
        SCOPED_TRACE(width);
        // Sized by the program, so the offscreen surface takes the new size as well.
        w.SetSize(width, height);
        Driver().RunPending();
        EXPECT_NO_THROW(w.WindowResized());
        EXPECT_EQ(w.Canvas1()->Width(), width - w.RightPanel()->Width());
        EXPECT_EQ(w.Canvas1()->Height(), height);
        // The volume-up button ends at the right panel's inner edge, 3 pixels in.
        EXPECT_EQ(w.VolUpCanvas()->Left() + w.VolUpCanvas()->Width(), width - 3);
        EXPECT_EQ(Driver().Render(w)->Width(), width);
        Shot("home-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    }
}

// In the home style the tile canvas ends where the right panel begins at every size, from the
// first layout on (a second layout at the same size changes nothing), and the status line and
// the credit labels are drawn over a full grid of tiles.
TEST_F(WindowResizedTest, HomeTileCanvasMeetsTheRightPanelAndTheStatusLineShows) {
    MainWindow& w = Window();
    auto& prefs = *PreferencesModule::Preferences();
    prefs["NavStyle"] = "home";
    // Tiles taller than half the window: the second row runs behind the status line.
    prefs["AutoTitleCards"] = false;
    prefs["TileSize"] = 400;
    prefs["TileWidth"] = 300;
    prefs["TileSpacing"] = 10;
    auto genres = platform::New<platform::Dictionary>();
    for (int g = 0; g < 24; ++g) {
        auto face = platform::New<platform::Picture>(40, 40);
        auto pg = face->Graphics();
        pg->SetDrawingColor(platform::Color::RGB(20, 200, 20));
        pg->FillRectangle(0, 0, 40, 40);
        genres->SetValue("Genre " + std::to_string(g), face);
    }
    w.GenreList = genres;
    w.TypeOfTile = "genre";
    w.SetNavStyle("home", true);
    for (auto [width, height] : {std::pair{800, 480}, std::pair{983, 558}, std::pair{1280, 800},
                                 std::pair{1920, 1080}, std::pair{1280, 420}}) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        ResizeTo(width, height);
        EXPECT_EQ(w.Canvas1()->Left() + w.Canvas1()->Width(), w.RightPanel()->Left());
        EXPECT_EQ(w.Canvas1()->Width(), width - width / 5);
        const int canvasWidth = w.Canvas1()->Width(), rightButton = w.RightButton()->Left();
        w.WindowResized();
        EXPECT_EQ(w.Canvas1()->Width(), canvasWidth);
        EXPECT_EQ(w.RightButton()->Left(), rightButton);
        Shot("home-tiles-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        // The labels' text shows: drawn with and without it, their boxes differ.
        for (auto label : {w.TrackInfoLabel2(), w.CreditLabel2(), w.CredLabel()}) {
            SCOPED_TRACE(label->Name());
            const std::string text = label->Text();
            label->SetText("Now 88 playing");
            auto with = Driver().Render(w);
            label->SetText("");
            auto without = Driver().Render(w);
            label->SetText(text);
            int differ = 0;
            for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
                for (int x = label->Left(); x < label->Left() + std::min(label->Width(), 40); ++x)
                    differ += with->PixelAt(x, y) != without->PixelAt(x, y);
            EXPECT_GT(differ, 0);
        }
    }
}

// The search row stays on the page at every size, after the window's layout and after the
// page is opened: a keyboard that would push it off is capped and narrowed, and centred.
TEST_F(WindowResizedTest, SearchRowStaysOnThePageAtEverySize) {
    MainWindow& w = Window();
    for (auto [width, height] : {std::pair{983, 420}, std::pair{1280, 420}, std::pair{1920, 420},
                                 std::pair{800, 480}, std::pair{1920, 1080}, std::pair{983, 558}}) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        ResizeTo(width, height);
        for (bool opened : {false, true}) {
            if (opened) {
                ShowPage(0);
                ShowPage(4);
            }
            auto kb = w.Keyboard1();
            EXPECT_GE(w.SearchRect()->Top(), 0);
            EXPECT_EQ(w.SearchRect()->Top(), kb->Top() - 20 - w.SearchRect()->Height());
            EXPECT_LE(kb->Top() + kb->Height(), height);
            if (kb->Width() != width - 1) { EXPECT_EQ(kb->Width(), 3 * kb->Height()) << "capped"; }
            EXPECT_LE(std::abs(2 * kb->Left() + kb->Width() - (width - 1)), 1) << "centred";
            // The key rows (inside the keyboard's own space) follow its height.
            const int rowsEnd = kb->Row4()->Top() + kb->Row4()->Height();
            EXPECT_LE(rowsEnd, kb->Height());
            EXPECT_GT(rowsEnd, kb->Height() - 4);
        }
    }
}

}  // namespace
