// The credit count on disk: every change of "Credit" reaches the preference file at once, while
// a file that could not be read is never written by a coin.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "CreditsWindow.h"
#include "app/Prefs.h"
#include "credits/CreditCount.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"

namespace fs = std::filesystem;

namespace credittest {
namespace {

PreferencesModule::Prefs& Prefs() { return *PreferencesModule::Preferences(); }

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The "Credit" member of the file as it is on disk now.
int64_t CreditOnDisk() {
    PreferencesModule::Prefs fresh("Zelvora");
    EXPECT_TRUE(fresh.Load());
    return fresh.Get("Credit").Int64Value();
}

class CreditSaveTest : public CreditsWindowTest {
protected:
    fs::path Pref() const { return temp_->Home() / "Zelvora" / "Zelvora.pref"; }
    // A store loaded from a file that holds only the coin settings of the fixture.
    void LoadStore() {
        ASSERT_FALSE(Prefs().Load());
        ASSERT_TRUE(Prefs().Save());
        ASSERT_TRUE(Prefs().Load());
    }
};

TEST_F(CreditSaveTest, EveryChangeOfTheCountIsOnDiskAtOnce) {
    LoadStore();
    const std::string kCoin1 = "\u00BE", kCoin2 = "\u00BF";
    struct Step {
        const char* what;
        std::function<void()> act;
        int64_t count;
    } steps[] = {
        {"coin 1", [&] { Window().PressKey(kCoin1); }, 1},
        {"coin 2", [&] { Window().PressKey(kCoin2); }, 3},
        {"AddCredit", [&] { credits::AddCredit(Window(), 4); }, 7},
        {"RemoveCredit", [&] { Window().RemoveCredit(1); }, 6},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(CreditOnDisk(), s.count);
    }
}

TEST_F(CreditSaveTest, PercentCoinsKeepTheirPartInMemoryOnly) {
    LoadStore();
    Prefs()["Input1IsPercent"] = true;
    Prefs()["CoinVal1"] = 60;
    ASSERT_TRUE(Prefs().Save());
    Window().PressKey("\u00BE");
    EXPECT_EQ(CreditOnDisk(), 0);
    Window().PressKey("\u00BE");
    EXPECT_EQ(CreditOnDisk(), 1);
    EXPECT_EQ(ReadFile(Pref()).find("PartCredit"), std::string::npos);
}

// A kiosk that keeps its settings on another partition links the file there.
TEST_F(CreditSaveTest, ALinkedFileIsWrittenThroughTheLink) {
    const fs::path target = temp_->Root() / "persistent" / "settings.pref";
    fs::create_directories(target.parent_path());
    fs::create_directories(Pref().parent_path());
    std::ofstream(target) << "{\"Credit\": 4, \"CoinVal1\": 1}";
    fs::create_symlink(target, Pref());
    ASSERT_TRUE(Prefs().Load());
    Window().PressKey("\u00BE");
    EXPECT_TRUE(fs::is_symlink(Pref()));
    EXPECT_EQ(CreditOnDisk(), 5);
    EXPECT_NE(ReadFile(target).find("\"Credit\": 5"), std::string::npos) << ReadFile(target);
    for (const auto& entry : fs::directory_iterator(target.parent_path()))
        EXPECT_EQ(entry.path().filename(), "settings.pref") << "no temporary file is left";
}

// Only the count is written at once: a coin setting or a pick count waits for the delayed save
// (or the next save of the count, which writes the whole store).
TEST_F(CreditSaveTest, CoinSettingsAndPickCountsWaitForTheDelayedSave) {
    LoadStore();
    Window().Popular = platform::New<platform::Dictionary>();
    const std::string before = ReadFile(Pref());
    Window().UpButton1_MouseDown(nullptr, 0, 0);
    Window().PercentButton2_MouseDown(nullptr, 0, 0);
    Window().AddToPopular("30");
    ASSERT_EQ(Prefs()["CoinVal1"].IntegerValue(), 2);
    ASSERT_EQ(Prefs()["Popular"].StringValue(), "30,1");
    EXPECT_EQ(ReadFile(Pref()), before);
    Window().PressKey("\u00BE");
    PreferencesModule::Prefs fresh("Zelvora");
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.Get("Credit").Int64Value(), 2);
    EXPECT_EQ(fresh.Get("Popular").StringValue(), "30,1");
}

// As an unprivileged user (root reads a file of mode 000): the file cannot be read, so a coin
// must not write over it.
[[noreturn]] void CoinOnUnreadableFileAsNobody(KeyWindow& window) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
    PreferencesModule::Initialize("Zelvora");
    try {
        PreferencesModule::Preferences()->Load();
        ::_exit(11);
    } catch (platform::IOException&) {
    }
    Prefs()["CoinVal1"] = 1;
    window.PressKey("\u00BE");
    ::_exit(Prefs().Get("Credit").Int64Value() == 1 ? 0 : 12);
}

TEST_F(CreditSaveTest, ACoinNeverWritesAFileThatCouldNotBeRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
    const fs::path folder = Pref().parent_path();
    fs::create_directories(folder);
    std::ofstream(Pref()) << "{\"Credit\": 9}";
    for (fs::path p = folder; p != temp_->Root().parent_path(); p = p.parent_path())
        ::chmod(p.c_str(), 0755);
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(Pref().c_str(), 65534, 65534), 0);
    ::chmod(Pref().c_str(), 0);
    const auto before = fs::last_write_time(Pref());
    EXPECT_EXIT(CoinOnUnreadableFileAsNobody(Window()), ::testing::ExitedWithCode(0), "");
    ::chmod(Pref().c_str(), 0600);
    EXPECT_EQ(ReadFile(Pref()), "{\"Credit\": 9}");
    EXPECT_EQ(fs::last_write_time(Pref()), before);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "Zelvora.pref") << "nothing else is written";
}

}  // namespace
}  // namespace credittest
