// The settings menu's faces: large pictures are decoded at their buttons' sizes on a worker
// when the menu is laid out, so the menu's first paint only draws them, and no face is ever
// decoded whole.
#include <string>

#include "WindowFixture.h"
#include "app/NamedPictures.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/Picture.h"
#include "support/LoopPass.h"

using namespace windowtest;
using platform::Color;

namespace {

class MenuFacesTest : public WindowTest {};

TEST_F(MenuFacesTest, FacesAreMadeAheadAtTheirButtonsSizesAndTheFirstPaintOnlyDrawsThem) {
    const Color face = Color::RGB(12, 200, 90);
    const char* const names[] = {"Clock800",    "FolderMusic800", "FullScreen800", "FlashDrive800",
                                 "titlecards800", "Display800",   "Pin800",        "Enable800",
                                 "Confirm800",  "CoinOp800",      "Back800",       "power800",
                                 "menu800",     "Language800"};
    for (const char* name : names) WritePicture(resources_ / (std::string(name) + ".png"), 800, 800, face);
    MakePrefs();
    MainWindow& w = Window();
    w.RefreshMenu1();  // the menu laid out, as at the start and at each resize
    test::RunMainLoopUntil([&] { return !w.PreparingMenuFaces(); });

    // Each is kept at its button's size only, as the grid has laid it out.
    auto sideOf = [&w](const char* button) {
        return platform::RefCast<platform::DesktopCanvas>(w.Registry().Find(button))->Width();
    };
    const struct {
        platform::Ref<platform::Picture> picture;
        int side;
    } faces[] = {{Pictures::FolderMusic800(), sideOf("ScanButton")},
                 {Pictures::CoinOp800(), sideOf("CoinOpButton")},
                 {Pictures::Back800(), 80},
                 {Pictures::Language800(), 80},
                 {Pictures::menu800(), 80},
                 {Pictures::power800(), 80}};
    for (const auto& f : faces) {
        EXPECT_FALSE(f.picture->Decoded());
        EXPECT_EQ(f.picture->KeptPixels(), f.side * f.side);
    }

    ShowPage(1);
    for (const char* button : {"Backbtn6", "LanguageButton"}) {
        auto c = platform::RefCast<platform::DesktopCanvas>(w.Registry().Find(button));
        ASSERT_TRUE(c) << button;
        EXPECT_TRUE(SameColour(PixelAt(c->WindowLeft() + 40, c->WindowTop() + 40), face)) << button;
    }
    for (const auto& f : faces) {
        EXPECT_FALSE(f.picture->Decoded());
        EXPECT_EQ(f.picture->KeptPixels(), f.side * f.side) << "the paint made a copy of its own";
    }
}

}  // namespace
