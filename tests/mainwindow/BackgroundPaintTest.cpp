// The window's background and logo: which picture, where, on which pages, and the fallbacks.
#include <filesystem>
#include <fstream>

#include "WindowFixture.h"
#include "app/Prefs.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Picture.h"
#include "support/MediaFixtures.h"

namespace fs = std::filesystem;
using namespace windowtest;
using platform::Color;

namespace {

// Every test samples single pixels of the rendered window and compares them with the flat colours
// that the test pictures are painted in. SetUp makes the preference store first, since Prefs()
// dereferences it, and the tests then change one preference at a time and read again. Background()
// and Centre() are the two standard probes: one point clear of the logo, one in the middle of it.
class PaintTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakePrefs();
        ShowPage(14);  // the empty page: only the window's own paint shows
        ShowPage(0);
    }
    PreferencesModule::Prefs& Prefs() { return *PreferencesModule::Preferences(); }
    // What the window shows once the looks at the operator's files that its paint started have
    // answered, as a moment later on the screen.
    Color PixelAt(int x, int y) {
        // The first read is there only for its paint, which starts the looks at the operator's
        // files. RunPending() delivers the answers, and the second read sees what they changed.
        // With a single read, a picture just chosen in a preference could still be missing. The
        // WindowTest:: prefix is needed because this method hides the base one and would otherwise
        // call itself.
        WindowTest::PixelAt(x, y);
        Driver().RunPending();
        return WindowTest::PixelAt(x, y);
    }
    // A point of the background away from the logo and from every control of page 0.
    Color Background() { return PixelAt(20, 200); }
    // The middle of the 983 x 558 window, 491.5 by 279, where a centred logo of whatever size is
    // found.
    Color Centre() { return PixelAt(491, 279); }
};

TEST_F(PaintTest, FirstRunDefaultsGiveTheBuiltInPicturesOfTheStyle) {
    EXPECT_TRUE(SameColour(Background(), kJukeboxBack));
    EXPECT_TRUE(SameColour(Centre(), kJukeboxLogo));
    // Two things change together: the preference chooses the set of pictures, while SetNavStyle()
    // decides which page counts as the home page and so carries the logo.
    Prefs()["NavStyle"] = "home";
    Window().SetNavStyle("home", true);
    EXPECT_TRUE(SameColour(Background(), kHomeBack));
    EXPECT_TRUE(SameColour(Centre(), kHomeLogo));
}

TEST_F(PaintTest, StyleNamesChooseTheSet) {
    // Case does not matter for the jukebox name. The second loop shows that other names, the empty
    // one included, fall to the home set. The window's own style is left alone, so only the
    // background is compared.
    for (const char* style : {"JukeBox", "JUKEBOX"}) {
        Prefs()["NavStyle"] = style;
        EXPECT_TRUE(SameColour(Background(), kJukeboxBack)) << style;
    }
    for (const char* style : {"home", "", "car"}) {
        Prefs()["NavStyle"] = style;
        EXPECT_TRUE(SameColour(Background(), kHomeBack)) << style;
    }
}

TEST_F(PaintTest, LogoIsCentredAtItsOwnSize) {
    // The 400 x 120 logo at 291.5, 219.
    EXPECT_TRUE(SameColour(PixelAt(293, 220), kJukeboxLogo));
    // The logo ends at 691.5 across (291.5 + 400) and 339 down (219 + 120), so this point is just
    // inside its lower right corner. The next four lie just outside the left, right, top and
    // bottom edges. The side edges fall on half pixels, so the probes keep a little away from
    // them.
    EXPECT_TRUE(SameColour(PixelAt(689, 337), kJukeboxLogo));
    EXPECT_TRUE(SameColour(PixelAt(289, 279), kJukeboxBack));
    EXPECT_TRUE(SameColour(PixelAt(693, 279), kJukeboxBack));
    EXPECT_TRUE(SameColour(PixelAt(491, 217), kJukeboxBack));
    EXPECT_TRUE(SameColour(PixelAt(491, 340), kJukeboxBack));
}

TEST_F(PaintTest, ALogoLargerThanTheWindowOverhangsItsEdges) {
    // Centred at its own size, this logo starts at -108.5, -71, and so covers all four corners.
    // Shrunk to fit the height of 558 it would be only about 957 wide and leave the background
    // showing at both sides.
    Prefs()["JukeboxLogoImage"] =
        WritePicture(root_ / "big.png", 1200, 700, Color::RGB(90, 90, 90));
    for (auto [x, y] : {std::pair{0, 0}, {982, 0}, {0, 557}, {982, 557}})
        EXPECT_TRUE(SameColour(PixelAt(x, y), Color::RGB(90, 90, 90))) << x << "," << y;
}

TEST_F(PaintTest, SwitchesTurnEachPictureOff) {
    // The two switches are independent. The background goes first with the logo still drawn, then
    // both are off and the bare window colour shows, then the background returns alone and fills
    // the place of the logo.
    Prefs()["ShowBackImage"] = false;
    EXPECT_TRUE(SameColour(Background(), kWindowColour));
    EXPECT_TRUE(SameColour(Centre(), kJukeboxLogo));
    Prefs()["ShowLogo"] = false;
    EXPECT_TRUE(SameColour(Centre(), kWindowColour));
    Prefs()["ShowBackImage"] = true;
    EXPECT_TRUE(SameColour(Centre(), kJukeboxBack));
}

TEST_F(PaintTest, OnlyTheHomePageShowsTheLogo) {
    ShowPage(14);
    EXPECT_TRUE(SameColour(Centre(), kJukeboxBack));
    ShowPage(9);  // the other style's browse page
    EXPECT_TRUE(SameColour(Centre(), kJukeboxBack));
    // Only the window's style changes here. The preference still names the jukebox set, so page 9
    // gains the logo of that set and not the home one.
    Window().SetNavStyle("home", false);
    EXPECT_TRUE(SameColour(Centre(), kJukeboxLogo));  // page 9 is now the home page
}

TEST_F(PaintTest, OperatorPicturesByFullOrProgramRelativePath) {
    Prefs()["JukeboxBackImage"] =
        WritePicture(root_ / "back.png", 30, 20, Color::RGB(120, 60, 200));
    EXPECT_TRUE(SameColour(Background(), Color::RGB(120, 60, 200)));
    EXPECT_TRUE(
        SameColour(PixelAt(980, 555), Color::RGB(120, 60, 200)));  // stretched to the corner
    // A relative path is resolved against the program folder, so the same text works wherever the
    // program stands.
    WritePicture(program_ / "Background images" / "mine.png", 30, 20, Color::RGB(60, 200, 120));
    Prefs()["JukeboxBackImage"] = "Background images/mine.png";
    EXPECT_TRUE(SameColour(Background(), Color::RGB(60, 200, 120)));
    // A 100 x 100 logo centred in the window covers 229 to 329 down. The point at 225 therefore
    // shows the background, although the built-in logo, which starts at 219, would have covered
    // it.
    WritePicture(program_ / "Logo images" / "logo.png", 100, 100, Color::RGB(250, 250, 250));
    Prefs()["JukeboxLogoImage"] = "Logo images/logo.png";
    EXPECT_TRUE(SameColour(Centre(), Color::RGB(250, 250, 250)));
    EXPECT_TRUE(SameColour(PixelAt(491, 225), Color::RGB(60, 200, 120)));
}

TEST_F(PaintTest, AReplacedOperatorFileShowsWithinASecond) {
    std::string path = WritePicture(root_ / "back.png", 30, 20, Color::RGB(120, 60, 200));
    Prefs()["JukeboxBackImage"] = path;
    EXPECT_TRUE(SameColour(Background(), Color::RGB(120, 60, 200)));
    // The preference keeps the same path and only the file behind it changes, so the new colour
    // can come only from another look at the file.
    WritePicture(root_ / "back.png", 31, 20, Color::RGB(200, 200, 0));
    Driver().Advance(1000);
    EXPECT_TRUE(SameColour(Background(), Color::RGB(200, 200, 0)));
}

TEST_F(PaintTest, UnusableOperatorFilesGiveTheBuiltInPicture) {
    fs::create_directories(root_ / "folder");
    std::ofstream(root_ / "text.png") << "not a picture";
    // A vector picture under a raster name is no picture either.
    support::media::WriteTextFile((root_ / "logo.png").string(), support::media::MakeSmallSvg());
    // One path for each way to fail: no such file, a folder, text under a picture's name, a vector
    // picture under a raster name, and no path at all. Each goes to both keys, so that the
    // background and the logo must fall back separately.
    for (std::string path : {(root_ / "missing.png").string(), (root_ / "folder").string(),
                             (root_ / "text.png").string(), (root_ / "logo.png").string(),
                             std::string("")}) {
        Prefs()["JukeboxBackImage"] = path;
        Prefs()["JukeboxLogoImage"] = path;
        EXPECT_TRUE(SameColour(Background(), kJukeboxBack)) << path;
        EXPECT_TRUE(SameColour(Centre(), kJukeboxLogo)) << path;
    }
}

// A small file whose header claims 256 million pixels: the window is drawn pixel for pixel as
// with no picture chosen, and the picture is never decoded (a gigabyte if it were).
TEST_F(PaintTest, AnOversizedOperatorPictureActsAsIfNoneWereChosen) {
    const std::string huge = (root_ / "huge.png").string();
    support::media::WriteTextFile(huge, support::media::MakeBlackPng(16000, 16000));
    const std::string good = WritePicture(root_ / "good.png", 30, 20, Color::RGB(90, 90, 90));
    // Renders twice for the reason PixelAt() does: the first render starts the looks at the files,
    // RunPending() lets them answer, and the second render is the one returned.
    auto shot = [this] {
        Window().Refresh();
        Driver().Render(Window());
        Driver().RunPending();
        Window().Refresh();
        return Driver().Render(Window());
    };
    // The sizes are compared first, so the loops stay inside both pictures.
    auto samePixels = [](const platform::Picture& a, const platform::Picture& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.PixelAt(x, y) != b.PixelAt(x, y)) return false;
        return true;
    };
    struct Case {
        const char* style;
        const char* key;
    };
    // Style and key go together in each case, because a key of the set not in use would have no
    // effect and the comparison would prove nothing.
    for (const Case& c : {Case{"jukebox", "JukeboxBackImage"}, Case{"jukebox", "JukeboxLogoImage"},
                          Case{"home", "HomeBackImage"}, Case{"home", "HomeLogoImage"}}) {
        SCOPED_TRACE(c.key);
        Prefs()["NavStyle"] = c.style;
        Window().SetNavStyle(c.style, true);
        Prefs()[c.key] = "";
        const auto none = shot();
        Prefs()[c.key] = good;
        // This shows that the comparison can see a picture under this key. Without it, the
        // equality checks on the huge file would also pass if the key were ignored.
        EXPECT_FALSE(samePixels(*none, *shot())) << "a good picture there shows";
        Prefs()[c.key] = huge;
        // Taken just before the huge file is first drawn. The limit below is in kilobytes, so 100
        // * 1024 allows 100 MB of growth, far under what the decoded picture would take.
        const long before = ResidentKb();
        EXPECT_TRUE(samePixels(*none, *shot()));
        EXPECT_TRUE(samePixels(*none, *shot())) << "the next paint too";
        EXPECT_LT(ResidentKb() - before, 100 * 1024);
        // The next case may use the other key of the same style, so its plain rendering must not
        // start with this picture still chosen.
        Prefs()[c.key] = "";
    }
}

TEST_F(PaintTest, AMissingBuiltInBackgroundDrawsNeitherPicture) {
    // Only the background's file goes. The logo's file is untouched, yet the centre shows the bare
    // window colour too, and the failure is recorded as unhandled.
    fs::remove(resources_ / "Jukebox.png");
    EXPECT_TRUE(SameColour(Background(), kWindowColour));
    EXPECT_TRUE(SameColour(Centre(), kWindowColour));
    EXPECT_FALSE(Driver().Unhandled().empty());
    // The next paint tries again.
    WritePicture(resources_ / "Jukebox.png", 64, 48, kJukeboxBack);
    Driver().ClearUnhandled();
    Window().Refresh();
    EXPECT_TRUE(SameColour(Background(), kJukeboxBack));
}

TEST_F(PaintTest, NoStoreDrawsNothing) {
    // With no store the window keeps its plain colour. This differs from an unusable operator
    // file, which gives the built-in picture.
    PreferencesModule::Preferences() = nullptr;
    Window().Refresh();
    EXPECT_TRUE(SameColour(Background(), kWindowColour));
}

TEST_F(PaintTest, PicturesFollowTheWindowSize) {
    Window().SetSize(1280, 800);
    // This point lies outside the original 983 x 558, so the background must have been stretched
    // again. The logo keeps its 400 x 120 and is centred anew, from 440, 340 to 840, 460.
    EXPECT_TRUE(SameColour(PixelAt(1275, 795), kJukeboxBack));
    EXPECT_TRUE(SameColour(PixelAt(640, 400), kJukeboxLogo));
    EXPECT_TRUE(SameColour(PixelAt(438, 400), kJukeboxBack));  // 640 - 200 - 2
}

}  // namespace
