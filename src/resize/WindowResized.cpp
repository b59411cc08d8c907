// The window's layout for its current size: what the edge locks cannot do (halving, centring,
// placing controls against one another). Every size is read when it is needed, so each rule
// sees what the rules before it have set; a missing control stops the layout where it is.
#include "bgm/BgmClock.h"
#include "controls/FlatValueBar.h"
#include "controls/LayoutCanvas.h"
#include "keyboard/Keyboard.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Pages.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopRectangle.h"
#include "resize/Layout.h"

using namespace resize;

void MainWindow::WindowResized() {
    // In the home style the tile canvas ends where the right panel will begin, before the
    // tiles and the bar are laid out from its width.
    if (Canvas1()->PanelIndex() == mainwindow::kHomeBrowsePage)
        Canvas1()->SetWidth(HomeCanvasWidth(PagePanel1()->Width()));

    // Tile grid, once a catalog has given the genres.
    if (!GenreList.IsNil()) MakeTiles();

    // Jukebox bottom bar, centred on the tile canvas.
    {
        const int w = Canvas1()->Width();
        const auto bar =
            BottomBar(w, RightButton()->Width(), BackButton()->Width(), PopularButton()->Width());
        RightButton()->SetLeft(bar.right);
        LeftButton()->SetLeft(bar.left);
        BackButton()->SetLeft(bar.back);
        PopularButton()->SetLeft(LeftButton()->Left() - 4 - PopularButton()->Width());
        SearchButton()->SetLeft(RightButton()->Left() + 156);
    }

    // Home right panel: a fifth of the page wide, six equal rows.
    {
        const auto panel = RightPanelRows(PagePanel1()->Width(), RightPanel()->Height());
        RightPanel()->SetLeft(panel.left);
        RightPanel()->SetWidth(panel.width);
        PopularCanvas()->SetTop(panel.RowTop(0));
        PopularCanvas()->SetHeight(panel.rowHeight);
        RejectCanvas()->SetHeight(panel.rowHeight);
        RejectCanvas()->SetTop(panel.RowTop(1));
        SearchCanvas()->SetHeight(panel.rowHeight);
        SearchCanvas()->SetTop(panel.RowTop(2));
        BackCanvas()->SetHeight(panel.rowHeight);
        BackCanvas()->SetTop(panel.RowTop(3));
        VacantCanvas()->SetHeight(panel.rowHeight);
        VacantCanvas()->SetTop(panel.RowTop(4));
        VolumeCanvas()->SetHeight(panel.rowHeight);
        VolumeCanvas()->SetTop(panel.RowTop(5));
        VolDownCanvas()->SetWidth(VolumeHalf(VolumeCanvas()->Width()));
        VolUpCanvas()->SetWidth(VolumeHalf(VolumeCanvas()->Width()));
        VolUpCanvas()->SetLeft(VolDownCanvas()->Left() + VolDownCanvas()->Width());
    }

    // Home status line, volume bar, settings menu.
    {
        const auto line = StatusLine(RightPanel()->Left(), CredLabel()->Width(),
                                     CreditLabel2()->Width(), TrackInfoLabel2()->Left());
        CredLabel()->SetLeft(line.credLeft);
        CreditLabel2()->SetLeft(CredLabel()->Left() + CredLabel()->Width() + 12);
        RightPanel()->Refresh(false);
        TrackInfoLabel2()->SetWidth(CredLabel()->Left() - 10 - TrackInfoLabel2()->Left());
        const auto vol =
            VolumeBarPlace(PagePanel1()->Height(), VolumeBar()->Height(), RightPanel()->Left());
        VolumeBar()->SetTop(vol.top);
        VolumeBar()->SetLeft(vol.left);
        VolumeBar()->SetWidth(vol.width);
        RefreshMenu1();
    }

    // Card settings centred; search page: keyboard, then the search row above it.
    {
        const auto pp = PagePanel1();
        CenterCanvas1()->SetLeft(CentredFrom(pp->Left(), pp->Width(), CenterCanvas1()->Width()));
        CenterCanvas1()->SetTop(CentredFrom(pp->Top(), pp->Height(), CenterCanvas1()->Height()));
        CenterCanvas1()->Refresh(false);
        const auto search = SearchPage(KeyboardFullWidth(Canvas2()->Width()), Canvas2()->Height(),
                                       SearchRect()->Height(), SearchRect()->Left(),
                                       SearchErrorLabel()->Width());
        Keyboard1()->SetHeight(search.keyboardHeight);
        Keyboard1()->SetTop(Centred(Canvas2()->Height(), Keyboard1()->Height()));
        Keyboard1()->SetLeft(Canvas2()->Left() + search.keyboardLeft);
        // A width change and back makes the keyboard lay its keys out for the new height.
        Keyboard1()->SetWidth(search.keyboardWidth + 1);
        Keyboard1()->SetWidth(search.keyboardWidth);
        SearchRect()->SetTop(Keyboard1()->Top() - 20 - SearchRect()->Height());
        ArtistButton()->SetTop(SearchRect()->Top());
        TitleButton()->SetTop(SearchRect()->Top());
        SearchErrorLabel()->SetTop(SearchRect()->Top());
        SearchErrorLabel()->SetLeft(SearchRect()->Left() - 10 - SearchErrorLabel()->Width());
        Canvas2()->Refresh(false);
    }

    // Interface style and background-music pages, centred.
    auto centre = [this](auto control) {
        const auto pp = PagePanel1();
        control->SetLeft(Centred(pp->Width(), control->Width()));
        control->SetTop(Centred(pp->Height(), control->Height()));
    };
    centre(ModeCanvas());
    centre(BgmMenuCanvas());
    centre(BgmDaysCanvas());
    centre(BgmClock1());

    // Genres, confirm, menu editor, display options and coin-op pages, centred.
    centre(GenresCanvas());
    centre(LayoutCanvas2());
    centre(Canvas3());
    Canvas3()->Refresh(false);
    centre(Canvas4());
    Canvas4()->Refresh(false);
    centre(CoinOpCanvas());
    CoinOpCanvas()->Refresh(false);
}
