// The background-music pages: the menu, weekday, hour and genre pages' buttons, the weekday
// switches, the genre lists and the pair of genre tick boxes.
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "controls/FlatToggleButton.h"
#include "mainwindow/ButtonFace.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopListBox.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"

using mainwindow::DrawFace;
using platform::Color;
using platform::DesktopCanvas;
using platform::DesktopListBox;
using platform::DesktopUIControl;
using platform::Graphics;
using platform::PaintAreas;

namespace {

// The page buttons take the touch and only change the page.
bool ShowPage(MainWindow& w, int page) {
    w.PagePanel1()->SetSelectedPanelIndex(page);
    return true;
}

void StoreSwitch(const char* key, FlatToggleButton* sender) {
    (*PreferencesModule::Preferences())[key] = sender->Value();
}

}  // namespace

void MainWindow::BgmDaysButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Days());
}
bool MainWindow::BgmDaysButton_MouseDown(DesktopUIControl*, int, int) { return ShowPage(*this, 6); }
void MainWindow::MenuButton11_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Clock());
}
bool MainWindow::MenuButton11_MouseDown(DesktopUIControl*, int, int) { return ShowPage(*this, 11); }
void MainWindow::MenuButton12_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::List());
}
// Opens the genre page: the chosen genres on the right, every genre of the catalog on the left.
bool MainWindow::MenuButton12_MouseDown(DesktopUIControl*, int, int) {
    PagePanel1()->SetSelectedPanelIndex(7);
    BgmListBox()->RemoveAllRows();
    for (const std::string& g :
         platform::Split((*PreferencesModule::Preferences())["BgmGenres"].StringValue(), ","))
        BgmListBox()->AddRow(g);
    AllBgmListBox()->RemoveAllRows();
    platform::Ref<platform::Dictionary> genres = GenreList;
    for (int i = 0; i < genres->KeyCount(); ++i)
        AllBgmListBox()->AddRow(genres->Key(i).StringValue());
    return true;
}

void MainWindow::SaturdayToggleButton_ValueChanged(FlatToggleButton* s) {
    StoreSwitch("Saturday", s);
}
void MainWindow::FridayToggleButton_ValueChanged(FlatToggleButton* s) { StoreSwitch("Friday", s); }
void MainWindow::ThursdayToggleButton_ValueChanged(FlatToggleButton* s) {
    StoreSwitch("Thursday", s);
}
void MainWindow::WednesdayToggleButton_ValueChanged(FlatToggleButton* s) {
    StoreSwitch("Wednesday", s);
}
void MainWindow::TuesdayToggleButton_ValueChanged(FlatToggleButton* s) {
    StoreSwitch("Tuesday", s);
}
void MainWindow::MondayToggleButton_ValueChanged(FlatToggleButton* s) { StoreSwitch("Monday", s); }
void MainWindow::SundayToggleButton_ValueChanged(FlatToggleButton* s) { StoreSwitch("Sunday", s); }

void MainWindow::Backbtn1_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn1_MouseDown(DesktopUIControl*, int, int) { return ShowPage(*this, 10); }
void MainWindow::Backbtn2_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn2_MouseDown(DesktopUIControl*, int, int) { return ShowPage(*this, 10); }
void MainWindow::Backbtn3_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
// Leaves the genre page: the right list becomes "BgmGenres" and the track list follows it.
bool MainWindow::Backbtn3_MouseDown(DesktopUIControl*, int, int) {
    PagePanel1()->SetSelectedPanelIndex(10);
    std::string chosen;
    for (int i = 0; i < BgmListBox()->RowCount(); ++i) {
        chosen += BgmListBox()->CellTextAt(i, 0);
        if (i < BgmListBox()->RowCount() - 1) chosen += ",";
    }
    (*PreferencesModule::Preferences())["BgmGenres"] = chosen;
    GetBgmList();
    return true;
}

// The mode of the pair: all genres, or the chosen list, which can then be edited.
void MainWindow::AllGenresTickBox_ValueChanged(FlatToggleButton* box) {
    bool editable = !box->Value();
    BgmListBox()->SetEnabled(editable);
    RemoveGenreButton()->SetEnabled(editable);
    AddGenreButton()->SetEnabled(editable);
    (*PreferencesModule::Preferences())["AllBgmGenres"] = box->Value();
}
void MainWindow::AllGenresTickBox_MouseButtonUp(FlatToggleButton* box) {
    SelectedGenresTickBox()->SetValue(!box->Value());
}
void MainWindow::AddGenreButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::ArrowheadRight());
}
// Copies the genre chosen on the left to the right list, once whatever its letter case.
bool MainWindow::AddGenreButton_MouseDown(DesktopUIControl*, int, int) {
    try {
        // Nothing chosen on the left: nothing to add (an empty row would be stored).
        if (AllBgmListBox()->SelectedRowIndex() < 0) return false;
        std::string v = AllBgmListBox()->SelectedRowValue();
        bool found = false;
        for (int i = 0; i < BgmListBox()->RowCount(); ++i)
            if (platform::EqualsIgnoreCase(BgmListBox()->CellTextAt(i, 0), v)) found = true;
        if (!found) BgmListBox()->AddRow(v);
    } catch (const platform::RuntimeException&) {
    }
    return false;
}

// The lists draw their texts in white on a colour of their own; the list box draws the text
// and the selection itself.
bool MainWindow::BgmListBox_PaintCellText(DesktopListBox*, Graphics& g, int, int, int, int) {
    g.SetDrawingColor(Color::White());
    return false;
}
bool MainWindow::BgmListBox_PaintCellBackground(DesktopListBox*, Graphics& g, int, int) {
    mainwindow::FillFace(g, Color::RGB(0x66, 0x6F, 0xF7));
    return false;
}
bool MainWindow::AllBgmListBox_PaintCellBackground(DesktopListBox*, Graphics& g, int, int) {
    mainwindow::FillFace(g, Color::RGB(0xDE, 0x2D, 0x25));
    return false;
}
bool MainWindow::AllBgmListBox_PaintCellText(DesktopListBox*, Graphics& g, int, int, int, int) {
    g.SetDrawingColor(Color::White());
    return false;
}

void MainWindow::SelectedGenresTickBox_ValueChanged(FlatToggleButton*) {}
void MainWindow::SelectedGenresTickBox_MouseButtonUp(FlatToggleButton* box) {
    AllGenresTickBox()->SetValue(!box->Value());
}
void MainWindow::RemoveGenreButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::ArrowheadLeft());
}
bool MainWindow::RemoveGenreButton_MouseDown(DesktopUIControl*, int, int) {
    try {
        BgmListBox()->RemoveRowAt(BgmListBox()->SelectedRowIndex());
    } catch (const platform::RuntimeException&) {
        // No row chosen: nothing to remove.
    }
    return false;
}

void MainWindow::Backbtn4_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn4_MouseDown(DesktopUIControl*, int, int) { return ShowPage(*this, 1); }
void MainWindow::BgmButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Clock800());
}
bool MainWindow::BgmButton_MouseDown(DesktopUIControl*, int, int) { return ShowPage(*this, 10); }
