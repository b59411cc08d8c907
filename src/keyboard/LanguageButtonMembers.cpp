// The settings menu's language button: its picture, and the choice of a language file, which
// is stored and applied at once.
#include "app/FileTypes.h"
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "keyboard/Keyboard.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/FolderItemDialog.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

void MainWindow::LanguageButton_Paint(platform::DesktopCanvas*, platform::Graphics& g,
                                      const platform::PaintAreas&) {
    // Stretched over the whole button, whatever the picture's proportions.
    platform::Ref<platform::Picture> p = Pictures::Language800();
    g.DrawPicture(p, 0, 0, g.Width(), g.Height(), 0, 0, p->Width(), p->Height());
}

bool MainWindow::LanguageButton_MouseDown(platform::DesktopUIControl*, int, int) {
    auto dialog = platform::New<platform::OpenFileDialog>();
    dialog->SetTitle("Select a language text file");
    // The program folder's native path ends with a slash.
    dialog->SetInitialFolder(
        platform::FolderItem::FromPath(platform::ProgramFolder()->NativePath() + "Language"));
    dialog->SetFilter(TextFileType::Text()->ToString());
    platform::Ref<platform::FolderItem> file = dialog->ShowModal();
    if (!file) return true;
    auto& store = *PreferencesModule::Preferences();
    // Kept in memory; the store reaches its file when it is next saved. The chosen file's own
    // path (its native path would look at the disk, which may be a stick that stalls).
    store["LanguageFile"] = file->Path();
    Keyboard1()->LoadLater(store["LanguageFile"].StringValue());
    return true;
}
