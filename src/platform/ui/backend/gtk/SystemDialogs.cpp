// System dialogs over GTK. Each runs its own GMainLoop on the default context, so timers,
// paints and thread updates go on; it is transient for the active window and kept above,
// so it shows over a full-screen window (also with no window manager), and it is held on
// its monitor's work area, so its buttons are on a small screen.
#include "platform/ui/internal/SystemDialogs.h"

#include <gtk/gtk.h>
#include <sys/stat.h>

#include <cctype>
#include <string>

#include "platform/ui/FileType.h"
#include "platform/ui/backend/gtk/GtkKeys.h"
#include "platform/ui/backend/gtk/HeldOnScreen.h"
#include "platform/ui/backend/gtk/X11Screen.h"
#include "platform/ui/internal/ApplicationRuntime.h"

namespace platform::internal {

std::string CaseInsensitivePattern(const std::string& pattern) {
    std::string out;
    for (char c : pattern) {
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            out += '[';
            out += static_cast<char>(std::tolower(u));
            out += static_cast<char>(std::toupper(u));
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// The window the dialog belongs to: the active one, else the first one shown.
GtkWindow* ParentWindow() {
    GList* all = gtk_window_list_toplevels();
    GtkWindow* active = nullptr;
    GtkWindow* shown = nullptr;
    for (GList* l = all; l; l = l->next) {
        GtkWindow* w = GTK_WINDOW(l->data);
        if (gtk_window_get_window_type(w) != GTK_WINDOW_TOPLEVEL) continue;
        if (!gtk_widget_get_visible(GTK_WIDGET(w))) continue;
        if (!shown) shown = w;
        if (gtk_window_is_active(w)) active = w;
    }
    g_list_free(all);
    return active ? active : shown;
}

struct Run {
    GMainLoop* loop = nullptr;
    int response = GTK_RESPONSE_DELETE_EVENT;
    bool done = false;
};

void OnResponse(GtkDialog*, int response, gpointer data) {
    auto* run = static_cast<Run*>(data);
    run->response = response;
    run->done = true;
    if (g_main_loop_is_running(run->loop)) g_main_loop_quit(run->loop);
}

// The dialog's keys are GTK's own, never routed through our windows: the application's key
// claim sees them first here, and a key it takes is typed into no field of the dialog.
gboolean OnKey(GtkWidget*, GdkEventKey* e, gpointer) {
    const std::string text = gtkbackend::KeyText(e->keyval, e->string, e->length);
    return !text.empty() && ClaimKey(text) ? TRUE : FALSE;
}

// Shows the dialog and waits for its response; a quit of the program closes it.
int RunDialog(GtkWidget* dialog) {
    Run run;
    run.loop = g_main_loop_new(nullptr, FALSE);
    gulong handler = g_signal_connect(dialog, "response", G_CALLBACK(OnResponse), &run);
    g_signal_connect(dialog, "key-press-event", G_CALLBACK(OnKey), nullptr);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtkbackend::HoldOnWorkArea(GTK_WINDOW(dialog));
    gtkbackend::KeepAbove(GTK_WINDOW(dialog));
    gtk_widget_show(dialog);
    gtk_window_present(GTK_WINDOW(dialog));
    {
        NestedLoopScope scope([&run] {
            run.done = true;
            if (g_main_loop_is_running(run.loop)) g_main_loop_quit(run.loop);
        });
        if (!run.done) g_main_loop_run(run.loop);
    }
    g_signal_handler_disconnect(dialog, handler);
    g_main_loop_unref(run.loop);
    gtkbackend::StopKeepingAbove(GTK_WINDOW(dialog));
    return run.response;
}

GtkMessageType MessageType(int icon) {
    switch (icon) {
        case 1:
            return GTK_MESSAGE_WARNING;
        case 2:
            return GTK_MESSAGE_ERROR;
        case 3:
            return GTK_MESSAGE_QUESTION;
        default:
            return GTK_MESSAGE_INFO;
    }
}

DialogReply RunMessage(const DialogRequest& r, int icon) {
    GtkWidget* dialog = gtk_message_dialog_new(ParentWindow(), GtkDialogFlags(0), MessageType(icon),
                                               GTK_BUTTONS_NONE, "%s", r.message.c_str());
    if (!r.explanation.empty())
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                                 r.explanation.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), r.title.c_str());
    // Added right to left as GTK lays them out: the action button ends up rightmost.
    for (int i = static_cast<int>(r.buttons.size()) - 1; i >= 0; --i)
        gtk_dialog_add_button(GTK_DIALOG(dialog), r.buttons[static_cast<size_t>(i)].c_str(), i);
    if (!r.buttons.empty()) gtk_dialog_set_default_response(GTK_DIALOG(dialog), 0);
    int response = RunDialog(dialog);
    gtk_widget_destroy(dialog);
    DialogReply reply;
    if (response >= 0 && response < static_cast<int>(r.buttons.size())) reply.button = response;
    return reply;
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

DialogReply RunChooser(const DialogRequest& r, bool folder) {
    GtkFileChooserAction action =
        folder ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
    std::string accept =
        !r.actionCaption.empty() ? r.actionCaption : (folder ? "_Select" : "_Open");
    GtkWidget* dialog = gtk_file_chooser_dialog_new(r.title.c_str(), ParentWindow(), action,
                                                    "_Cancel", GTK_RESPONSE_CANCEL, accept.c_str(),
                                                    GTK_RESPONSE_ACCEPT, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    // Without a start folder GTK opens on "Recent", empty on a new machine.
    const std::string start = IsFolder(r.initialFolder) ? r.initialFolder : g_get_home_dir();
    gtk_file_chooser_set_current_folder(chooser, start.c_str());
    if (!folder) {
        for (const FilterEntry& entry : ResolveFilter(r.filter)) {
            GtkFileFilter* filter = gtk_file_filter_new();
            gtk_file_filter_set_name(filter, entry.name.c_str());
            for (const std::string& p : entry.patterns)
                gtk_file_filter_add_pattern(filter, CaseInsensitivePattern(p).c_str());
            gtk_file_chooser_add_filter(chooser, filter);  // the chooser owns it
        }
    }
    int response = RunDialog(dialog);
    DialogReply reply;
    if (response == GTK_RESPONSE_ACCEPT) {
        if (gchar* path = gtk_file_chooser_get_filename(chooser)) {
            reply.path = path;
            reply.button = 0;
            g_free(path);
        }
    }
    gtk_widget_destroy(dialog);
    return reply;
}

}  // namespace

DialogReply RunSystemDialog(const DialogRequest& request, int icon) {
    if (!gdk_display_get_default()) return {};
    if (request.kind == "OpenFileDialog") return RunChooser(request, false);
    if (request.kind == "SelectFolderDialog") return RunChooser(request, true);
    return RunMessage(request, icon);
}

}  // namespace platform::internal
