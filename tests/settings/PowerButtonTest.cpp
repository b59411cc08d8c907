// The exit button set to power the computer off, with a recording shell runner in place of the
// system's (nothing is ever run): what is saved before the command, the failures that show a
// banner, the time limit while the window goes on, and long work holding every way out.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "controls/MessageContainer.h"
#include "platform/io/FakeShellRunner.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Timer.h"
#include "player/Player.h"

namespace settingstest {
namespace {

using platform::DesktopApplication;
using platform::FakeShellRunner;

// Records the preference file as it is on disk when each command starts.
class RecordingShell : public FakeShellRunner {
  public:
    explicit RecordingShell(std::filesystem::path prefFile) : prefFile_(std::move(prefFile)) {}
    std::unique_ptr<platform::ShellProcess> Start(const std::string& command,
                                                  int limitMs) override {
        std::ifstream in(prefFile_);
        std::stringstream s;
        s << in.rdbuf();
        filesAtStart.push_back(s.str());
        return FakeShellRunner::Start(command, limitMs);
    }
    std::vector<std::string> filesAtStart;

  private:
    std::filesystem::path prefFile_;
};

class PowerButtonTest : public SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        shell_ = std::make_shared<RecordingShell>(PrefFile());
        platform::SetShellRunner(shell_);
        GetSettings();
    }
    void TearDown() override {
        platform::SetShellRunner(nullptr);
        SettingsTest::TearDown();
    }
    void Press() { EXPECT_FALSE(Window().ExitButton_MouseDown(nullptr, 0, 0)); }
    void PowerMode(bool on) { Store()["CloseButtonShutsdown"] = on; }
    std::string Banner() {
        auto b = Window().MessageContainer1();
        return b->Visible() ? b->Message() : "";
    }
    std::shared_ptr<RecordingShell> shell_;
};

TEST_F(PowerButtonTest, TheVolumeIsStoredAndTheFileSavedBeforeTheCommandRuns) {
    PowerMode(true);
    Window().Player1()->SetVolume(77);
    Press();
    ASSERT_EQ(shell_->Commands(), (std::vector<std::string>{"sudo shutdown now"}));
    EXPECT_EQ(shell_->TimeLimits()[0], 10000);
    EXPECT_NE(shell_->filesAtStart[0].find("\"Volume\": 77"), std::string::npos)
        << shell_->filesAtStart[0];
    EXPECT_NE(shell_->filesAtStart[0].find("\"CloseButtonShutsdown\": true"), std::string::npos);
    EXPECT_FALSE(Window().IsClosed());
}

TEST_F(PowerButtonTest, AFailedCommandShowsABannerAndTheProgramGoesOn) {
    PowerMode(true);
    struct Case {
        const char* name;
        FakeShellRunner::Response answer;
        const char* banner;
    };
    for (const Case& c :
         {Case{"cannot start", {"", 0, 0, true}, "Shutdown failed"},
          Case{"exit code 1", {"sudo: a password is required\n", 1, 3, false}, "Shutdown failed"},
          Case{"exit code 0", {"", 0, 3, false}, ""}}) {
        SCOPED_TRACE(c.name);
        shell_->SetDefaultResponse(c.answer);
        Window().MessageContainer1()->SetVisible(false);
        Press();
        Driver().Advance(500);
        EXPECT_EQ(Banner(), c.banner);
        EXPECT_FALSE(Window().IsClosed());
    }
    EXPECT_EQ(shell_->Commands().size(), 3u);  // each ended command lets the next touch run one
}

TEST_F(PowerButtonTest, AHangingCommandEndsAtTheLimitWhileTimersKeepRunning) {
    PowerMode(true);
    shell_->SetDefaultResponse({"", 0, 1 << 30, false});
    auto other = platform::New<platform::Timer>();
    int fired = 0;
    other->Action.Bind([&](platform::Timer*) { ++fired; });
    other->SetPeriod(1000);
    other->SetRunMode(platform::Timer::Multiple);
    Press();
    Driver().Advance(9500);
    EXPECT_EQ(Banner(), "");
    EXPECT_EQ(fired, 9);
    Press();  // a second touch while the command runs does nothing
    EXPECT_EQ(shell_->Commands().size(), 1u);
    Driver().Advance(1000);
    EXPECT_EQ(Banner(), "Shutdown failed");
    EXPECT_EQ(fired, 10);
    Press();  // ended at the limit: the next touch tries again
    EXPECT_EQ(shell_->Commands().size(), 2u);
}

TEST_F(PowerButtonTest, LongWorkHoldsTheExitButtonUntilItEnds) {
    for (bool power : {true, false}) {
        SCOPED_TRACE(power ? "power" : "close");
        PowerMode(power);
        const size_t before = shell_->Commands().size();
        DesktopApplication::BeginLongWork();
        Press();
        Press();
        Driver().Advance(500);
        EXPECT_EQ(shell_->Commands().size(), before);
        EXPECT_FALSE(Window().IsClosed());
        EXPECT_TRUE(DesktopApplication::CloseOrQuitHeld());
        DesktopApplication::EndLongWork();
        EXPECT_EQ(shell_->Commands().size(), before + (power ? 1 : 0));
        EXPECT_EQ(Window().IsClosed(), !power);
    }
}

}  // namespace
}  // namespace settingstest
