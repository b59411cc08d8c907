// The floor for the program's start: a bare GTK window of the main window's design size, a
// drawing area filling it as the program's windows have, shown and run.
#include <gtk/gtk.h>

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* top = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(top), "Zelvora");
    GtkWidget* area = gtk_drawing_area_new();
    gtk_widget_set_size_request(area, 983, 558);
    gtk_container_add(GTK_CONTAINER(top), area);
    gtk_window_set_resizable(GTK_WINDOW(top), TRUE);
    g_signal_connect(top, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(top);
    gtk_main();
    return 0;
}
