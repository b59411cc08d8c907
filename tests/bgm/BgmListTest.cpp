// GetBgmList from a catalog document, and the genre query on its own.
#include "BgmFixture.h"
#include "bgm/BgmList.h"
#include "catalog/CatalogDocument.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"

namespace {

using platform::Array;
using platform::New;
using platform::XmlDocument;

const char kCatalog[] = R"(<?xml version="1.0"?>
<Catalog>
  <Track Path="/m/rock1.mp3" Genre="Rock" Title="r1"/>
  <Track Path="/m/pop1.mp3" Genre="Pop" Title="p1"/>
  <Track Path="/m/rock2.mp3" Genre="Rock" Title="r2"/>
  <Track Path="/m/none.mp3" Genre="" Title="n"/>
  <Track Path="/m/80s.mp3" Genre="80s" Title="e"/>
  <Track Path="/m/odd.mp3" Genre="Rock'n Roll" Title="o"/>
</Catalog>)";

class GetBgmListTest : public bgmtest::BgmWindowTest {
  protected:
    void SetUp() override {
        bgmtest::BgmWindowTest::SetUp();
        MakePrefs();
        MainWindow::Doc = New<XmlDocument>();
        MainWindow::Doc->LoadXml(std::string(kCatalog));
        auto genres = New<platform::Dictionary>();
        genres->SetValue("Rock", platform::Variant());
        genres->SetValue("Pop", platform::Variant());
        genres->SetValue("80s", platform::Variant());
        Window().GenreList = genres;
    }
    std::vector<std::string> List() { return Window().BgmList.Items(); }
    void Choose(const std::string& genres) {
        Prefs()["AllBgmGenres"] = false;
        Prefs()["BgmGenres"] = genres;
    }
};

using V = std::vector<std::string>;

TEST_F(GetBgmListTest, AllGenresInTheGenreListsOrder) {
    Prefs()["AllBgmGenres"] = true;
    Window().GetBgmList();
    EXPECT_EQ(List(), (V{"/m/rock1.mp3", "/m/rock2.mp3", "/m/pop1.mp3", "/m/80s.mp3"}));
    Window().GetBgmList();  // rebuilt, not extended
    EXPECT_EQ(List().size(), 4u);
}

// A file name stored with its exact bytes beside it plays by those bytes.
TEST_F(GetBgmListTest, ATrackWithPathBytesIsListedByThem) {
    MainWindow::Doc->LoadXml(std::string(
        "<Catalog><Track Path='/m/caf\xEF\xBF\xBD.mp3' PathBytes='2f6d2f636166e92e6d7033' "
        "Genre='Pop'/><Track Path='/m/plain.mp3' Genre='Pop'/></Catalog>"));
    Choose("Pop");
    Window().GetBgmList();
    EXPECT_EQ(List(), (V{"/m/caf\xE9.mp3", "/m/plain.mp3"}));
}

TEST_F(GetBgmListTest, ChosenGenresAsTheyStand) {
    struct Case {
        const char* genres;
        V paths;
    };
    const Case cases[] = {
        {"Pop,80s", {"/m/pop1.mp3", "/m/80s.mp3"}},
        {"Rock,Rock", {"/m/rock1.mp3", "/m/rock2.mp3", "/m/rock1.mp3", "/m/rock2.mp3"}},
        {"Pop, Rock", {"/m/pop1.mp3"}},  // " Rock" keeps its space and matches nothing
        {"rock", {}},                    // exact case
        {"", {}},
        {"70s,80s,90s", {"/m/80s.mp3"}},
        {"Rock'n Roll", {"/m/odd.mp3"}},  // an apostrophe stays inside the query's text
        {"a'b\"c", {}},
        // An empty name (a hand-edited file, an earlier build) never picks the untagged tracks.
        {"80s,,Rock", {"/m/80s.mp3", "/m/rock1.mp3", "/m/rock2.mp3"}},
        {",", {}},
    };
    for (const Case& c : cases) {
        Choose(c.genres);
        Window().GetBgmList();
        EXPECT_EQ(List(), c.paths) << c.genres;
    }
}

TEST_F(GetBgmListTest, AbsentKeysGiveNoGenres) {
    Window().BgmList.Add("/old.mp3");
    Window().GetBgmList();  // "AllBgmGenres" absent reads false, "BgmGenres" absent reads ""
    EXPECT_TRUE(List().empty());
}

TEST_F(GetBgmListTest, AllGenresLeaveTheUntaggedTracksOut) {
    Prefs()["AllBgmGenres"] = true;
    Window().GenreList->SetValue("", platform::Variant());
    Window().GetBgmList();
    EXPECT_EQ(List(), (V{"/m/rock1.mp3", "/m/rock2.mp3", "/m/pop1.mp3", "/m/80s.mp3"}));
}

TEST_F(GetBgmListTest, AnEmptyGenreListGivesAnEmptyList) {
    Prefs()["AllBgmGenres"] = true;
    Window().GenreList = New<platform::Dictionary>();
    Window().GetBgmList();
    EXPECT_TRUE(List().empty());
}

TEST_F(GetBgmListTest, NoCatalogFailsAfterEmptying) {
    Window().BgmList.Add("/old.mp3");
    Prefs()["AllBgmGenres"] = true;
    Window().GenreList = nullptr;
    EXPECT_THROW(Window().GetBgmList(), platform::NilObjectException);
    EXPECT_TRUE(List().empty());

    Choose("Rock");
    MainWindow::Doc = nullptr;
    EXPECT_THROW(Window().GetBgmList(), platform::NilObjectException);
    Choose("");
    EXPECT_NO_THROW(Window().GetBgmList());  // nothing to look up
}

// The one walk gives what one query per genre gives, whatever order a file's attributes stand
// in: PathBytes before or after Path or far from it, a PathBytes that is not whole hex, a Track
// below another element, a genre asked twice or absent.
TEST(AppendGenrePaths, ListsWhatOneQueryPerGenreLists) {
    auto doc = New<XmlDocument>();
    doc->LoadXml(std::string(
        "<Catalog>"
        "<Track Path='/a/1.mp3' Genre='Rock'/>"
        "<Track Genre='Pop' Title='t' Path='/a/2.mp3'/>"
        "<Track PathBytes='2f612f33' Genre='Rock' Path='/a/x.mp3'/>"
        "<Track Path='/a/y.mp3' Genre='Pop' Year='1' PathBytes='2f612f34'/>"
        "<Track Path='/a/5.mp3' PathBytes='2f6' Genre='Rock'/>"
        "<Box><Track Genre='Pop' Path='/a/6.mp3'/></Box>"
        "<Track Path='/a/7.mp3'/>"
        "<Track Path='/a/8.mp3' Genre='rock'/>"
        "</Catalog>"));
    const std::vector<std::string> genres{"Pop", "Rock", "Jazz", "", "Pop"};
    Array<std::string> walked;
    bgm::AppendGenrePaths(doc.get(), genres, walked);
    V queried;
    for (const std::string& genre : genres) {
        if (genre.empty()) continue;
        auto nodes = doc->Xql(bgm::GenreTracksQuery(genre));
        for (int i = 0; i < nodes->Length(); ++i)
            queried.push_back(catalog::TrackFilePath(*nodes->Item(i)));
    }
    EXPECT_EQ(walked.Items(), queried);
    EXPECT_EQ(walked.Items(), (V{"/a/2.mp3", "/a/4", "/a/6.mp3", "/a/1.mp3", "/a/3", "/a/5.mp3",
                                 "/a/2.mp3", "/a/4", "/a/6.mp3"}));
}

TEST(GenreTracksQuery, QuotesTheNameAsOneLiteral) {
    EXPECT_EQ(bgm::GenreTracksQuery("Rock"), "//Track[@Genre='Rock']");
    EXPECT_EQ(bgm::GenreTracksQuery("Rock'n"), "//Track[@Genre=\"Rock'n\"]");
    EXPECT_EQ(bgm::GenreTracksQuery("a'b\"c"), "//Track[@Genre=concat('a',\"'\",'b\"c','')]");
}

}  // namespace
