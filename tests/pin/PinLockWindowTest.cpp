// The PIN lock on the real main window: the Tab key's gate to the settings menu, the three PIN
// buttons of the settings menu and the menu editor's change-PIN button, with the keypad
// answered by touches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>

#include "Keypad.h"
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "pin/PinDialog.h"
#include "pin/PinRules.h"
#include "platform/core/Text.h"
#include "platform/io/FolderItem.h"
#include "platform/media/FakeMediaPlayer.h"
#include "platform/media/MediaPlayer.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"
#include "support/TempProgramHome.h"
#include "support/WindowState.h"

namespace fs = std::filesystem;
using platform::Ref;

namespace {

constexpr int kSettingsMenu = 1;
constexpr int kMenuEditor = 13;

// One answer per question: digits then "OK", "X" (nullopt), or kNoAnswer (the time-out).
using Reply = std::optional<std::string>;
// Cannot be mistaken for a scripted entry, since those consist of digits. It is compared by text
// with a Reply; an empty optional is unequal to it, so "X" goes on to the cancel branch.
const char kNoAnswer[] = "no answer";

// Runs the real main window on the offscreen driver with scripted PIN answers. A test queues one
// Reply in replies_ for each question it expects, then triggers the question; the dialog handler
// takes the reply from the front, counts the question in asked_ and records its prompt in
// prompts_. Stored PINs are digests, so tests set and compare pin::PinDigest values.
class PinLockWindowTest : public ::testing::Test {
  protected:
    // The driver, the fake media players and the preferences are in place before the window is
    // built, so its start-up meets the test's settings. 11111 is the settings-menu PIN and 22222
    // the menu-editor PIN unless a test changes them.
    void SetUp() override {
        temp_.emplace("pin");
        root_ = temp_->Root();
        test::ForgetWindowState();
        platform::SetMediaPlayerFactory(
            [] { return std::make_shared<platform::FakeMediaPlayer>(); });
        driver_ = std::make_unique<test::OffscreenDriver>();
        PreferencesModule::Initialize("Zelvora");
        Prefs()["NavStyle"] = "jukebox";
        Prefs()["Pin"] = pin::PinDigest("11111");
        Prefs()["Pin2"] = pin::PinDigest("22222");
        window_ = test::MakeQuietWindow();
        // Called when a PinDialog is shown modally, that is, in the middle of the Tab() or Touch()
        // that caused the question. Therefore the reply has to be queued beforehand, and the page
        // can be checked as soon as that call returns.
        driver_->OnShowModal<PinDialog>([this](PinDialog& d) {
            ++asked_;
            prompts_.push_back(d.MessageLabel()->Text());
            // A failing assertion leaves the lambda here, so front() is not called on an empty
            // queue; the dialog then stays unanswered until its time-out.
            ASSERT_FALSE(replies_.empty()) << "a PIN question nobody expected";
            Reply reply = replies_.front();
            replies_.pop_front();
            if (reply == kNoAnswer) return;  // the modal loop runs on to the time-out
            if (reply)
                pintest::Answer(*driver_, d, *reply);
            else
                pintest::TapCancel(*driver_, d);
        });
    }
    void TearDown() override {
        // The window is closed while the temporary program home still exists.
        test::CloseWindow(window_, driver_);
        temp_.reset();
    }

    PreferencesModule::Prefs& Prefs() { return *PreferencesModule::Preferences(); }
    int Page() { return window_->PagePanel1()->SelectedPanelIndex(); }
    void ShowPage(int page) { window_->PagePanel1()->SetSelectedPanelIndex(page); }
    void Tab() { driver_->KeyDown(*window_, "\t"); }
    // Looks the control up by name and taps its centre in window coordinates. It must be on the
    // page now shown, so call ShowPage() first. The assertions leave only this helper: after a
    // failed one the test itself goes on.
    void Touch(const std::string& name) {
        auto c = window_->Lookup<platform::DesktopUIControl>(name);
        ASSERT_TRUE(c) << name;
        ASSERT_TRUE(c->IsShown()) << name;
        driver_->Tap(*window_, c->WindowLeft() + c->Width() / 2, c->WindowTop() + c->Height() / 2);
    }
    bool BannerShown() { return window_->MessageContainer1()->Visible(); }
    std::string Banner() { return window_->MessageContainer1()->Label1()->Text(); }
    void HideBanner() { window_->MessageContainer1()->SetVisible(false); }

    std::optional<test::TempProgramHome> temp_;
    fs::path root_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    Ref<MainWindow> window_;
    std::deque<Reply> replies_;
    std::vector<std::string> prompts_;
    int asked_ = 0;
};

TEST_F(PinLockWindowTest, TabOpensTheMenuAtOnceWhileNoPinIsRequired) {
    Prefs().Set("RequirePin", false);
    // Includes the settings menu itself, where Tab leaves the page as it is.
    for (int page : {0, 2, 4, 12, kSettingsMenu}) {
        SCOPED_TRACE(page);
        ShowPage(page);
        Tab();
        EXPECT_EQ(Page(), kSettingsMenu);
    }
    EXPECT_EQ(asked_, 0);
}

TEST_F(PinLockWindowTest, TabAsksForEitherPinWhileOneIsRequired) {
    Prefs().Set("RequirePin", true);
    struct Case {
        Reply reply;
        bool opens;
    } cases[] = {
        {"11111", true},   // the settings-menu PIN
        {"22222", true},   // the menu-editor PIN opens the menu too
        {"12345", false},  // neither
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.value_or("X"));
        ShowPage(0);
        replies_.push_back(c.reply);
        Tab();
        // A refused or cancelled question leaves page 0 in place. Each pass queues and consumes
        // one reply, hence four questions at the end.
        EXPECT_EQ(Page(), c.opens ? kSettingsMenu : 0);
        EXPECT_FALSE(BannerShown()) << "the gate shows no message";
    }
    EXPECT_EQ(asked_, 4);
    EXPECT_EQ(prompts_.front(), "");
}

TEST_F(PinLockWindowTest, TheGateIgnoresLetterCaseAndNeverOpensOnEmptyDigests) {
    Prefs().Set("RequirePin", true);
    // PinDigest gives upper-case hex, so storing it in lower case makes the match depend on
    // ignoring case.
    Prefs().Set("Pin", platform::Lowercase(pin::PinDigest("33333")));
    replies_.push_back("33333");
    Tab();
    EXPECT_EQ(Page(), kSettingsMenu);

    // With both digests empty there is nothing a typed 33333 could equal, so the gate stays shut
    // although a PIN is required.
    Prefs().Set("Pin", "");
    Prefs().Set("Pin2", "");
    ShowPage(0);
    replies_.push_back("33333");
    Tab();
    EXPECT_EQ(Page(), 0);
}

TEST_F(PinLockWindowTest, TheGateTimesOutWithThePageUnchanged) {
    Prefs().Set("RequirePin", true);
    ShowPage(0);
    replies_.push_back(kNoAnswer);
    Tab();
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(asked_, 1);
}

TEST_F(PinLockWindowTest, ChangePinStoresTheNewDigestUnderTheWarning) {
    ShowPage(kSettingsMenu);
    replies_.push_back("24680");
    Touch("ChangePinButton");
    ASSERT_EQ(asked_, 1);
    EXPECT_EQ(prompts_[0], pin::kChangePinWarning);
    EXPECT_EQ(Prefs().Get("Pin").StringValue(), pin::PinDigest("24680"));
    EXPECT_EQ(Prefs().Get("Pin2").StringValue(), pin::PinDigest("22222"));
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Banner(), "Pin changed");

    // The new PIN opens the menu at once; the old one no longer does.
    Prefs().Set("RequirePin", true);
    ShowPage(0);
    // 11111 matches neither digest now: Pin holds that of 24680 and Pin2 still that of 22222.
    replies_.push_back("11111");
    Tab();
    EXPECT_EQ(Page(), 0);
    replies_.push_back("24680");
    Tab();
    EXPECT_EQ(Page(), kSettingsMenu);
    // The change lives in the preferences in memory; neither the button nor the gate writes the
    // file.
    EXPECT_FALSE(fs::exists(root_ / "home" / "Zelvora" / "Zelvora.pref")) << "nothing saved";
}

TEST_F(PinLockWindowTest, ChangePinCancelledChangesNothing) {
    ShowPage(kSettingsMenu);
    for (const char* button : {"ChangePinButton", "ChangePinButton2"}) {
        SCOPED_TRACE(button);
        // Compared as std::string, because == on two const char* would compare addresses. Each
        // button sits on its own page, and Touch() needs that page shown.
        ShowPage(std::string(button) == "ChangePinButton" ? kSettingsMenu : kMenuEditor);
        replies_.push_back(std::nullopt);
        Touch(button);
        EXPECT_EQ(Prefs().Get("Pin").StringValue(), pin::PinDigest("11111"));
        EXPECT_EQ(Prefs().Get("Pin2").StringValue(), pin::PinDigest("22222"));
        EXPECT_FALSE(BannerShown());
    }
    EXPECT_EQ(asked_, 2);
}

TEST_F(PinLockWindowTest, MenuEditorPinChangeReplacesOnlyPin2) {
    ShowPage(kMenuEditor);
    replies_.push_back("11111");  // the same as the menu PIN is accepted
    Touch("ChangePinButton2");
    EXPECT_EQ(prompts_[0], pin::kChangePinWarning);
    EXPECT_EQ(Prefs().Get("Pin2").StringValue(), pin::PinDigest("11111"));
    EXPECT_EQ(Prefs().Get("Pin").StringValue(), pin::PinDigest("11111"));
    EXPECT_EQ(Banner(), "Pin changed");

    // Now only the new menu-editor PIN opens the editor.
    ShowPage(kSettingsMenu);
    // 22222 was the menu-editor PIN until the change; its digest no longer matches Pin2.
    replies_.push_back("22222");
    Touch("MenuEditorButton");
    EXPECT_EQ(Page(), kSettingsMenu);
    replies_.push_back("11111");
    Touch("MenuEditorButton");
    EXPECT_EQ(Page(), kMenuEditor);
}

TEST_F(PinLockWindowTest, EnablePinButtonFlipsTheRequirementWithItsMessage) {
    ShowPage(kSettingsMenu);
    Prefs().Set("RequirePin", platform::Variant());  // absent reads as off
    Touch("EnablePinButton");
    EXPECT_TRUE(Prefs().Get("RequirePin").BooleanValue());
    EXPECT_EQ(Banner(), "Pin enabled");
    EXPECT_EQ(Page(), kSettingsMenu) << "the menu stays open";
    HideBanner();
    Touch("EnablePinButton");
    EXPECT_FALSE(Prefs().Get("RequirePin").BooleanValue());
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Banner(), "Pin disabled");
    EXPECT_EQ(asked_, 0);
}

TEST_F(PinLockWindowTest, MenuEditorButtonAsksForPin2Only) {
    Prefs().Set("RequirePin", false);  // asked all the same
    // The entry's digest is upper case and the stored one lower case: this button's check ignores
    // case as the gate does.
    Prefs().Set("Pin2", platform::Lowercase(pin::PinDigest("22222")));
    struct Case {
        Reply reply;
        int page;
    } cases[] = {
        {"11111", kSettingsMenu},  // the menu PIN does not open the editor
        {std::nullopt, kSettingsMenu},
        {"22222", kMenuEditor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.value_or("X"));
        ShowPage(kSettingsMenu);
        replies_.push_back(c.reply);
        Touch("MenuEditorButton");
        EXPECT_EQ(Page(), c.page);
        EXPECT_FALSE(BannerShown());
    }
    EXPECT_EQ(prompts_.back(), "");
}

// Faces fill their buttons: "Pin" on the menu editor's button, "Pin800" on the menu's one.
TEST_F(PinLockWindowTest, PinButtonFacesFillTheirButtons) {
    struct Face {
        const char* picture;
        const char* button;
        int page;
        platform::Color colour;
    } faces[] = {
        {"Pin", "ChangePinButton2", kMenuEditor, platform::Color::RGB(200, 30, 40)},
        {"Pin800", "ChangePinButton", kSettingsMenu, platform::Color::RGB(30, 160, 60)},
        {"menu800", "MenuEditorButton", kSettingsMenu, platform::Color::RGB(20, 40, 210)},
    };
    // All three files are written before the first render, each in its own colour, so a button
    // that took the wrong picture would show it.
    for (const Face& f : faces) {
        platform::Picture p(10, 30);  // another aspect ratio: stretched, not letter-boxed
        auto g = p.Graphics();
        g->SetDrawingColor(f.colour);
        g->FillRectangle(0, 0, 10, 30);
        p.Save(platform::FolderItem::FromPath(
                   (root_ / "program" / "Resources" / (std::string(f.picture) + ".png")).string()),
               platform::Picture::Formats::PNG);
    }
    for (const Face& f : faces) {
        SCOPED_TRACE(f.button);
        ShowPage(f.page);
        auto c = window_->Lookup<platform::DesktopUIControl>(f.button);
        Ref<platform::Picture> shot = driver_->Render(*window_);
        // Packs an opaque ARGB value: RGB(200, 30, 40) becomes 0xFFC81E28, the form PixelAt() is
        // compared in.
        const uint32_t want = 0xFF000000u | (uint32_t(f.colour.Red()) << 16) |
                              (uint32_t(f.colour.Green()) << 8) | f.colour.Blue();
        const int l = c->WindowLeft(), t = c->WindowTop();
        // Right and bottom are the last pixels inside the button. The samples sit one pixel in
        // from each corner, plus the centre; a tall 10 by 30 picture that kept its shape on a wide
        // button would miss the corners.
        const int r = l + c->Width() - 1, b = t + c->Height() - 1;
        for (auto [x, y] : {std::pair{l + 1, t + 1},
                            {r - 1, t + 1},
                            {l + 1, b - 1},
                            {r - 1, b - 1},
                            {(l + r) / 2, (t + b) / 2}})
            EXPECT_EQ(shot->PixelAt(x, y), want) << x << "," << y;
    }
}

TEST_F(PinLockWindowTest, WithoutPin2NoEntryOpensTheMenuEditor) {
    // Without a stored digest even 22222, valid until now, is refused; the missing value does not
    // mean that no PIN is needed.
    Prefs().Set("Pin2", platform::Variant());
    ShowPage(kSettingsMenu);
    replies_.push_back("22222");
    Touch("MenuEditorButton");
    EXPECT_EQ(Page(), kSettingsMenu);
}

}  // namespace
