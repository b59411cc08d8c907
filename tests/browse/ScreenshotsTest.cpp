// Pictures of the tile grid to look at: genre, album and track tiles in both interface styles,
// with the interface's own pictures and generated covers. Runs only when ZELVORA_BROWSE_SHOTS
// names a folder for the PNGs (and ZELVORA_RESOURCES the built resources folder).
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BrowseWindow.h"
#include "app/NamedPictures.h"
#include "platform/core/Dictionary.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

namespace {

namespace fs = std::filesystem;
using namespace browsetest;
using namespace platform;

// A cover: a two-colour split, a disc and the name written across it.
Ref<Picture> CoverArt(int seed, const std::string& name) {
    auto p = New<Picture>(300, 300);
    auto g = p->Graphics();
    Color a = Color::RGB(40 + seed * 53 % 200, 30 + seed * 97 % 180, 60 + seed * 31 % 190);
    Color b = Color::RGB(255 - a.Red() / 2, 200 - a.Green() / 3, 120 + a.Blue() / 3);
    g->SetDrawingColor(a);
    g->FillRectangle(0, 0, 300, 300);
    g->SetDrawingColor(b);
    g->FillPolygon({0, 300, 300, 0, 300, 300});
    g->SetDrawingColor(Color::RGB(20, 20, 20));
    g->FillOval(60, 60, 180, 180);
    g->SetDrawingColor(b);
    g->FillOval(130, 130, 40, 40);
    g->SetDrawingColor(Color::RGB(255, 255, 255));
    g->SetFontSize(30);
    g->SetBold(true);
    g->DrawText(name, 12, 40, 276, true);
    return p;
}

class Screenshots : public BrowseWindowTest {
  protected:
    void SetUp() override {
        const char* out = std::getenv("ZELVORA_BROWSE_SHOTS");
        const char* res = std::getenv("ZELVORA_RESOURCES");
        if (!out || !res)
            GTEST_SKIP() << "set ZELVORA_BROWSE_SHOTS and ZELVORA_RESOURCES to take them";
        out_ = out;
        BrowseWindowTest::SetUp();
        fs::copy(res, Program().Path() + "Resources",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Pictures::ForgetAll();
    }
    void Shoot(const std::string& name) {
        Driver().RunPending();
        ASSERT_TRUE(Driver().SavePng(Window(), out_ + "/" + name + ".png"));
    }
    std::string out_;
};

TEST_F(Screenshots, GenreAlbumAndTrackTilesInBothStyles) {
    const char* genres[] = {"Rock", "Jazz", "Pop", "Blues", "Soul", "Country", "Reggae", "Folk"};
    const char* artists[] = {"The Lanterns", "Mara Quist", "Orbit Nine", "Delta Joe"};
    const char* titles[] = {"Night Drive", "Paper Moon", "Low Tide",  "Glass Heart",
                            "Run Home",    "Static",     "Blue Hour", "Wildfire",
                            "Satellites",  "Echoes",     "Firefly",   "Last Call"};
    std::vector<TrackSpec> tracks;
    for (int g = 0; g < 8; ++g)
        for (int a = 0; a < (g == 0 ? 9 : 2); ++a)
            for (int t = 0; t < (g == 0 && a == 0 ? 12 : 2); ++t) {
                const std::string album =
                    std::string(genres[g]) + " Album " + std::to_string(a + 1);
                tracks.push_back(
                    {titles[(a + t) % 12], artists[(a + t) % 4], album, genres[g],
                     Program().Path() + "music/" + album + "/" + std::to_string(t) + ".mp3", ""});
            }
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (i % 7 == 3) continue;  // no cover in its tags: the catalog's fallback
        std::ofstream(Program().Path() + "Catalog/" + std::to_string(i) + ".jpg", std::ios::binary)
            << CoverArt(int(i), tracks[i].artist)->ToData(Picture::Formats::JPEG, 30);
    }
    std::ofstream(Program().Path() + "Catalog/zvc.jpg", std::ios::binary)
        << CoverArt(99, "Zelvora")->ToData(Picture::Formats::JPEG, 30);
    for (int a = 0; a < 9; ++a) {
        if (a % 3 == 2) continue;  // no picture in the folder: a stock one
        const std::string folder = Program().Path() + "music/Rock Album " + std::to_string(a + 1);
        fs::create_directories(folder);
        std::ofstream(folder + "/cover.jpg", std::ios::binary)
            << CoverArt(40 + a, "Rock " + std::to_string(a + 1))
                   ->ToData(Picture::Formats::JPEG, 80);
    }
    for (int n = 1; n <= 22; ++n)
        std::ofstream(Program().Path() + "Genre Images/default" + std::to_string(n) + ".jpg",
                      std::ios::binary)
            << CoverArt(200 + n, "Zelvora")->ToData(Picture::Formats::JPEG, 60);

    LoadLibrary(tracks);
    MainWindow& w = Window();
    auto list = New<Dictionary>();
    for (int g = 0; g < 8; ++g) list->SetValue(genres[g], CoverArt(300 + g, genres[g]));
    w.GenreList = list;
    for (const char* style : {"jukebox", "home"}) {
        w.SetNavStyle(style, true);
        w.TypeOfTile = "genre";
        w.MakeTiles();
        Shoot(std::string(style) + "-genres");
        TapTile(0);
        Shoot(std::string(style) + "-albums");
        TapTile(0);
        Shoot(std::string(style) + "-tracks");
    }
}

}  // namespace
