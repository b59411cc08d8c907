// The hour buttons through the real start sequence: a first run, and a stored schedule.
#include <fstream>

#include "BgmFixture.h"
#include "app/GameForm.h"
#include "bgm/BgmClock.h"
#include "bgm/Schedule.h"
#include "controls/FlatToggleButton.h"

namespace {

// Runs the window's whole start instead of calling the clock directly, so the hour buttons are
// checked together with the stored keys. Start either writes a settings file or leaves none and
// closes the terms form.
class BgmAtStartTest : public bgmtest::BgmWindowTest {
  protected:
    // A stored file (terms agreed) or none; the missing catalog's message is answered.
    void Start(const std::string& storedKeys, bool firstRun = false) {
        // storedKeys is pasted in after NavStyle, so it must be empty or begin with a comma. A
        // first run ignores it.
        if (!firstRun) {
            std::filesystem::create_directories(root_ / "home" / "Zelvora");
            std::ofstream(root_ / "home" / "Zelvora" / "Zelvora.pref")
                << "{\"GameState\": true, \"NavStyle\": \"jukebox\"" << storedKeys << "}";
        } else {
            Driver().OnShowModal<GameForm>([](GameForm& form) { form.Close(); });
        }
        Driver().QueueDialogReply({0, ""});
        window_ = platform::DesktopWindow::Make<MainWindow>();
        Driver().RunPending();
        ASSERT_TRUE(window_->DoneLoading);
    }
};

TEST_F(BgmAtStartTest, StoredHoursShowAndAbsentOnesAreStoredOff) {
    std::string keys;
    // Hour 4 is stored as off, hour 6 is left out, and the rest are on.
    for (int h = 0; h < 24; ++h)
        if (h != 6) keys += ", \"" + bgm::HourKey(h) + "\": " + (h == 4 ? "false" : "true");
    Start(keys);
    auto clock = window_->BgmClock1();
    for (int h = 0; h < 24; ++h) EXPECT_EQ(clock->ToggleButton(h)->Value(), h != 4 && h != 6) << h;
    // The type shows that the key was really stored; an absent key would also read as false.
    EXPECT_EQ(Prefs().Get("Bgm6").GetType(), platform::Variant::Type::Boolean);
    EXPECT_FALSE(Prefs()["Bgm6"].BooleanValue());
    EXPECT_TRUE(Prefs()["Bgm5"].BooleanValue());
}

TEST_F(BgmAtStartTest, AFirstRunLeavesEveryHourOn) {
    Start("", true);
    auto clock = window_->BgmClock1();
    for (int h = 0; h < 24; ++h) {
        EXPECT_TRUE(clock->ToggleButton(h)->Value()) << h;
        EXPECT_TRUE(Prefs()[bgm::HourKey(h)].BooleanValue()) << h;
    }
}

}  // namespace
