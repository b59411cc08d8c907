/*
 * Builds and takes down the offscreen surroundings a background-music test runs in. SetUp makes
 * the temporary folders and pictures first and the driver last. The window waits for the first
 * call of Window(), so a test can still set preferences before it exists. TearDown closes the
 * window before the temporary folder is let go.
 */
#include "BgmFixture.h"

#include <cstdlib>

#include "app/Prefs.h"
#include "platform/core/DateTime.h"
#include "platform/io/FolderItem.h"
#include "platform/media/FakeMediaPlayer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/FakeEngines.h"
#include "support/MediaFixtures.h"
#include "support/WindowState.h"

namespace fs = std::filesystem;
using platform::Color;
using platform::Picture;

namespace bgmtest {

// For n from 1 to 48 each channel stays within 0 to 255: 1 gives 5, 245, 40 and 48 gives 240, 10,
// 200.
Color TimeColour(int n) { return Color::RGB(5 * n, 250 - 5 * n, (n % 2) ? 40 : 200); }

void BgmWindowTest::SetUp() {
    temp_.emplace("bgm");
    root_ = temp_->Root();
    fs::create_directories(root_ / "music");
    test::ForgetWindowState();
    for (int n = 1; n <= 48; ++n) {
        Picture p(40, 40);
        auto g = p.Graphics();
        g->SetDrawingColor(TimeColour(n));
        g->FillRectangle(0, 0, 40, 40);
        auto file = platform::FolderItem::FromPath(
            (root_ / "program" / "Resources" / ("time" + std::to_string(n) + ".png")).string());
        ASSERT_TRUE(p.Save(file, Picture::Formats::PNG));
    }
    test::UseFakeEngines(engines_);
    driver_ = std::make_unique<test::OffscreenDriver>();
}

void BgmWindowTest::TearDown() {
    test::CloseWindow(window_, driver_);
    temp_.reset();
}

MainWindow& BgmWindowTest::Window() {
    if (!window_) window_ = test::MakeQuietWindow();
    return *window_;
}

PreferencesModule::Prefs& BgmWindowTest::MakePrefs() {
    PreferencesModule::Initialize("Zelvora");
    return Prefs();
}
PreferencesModule::Prefs& BgmWindowTest::Prefs() { return *PreferencesModule::Preferences(); }

std::string BgmWindowTest::Music(const std::string& name) {
    std::string path = (root_ / "music" / name).string();
    support::media::WriteTextFile(path, "fake");
    return path;
}

Color BgmWindowTest::PixelAt(int x, int y) { return test::PixelAt(Driver(), Window(), x, y); }

void BgmWindowTest::SetLocalTime(int dayOfWeek, int hour, int minute) {
    // Whatever the zone: walk whole minutes from a known moment until the local time matches.
    int64_t us = 1767225600000000LL;  // 2026-01-01 00:00 UTC
    // Eight days of minutes (11520) span a whole week with a day to spare. The start is a Thursday
    // in UTC, so in that zone Wednesday 14:00 (4, 14, 0) is found at i = 9480. Each call walks
    // from the same start, so the clock can also move back.
    for (int i = 0; i < 8 * 24 * 60; ++i, us += 60000000LL) {
        platform::DateTime t = platform::DateTime::FromUnixMicroseconds(us);
        if (t.DayOfWeek() == dayOfWeek && t.Hour() == hour && t.Minute() == minute) {
            Driver().Clock().SetUnixMicroseconds(us);
            return;
        }
    }
    FAIL() << "no such local time";
}

}  // namespace bgmtest
