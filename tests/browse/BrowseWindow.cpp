/*
 * Gives the browse tests a real window they can drive without a screen. SetUp prepares a scratch
 * folder, an offscreen driver and preferences, and the window itself is built by the first call to
 * Window(). LoadLibrary turns a track list into a catalog and genre pictures and shows the genre
 * tiles. Taps and keys then go in through the driver and the on-screen keyboard, while time moves
 * only as far as the helpers advance the driver's clock.
 */
#include "BrowseWindow.h"

#include <cstdlib>
#include <filesystem>

#include "app/Prefs.h"
#include "browse/TileContainer.h"
#include "controls/MessageContainer.h"
#include "keyboard/Keyboard.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Random.h"
#include "platform/data/XmlDocument.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopScrollbar.h"
#include "platform/ui/Timer.h"
#include "support/WindowState.h"

namespace browsetest {

namespace fs = std::filesystem;
using namespace platform;

Color GenreColor(int i) {
    static const Color colors[] = {Color::RGB(200, 40, 40),  Color::RGB(40, 200, 40),
                                   Color::RGB(40, 40, 200),  Color::RGB(200, 200, 40),
                                   Color::RGB(200, 40, 200), Color::RGB(40, 200, 200)};
    // Colours repeat after six, so genre 6 looks like genre 0; i must not be negative.
    return colors[i % 6];
}

void BrowseWindowTest::SetUp() {
    program_ = std::make_unique<ScratchProgram>();
    home_ = program_->Path() + "home";
    fs::create_directories(home_);
    ::setenv("HOME", home_.c_str(), 1);
    driver_ = std::make_unique<test::OffscreenDriver>();
    PreferencesModule::Initialize("Zelvora");
    auto& p = *PreferencesModule::Preferences();
    test::UseBrowsingPreferences(p);
    p["ShowBackImage"] = true;
    p["ShowLogo"] = true;
    // With no credit and no free play, DecidePick answers InsertCredit, so a test that wants a
    // track queued must change one of these.
    p["Credit"] = 0;
    p["FreePlay"] = false;
    p["ShowConfirmPage"] = false;
    p["ScrollAmount"] = 200;
    // Start on a whole tick, so tick differences are exact.
    Driver().Clock().AdvanceMicroseconds(10 * 1000000);
}

void BrowseWindowTest::TearDown() {
    test::CloseWindow(window_, driver_);
    SetRandomSource(nullptr);
    program_.reset();
}

MainWindow& BrowseWindowTest::Window() {
    // Built on first use, so a test can still change preferences before the window exists.
    if (window_) return *window_;
    window_ = test::MakeQuietWindow();
    MainWindow& w = *window_;
    // Controls of later construction groups that browsing uses, until their groups make them.
    if (!w.Lookup<DesktopScrollbar>("Scrollbar1")) {
        auto s = w.Add<DesktopScrollbar>("Scrollbar1");
        s->SetBounds(866, 369, 97, 17);
        s->SetMaximumValue(100000);
        s->SetVisible(false);
        // Bound last, so the setup calls above cannot reach this handler.
        s->ValueChanged.Bind(&w, &MainWindow::Scrollbar1_ValueChanged);
    }
    if (!w.Lookup<Timer>("ErrorTimer")) {
        auto t = w.Add<Timer>("ErrorTimer");
        t->SetRunMode(Timer::Off);
        t->SetPeriod(800);
        t->Action.Bind(&w, &MainWindow::ErrorTimer_Action);
    }
    if (!w.Lookup<MessageContainer>("MessageContainer1")) {
        auto m = w.Add<MessageContainer>("MessageContainer1");
        m->SetVisible(false);
    }
    return w;
}

std::vector<TrackSpec> BrowseWindowTest::Library(int genres, int albums, int tracks) {
    std::vector<TrackSpec> out;
    for (int g = 0; g < genres; ++g)
        for (int a = 0; a < albums; ++a)
            for (int t = 0; t < tracks; ++t) {
                const std::string n =
                    std::to_string(g) + "-" + std::to_string(a) + "-" + std::to_string(t);
                const std::string album = "Album " + std::to_string(g) + "." + std::to_string(a);
                // Tracks vary fastest: Library(2, 3, 4) puts genre 1, album 2, track 3 at (1 * 3 +
                // 2) * 4 + 3 = 23, the last of 24.
                out.push_back({"Song " + n, "Artist " + std::to_string(g), album,
                               "Genre" + std::to_string(g),
                               program_->Path() + "music/" + album + "/" + n + ".mp3", ""});
            }
    return out;
}

void BrowseWindowTest::LoadLibrary(const std::vector<TrackSpec>& tracks) {
    MainWindow& w = Window();
    MainWindow::Doc = program_->WriteCatalog(tracks);
    auto genres = New<Dictionary>();
    for (const TrackSpec& t : tracks)
        if (!genres->HasKey(t.genre))
            genres->SetValue(t.genre, Solid(40, 40, GenreColor(genres->Count())));
    w.GenreList = genres;
    w.TypeOfTile = "genre";
    w.MakeTiles();
}

Ref<TileContainer> BrowseWindowTest::Tile(int index) { return Window().Tiles[index]; }

void BrowseWindowTest::AdvanceTicks(int ticks) {
    // Whole ticks on a clock that started on one: 1/60 s each, rounded up to the microsecond.
    const int64_t before = System::Ticks();
    // Two ticks give 33334 microseconds; cutting off at 33333 would fall short of the second tick.
    // The 64-bit product keeps counts above 2147 from overflowing.
    Driver().Clock().AdvanceMicroseconds((int64_t(ticks) * 1000000 + 59) / 60);
    // A failed ASSERT leaves only this helper, so TapCanvas still sends its release.
    ASSERT_EQ(System::Ticks() - before, ticks);
}

void BrowseWindowTest::TapTile(int index, int ticks) {
    Ref<TileContainer> t = Tile(index);
    const int x = t->WindowLeft() + t->Width() / 2;
    // Half the picture's height, not the tile's, keeps the press off the caption.
    const int y = t->WindowTop() + t->TrackImageCanvas()->Height() / 2;
    TapCanvas(x, y, ticks);
}

void BrowseWindowTest::TapCanvas(int x, int y, int ticks) {
    MainWindow& w = Window();
    Driver().Press(w, x, y);
    AdvanceTicks(ticks);
    Driver().Release(w, x, y);
}

void BrowseWindowTest::PressKey(const std::string& value) {
    Ref<Keyboard> k = Window().Keyboard1();
    // The event carries only the keyboard, so the value must be set before it is raised.
    k->SetKeyValue(value);
    k->KeyPressed.Raise(k.get());
}

void BrowseWindowTest::Type(const std::string& keys) {
    // "a b" sends "a", "space", "b". It goes byte by byte, so keep to ASCII.
    for (char c : keys) PressKey(c == ' ' ? "space" : std::string(1, c));
}

int BrowseWindowTest::Page() { return Window().PagePanel1()->SelectedPanelIndex(); }
int BrowseWindowTest::ScrollValue() {
    return Window().Lookup<DesktopScrollbar>("Scrollbar1")->Value();
}
int BrowseWindowTest::CanvasChildren() {
    return static_cast<int>(Window().Canvas1()->Children().size());
}

}  // namespace browsetest
