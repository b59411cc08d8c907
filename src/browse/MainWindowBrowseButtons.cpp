// The buttons beside the tile grid: the picture buttons of the jukebox style's bottom bar and
// the caption buttons of the home style's right panel.
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "browse/ScrollSteps.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopScrollbar.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "player/Player.h"

using namespace platform;

namespace {

// The whole picture stretched over the whole button; no pressed look.
void DrawFace(Graphics& g, const Ref<Picture>& face) {
    Picture& p = face.Get();  // a picture that cannot be loaded leaves the button unpainted
    // The source is the picture's full size and the target the button's, so proportions are not
    // kept: a 100 by 50 picture on a 200 by 200 button is drawn twice as wide and four times as
    // high.
    g.DrawPicture(face, 0, 0, g.Width(), g.Height(), 0, 0, p.Width(), p.Height());
}

// The slate box beneath a caption button.
void DrawSlate(Graphics& g) {
    // The colour must be set first, since the fill uses the current drawing colour.
    g.SetDrawingColor(Color::RGB(38, 46, 53));
    g.FillRectangle(0, 0, g.Width(), g.Height());
}

// Read at each press, so a changed preference takes effect at the next step without a restart.
int ScrollAmount() { return (*PreferencesModule::Preferences())["ScrollAmount"].IntegerValue(); }

}  // namespace

void MainWindow::RejectButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::RejectButtonimage());
}
void MainWindow::PopularButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::popularbuttonimage());
}
void MainWindow::LeftButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::LeftButtonImage());
}
void MainWindow::BackButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::BackButtonImage());
}
void MainWindow::RightButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::RightButtonImage());
}
void MainWindow::SearchButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::SearchButtonSmall());
}

// The player acts first and Browsing() follows; RejectTextButton_MouseDown does the same but
// returns false.
bool MainWindow::RejectButton_MouseDown(DesktopUIControl*, int, int) {
    Player1()->Reject();
    Browsing();
    return true;
}
bool MainWindow::PopularButton_MouseDown(DesktopUIControl*, int, int) {
    GetPopular();
    Browsing();
    return true;
}
// One press is one step: the new value is worked out from the scrollbar's present value and the
// preferred amount. The tiles are not touched here; only the scrollbar's value is set.
bool MainWindow::LeftButton_MouseDown(DesktopUIControl*, int, int) {
    Browsing();
    Ref<DesktopScrollbar> scroll = Lookup<DesktopScrollbar>("Scrollbar1");
    scroll->SetValue(browse::ScrollAfterLeftButton(scroll->Value(), ScrollAmount()));
    return true;
}
// Browsing() comes before Back() here, while the search and popular buttons call it last.
bool MainWindow::BackButton_MouseDown(DesktopUIControl*, int, int) {
    Browsing();
    Back();
    return true;
}
// The mirror of LeftButton_MouseDown, with the same amount, so both directions follow one
// preference.
bool MainWindow::RightButton_MouseDown(DesktopUIControl*, int, int) {
    Browsing();
    Ref<DesktopScrollbar> scroll = Lookup<DesktopScrollbar>("Scrollbar1");
    scroll->SetValue(browse::ScrollAfterRightButton(scroll->Value(), ScrollAmount()));
    return true;
}
// The step is done on the press, so the release has nothing left to do.
void MainWindow::RightButton_MouseUp(DesktopUIControl*, int, int) {}
// OpenSearch() only selects the search page; Browsing() then runs with that page already chosen.
bool MainWindow::SearchButton_MouseDown(DesktopUIControl*, int, int) {
    OpenSearch();
    Browsing();
    return true;
}

void MainWindow::PopularCanvas_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawSlate(g);
}
void MainWindow::RejectCanvas_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawSlate(g);
}
void MainWindow::SearchCanvas_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawSlate(g);
}
void MainWindow::BackCanvas_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) { DrawSlate(g); }
void MainWindow::VacantCanvas_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawSlate(g);
}

// Same calls as PopularButton_MouseDown, but the press is returned as not taken.
bool MainWindow::popularTextButton_MouseDown(DesktopUIControl*, int, int) {
    GetPopular();
    Browsing();
    return false;
}
bool MainWindow::RejectTextButton_MouseDown(DesktopUIControl*, int, int) {
    Player1()->Reject();
    Browsing();
    return false;
}
bool MainWindow::SearchTextButton_MouseDown(DesktopUIControl*, int, int) {
    OpenSearch();
    Browsing();
    return true;
}
// Unlike BackButton_MouseDown, this calls Back() alone, without Browsing().
bool MainWindow::BackTextButton_MouseDown(DesktopUIControl*, int, int) {
    Back();
    return false;
}
// Only the player is told: neither the page nor the browsing state is touched from here.
bool MainWindow::PauseTextButton_MouseDown(DesktopUIControl*, int, int) {
    Player1()->Pause();
    return true;
}
