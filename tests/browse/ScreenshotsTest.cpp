// Pictures of the tile grid to look at: genre, album and track tiles in both interface styles,
// with the interface's own pictures and generated covers, each tile checked for the picture of
// its source. The PNGs go to ZELVORA_BROWSE_SHOTS, else "browse-shots" in the working folder;
// the interface's pictures come from ZELVORA_RESOURCES, else the build's resources folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "BrowseWindow.h"
#include "app/NamedPictures.h"
#include "browse/TileContainer.h"
#include "browse/TileImageCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/core/Dictionary.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/WindowPixels.h"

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
        out_ = out && *out ? out : "browse-shots";
        fs::create_directories(out_);
        if (!res || !*res) res = ZELVORA_BUILT_RESOURCES;
        ASSERT_TRUE(fs::is_directory(res)) << res;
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
    // The colour a picture made by CoverArt has a quarter of the way in from its top left,
    // where the tile's stretched copy shows it too.
    auto quarter = [](int seed) { return CoverArt(seed, "")->PixelAt(75, 75) & 0xFFFFFF; };
    std::set<uint32_t> stock;
    for (int n = 1; n <= 22; ++n) stock.insert(quarter(200 + n));
    // Each tile on the screen shows its caption and, at a quarter of its picture, the colour
    // its source gives; want maps a caption to the colours allowed.
    auto expectTiles = [&](const std::string& shot,
                           const std::map<std::string, std::set<uint32_t>>& want) {
        Shoot(shot);
        auto r = Driver().Render(w);
        std::set<std::string> seen;
        for (const auto& tile : w.Tiles) {
            auto c = tile->TrackImageCanvas();
            const int x = c->WindowLeft() + c->Width() / 4, y = c->WindowTop() + c->Height() / 4;
            auto grid = tile->Parent();  // the tile canvas, which the panels do not cover
            if (!c->IsShown() || x >= grid->WindowLeft() + grid->Width() ||
                y >= grid->WindowTop() + grid->Height())
                continue;
            // A track tile's caption is its title over its artist.
            const std::string text = tile->TrackLabel()->Text();
            const std::string caption = text.substr(0, text.find('\n'));
            auto it = want.find(caption);
            if (it == want.end()) {
                ADD_FAILURE() << shot << ": a tile captioned \"" << caption << "\"";
                continue;
            }
            seen.insert(caption);
            const uint32_t got = r->PixelAt(x, y) & 0xFFFFFF;
            bool near = false;
            for (uint32_t c : it->second)
                near = near || test::SameColour(Color::FromInteger(got), Color::FromInteger(c), 12);
            EXPECT_TRUE(near) << shot << ": " << caption << " shows " << std::hex << got;
        }
        EXPECT_GE(seen.size(), 4u) << shot << ": too few tiles on the screen";
    };
    std::map<std::string, std::set<uint32_t>> genreTiles, albumTiles, trackTiles;
    for (int g = 0; g < 8; ++g) genreTiles[genres[g]] = {quarter(300 + g)};
    for (int a = 0; a < 9; ++a)
        albumTiles["Rock Album " + std::to_string(a + 1)] =
            a % 3 == 2 ? stock : std::set<uint32_t>{quarter(40 + a)};
    for (int t = 0; t < 12; ++t)  // the first album's tracks are the catalog's first twelve
        trackTiles[titles[t]] = {quarter(t % 7 == 3 ? 99 : t)};
    for (const char* style : {"jukebox", "home"}) {
        w.SetNavStyle(style, true);
        w.TypeOfTile = "genre";
        w.MakeTiles();
        expectTiles(std::string(style) + "-genres", genreTiles);
        TapTile(0);
        expectTiles(std::string(style) + "-albums", albumTiles);
        TapTile(0);
        expectTiles(std::string(style) + "-tracks", trackTiles);
    }
}

}  // namespace
