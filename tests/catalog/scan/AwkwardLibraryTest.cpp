// The generated library of awkward files scanned through the real window, then used as a guest
// uses it: which files are catalogued, searches typed as titles are written, every genre and
// album tile's tracks, the titles on the spinning CD after a pick, a catalog that any XML
// reader takes, and the same library with a folder its user cannot read.
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "catalog/MusicLibrary.h"
#include "catalog/WindowProgram.h"
#include "app/Prefs.h"
#include "browse/TileContainer.h"
#include "catalog/CatalogDocument.h"
#include "catalog/scan/CatalogStaging.h"
#include "catalog/scan/FullScan.h"
#include "controls/CdSpinner.h"
#include "controls/MessageContainer.h"
#include "keyboard/Keyboard.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Utf8.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/media/FakeMediaPlayer.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Picture.h"
#include "player/PickQueuing.h"
#include "player/Player.h"
#include "support/AsNobody.h"
#include "support/FakeEngines.h"
#include "support/MediaFixtures.h"
#include "support/OffscreenDriver.h"
#include "support/WindowState.h"

namespace {

namespace fs = std::filesystem;
using catalogtest::LibraryFile;
using platform::FolderItem;
using platform::Ref;
using Texts = std::vector<std::string>;
using Paths = std::set<std::string>;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The letters a to z folded, as genre and album tiles key their names.
std::string Key(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

Texts Sorted(Texts t) {
    std::sort(t.begin(), t.end());
    return t;
}

class AwkwardLibrary : public ::testing::Test {
  protected:
    // The library is made once; each test scans it into a program folder of its own.
    static void SetUpTestSuite() { library_ = new catalogtest::SharedMusicLibrary; }
    static void TearDownTestSuite() { delete library_; }
    static std::string Music() { return library_->Music(); }

    void SetUp() override {
        program_ = catalogtest::MakeWindowProgram(scratch_);
        test::UseFakeEngines(engines_);
        driver_ = std::make_unique<test::OffscreenDriver>();
        PreferencesModule::Initialize("Zelvora");
        auto& p = Prefs();
        test::UseBrowsingPreferences(p);
        p["Credit"] = 0;
        p["FreePlay"] = false;
        p["ShowConfirmPage"] = false;
        // Start on a whole tick, so a tap's ticks are exact.
        driver_->Clock().AdvanceMicroseconds(10 * 1000000);
        std::ofstream(program_ + "Catalog/zvc.jpg", std::ios::binary)
            << support::media::MakeCoverJpeg(40, 10);  // the fallback cover, told by its size
        window_ = test::MakeQuietWindow();
        window_->Popular = platform::New<platform::Dictionary>();
    }
    void TearDown() override {
        test::CloseWindow(window_, driver_);
        platform::SetProgramFolder("");
    }

    static PreferencesModule::Prefs& Prefs() { return *PreferencesModule::Preferences(); }
    MainWindow& W() { return *window_; }
    int Page() { return W().PagePanel1()->SelectedPanelIndex(); }

    // The scan as the operator starts it; the closing message (one unreadable cover) answered.
    void ScanThroughTheWindow() {
        driver_->QueueDialogReply({0, ""});
        W().MakeCatalog(FolderItem::FromPath(Music()));
        ASSERT_TRUE(MainWindow::Doc);
        ASSERT_FALSE(fs::exists(program_ + "Catalog/" + catalog::kStagingFolderName));
    }
    // The catalogued file of a track id, below the music folder.
    std::string FileOf(const std::string& id) {
        auto t = MainWindow::Doc->Xql("//Track[@TrackId='" + id + "']");
        if (t->Length() != 1) return "no track " + id;
        std::string path = catalog::TrackFilePath(*t->Item(0));
        return path.rfind(Music(), 0) == 0 ? path.substr(Music().size()) : path;
    }
    // The files of the tiles shown (tracks or search results).
    Paths TileFiles() {
        Paths out;
        for (const auto& t : W().Tiles) out.insert(FileOf(t->TrackId()));
        return out;
    }
    Texts TileTitles() {
        Texts out;
        for (const auto& t : W().Tiles) out.push_back(t->Title());
        return out;
    }
    // The recorded files that hold.
    template <typename F>
    static Paths FilesWhere(F holds) {
        Paths out;
        for (const LibraryFile& f : library_->Files())
            if (f.recorded && holds(f)) out.insert(f.relativePath);
        return out;
    }

    // A guest's tap on the tile's picture: down and up on the spot two ticks apart.
    void TapTile(int index) {
        Ref<TileContainer> t = W().Tiles[index];
        const int x = t->WindowLeft() + t->Width() / 2;
        const int y = t->WindowTop() + t->TrackImageCanvas()->Height() / 2;
        ASSERT_GT(x, 0);
        ASSERT_LT(x, W().Width());
        driver_->Press(W(), x, y);
        driver_->Clock().AdvanceMicroseconds(2 * 1000000 / 60 + 1);
        driver_->Release(W(), x, y);
    }
    void PressKey(const std::string& value) {
        Ref<Keyboard> k = W().Keyboard1();
        k->SetKeyValue(value);
        k->KeyPressed.Raise(k.get());
    }
    // Typed on the search page as one key (a language file's key may hold any text).
    void Search(const std::string& typed, bool byArtist) {
        W().OpenSearch();
        if (byArtist) W().ArtistLabel_MouseDown(nullptr, 0, 0);
        PressKey(typed);
        PressKey("search");
    }

    static catalogtest::SharedMusicLibrary* library_;
    support::media::MediaScratch scratch_;
    std::string program_;
    std::vector<platform::FakeMediaPlayer*> engines_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    Ref<MainWindow> window_;
};
catalogtest::SharedMusicLibrary* AwkwardLibrary::library_ = nullptr;

TEST_F(AwkwardLibrary, OnlyFilesThatHoldAudioAreCataloguedEachOnce) {
    ScanThroughTheWindow();
    struct Case {
        const char* file;
        bool catalogued;
    } cases[] = {
        {"Mixed Bag/not audio.mp3", false},  // text named like audio
        {"Mixed Bag/empty.mp3", false},
        {"Mixed Bag/._SONG.MP3", false},  // a Mac's resource twin
        {"Mixed Bag/notes.txt", false},
        {"Mixed Bag/song.m4a", false},
        {"Mixed Bag/SONG.MP3", true},          // the twin's own track
        {"Mixed Bag/broken cover.mp3", true},  // plays: kept without its cover
        {"Mixed Bag/caf\xE9.mp3", true},       // a name that is not UTF-8
        {"Mixed Bag/it's here.mp3", true},
        {"Mixed Bag/clip.Mp4", true},
        {"Jazz Club/two.mp3", true},
        {"Written/日本.mp3", true},
        {"Linked/far.mp3", true},  // through the linked folder
    };
    std::map<std::string, int> times;
    auto tracks = MainWindow::Doc->Xql("//Track");
    for (int i = 0; i < tracks->Length(); ++i)
        ++times[FileOf(tracks->Item(i)->GetAttribute("TrackId"))];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(times.count(c.file), c.catalogued ? 1u : 0u);
    }
    // Nothing else, nothing twice: the loop back to the music folder was not walked.
    Paths catalogued;
    for (const auto& [file, n] : times) {
        EXPECT_EQ(n, 1) << file;
        catalogued.insert(file);
    }
    EXPECT_EQ(catalogued, FilesWhere([](const LibraryFile&) { return true; }));
    // The track whose cover cannot be read shows the fallback cover.
    auto broken = MainWindow::Doc->Xql("//Track[@Title='Broken cover']");
    ASSERT_EQ(broken->Length(), 1);
    EXPECT_FALSE(
        fs::exists(program_ + "Catalog/" + broken->Item(0)->GetAttribute("TrackId") + ".jpg"));
}

// Read by pugixml, not the program's own reader: every byte UTF-8, every path exact.
TEST_F(AwkwardLibrary, CatalogIsWellFormedUtf8AndKeepsTheExactBytesOfAnOddName) {
    ScanThroughTheWindow();
    const std::string file = program_ + "Catalog/Catalog.xml";
    EXPECT_TRUE(platform::IsValidUtf8(Slurp(file)));
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
    ASSERT_TRUE(parsed) << parsed.description() << " at " << parsed.offset;
    Paths paths;
    int withBytes = 0;
    for (pugi::xml_node t : doc.child("Catalog").children("Track")) {
        const std::string path = t.attribute("Path").value();
        const pugi::xml_attribute bytes = t.attribute("PathBytes");
        SCOPED_TRACE(path);
        EXPECT_TRUE(platform::IsValidUtf8(path));
        EXPECT_EQ(path.rfind(Music(), 0), 0u);
        if (!bytes) {
            paths.insert(path.substr(Music().size()));
            continue;
        }
        ++withBytes;
        EXPECT_EQ(path, Music() + "Mixed Bag/caf\uFFFD.mp3");
        std::string exact;
        const std::string hex = bytes.value();
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            exact += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        EXPECT_EQ(hex.size() % 2, 0u);
        EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << hex;
        paths.insert(exact.substr(Music().size()));
    }
    EXPECT_EQ(withBytes, 1);
    EXPECT_EQ(paths, FilesWhere([](const LibraryFile&) { return true; }));
    // Titles as stored, in any script.
    EXPECT_TRUE(doc.select_node("/Catalog/Track[@Title='日本の歌' and @Artist='歌手']"));
    EXPECT_TRUE(doc.select_node("/Catalog/Track[@Title='Dont Stop' and @Artist='OBrien']"));
}

TEST_F(AwkwardLibrary, SearchesTypedAsWrittenFindTheirTracks) {
    ScanThroughTheWindow();
    Texts chansons;
    for (int n = 1; n <= 8; ++n) chansons.push_back("Chanson é " + std::to_string(n));
    struct Case {
        const char* typed;
        bool byArtist;
        Texts found;  // empty: nothing found
    } cases[] = {
        {"Don't", false, {"Dont Stop"}},
        {"DON'T", false, {"Dont Stop"}},
        {"dont", false, {"Dont Stop"}},
        {"o'b", true, {"Dont Stop"}},
        {"hello,", false, {"Hello Goodbye"}},
        {"HELLO, GOOD", false, {"Hello Goodbye"}},
        {"svefn-", false, {"Svefngenglar"}},
        {"Svefn-g-e", false, {"Svefngenglar"}},
        {"日本", false, {"日本の歌"}},
        {"歌手", true, {"日本の歌"}},
        {"it's", false, {"Its"}},
        {"Track 1 - Live, 'Take'", false, {"Track 1  Live Take 1"}},
        {"zaz &", true, chansons},
        {"far", false, {"Far Away"}},  // through the linked folder
        {"cafe", false, {"Cafe"}},     // the file whose name is not UTF-8
        {"()", false, {}},
        {"'-,", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Search(c.typed, c.byArtist);
        if (c.found.empty()) {
            EXPECT_EQ(Page(), 4);
            EXPECT_EQ(W().SearchErrorLabel()->Text(), "NOTHING FOUND");
            continue;
        }
        ASSERT_EQ(Page(), 0);
        EXPECT_EQ(W().TypeOfTile, "searchtrack");
        Texts titles;
        for (const auto& t : W().Tiles) titles.push_back(t->TrackTitle());
        EXPECT_EQ(Sorted(titles), Sorted(c.found));
    }
}

// Names that differ only in letter case make one tile that reaches all their tracks; an album
// is the album of the genre it was opened from.
TEST_F(AwkwardLibrary, EveryGenreAndAlbumTileReachesExactlyItsTracks) {
    ScanThroughTheWindow();
    // A track without a genre has no genre tile; the tracks without an album name are the
    // album named as their genre.
    auto albumOf = [](const LibraryFile& f) { return Key(f.album.empty() ? f.genre : f.album); };
    std::map<std::string, std::set<std::string>> albumsOfGenre;
    for (const LibraryFile& f : library_->Files()) {
        if (!f.recorded || f.genre.empty()) continue;
        albumsOfGenre[Key(f.genre)].insert(albumOf(f));
    }
    // The keys the library must show merged.
    for (const char* merged : {"JAZZ", "ROCK"}) ASSERT_TRUE(albumsOfGenre.count(merged));
    ASSERT_TRUE(albumsOfGenre["JAZZ"].count("LIVE"));

    ASSERT_EQ(W().TypeOfTile, "genre");
    const Texts genres = TileTitles();
    std::set<std::string> genreKeys;
    for (const std::string& g : genres) genreKeys.insert(Key(g));
    EXPECT_EQ(genreKeys.size(), genres.size()) << "a genre shown twice";
    std::set<std::string> expectedGenres;
    for (const auto& [g, albums] : albumsOfGenre) expectedGenres.insert(g);
    EXPECT_EQ(genreKeys, expectedGenres);

    for (std::size_t g = 0; g < genres.size(); ++g) {
        const std::string genre = Key(genres[g]);
        SCOPED_TRACE(genres[g]);
        // By album: the genre's albums, each with the tracks of that album in that genre.
        Prefs()["NavigationMethod"] = "album";
        W().TypeOfTile = "genre";
        W().MakeTiles();
        TapTile(static_cast<int>(g));
        ASSERT_EQ(W().TypeOfTile, "album");
        const Texts albums = TileTitles();
        std::set<std::string> albumKeys;
        for (const std::string& a : albums) albumKeys.insert(Key(a));
        EXPECT_EQ(albumKeys.size(), albums.size());
        EXPECT_EQ(albumKeys, albumsOfGenre[genre]);
        for (std::size_t a = 0; a < albums.size(); ++a) {
            SCOPED_TRACE(albums[a]);
            TapTile(static_cast<int>(a));
            ASSERT_EQ(W().TypeOfTile, "albumtrack");
            EXPECT_EQ(TileFiles(), FilesWhere([&](const LibraryFile& f) {
                          return Key(f.genre) == genre && albumOf(f) == Key(albums[a]);
                      }));
            W().Back();
            ASSERT_EQ(W().TypeOfTile, "album");
        }
        // By track: every track of the genre.
        Prefs()["NavigationMethod"] = "track";
        W().TypeOfTile = "genre";
        W().MakeTiles();
        TapTile(static_cast<int>(g));
        ASSERT_EQ(W().TypeOfTile, "track");
        EXPECT_EQ(TileFiles(),
                  FilesWhere([&](const LibraryFile& f) { return Key(f.genre) == genre; }));
    }
}

// A pick found by its search plays, takes its credit, and shows its titles on the CD; the file
// whose name is not UTF-8 is played by its exact bytes.
TEST_F(AwkwardLibrary, PicksPlayWithTheirTitlesOnTheCd) {
    ScanThroughTheWindow();
    Prefs()["Credit"] = 3;
    struct Case {
        const char* typed;
        const char* title;
        const char* artist;
        const char* file;
    } cases[] = {
        {"Don't", "Dont Stop", "OBrien", "Written/dont stop.mp3"},
        {"日本", "日本の歌", "歌手", "Written/日本.mp3"},
        {"cafe", "Cafe", "", "Mixed Bag/caf\xE9.mp3"},  // and without a cover
    };
    Ref<Player> player = W().Player1();
    CdSpinner& cd = *W().CdSpinner1();
    int credit = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Search(c.typed, false);
        ASSERT_EQ(W().Tiles.Count(), 1);
        const bool coverStored =
            fs::exists(program_ + "Catalog/" + W().Tiles[0]->TrackId() + ".jpg");
        TapTile(0);
        driver_->RunPending();  // the pick's look at its file answers
        EXPECT_EQ(W().MessageContainer1()->Message(), player::kPickQueuedMessage);
        EXPECT_EQ(Prefs()["Credit"].IntegerValue(), --credit);
        driver_->Advance(500);  // the player starts it
        EXPECT_EQ(player->TrackUrl(), Music() + c.file);
        EXPECT_EQ(cd.TrackTitle(), c.title);
        EXPECT_EQ(cd.TrackArtist(), c.artist);
        // Its own cover, else the catalog's fallback cover.
        ASSERT_TRUE(cd.CoverImage());
        EXPECT_EQ(cd.CoverImage()->Width(), coverStored ? 300 : 40);
        player->Reject();
        driver_->Advance(3000);
    }
}

// The same library with a folder its user cannot read (as uid 65534: root reads every folder):
// the scan fails, the message names the folder, and the catalog made before stays whole.
[[noreturn]] void ScanAsNobody(MainWindow& w, test::OffscreenDriver& driver,
                               const std::string& music) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(test::kNobody) != 0 ||
                             ::setuid(test::kNobody) != 0))
        ::_exit(90);
    const Ref<platform::XmlDocument> before = MainWindow::Doc;
    const std::size_t asked = driver.DialogRequests().size();
    driver.QueueDialogReply({0, ""});
    const bool busy = platform::DesktopApplication::LongWorkInProgress(),
               quitting = platform::DesktopApplication::Quitting(), closed = w.IsClosed();
    w.MakeCatalog(FolderItem::FromPath(music));
    if (driver.DialogRequests().size() != asked + 1) {
        std::fprintf(stderr, "nothing told: %zu boxes; before the scan long work %d, quitting %d, "
                     "closed %d; after it held %d, quitting %d, closed %d\n",
                     driver.DialogRequests().size() - asked, busy, quitting, closed,
                     platform::DesktopApplication::CloseOrQuitHeld(), platform::DesktopApplication::Quitting(),
                     w.IsClosed());
        ::_exit(1);
    }
    const platform::DialogRequest& told = driver.DialogRequests().back();
    if (told.message + "\n\n" + told.explanation !=
        catalog::ScanWalkFailedMessage(music + "Locked")) {
        std::fprintf(stderr, "told: %s\n%s\n", told.message.c_str(), told.explanation.c_str());
        ::_exit(2);
    }
    if (MainWindow::Doc.get() != before.get()) ::_exit(3);
    ::_exit(0);
}

TEST_F(AwkwardLibrary, UnreadableFolderFailsTheScanNamesItAndKeepsTheCatalog) {
    ScanThroughTheWindow();
    std::map<std::string, std::string> kept;
    for (const auto& e : fs::directory_iterator(program_ + "Catalog"))
        kept[e.path().filename()] = Slurp(e.path());
    ASSERT_GT(kept.size(), 20u);

    const std::string locked = Music() + "Locked";
    fs::create_directories(locked);
    catalogtest::WriteMp3(locked + "/hidden.mp3", {"Hidden", "", "", "Pop", 0, {}});
    // Everything the scan reads and writes is the unprivileged user's, but the locked folder
    // (run by another user, the test's files are its own already).
    for (const std::string& top : {scratch_.Dir(), library_->Dir()}) {
        if (::geteuid() != 0) break;
        ASSERT_EQ(::lchown(top.c_str(), test::kNobody, test::kNobody), 0);
        for (const auto& e : fs::recursive_directory_iterator(top))
            ASSERT_EQ(::lchown(e.path().c_str(), test::kNobody, test::kNobody), 0);
    }
    fs::permissions(locked, fs::perms::none);
    // The child starts threads of its own: it is a new run of this test, not a fork of a
    // process that has threads already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ScanAsNobody(W(), *driver_, Music()), ::testing::ExitedWithCode(0), "");
    fs::permissions(locked, fs::perms::owner_all);
    fs::remove_all(locked);

    std::map<std::string, std::string> now;
    for (const auto& e : fs::directory_iterator(program_ + "Catalog"))
        now[e.path().filename()] = Slurp(e.path());
    EXPECT_TRUE(now == kept) << now.size() << " files, " << kept.size() << " before";
}

}  // namespace
