// The real window on the X display, by finger: each control that opens a dialog from its
// press is touched, the finger comes up while the dialog is shown (GTK gives that end to the
// dialog), the dialog is closed, and a finger on the page's back arrow then goes back. The
// touches are made as GTK receives them (gtk_input_support.h). Skipped without a display.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/FileTypes.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Pages.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopControlRegistry.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/backend/gtk/GtkTesting.h"
#include "platform/ui/gtk_input_support.h"
#include "platform/ui/gtk_support.h"
#include "settings/MenuTable.h"
#include "support/TempProgramHome.h"
#include "support/WindowState.h"

namespace {

using platform::DesktopApplication;
using platform::DesktopUIControl;
using platform::DesktopWindow;
using platform::Ref;
using gtktest::Touch;

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        DesktopApplication::DoEvents(10);
    }
    return done();
}

// The middle of a control, in window coordinates.
struct Point {
    int x, y;
};
Point MiddleOf(DesktopWindow& w, const char* name) {
    auto c = platform::RefCast<DesktopUIControl>(w.Registry().Find(name));
    if (!c) return {-1, -1};
    return {c->WindowLeft() + c->Width() / 2, c->WindowTop() + c->Height() / 2};
}

// A window of the program's own shown over main, or null.
Ref<DesktopWindow> ShownModalWindow(DesktopWindow& main) {
    for (const Ref<DesktopWindow>& w : DesktopApplication::Windows())
        if (w.get() != &main && !w->IsClosed() && platform::gtkbackend::IsMapped(*w)) return w;
    return nullptr;
}

class DialogTouch : public gtktest::GtkBackendFixture {
  protected:
    void SetUp() override {
        gtktest::GtkBackendFixture::SetUp();
        if (IsSkipped()) return;
        temp_.emplace("dialog-touch");
        app_ = platform::New<DesktopApplication>();
        DesktopApplication::Register(app_);
        test::ForgetWindowState();
        test::WriteEveryNamedPicture(temp_->Resources().string());
        TextFileType::_Initialize();  // the language chooser's filter
        PreferencesModule::Initialize("Zelvora");
        auto& p = *PreferencesModule::Preferences();
        p["NavStyle"] = "jukebox";
        p["RequirePin"] = false;
        for (const std::string& key : settings::MenuEditorKeys()) p[key] = true;
    }
    void TearDown() override {
        CloseWindow();
        platform::SetMediaPlayerFactory(nullptr);
        test::ForgetWindowState();
        if (app_) DesktopApplication::Register(nullptr);
        app_ = nullptr;
        temp_.reset();
        gtktest::GtkBackendFixture::TearDown();
    }

    // A new window, every button of the settings menu shown.
    void OpenWindow() {
        CloseWindow();
        window_ = test::MakeQuietWindow<MainWindow>();
        window_->SetMenuButtons();
        window_->RefreshMenu1();
        window_->Show();
        ASSERT_TRUE(WaitFor([&] { return platform::gtkbackend::IsMapped(*window_); }));
    }
    void CloseWindow() {
        if (window_) window_->Close();
        window_ = nullptr;
        DesktopApplication::DoEvents(10);
    }

    int Page() { return window_->PagePanel1()->SelectedPanelIndex(); }

    std::optional<test::TempProgramHome> temp_;
    Ref<DesktopApplication> app_;
    Ref<MainWindow> window_;
};

// What the press opens: a system dialog (chooser, question) or the program's PIN window.
enum class Opens { SystemDialog, PinWindow };
// The back arrow that leads to the window's home page.
constexpr int kHome = -1;

TEST_F(DialogTouch, AfterAFingerOnAControlThatOpensADialogAFingerOnTheBackArrowGoesBack) {
    struct Case {
        const char* control;
        int page;
        Opens opens;
        const char* back;
        int backTo;
    } cases[] = {
        {"ScanButton", mainwindow::kSettingsMenuPage, Opens::SystemDialog, "Backbtn6", kHome},
        {"LanguageButton", mainwindow::kSettingsMenuPage, Opens::SystemDialog, "Backbtn6", kHome},
        {"ChangePinButton", mainwindow::kSettingsMenuPage, Opens::PinWindow, "Backbtn6", kHome},
        {"MenuEditorButton", mainwindow::kSettingsMenuPage, Opens::PinWindow, "Backbtn6", kHome},
        {"ChangePinButton2", 13, Opens::PinWindow, "Backbtn10", mainwindow::kSettingsMenuPage},
        {"DeleteUpdatesButton", mainwindow::kImportPage, Opens::SystemDialog, "Backbtn7",
         mainwindow::kSettingsMenuPage},
    };
    uintptr_t finger = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        OpenWindow();  // a window of its own: a row that fails leaves the next one a live window
        window_->PagePanel1()->SetSelectedPanelIndex(c.page);
        DesktopApplication::DoEvents(10);
        ASSERT_EQ(Page(), c.page);
        const Point at = MiddleOf(*window_, c.control), back = MiddleOf(*window_, c.back);
        ASSERT_GE(at.x, 0);
        ASSERT_GE(back.x, 0);

        // Once the dialog is up, the finger comes up and the dialog is closed.
        bool closed = false;
        const uintptr_t pressing = ++finger;
        int shown = 0;
        {
            gtktest::Poll poll([&] {
                GtkDialog* dialog =
                    c.opens == Opens::SystemDialog ? gtktest::ShownDialog() : nullptr;
                Ref<DesktopWindow> pin =
                    c.opens == Opens::PinWindow ? ShownModalWindow(*window_) : nullptr;
                if ((!dialog && !pin) || ++shown < 5) return false;  // up a little while
                Touch(*window_, GDK_TOUCH_END, pressing, at.x, at.y);
                if (dialog) gtk_dialog_response(dialog, GTK_RESPONSE_DELETE_EVENT);
                if (pin) pin->Close();
                closed = true;
                return true;
            });
            Touch(*window_, GDK_TOUCH_BEGIN, pressing, at.x, at.y);
        }
        EXPECT_TRUE(closed) << "the dialog never showed";
        if (!closed) continue;
        DesktopApplication::DoEvents(10);
        EXPECT_EQ(Page(), c.page);

        const uintptr_t next = ++finger;
        Touch(*window_, GDK_TOUCH_BEGIN, next, back.x, back.y);
        Touch(*window_, GDK_TOUCH_END, next, back.x, back.y);
        DesktopApplication::DoEvents(10);
        EXPECT_EQ(Page(), c.backTo == kHome ? window_->HomePage : c.backTo);
    }
}

}  // namespace
