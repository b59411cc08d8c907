// Dialogs answered from the test's script on the offscreen backend: what each dialog asks,
// how the reply maps back, and that an unanswered dialog fails the test.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/io/FolderItem.h"
#include "platform/ui/FileType.h"
#include "platform/ui/FolderItemDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

// The confirmation the import removal asks.
Ref<MessageDialog> DeleteQuestion() {
    // Each call builds a new dialog, so no case sees the state another one left. The line break
    // that ends the message is deliberate input: the request must carry it unchanged.
    Ref<MessageDialog> d = New<MessageDialog>();
    d->SetIcon(MessageDialog::Icons::Caution);
    d->SetMessage("Delete imported album's to make room for new ones ?\n");
    d->SetExplanation("WARNING, this will delete the files from your computer");
    d->ActionButton()->SetCaption("Yes");
    d->AlternateActionButton()->SetVisible(true);
    d->AlternateActionButton()->SetCaption("No");
    // Hiding the cancel button takes it off the list of buttons shown, but the dialog still
    // returns it when it is closed without a choice.
    d->CancelButton()->SetVisible(false);
    return d;
}

TEST(WidgetDialog, MessageDialogReturnsTheButtonPressed) {
    test::OffscreenDriver driver;
    struct Case {
        int button;
        const char* expected;
    };
    // A reply counts the visible buttons from 0: "Yes" is 0 and "No" is 1. Both -1, for closed,
    // and 7, past the last button, must end at the cancel button, whose caption is still the
    // default as DeleteQuestion sets none.
    const Case cases[] = {{0, "Yes"}, {1, "No"}, {-1, "Cancel"}, {7, "Cancel"}};
    for (const Case& c : cases) {
        Ref<MessageDialog> d = DeleteQuestion();
        // The answer has to be queued before ShowModal, which looks for it during the call.
        driver.QueueDialogReply({c.button, ""});
        Ref<MessageDialogButton> pressed = d->ShowModal();
        EXPECT_EQ(pressed->Caption(), c.expected) << c.button;
        if (c.button == -1) {
            // Callers may compare buttons by identity, so the result must be the dialog's own
            // button object and not just one with the same caption.
            EXPECT_TRUE(pressed == d->CancelButton());
        }
    }
    const DialogRequest& r = driver.DialogRequests().back();
    EXPECT_EQ(r.kind, "MessageDialog");
    EXPECT_EQ(r.title, "");
    EXPECT_EQ(r.message, "Delete imported album's to make room for new ones ?\n");
    EXPECT_EQ(r.explanation, "WARNING, this will delete the files from your computer");
    EXPECT_EQ(r.buttons, (std::vector<std::string>{"Yes", "No"}));  // the hidden cancel is left out
}

TEST(WidgetDialog, MessageBoxSplitsHeadingAndExplanation) {
    test::OffscreenDriver driver;
    driver.QueueDialogReply({0, ""});
    MessageBox("Music catalog not found\n\nScan your music files to create a new catalog");
    ASSERT_EQ(driver.DialogRequests().size(), 1u);
    const DialogRequest& r = driver.DialogRequests()[0];
    EXPECT_EQ(r.kind, "MessageBox");
    EXPECT_EQ(r.message, "Music catalog not found");
    EXPECT_EQ(r.explanation, "Scan your music files to create a new catalog");
    EXPECT_EQ(r.buttons, std::vector<std::string>{"OK"});
}

TEST(WidgetDialog, OpenFileDialogGivesTheChosenFileOrNil) {
    test::OffscreenDriver driver;
    // The registered types outlive a single dialog and test. They are cleared here and again at
    // the end so that neither this test nor a later one finds types it did not register.
    ClearRegisteredFileTypes();
    Ref<FileType> png = New<FileType>();
    png->SetName("image/png");
    png->SetExtensions(".png");
    (void)png->ToString();

    // Builds the same dialog anew for each answer, so the chosen and the cancelled run differ only
    // in the reply.
    auto ask = [&] {
        Ref<OpenFileDialog> d = New<OpenFileDialog>();
        d->SetTitle("Select a PNG image");
        // The string form does two jobs: it names the filter and it registers the type, without
        // which ResolveFilter could not turn the name into patterns below.
        d->SetFilter(png->ToString());
        d->SetInitialFolder(FolderItem::FromPath("/nowhere/Background images"));
        return d->ShowModal();
    };
    driver.QueueDialogReply({0, "/tmp/back.png"});
    Ref<FolderItem> chosen = ask();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->NativePath(), "/tmp/back.png");
    const DialogRequest& r = driver.DialogRequests().back();
    EXPECT_EQ(r.kind, "OpenFileDialog");
    EXPECT_EQ(r.title, "Select a PNG image");
    EXPECT_EQ(r.filter, "image/png");
    EXPECT_EQ(r.initialFolder, "/nowhere/Background images");
    // The request carries the type's name only. Resolving it here shows that the name leads back
    // to the extension, ".png" becoming "*.png".
    EXPECT_EQ(ResolveFilter(r.filter).at(0).patterns, std::vector<std::string>{"*.png"});

    driver.QueueDialogReply({-1, ""});
    EXPECT_FALSE(ask());
    ClearRegisteredFileTypes();
}

TEST(WidgetDialog, SelectFolderDialog) {
    test::OffscreenDriver driver;
    Ref<SelectFolderDialog> d = New<SelectFolderDialog>();
    d->SetActionButtonCaption("Select");
    d->SetTitle("Select the folder that contains all of your music files");
    driver.QueueDialogReply({0, "/srv/music"});
    Ref<FolderItem> f = d->ShowModal();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Path(), "/srv/music");
    EXPECT_EQ(driver.DialogRequests().back().actionCaption, "Select");
    EXPECT_EQ(driver.DialogRequests().back().initialFolder, "");
    // A reply left at its defaults names no folder, and the dialog must then give null, not an
    // item with an empty path.
    driver.QueueDialogReply({});
    EXPECT_FALSE(New<SelectFolderDialog>()->ShowModal());
}

TEST(WidgetDialog, AnUnansweredDialogFailsTheTestAndEndsAsClosed) {
    test::OffscreenDriver driver;
    Ref<MessageDialog> d = DeleteQuestion();
    Ref<MessageDialogButton> pressed;
    // The macro catches the failure that ShowModal records and passes only if there is exactly one
    // with this text. The assignment still takes place, so the button can be checked afterwards.
    EXPECT_NONFATAL_FAILURE(pressed = d->ShowModal(), "No scripted answer");
    EXPECT_TRUE(pressed == d->CancelButton());
}

TEST(WidgetDialog, ATouchInProgressEndsWhenADialogOpens) {
    test::OffscreenDriver driver;
    TouchLog log;
    Ref<TestWindow> win = OpenWindow([&](TestWindow& w) {
        auto canvas = w.Make<ColorCanvas>("Canvas", 0, 0, 200, 200);
        canvas->MouseDown.Bind([&](DesktopUIControl*, int x, int y) {
            log.Add("Canvas", "Down", x, y);
            return true;
        });
        canvas->MouseUp.Bind(
            [&](DesktopUIControl*, int x, int y) { log.Add("Canvas", "Up", x, y); });
        // The timer fires once, 800 ms into the test's own clock, and opens the message box from
        // its handler while the finger is still down.
        auto timer = w.Add<Timer>("ErrorTimer");
        timer->Action.Bind([](Timer*) { MessageBox("Something\n\nhappened"); });
        timer->SetPeriod(800);
        timer->SetRunMode(Timer::Single);
    });
    driver.Press(*win, 10, 20);
    // The box opens inside Advance, so its answer must be waiting before the clock moves.
    driver.QueueDialogReply({0, ""});
    driver.Advance(800);
    ASSERT_EQ(driver.DialogRequests().size(), 1u);
    // The Up is there although Release has not been called yet: opening the dialog ended the
    // touch, at the point where it was pressed.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Canvas:Down 10,20", "Canvas:Up 10,20"}));
    driver.Release(*win, 10, 20);  // the finger lifts later: nothing more arrives
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
