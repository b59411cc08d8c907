// The system dialogs on the real backend (Xvfb in the test run): they run a nested loop in
// which timers go on, and the button or file the user picks comes back. Skipped without a
// display.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/FolderItem.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/FileType.h"
#include "platform/ui/FolderItemDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "platform/ui/internal/SystemDialogs.h"
#include "gtk_support.h"

using namespace platform;

namespace {

class GtkDialogTest : public gtktest::GtkBackendFixture {};

// Polls for a shown dialog of the given type and hands it to act once it has been up a
// little while; gives up (closing whatever is there) after about five seconds.
struct Responder {
    GType type;
    std::function<void(GtkDialog*)> act;
    // Counts the polls that did not act, including those where the dialog was up but not yet for
    // long enough.
    int polls = 0;
    int seenPolls = 0;
    // Tells an answer by act from giving up. Both end ShowModal, so the tests check this before
    // they trust the result.
    bool acted = false;
};

// Returns null if no visible window of the type exists, and the last one in GTK's list if there
// are several. The windows are borrowed: g_list_free releases the list alone.
GtkDialog* FindShown(GType type) {
    GtkDialog* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* l = all; l; l = l->next)
        if (G_TYPE_CHECK_INSTANCE_TYPE(l->data, type) &&
            gtk_widget_get_visible(GTK_WIDGET(l->data)))
            found = GTK_DIALOG(l->data);
    g_list_free(all);
    return found;
}

gboolean Poll(gpointer data) {
    auto* r = static_cast<Responder*>(data);
    GtkDialog* d = FindShown(r->type);
    // The count rises only while a dialog is showing, as the left side is tested first. With a
    // poll every 20 ms, the tenth sighting comes after about 200 ms.
    if (d && ++r->seenPolls >= 10) {
        // Act may run the main loop itself, as the folder test does. GLib does not dispatch a
        // source again while its callback is running, so Poll is not entered a second time
        // meanwhile.
        r->acted = true;
        r->act(d);
        return G_SOURCE_REMOVE;
    }
    // 250 polls of 20 ms make the five seconds. Closing the dialog lets ShowModal return, so the
    // test fails on acted instead of hanging.
    if (++r->polls > 250) {
        if (d) gtk_dialog_response(d, GTK_RESPONSE_DELETE_EVENT);
        return G_SOURCE_REMOVE;
    }
    return G_SOURCE_CONTINUE;
}

// Call this before ShowModal, which blocks until the dialog is answered. The source keeps the
// address of r, so r must live until Poll has removed the source.
void RespondLater(Responder& r) { g_timeout_add(20, Poll, &r); }

TEST_F(GtkDialogTest, MessageDialogGivesThePressedButtonWhileTimersGoOn) {
    Ref<MessageDialog> d = New<MessageDialog>();
    d->SetIcon(MessageDialog::Icons::Caution);
    d->SetMessage("Delete imported albums?");
    d->SetExplanation("WARNING, this will delete the files from your computer");
    d->ActionButton()->SetCaption("Yes");
    d->AlternateActionButton()->SetCaption("No");
    d->AlternateActionButton()->SetVisible(true);

    int ticks = 0;
    Ref<Timer> timer = New<Timer>();
    timer->Action.Bind([&](Timer*) { ++ticks; });
    timer->SetPeriod(20);
    timer->SetRunMode(Timer::Multiple);

    std::string primary;
    GtkMessageType type = GTK_MESSAGE_OTHER;
    Responder r{GTK_TYPE_MESSAGE_DIALOG, [&](GtkDialog* dlg) {
                    gchar* text = nullptr;
                    // g_object_get hands out a copy of the string, which has to be freed here. The
                    // values are read now because the dialog is only sure to exist while it is
                    // being answered.
                    g_object_get(dlg, "text", &text, "message-type", &type, nullptr);
                    primary = text ? text : "";
                    g_free(text);
                    gtk_dialog_response(dlg, 1);  // the second button shown: "No"
                }};
    RespondLater(r);
    Ref<MessageDialogButton> pressed = d->ShowModal();
    timer->SetRunMode(Timer::Off);
    ASSERT_TRUE(r.acted);
    EXPECT_EQ(pressed->Caption(), "No");
    EXPECT_EQ(primary, "Delete imported albums?");
    EXPECT_EQ(type, GTK_MESSAGE_WARNING);
    // The dialog stays up for about ten polls of 20 ms, and the timer has the same period. Asking
    // for more than 3 ticks leaves slack for a slow machine, yet still fails if timers stop during
    // the dialog.
    EXPECT_GT(ticks, 3);

    // The same dialog is shown a second time and closed by its window. That must give the cancel
    // button, though this test never made it visible.
    Responder close{GTK_TYPE_MESSAGE_DIALOG,
                    [](GtkDialog* dlg) { gtk_dialog_response(dlg, GTK_RESPONSE_DELETE_EVENT); }};
    RespondLater(close);
    EXPECT_TRUE(d->ShowModal() == d->CancelButton());
}

TEST_F(GtkDialogTest, FileChooserFiltersByTheRegisteredTypeAndCancelGivesNil) {
    ClearRegisteredFileTypes();
    Ref<FileType> png = New<FileType>();
    png->SetName("image/png");
    png->SetExtensions(".png");
    Ref<OpenFileDialog> d = New<OpenFileDialog>();
    d->SetTitle("Select a PNG image");
    d->SetFilter(png->ToString());
    d->SetInitialFolder(FolderItem::FromPath("/nowhere/at/all"));  // missing: no error

    std::string filterName;
    Responder r{GTK_TYPE_FILE_CHOOSER_DIALOG, [&](GtkDialog* dlg) {
                    GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(dlg));
                    if (filters)
                        filterName = gtk_file_filter_get_name(GTK_FILE_FILTER(filters->data));
                    // The list belongs to the caller but the filters in it belong to the chooser,
                    // so only the list is freed. The name has been copied into the string before
                    // that.
                    g_slist_free(filters);
                    gtk_dialog_response(dlg, GTK_RESPONSE_CANCEL);
                }};
    RespondLater(r);
    EXPECT_FALSE(d->ShowModal());
    ASSERT_TRUE(r.acted);
    EXPECT_EQ(filterName, "image/png");
    ClearRegisteredFileTypes();
}

// GTK returns null while nothing is selected, which becomes an empty string and so never equals a
// real target. The name is allocated for the caller and freed here.
std::string SelectedFile(GtkDialog* dlg) {
    gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dlg));
    std::string s = name ? name : "";
    g_free(name);
    return s;
}

TEST_F(GtkDialogTest, SelectFolderGivesTheChosenFolder) {
    // A folder of its own: another run on the machine must not remove it meanwhile.
    std::string tmpl = (std::filesystem::temp_directory_path() / "zelvora-folder-dialog-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs the string's own buffer,
    // and dir may only be taken from tmpl afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const std::filesystem::path dir = tmpl;
    std::filesystem::create_directories(dir / "Music");
    Ref<SelectFolderDialog> d = New<SelectFolderDialog>();
    d->SetActionButtonCaption("Select");
    // The dialog starts in the parent folder, so getting "Music" back shows that the choice was
    // passed on and not just the initial folder.
    d->SetInitialFolder(FolderItem::FromPath(dir.string()));
    std::string target = (dir / "Music").string();
    Responder r{GTK_TYPE_FILE_CHOOSER_DIALOG, [&](GtkDialog* dlg) {
                    // Opening the folder, as a user does, then Select. The chooser checks
                    // a folder it is sent to in the background and may still be settling on
                    // the first one: send it again until it has stayed in the folder a while.
                    const gint64 giveUp = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
                    gint64 settledSince = 0;
                    while (g_get_monotonic_time() < giveUp) {
                        const gint64 now = g_get_monotonic_time();
                        if (SelectedFile(dlg) != target) {
                            // Any look that finds another folder starts the wait afresh, so only
                            // an unbroken stay counts. If the target is first seen at 0 ms, the
                            // loop ends at the first look later than 200 ms.
                            settledSince = 0;
                            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dlg), target.c_str());
                        } else if (!settledSince) {
                            settledSince = now;
                        } else if (now - settledSince > G_USEC_PER_SEC / 5) {
                            break;
                        }
                        // This callback holds up the outer loop, so the chooser can only get on
                        // with its background work through the iterations made here. They do not
                        // block, which keeps each round to about 50 ms and the time limit in
                        // force.
                        const gint64 next = now + G_USEC_PER_SEC / 20;
                        while (g_get_monotonic_time() < next) g_main_context_iteration(nullptr, FALSE);
                    }
                    // Also sent when the time ran out. The comparison of paths then decides
                    // whether the chooser had arrived.
                    gtk_dialog_response(dlg, GTK_RESPONSE_ACCEPT);
                }};
    RespondLater(r);
    Ref<FolderItem> chosen = d->ShowModal();
    ASSERT_TRUE(r.acted);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Path(), target);
    std::filesystem::remove_all(dir);
}

// A key pressed at the dialog itself, as GTK hands it over.
bool PressAt(GtkDialog* dlg, guint keyval) {
    GdkEvent* e = gdk_event_new(GDK_KEY_PRESS);
    // Freeing the event drops a reference to its window, so the event must be given one of its
    // own.
    e->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(dlg))));
    e->key.keyval = keyval;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    // An event made by hand names no device. The seat's keyboard is set so that it looks like a
    // real key press to the handlers.
    gdk_event_set_device(e, gdk_seat_get_keyboard(seat));
    const bool handled = gtk_widget_event(GTK_WIDGET(dlg), e);
    gdk_event_free(e);
    return handled;
}

TEST_F(GtkDialogTest, TheKeyClaimGetsTheKeysOfMessageAndFileDialogs) {
    std::vector<std::string> claimed;
    // The claim receives the key as UTF-8 text and answers whether it takes it. Only the character
    // typed by GDK_KEY_threequarters is taken and recorded.
    DesktopApplication::SetKeyClaim([&](const std::string& key) {
        if (key != "\u00BE") return false;
        claimed.push_back(key);
        return true;
    });
    // Both start at the opposite of what is expected, so a press that was never made cannot pass.
    bool coinHandled = false, otherHandled = true;
    Responder message{GTK_TYPE_MESSAGE_DIALOG, [&](GtkDialog* dlg) {
                          coinHandled = PressAt(dlg, GDK_KEY_threequarters);
                          otherHandled = PressAt(dlg, GDK_KEY_x);
                          gtk_dialog_response(dlg, GTK_RESPONSE_DELETE_EVENT);
                      }};
    RespondLater(message);
    MessageBox("No catalog");
    ASSERT_TRUE(message.acted);
    EXPECT_EQ(claimed, (std::vector<std::string>{"\u00BE"}));
    EXPECT_TRUE(coinHandled) << "a claimed key goes no further";
    EXPECT_FALSE(otherHandled);

    // Reset, or the true from the message box would stand in for the chooser's result.
    coinHandled = false;
    Responder chooser{GTK_TYPE_FILE_CHOOSER_DIALOG, [&](GtkDialog* dlg) {
                          coinHandled = PressAt(dlg, GDK_KEY_threequarters);
                          gtk_dialog_response(dlg, GTK_RESPONSE_CANCEL);
                      }};
    RespondLater(chooser);
    New<SelectFolderDialog>()->ShowModal();
    ASSERT_TRUE(chooser.acted);
    // The list was not emptied in between: one entry from each dialog shows that each press was
    // offered once, not twice.
    EXPECT_EQ(claimed, (std::vector<std::string>{"\u00BE", "\u00BE"}));
    EXPECT_TRUE(coinHandled) << "the chooser's search field never sees it";
    // The claim refers to the local list, so it has to be removed before the list goes out of
    // scope.
    DesktopApplication::SetKeyClaim(nullptr);
}

// Needs no display, so it stays outside the fixture. Each letter becomes a set of both its cases,
// while the star, the dot and digits such as the 3 stay as they are; "*.png" thereby also matches
// "BACK.PNG".
TEST(SystemDialogs, PatternsMatchAnyLetterCase) {
    EXPECT_EQ(internal::CaseInsensitivePattern("*.png"), "*.[pP][nN][gG]");
    EXPECT_EQ(internal::CaseInsensitivePattern("*.mp3"), "*.[mM][pP]3");
}

}  // namespace
