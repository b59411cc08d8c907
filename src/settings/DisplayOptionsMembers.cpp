// The display options page: its switches' write-backs, the reject switch that takes the skip
// buttons in and out of use, the background and logo choosers, the arrows between this page
// and the menu editor, and the menu editor's confirm and coin-op switches.
#include "app/FileTypes.h"
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "controls/FlatToggleSwitch.h"
#include "mainwindow/ButtonFace.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/io/RegularFile.h"
#include "platform/media/FileWork.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/FolderItemDialog.h"
#include "platform/ui/Picture.h"
#include "settings/MenuTable.h"

using mainwindow::DrawFace;

namespace {

PreferencesModule::Prefs& Store() { return *PreferencesModule::Preferences(); }

constexpr int kMenuEditorPage = 13;
constexpr int kDisplayOptionsPage = 18;

// A FIFO, a device or a file longer than any picture is no picture: the paint could never
// read it. (A name that is not there yet is kept: the paint then falls back.)
bool UsablePicture(const std::string& path) {
    try {
        auto file = platform::FolderItem::FromPath(path);
        if (!file->Exists()) return true;
        platform::OpenRegularFile(path);  // raises for those
        return file->Length() <= static_cast<int64_t>(platform::Picture::kMaxFileBytes);
    } catch (...) {
        return false;
    }
}

// One press of a picture chooser; any failure ends it silently with nothing stored.
void ChoosePicture(const char* folderName, const char* jukeboxKey, const char* homeKey) {
    try {
        auto dialog = platform::New<platform::OpenFileDialog>();
        dialog->SetTitle("Select a PNG image");
        dialog->SetFilter(PngFiletype::Png()->ToString());
        // The folder holding the program's executable file.
        auto programFolder = platform::ProgramFolder();
        dialog->SetInitialFolder(
            platform::FolderItem::FromPath(programFolder->NativePath() + folderName));
        platform::Ref<platform::FolderItem> file = dialog->ShowModal();
        if (!file) return;
        // The chosen file's own path: its native path would look at the disk already.
        const std::string path = file->Path();
        if (!settings::IsPngChoice(path)) return;
        const std::string key =
            settings::PictureKeyFor(Store()["NavStyle"].StringValue(), jukeboxKey, homeKey);
        // The look at the file runs on a worker, since the file may lie on a stick or a share
        // that stalls; the choice is stored when it answers.
        platform::RunFileWork("DisplayOptions.ChoosePicture", [path, key] {
            const bool usable = UsablePicture(path);
            return std::function<void()>([usable, path, key] {
                try {
                    if (usable) Store()[key] = path;
                } catch (...) {
                }
            });
        });
    } catch (...) {
    }
}

}  // namespace

void MainWindow::ShowJukeboxEnableConfirmButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowJukeboxEnableConfirm"] = sender->Value();
}
void MainWindow::ShowHomeCoinOpButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowHomeCoinOp"] = sender->Value();
}
void MainWindow::ShowJukeboxCoinOpButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowJukeboxCoinOp"] = sender->Value();
}
void MainWindow::CloseButtonShutsdown_ValueChanged(FlatToggleSwitch* sender) {
    Store()["CloseButtonShutsdown"] = sender->Value();
}
void MainWindow::ShowCloseButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowCloseButton"] = sender->Value();
}
void MainWindow::ShowRejectButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowRejectButton"] = sender->Value();
    bool shown = Store()["ShowRejectButton"].BooleanValue();
    RejectButton()->SetVisible(shown);
    RejectTextButton()->SetEnabled(shown);
    RejectTextButton()->SetText(shown ? "NEXT" : "");
}
void MainWindow::ShowAdsButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowAds"] = sender->Value();
}
void MainWindow::ShowVideoButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowVideo"] = sender->Value();
}
void MainWindow::ShowBackImageButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowBackImage"] = sender->Value();
}
void MainWindow::SelectBackImageButton_Pressed(platform::DesktopButton*) {
    ChoosePicture("Background images", "JukeboxBackImage", "HomeBackImage");
}
void MainWindow::ShowLogoButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["ShowLogo"] = sender->Value();
}
void MainWindow::SelectLogoImageButton_Pressed(platform::DesktopButton*) {
    ChoosePicture("Logo images", "JukeboxLogoImage", "HomeLogoImage");
}
void MainWindow::Backbtn12_Paint(platform::DesktopCanvas*, platform::Graphics& g,
                                 const platform::PaintAreas&) {
    DrawFace(g, Pictures::Forward800());
}
bool MainWindow::Backbtn12_MouseDown(platform::DesktopUIControl*, int, int) {
    PagePanel1()->SetSelectedPanelIndex(kDisplayOptionsPage);
    return true;
}
void MainWindow::Backbtn13_Paint(platform::DesktopCanvas*, platform::Graphics& g,
                                 const platform::PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn13_MouseDown(platform::DesktopUIControl*, int, int) {
    PagePanel1()->SetSelectedPanelIndex(kMenuEditorPage);
    return true;
}
