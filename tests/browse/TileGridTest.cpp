// Tiles of each kind on a canvas: what each tile carries, where it stands, the picture chains
// with their fallbacks, and what a press on a tile records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrowseFixtures.h"
#include "app/NamedPictures.h"
#include "browse/TileContainer.h"
#include "browse/TileGrid.h"
#include "browse/TileHost.h"
#include "catalog/CatalogDocument.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Random.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"

namespace {

using namespace platform;
using namespace browse;
using namespace browsetest;

// The canvas stands at 0, 0 in the window, so a tile's position on it can be used directly as a
// window position for presses and pixel reads. The canvas counts its own presses, which shows
// whether a tile hands a press on to what lies below it.
class GridWindow : public DesktopWindow {
  public:
    Ref<DesktopCanvas> canvas;
    int canvasPresses = 0;

  protected:
    void Layout() override { SetSize(983, 558); }
    void CreateControls() override {
        canvas = Add<DesktopCanvas>("Canvas1");
        canvas->SetBounds(0, 0, 983, 447);
        canvas->MouseDown.Bind([this](DesktopUIControl*, int, int) {
            ++canvasPresses;
            return true;
        });
    }
};

// Stands in for the owner of the grid and keeps what a tile reports, so a test can compare it
// after a press. Tests also preset some fields before a press, to prove that a tile of one kind
// leaves the other kind's fields alone.
struct FakeHost : TileHost {
    std::string typeOfTile = "genre";
    // Starts at -1 so that a press that sets no time cannot be mistaken for one at time 0.
    int64_t clickTime = -1;
    std::string clickPath, trackPath, trackTitle, trackArtist, trackId;
    Ref<Picture> trackImage;
    int browsing = 0;

    std::string TypeOfTile() const override { return typeOfTile; }
    void SetClickTime(int64_t t) override { clickTime = t; }
    // The prefix marks text that went through the filter, so a raw title stored by mistake would
    // show in the comparison.
    std::string Filter(const std::string& title) const override { return "filtered:" + title; }
    void SetClickPath(const std::string& k) override { clickPath = k; }
    void SetChosenTrack(const std::string& p, const std::string& t, const std::string& a,
                        const std::string& id, const Ref<Picture>& img) override {
        trackPath = p;
        trackTitle = t;
        trackArtist = a;
        trackId = id;
        trackImage = img;
    }
    void Browsing() override { ++browsing; }
};

class TileGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        win = DesktopWindow::Make<GridWindow>();
        host = std::make_shared<FakeHost>();
        loader = std::make_shared<TilePictureLoader>();
    }
    // The random source is set outside the fixture's members, so a script left by one test would
    // otherwise feed the draws of the next.
    void TearDown() override { SetRandomSource(nullptr); }

    // Each tile made is appended to tiles, in building order. Two builders in one test therefore
    // share one list, with the second's tiles after the first's. The loader is taken as it is at
    // the call, so a test that wants another one must replace it first.
    TileGridBuilder Builder(TileGridLayout layout = {{181, 150}, 10, 2}) {
        return TileGridBuilder(win->canvas, layout, host, loader,
                               [this](const Ref<TileContainer>& t) { tiles.push_back(t); });
    }
    Ref<XmlNodeList> Query(const Ref<XmlDocument>& doc, const std::string& xpath) {
        return doc->Xql(xpath);
    }
    // The colour at the middle of a tile's picture area, as the window shows it.
    uint32_t PictureColor(size_t i) {
        auto shot = driver.Render(*win);
        const auto& t = tiles.at(i);
        return RgbAt(shot, t->Left() + t->Width() / 2,
                     t->Top() + t->TrackImageCanvas()->Height() / 2);
    }

    // Members are destroyed in reverse order, so the driver outlives the window and the tiles, and
    // the scratch program outlives them too.
    test::OffscreenDriver driver;
    ScratchProgram program;
    Ref<GridWindow> win;
    std::shared_ptr<FakeHost> host;
    std::shared_ptr<TilePictureLoader> loader;
    std::vector<Ref<TileContainer>> tiles;
};

TEST_F(TileGridTest, GenreTilesInListOrderWithTheirPictures) {
    auto genres = New<Dictionary>();
    // The keys are not in alphabetical order, so the name checks below prove that the tiles follow
    // the order of insertion.
    genres->SetValue("Pop", Solid(90, 30, kCoverRed));  // wide: squeezed to fill the area
    genres->SetValue("Rock", Variant());                // its file was no picture
    genres->SetValue("Jazz", Solid(20, 20, kFolderPurple));
    TileGridBuilder b = Builder();
    AddGenreTiles(b, genres);

    ASSERT_EQ(tiles.size(), 3u);
    const char* names[] = {"Pop", "Rock", "Jazz"};
    // Two rows fill a column before the next one starts: Rock stands below Pop at 10 + 181 + 10 =
    // 201, and Jazz opens the column at 150 + 10 = 160.
    const int lefts[] = {0, 0, 160}, tops[] = {10, 201, 10};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tiles[i]->Title(), names[i]);
        EXPECT_EQ(tiles[i]->TrackLabel()->Text(), names[i]);
        EXPECT_FALSE(tiles[i]->TrackLabel()->Multiline());
        EXPECT_EQ(tiles[i]->Left(), lefts[i]);
        EXPECT_EQ(tiles[i]->Top(), tops[i]);
        EXPECT_EQ(tiles[i]->Width(), 150);
        EXPECT_EQ(tiles[i]->Height(), 181);
        // A genre tile keeps its key in Title; the track fields stay empty.
        EXPECT_EQ(tiles[i]->TrackTitle(), "");
    }
    EXPECT_TRUE(Near(PictureColor(0), kCoverRed));
    EXPECT_TRUE(Near(PictureColor(1), Color::RGB(0, 0, 0), 5));  // the tile's black background
    EXPECT_TRUE(Near(PictureColor(2), kFolderPurple));
    // The picture fills the whole area: corner pixels too.
    auto shot = driver.Render(*win);
    EXPECT_TRUE(Near(RgbAt(shot, 1, 11), kCoverRed));
    // The picture area of the first tile covers rows 10 to 145 (136 high) and columns 0 to 149, so
    // this point is in its last row, near the right edge.
    EXPECT_TRUE(Near(RgbAt(shot, 148, 10 + 135), kCoverRed));
}

// A genre's picture file is opened for later; its tile decodes it at the tile's size only, so
// a 400 x 400 stock picture is never decoded whole at the start.
TEST_F(TileGridTest, GenrePicturesFromFilesAreDecodedAtTheTileSize) {
    auto genres = New<Dictionary>();
    program.PutPicture("Genre Images/Pop.jpg", kCoverRed, 400, 400);
    program.PutPicture("Genre Images/Jazz.png", kFolderPurple, 300, 120, true);
    const std::pair<const char*, const char*> files[] = {{"Pop", "Genre Images/Pop.jpg"},
                                                         {"Jazz", "Genre Images/Jazz.png"}};
    std::vector<Ref<Picture>> sources;
    for (auto [genre, file] : files) {
        // The same picture objects are kept here and in the dictionary, so that after drawing the
        // test can still ask whether the sources were decoded.
        sources.push_back(Picture::OpenWhenUsed(FolderItem::FromPath(program.Path() + file)));
        genres->SetValue(genre, sources.back());
    }
    TileGridBuilder b = Builder();
    AddGenreTiles(b, genres);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_TRUE(Near(PictureColor(0), kCoverRed));
    EXPECT_TRUE(Near(PictureColor(1), kFolderPurple));
    for (size_t i = 0; i < 2; ++i) {
        Ref<Picture> shown = tiles[i]->TrackImageCanvas()->Picture();
        ASSERT_TRUE(shown);
        // The tile shows a picture of its own, exactly as large as its picture area, and not the
        // source object. The 300 x 120 file is squeezed to the same shape as the square one.
        EXPECT_EQ(shown->Width(), tiles[i]->TrackImageCanvas()->Width());
        EXPECT_EQ(shown->Height(), tiles[i]->TrackImageCanvas()->Height());
        // The mask drops the top byte, leaving the 24 colour bits that the constants hold.
        EXPECT_TRUE(Near(shown->PixelAt(0, 0) & 0xFFFFFF, i ? kFolderPurple : kCoverRed));
        // This has to come after the rendering above: before it, an undecoded source would prove
        // nothing.
        EXPECT_FALSE(sources[i]->Decoded()) << files[i].first;
    }
}

TEST_F(TileGridTest, TileSplitsIntoPictureAndCaption) {
    auto genres = New<Dictionary>();
    genres->SetValue("Pop", Solid(10, 10, kCoverRed));
    TileGridBuilder b = Builder();
    AddGenreTiles(b, genres);
    auto tile = tiles.at(0);
    EXPECT_EQ(tile->TrackLabel()->Height(), 45);
    EXPECT_EQ(tile->TrackLabel()->Top(), 136);
    EXPECT_EQ(tile->TrackLabel()->Width(), 150);
    EXPECT_FLOAT_EQ(tile->TrackLabel()->FontSize(), 15.0f);
    EXPECT_EQ(tile->TrackImageCanvas()->Height(), 136);
    EXPECT_EQ(tile->TrackImageCanvas()->Width(), 150);
    ASSERT_TRUE(tile->TrackImageCanvas()->Picture());
    // The 10 x 10 source is stretched to the area without keeping its proportions.
    EXPECT_EQ(tile->TrackImageCanvas()->Picture()->Width(), 150);
    EXPECT_EQ(tile->TrackImageCanvas()->Picture()->Height(), 136);

    // A new height splits the tile again: 300 / 4 = 75 for the caption, 225 for the picture, and
    // 75 / 3 = 25 for the font.
    tile->SetHeight(300);
    EXPECT_EQ(tile->TrackLabel()->Height(), 75);
    EXPECT_EQ(tile->TrackLabel()->Top(), 225);
    EXPECT_EQ(tile->TrackImageCanvas()->Height(), 225);
    EXPECT_FLOAT_EQ(tile->TrackLabel()->FontSize(), 25.0f);
    tile->SetWidth(200);  // only the widths follow
    EXPECT_EQ(tile->TrackLabel()->Height(), 75);
    EXPECT_EQ(tile->TrackLabel()->Width(), 200);
    EXPECT_EQ(tile->TrackImageCanvas()->Width(), 200);
    // 3 / 4 is 0 in whole numbers, so the caption vanishes below the picture, which takes all
    // three rows.
    tile->SetHeight(3);
    EXPECT_EQ(tile->TrackLabel()->Height(), 0);
    EXPECT_EQ(tile->TrackLabel()->Top(), 3);
    EXPECT_EQ(tile->TrackImageCanvas()->Height(), 3);
}

// A caption line too wide for its tile is cut and ended with "…" on its own line: a long title
// never wraps over the artist line, and a long genre or album shows its beginning.
TEST_F(TileGridTest, CaptionLinesThatDoNotFitEndWithAnEllipsis) {
    const std::string kLong = "Progressive Electronic Dance Music of the Nineties";
    // This text has no spaces, so the cut cannot depend on finding a gap between words.
    const std::string kCjk = "日本の歌謡曲とフォークソングの名曲集第一巻";
    auto genres = New<Dictionary>();
    genres->SetValue(kLong, Solid(10, 10, kCoverRed));
    genres->SetValue("Pop", Solid(10, 10, kCoverRed));
    TileGridBuilder g = Builder();
    AddGenreTiles(g, genres);
    auto doc = program.WriteCatalog({
        {kLong, "Ann", "A", "Pop", program.Path() + "m/a.mp3", ""},
        {"Short", "An Artist With A Rather Long Name Indeed", "A", "Pop", program.Path() + "m/b.mp3", ""},
        {kCjk, "歌手", "A", "Pop", program.Path() + "m/c.mp3", ""},
        {"Don't Stop", "O'Brien", "A", "Pop", program.Path() + "m/d.mp3", ""},
    });
    // The second builder adds to the same list: tiles 0 and 1 are the genres, tiles 2 to 5 the
    // tracks. The table below counts on this order.
    TileGridBuilder t = Builder();
    AddTrackTiles(t, Query(doc, "//Track"));
    // The drawn text is read only after a rendering, when each visible label has been fitted to
    // its width.
    driver.Render(*win);

    // One entry for each drawn line: how it begins, and whether it was shortened. A track has two
    // lines that are cut independently, so a long title leaves a short artist whole, and the other
    // way round.
    struct Case {
        size_t tile;
        std::vector<std::string> starts;  // each drawn line begins so; "" lines end with "…"
        std::vector<bool> cut;
    } cases[] = {
        {0, {"Progressive"}, {true}},
        {1, {"Pop"}, {false}},
        {2, {"Progressive", "Ann"}, {true, false}},
        {3, {"Short", "An Artist"}, {false, true}},
        {4, {"日本の", "歌手"}, {true, false}},
        {5, {"Don't Stop", "O'Brien"}, {false, false}},
    };
    for (const Case& c : cases) {
        auto label = tiles.at(c.tile)->TrackLabel();
        SCOPED_TRACE(label->Text());
        const std::string drawn = label->DrawnText();
        std::vector<std::string> lines;
        // Splits at line feeds and keeps an empty last line. When no feed is left, npos as the
        // length takes the rest of the text.
        for (size_t from = 0;;) {
            const size_t lf = drawn.find('\n', from);
            lines.push_back(drawn.substr(from, lf == std::string::npos ? lf : lf - from));
            if (lf == std::string::npos) break;
            from = lf + 1;
        }
        // The loop below indexes starts and cut by line, so a different number of lines must stop
        // the test here.
        ASSERT_EQ(lines.size(), c.starts.size()) << drawn;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind(c.starts[i], 0), 0u) << lines[i];
            // The ellipsis is three bytes in UTF-8. The length is checked first because size() - 3
            // on a shorter line would wrap to a huge unsigned number and make substr throw.
            const bool ends = lines[i].size() >= 3 && lines[i].substr(lines[i].size() - 3) == "…";
            EXPECT_EQ(ends, c.cut[i]) << lines[i];
        }
    }
}

TEST_F(TileGridTest, TrackTilesCarryTheTrackAndFallBackAlongTheCoverChain) {
    const std::string music = program.Path() + "music/";
    // Ids count from 0 through the whole catalog, and a track's own cover is Catalog/<id>.jpg.
    // When that is missing or cannot be decoded, Catalog/zvc.jpg is shown instead.
    std::vector<TrackSpec> specs = {
        {"Alpha", "Ann", "A1", "Pop", music + "a.mp3", ""},  // cover 0.jpg exists
        {"Beta", "Bob", "A1", "Pop", music + "b.mp3", ""},   // cover file missing
        {"Gamma", "Cy", "A1", "Pop", music + "c.mp3", ""},   // cover file no picture
        {"Delta", "Di", "A2", "Rock", music + "d.mp3", ""},  // other genre
        {"Eps", "", "A1", "Pop", music + "e.mp3", ""},       // cover exists again
    };
    program.PutPicture("Catalog/0.jpg", kCoverRed);
    program.PutGarbage("Catalog/2.jpg");
    program.PutPicture("Catalog/4.jpg", kCoverRed);
    program.PutPicture("Catalog/zvc.jpg", kFallbackGreen);
    auto doc = program.WriteCatalog(specs);
    TileGridBuilder b = Builder();
    // The query leaves out Delta, so Eps becomes tile 3 but keeps the id 4. A cover looked up by
    // tile number would take the wrong file.
    AddTrackTiles(b, Query(doc, "//Track[@Genre='Pop']"));

    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0]->Title(), music + "a.mp3");
    EXPECT_EQ(tiles[0]->TrackTitle(), "Alpha");
    EXPECT_EQ(tiles[0]->Artist(), "Ann");
    EXPECT_EQ(tiles[0]->TrackId(), "0");
    EXPECT_EQ(tiles[0]->TrackLabel()->Text(), "Alpha\nAnn");
    EXPECT_TRUE(tiles[0]->TrackLabel()->Multiline());
    // With no artist the line feed stays, so the caption of a track always has two lines.
    EXPECT_EQ(tiles[3]->TrackLabel()->Text(), "Eps\n");
    EXPECT_EQ(tiles[3]->TrackId(), "4");

    EXPECT_TRUE(Near(PictureColor(0), kCoverRed));
    EXPECT_TRUE(Near(PictureColor(1), kFallbackGreen));
    // An undecodable cover falls back like a missing one, and the grid goes on after it.
    EXPECT_TRUE(Near(PictureColor(2), kFallbackGreen));
    EXPECT_TRUE(Near(PictureColor(3), kCoverRed));
}

// A file name that is not UTF-8 is stored readable, and the tile still picks the file itself.
TEST_F(TileGridTest, ATrackTileCarriesTheExactBytesOfItsFileName) {
    auto doc = catalog::NewCatalogDocument();
    catalog::TagValues tags;
    tags.title = "Cafe";
    tags.genre = "Pop";
    // The byte E9 followed by a dot is not valid UTF-8, so the document cannot store the name as
    // it is. The tile's Title must still be the original name, because a press hands it on as the
    // path of the track.
    catalog::AppendTrack(*doc, catalog::ScannedTrackFields("/m/caf\xE9.mp3", 0, "/p/", tags));
    TileGridBuilder b = Builder();
    AddTrackTiles(b, Query(doc, "//Track"));
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->Title(), "/m/caf\xE9.mp3");
}

TEST_F(TileGridTest, TrackCoverEndsAtTheBuiltInPicture) {
    // The first track has a damaged cover and the second has none. Both go on to the damaged
    // zvc.jpg and from there to the built-in picture, so a failure at one step must not end the
    // search.
    std::vector<TrackSpec> specs = {{"Alpha", "Ann", "A1", "Pop", "", ""},
                                    {"Beta", "Bob", "A1", "Pop", "", ""}};
    program.PutGarbage("Catalog/0.jpg");
    program.PutGarbage("Catalog/zvc.jpg");  // the delivered fallback damaged too
    auto doc = program.WriteCatalog(specs);
    TileGridBuilder b = Builder();
    AddTrackTiles(b, Query(doc, "//Track"));
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_TRUE(Near(PictureColor(0), kBuiltinBlue));
    EXPECT_TRUE(Near(PictureColor(1), kBuiltinBlue));
    // Without the built-in picture either, the tiles stay, showing black.
    program.Remove("Resources/zvc.png");
    // A named picture may still be held in memory after its file is gone. It is forgotten here,
    // and a new loader is used below, so that the removal really takes effect.
    Pictures::ForgetAll();
    // The list is emptied so that index 1 below means a tile of the second grid.
    tiles.clear();
    auto loader2 = std::make_shared<TilePictureLoader>();
    // Built by hand because Builder() would pass the fixture's loader, which has already found a
    // fallback.
    TileGridBuilder b2(win->canvas, {{181, 150}, 10, 2}, host, loader2,
                       [this](const Ref<TileContainer>& t) { tiles.push_back(t); });
    AddTrackTiles(b2, Query(doc, "//Track"));
    ASSERT_EQ(tiles.size(), 2u);
    // The end of the chain is a null picture, not an error: both tiles are still made.
    EXPECT_FALSE(tiles[1]->TrackImageCanvas()->Picture());
}

TEST_F(TileGridTest, PicturesAreMadeWhenFirstShownNotWhenBuilt) {
    std::vector<TrackSpec> specs(40, TrackSpec{"T", "A", "B", "Pop", "", ""});
    program.PutPicture("Catalog/zvc.jpg", kFallbackGreen);
    auto doc = program.WriteCatalog(specs);
    TileGridBuilder b = Builder();
    AddTrackTiles(b, Query(doc, "//Track"));
    ASSERT_EQ(tiles.size(), 40u);
    // HoldsPicture only looks, whereas Picture() makes a picture that is not there yet. Asking
    // with Picture() here would spoil the test.
    for (auto& t : tiles) EXPECT_FALSE(t->TrackImageCanvas()->HoldsPicture());
    driver.Render(*win);
    // Columns of 160 px on a 983 px canvas: the first seven columns show.
    EXPECT_TRUE(tiles[0]->TrackImageCanvas()->HoldsPicture());
    // Column 6 starts at 6 * 160 = 960, inside the 983 pixels, and holds tiles 12 and 13. Tile 14
    // starts at 1120, out of view, so its picture is not made.
    EXPECT_TRUE(tiles[13]->TrackImageCanvas()->HoldsPicture());
    EXPECT_FALSE(tiles[14]->TrackImageCanvas()->HoldsPicture());
    EXPECT_FALSE(tiles[39]->TrackImageCanvas()->HoldsPicture());
}

TEST_F(TileGridTest, AlbumsCollectedOncePerFoldedName) {
    const std::string m = program.Path() + "music/";
    // Names are compared with only A to Z folded: BLUE SKY joins Blue Sky, but CAFÉ stays apart
    // from Café because É is not folded. The first track of an album gives both its spelling and
    // its folder.
    std::vector<TrackSpec> specs = {
        {"t", "a", "Blue Sky", "Pop", m + "blue/1.mp3", ""},
        {"t", "a", "", "Pop", m + "x/1.mp3", ""},
        {"t", "a", "BLUE SKY", "Pop", m + "blue2/1.mp3", ""},
        {"t", "a", "Café", "Pop", m + "cafe/1.mp3", ""},
        {"t", "a", "CAFÉ", "Pop", m + "cafe2/1.mp3", ""},
        {"t", "a", " ", "Pop", m + "space/1.mp3", ""},
        {"t", "a", "Other", "Rock", m + "o/1.mp3", ""},
    };
    auto doc = program.WriteCatalog(specs);
    auto albums = CollectAlbums(Query(doc, "//Track[@Genre='Pop']"));
    // Without a genre name the track with an empty album is left out, while a single space counts
    // as a name. The Rock track was already dropped by the query.
    ASSERT_EQ(albums.size(), 4u);
    EXPECT_EQ(albums[0].name, "Blue Sky");
    EXPECT_EQ(albums[0].folder, m + "blue/");
    EXPECT_EQ(albums[1].name, "Café");
    EXPECT_EQ(albums[2].name, "CAFÉ");
    EXPECT_EQ(albums[3].name, " ");
    EXPECT_EQ(albums[3].folder, m + "space/");
}

// A genre's tracks without an album are one album named as the genre (merged with an album
// of that name), so the genre never opens an empty grid.
TEST_F(TileGridTest, TracksWithoutAnAlbumAreTheAlbumNamedAsTheGenre) {
    const std::string m = program.Path() + "music/";
    auto doc = program.WriteCatalog({
        {"t", "a", "", "Pop", m + "loose/1.mp3", ""},
        {"t", "a", "Blue", "Pop", m + "blue/1.mp3", ""},
        {"t", "a", "", "Pop", m + "loose2/1.mp3", ""},
        {"t", "a", "", "Jazz", m + "jazz/1.mp3", ""},
        {"t", "a", "JAZZ", "Jazz", m + "jazz2/1.mp3", ""},
    });
    auto pop = CollectAlbums(Query(doc, "//Track[@Genre='Pop']"), "Pop");
    ASSERT_EQ(pop.size(), 2u);
    EXPECT_EQ(pop[0].name, "Pop");
    // The first track without an album sets the folder; the later one in loose2/ joins the same
    // album and does not change it.
    EXPECT_EQ(pop[0].folder, m + "loose/");
    EXPECT_EQ(pop[1].name, "Blue");
    auto jazz = CollectAlbums(Query(doc, "//Track[@Genre='Jazz']"), "Jazz");
    ASSERT_EQ(jazz.size(), 1u);
    // The genre name comes first here and JAZZ is folded into it, so the album keeps the spelling
    // Jazz.
    EXPECT_EQ(jazz[0].name, "Jazz");
}

TEST_F(TileGridTest, AlbumPictureFromItsFolderElseAStockPictureElseBuiltIn) {
    const std::string m = program.Path() + "music/";
    std::vector<TrackSpec> specs = {
        {"t", "a", "HasCover", "Pop", m + "has/1.mp3", ""},
        {"t", "a", "BadCover", "Pop", m + "bad/1.mp3", ""},
        {"t", "a", "PngOnly", "Pop", m + "png/1.mp3", ""},
        {"t", "a", "NoStock", "Pop", m + "none/1.mp3", ""},
    };
    auto doc = program.WriteCatalog(specs);
    // The cover's name is found without regard to letter case, even though the file is written in
    // capitals.
    program.PutPicture("music/has/COVER.JPG", kFolderPurple);
    program.PutGarbage("music/bad/cover.jpg");
    program.PutPicture("music/png/cover.png", kCoverRed, 60, 40, true);
    program.PutPicture("music/png/cover.jpeg", kCoverRed);
    program.PutPicture("Genre Images/default7.jpg", kStockYellow);
    // The three numbers are for the three albums without a usable cover, in tile order. If
    // HasCover drew one as well, the rest would move along and PngOnly would get the missing
    // picture 3. The source is set before the tiles are built, so that no draw comes from
    // elsewhere.
    SetRandomSource(std::make_shared<ScriptedRandomSource>(std::vector<int64_t>{7, 7, 3}));

    TileGridBuilder b = Builder();
    // The return value is the number of tiles added.
    EXPECT_EQ(AddAlbumTiles(b, CollectAlbums(Query(doc, "//Track"))), 4);
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0]->Title(), "HasCover");
    EXPECT_EQ(tiles[0]->TrackLabel()->Text(), "HasCover");
    EXPECT_FALSE(tiles[0]->TrackLabel()->Multiline());
    EXPECT_TRUE(Near(PictureColor(0), kFolderPurple));
    EXPECT_TRUE(Near(PictureColor(1), kStockYellow));  // undecodable: like no picture at all
    EXPECT_TRUE(Near(PictureColor(2), kStockYellow));  // .png and .jpeg do not count
    EXPECT_TRUE(Near(PictureColor(3), kBuiltinBlue));  // default3.jpg is missing: no other draw
}

TEST_F(TileGridTest, PressOnATrackTileRecordsTheTrackAndPassesTheTouchOn) {
    std::vector<TrackSpec> specs = {{"Alpha", "Ann", "A1", "Pop", "/m/a.mp3", ""}};
    program.PutPicture("Catalog/zvc.jpg", kFallbackGreen);
    auto doc = program.WriteCatalog(specs);
    TileGridBuilder b = Builder();
    AddTrackTiles(b, Query(doc, "//Track"));
    host->typeOfTile = "AlbumTrack";
    // Set beforehand to show that a press on a track tile leaves the chosen album as it was.
    host->clickPath = "A1";
    // One second on the clock is expected as 60 below, so the click time counts sixtieths of a
    // second.
    driver.Clock().AdvanceMilliseconds(1000);

    // The first tile covers rows 10 to 190 with its caption from row 146, so y 50 hits the picture
    // and y 170 the caption. Both parts must report the same track.
    driver.Press(*win, 50, 50);  // on the picture
    driver.Release(*win, 50, 50);
    EXPECT_EQ(host->clickTime, 60);
    EXPECT_EQ(host->trackPath, "/m/a.mp3");
    EXPECT_EQ(host->trackTitle, "Alpha");
    EXPECT_EQ(host->trackArtist, "Ann");
    EXPECT_EQ(host->trackId, "0");
    EXPECT_EQ(host->clickPath, "A1");
    EXPECT_EQ(host->browsing, 1);
    // The press also reaches the canvas under the tile, once and not once for each part of the
    // tile.
    EXPECT_EQ(win->canvasPresses, 1);
    // This second reference keeps the picture for comparison after the host's own is reset.
    Ref<Picture> fromPicture = host->trackImage;
    ASSERT_TRUE(fromPicture);
    EXPECT_TRUE(fromPicture == tiles[0]->TrackImageCanvas()->Picture());

    // Cleared so that the next check can pass only if the press on the caption sets the picture
    // again.
    host->trackImage.Reset();
    driver.Press(*win, 50, 170);  // on the caption
    driver.Release(*win, 50, 170);
    EXPECT_TRUE(host->trackImage == fromPicture);  // the same picture object
    EXPECT_EQ(win->canvasPresses, 2);
}

TEST_F(TileGridTest, PressOnAGenreTileRecordsItsFilteredKey) {
    auto genres = New<Dictionary>();
    // With no picture in the tile, a press on its picture area must still count.
    genres->SetValue("Rock & Roll", Variant());
    TileGridBuilder b = Builder();
    AddGenreTiles(b, genres);
    // The capitals show that the kind of tile is compared without regard to letter case.
    host->typeOfTile = "GENRE";
    // A genre press must not touch the chosen track, so this value has to survive it.
    host->trackPath = "/kept.mp3";
    driver.Press(*win, 20, 30);
    driver.Release(*win, 20, 30);
    EXPECT_EQ(host->clickPath, "filtered:Rock & Roll");
    EXPECT_EQ(host->trackPath, "/kept.mp3");
    EXPECT_EQ(host->browsing, 1);
    EXPECT_EQ(win->canvasPresses, 1);
}

}  // namespace

namespace {

TEST_F(TileGridTest, KeptPicturesAreBoundedAndMadeAgainTheSame) {
    const std::string m = program.Path() + "music/";
    std::vector<TrackSpec> specs;
    for (int i = 0; i < 10; ++i)
        specs.push_back({"t", "a", "Album" + std::to_string(i), "Pop",
                         m + "a" + std::to_string(i) + "/1.mp3", ""});
    auto doc = program.WriteCatalog(specs);
    program.PutPicture("Genre Images/default1.jpg", kStockYellow);
    program.PutPicture("Genre Images/default2.jpg", kCoverRed);
    // The folders hold no covers, so each album needs a stock picture. The first draw is 1, which
    // ties tile 0 to the yellow one.
    auto script = std::make_shared<ScriptedRandomSource>(std::vector<int64_t>{1, 2});
    SetRandomSource(script);
    // The second number is the limit on kept pictures that Kept() is held to below. The loader
    // must be replaced before Builder() is called, since the builder takes it from the fixture.
    loader = std::make_shared<TilePictureLoader>(8, 4);
    TileGridBuilder b = Builder();
    AddAlbumTiles(b, CollectAlbums(Query(doc, "//Track")));
    ASSERT_EQ(tiles.size(), 10u);

    // Asking the tiles in order makes ten pictures, and each one beyond the limit pushes out an
    // older one. At the end tile 9 still holds its picture and tile 0 has lost it.
    for (auto& t : tiles) ASSERT_TRUE(t->TrackImageCanvas()->Picture());
    EXPECT_EQ(loader->Budget().Kept(), 4u);
    EXPECT_FALSE(tiles[0]->TrackImageCanvas()->HoldsPicture());
    EXPECT_TRUE(tiles[9]->TrackImageCanvas()->HoldsPicture());
    // One draw for each album, including those whose pictures were dropped again.
    EXPECT_EQ(script->Draws(), 10);

    // Shown again: the same stock picture as the first time, with no new draw.
    Ref<Picture> again = tiles[0]->TrackImageCanvas()->Picture();
    ASSERT_TRUE(again);
    EXPECT_TRUE(Near(again->PixelAt(5, 5) & 0xFFFFFF, kStockYellow));
    EXPECT_EQ(script->Draws(), 10);
    // Closing the tiles takes them off the budget.
    for (auto& t : tiles) t->Close();
    tiles.clear();
    // Closing may leave work queued, so the queue is run before the count is read.
    driver.RunPending();
    EXPECT_EQ(loader->Budget().Kept(), 0u);
}

}  // namespace
