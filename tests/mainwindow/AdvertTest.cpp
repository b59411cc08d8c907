// Adverts: the operator's pictures listed from the advert folder, the choice with its
// fallbacks to the built-in adverts, the paint, the rotation and the tap.
#include <filesystem>
#include <fstream>

#include "WindowFixture.h"
#include "app/NamedPictures.h"
#include "platform/core/Random.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Timer.h"
#include "support/MediaFixtures.h"

namespace fs = std::filesystem;
using namespace windowtest;
using platform::Color;

namespace {

class AdvertTest : public WindowTest {
  protected:
    fs::path Folder() { return program_ / "Advertising Images"; }
    void Script(std::vector<int64_t> draws) {
        random_ = std::make_shared<platform::ScriptedRandomSource>(std::move(draws));
        platform::SetRandomSource(random_);
    }
    platform::Ref<platform::Picture> Backdrop() { return Window().AdCanvas()->Backdrop(); }
    std::shared_ptr<platform::ScriptedRandomSource> random_;
};

TEST_F(AdvertTest, ListingKeepsPicturesInListingOrderAndAppendsOnEveryCall) {
    WritePicture(Folder() / "a.jpg", 4, 4, kAdvert2);
    WritePicture(Folder() / "b.PNG", 4, 4, kAdvert2);
    WritePicture(Folder() / "c.jpeg", 4, 4, kAdvert2);
    fs::create_directories(Folder() / "d.jpg");
    std::ofstream(Folder() / "notes.txt") << "x";
    MainWindow& w = Window();
    w.GetAdlist();
    std::vector<std::string> names;
    for (int i = 0; i < w.AdList.Count(); ++i) names.push_back(w.AdList[i]->Name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.jpg", "b.PNG", "d.jpg"}));
    w.GetAdlist();
    EXPECT_EQ(w.AdList.Count(), 6);
}

TEST_F(AdvertTest, NoFolderGivesAnEmptyListAndTheBuiltInAdverts) {
    MainWindow& w = Window();
    w.GetAdlist();
    EXPECT_EQ(w.AdList.Count(), 0);
    Script({0, 1, 2});
    w.GetAdImage();
    EXPECT_EQ(Backdrop().get(), Pictures::Advert1().get());
    w.GetAdImage();
    EXPECT_EQ(Backdrop().get(), Pictures::Advert2().get());
    w.GetAdImage();
    EXPECT_EQ(Backdrop().get(), Pictures::Advert3().get());
}

TEST_F(AdvertTest, OneOperatorPictureIsShownEveryTime) {
    WritePicture(Folder() / "only.png", 8, 6, kAdvert3);
    MainWindow& w = Window();
    w.GetAdlist();
    for (int i = 0; i < 3; ++i) {
        w.GetAdImage();
        ASSERT_TRUE(Backdrop());
        EXPECT_EQ(Backdrop()->Width(), 8);
    }
}

TEST_F(AdvertTest, FailuresOfTheChosenFile) {
    WritePicture(Folder() / "gone.png", 8, 6, kAdvert3);
    fs::create_directories(Folder() / "folder.jpg");
    std::ofstream(Folder() / "text.png") << "not a picture";
    MainWindow& w = Window();
    w.GetAdlist();
    ASSERT_EQ(w.AdList.Count(), 3);
    auto indexOf = [&w](const std::string& name) {
        for (int i = 0; i < w.AdList.Count(); ++i)
            if (w.AdList[i]->Name() == name) return i;
        return -1;
    };
    // A file deleted after the listing leaves the current advert.
    fs::remove(Folder() / "gone.png");
    auto before = Backdrop();
    Script({indexOf("gone.png")});
    w.GetAdImage();
    EXPECT_EQ(Backdrop().get(), before.get());
    // A folder fails to load: a built-in advert, drawn afresh.
    Script({indexOf("folder.jpg"), 2});
    w.GetAdImage();
    EXPECT_EQ(Backdrop().get(), Pictures::Advert3().get());
    // A file that is no picture gives an empty backdrop, which paints as Advert1.
    Script({indexOf("text.png")});
    w.GetAdImage();
    EXPECT_FALSE(Backdrop());
    ShowPage(5);
    Script({indexOf("text.png")});
    w.GetAdImage();
    EXPECT_TRUE(SameColour(PixelAt(500, 300), kAdvert1));
}

// A small file whose header claims more than 40 million pixels is never decoded: the choice
// goes on to the next listed advert (round to the first) that is not too large, and when every
// one is, to a built-in advert.
TEST_F(AdvertTest, AnOversizedAdvertIsSkipped) {
    fs::create_directories(Folder());
    const std::string huge = support::media::MakeBlackPng(16000, 16000);
    support::media::WriteTextFile((Folder() / "huge1.png").string(), huge);
    support::media::WriteTextFile((Folder() / "huge2.png").string(), huge);
    WritePicture(Folder() / "good.png", 8, 6, kAdvert3);
    MainWindow& w = Window();
    w.GetAdlist();
    ASSERT_EQ(w.AdList.Count(), 3);
    ShowPage(5);
    const long before = ResidentKb();
    for (int drawn = 0; drawn < 3; ++drawn) {
        SCOPED_TRACE(w.AdList[drawn]->Name());
        w.AdCanvas()->SetBackdrop(Pictures::Advert1());
        Script({drawn});
        w.GetAdImage();
        ASSERT_TRUE(Backdrop());
        EXPECT_EQ(Backdrop()->Width(), 8);
        EXPECT_TRUE(SameColour(PixelAt(500, 300), kAdvert3));
    }
    // The good one made too large as well: no operator advert is left.
    support::media::WriteTextFile((Folder() / "good.png").string(), huge);
    const struct {
        int drawn, r;
        platform::Ref<platform::Picture> shown;
        platform::Color colour;
    } cases[] = {{0, 1, Pictures::Advert2(), kAdvert2}, {2, 2, Pictures::Advert3(), kAdvert3}};
    for (const auto& c : cases) {
        Script({c.drawn, c.r});
        w.GetAdImage();
        EXPECT_EQ(Backdrop().get(), c.shown.get()) << c.drawn;
        EXPECT_TRUE(SameColour(PixelAt(500, 300), c.colour)) << c.drawn;
    }
    EXPECT_LT(ResidentKb() - before, 100 * 1024);  // nothing was decoded
    for (const std::string& e : Driver().Unhandled())
        EXPECT_EQ(e.find("AdCanvas"), std::string::npos) << e;
}

// A picture larger than the canvas is kept at most at the canvas's size, on each side on its
// own, and shows stretched over the canvas as it would whole.
TEST_F(AdvertTest, AnAdvertLargerThanTheCanvasIsKeptAtTheCanvasSize) {
    WritePicture(Folder() / "photo.png", 2400, 1600, kAdvert2);
    WritePicture(Folder() / "strip.png", 3000, 40, kAdvert3);
    MainWindow& w = Window();
    w.GetAdlist();
    ShowPage(5);
    const int cw = w.AdCanvas()->Width(), ch = w.AdCanvas()->Height();
    ASSERT_LT(cw, 2400);
    ASSERT_LT(ch, 1600);
    const struct {
        const char* name;
        int width, height;
        Color colour;
    } cases[] = {{"photo.png", cw, ch, kAdvert2}, {"strip.png", cw, 40, kAdvert3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int index = -1;
        for (int i = 0; i < w.AdList.Count(); ++i)
            if (w.AdList[i]->Name() == c.name) index = i;
        ASSERT_GE(index, 0);
        Script({index});
        w.GetAdImage();
        ASSERT_TRUE(Backdrop());
        EXPECT_EQ(Backdrop()->Width(), c.width);
        EXPECT_EQ(Backdrop()->Height(), c.height);
        for (auto [x, y] : {std::pair{2, 2}, {cw - 3, ch - 3}, {cw / 2, ch / 2}})
            EXPECT_TRUE(SameColour(PixelAt(x, y), c.colour)) << x << "," << y;
        EXPECT_LE(Backdrop()->KeptPixels(), static_cast<long long>(cw) * ch);
    }
}

TEST_F(AdvertTest, TheAdvertIsStretchedOverTheCanvas) {
    WritePicture(Folder() / "wide.png", 100, 10, kAdvert2);
    MainWindow& w = Window();
    w.GetAdlist();
    ShowPage(5);
    for (auto [x, y] : {std::pair{2, 2}, {980, 2}, {2, 555}, {980, 555}, {491, 279}})
        EXPECT_TRUE(SameColour(PixelAt(x, y), kAdvert2)) << x << "," << y;
}

TEST_F(AdvertTest, TheAdvertRotatesEveryFifteenSecondsWhileItsPageShows) {
    MainWindow& w = Window();
    Script({0, 1, 2, 0});
    ShowPage(5);
    EXPECT_EQ(Backdrop().get(), Pictures::Advert1().get());
    Driver().Advance(15000);
    EXPECT_EQ(Backdrop().get(), Pictures::Advert2().get());
    Driver().Advance(15000);
    EXPECT_EQ(Backdrop().get(), Pictures::Advert3().get());
    w.SetNavStyle("home", false);
    ShowPage(3);
    EXPECT_EQ(w.AdTimer()->RunMode(), platform::Timer::Off);
    Driver().Advance(15000);
    EXPECT_EQ(Backdrop().get(), Pictures::Advert3().get());
}

TEST_F(AdvertTest, ATapReturnsToTheGenreTilesOfTheHomePage) {
    MainWindow& w = Window();
    w.SetNavStyle("home", false);
    ShowPage(5);
    w.TypeOfTile = "searchtrack";
    Driver().Tap(w, 300, 300);
    EXPECT_EQ(Page(), 9);
    EXPECT_EQ(w.TypeOfTile, "genre");
}

}  // namespace
