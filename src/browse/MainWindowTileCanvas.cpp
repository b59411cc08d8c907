// The tile canvas: a finger drag scrolls the grid, a short still touch on a tile steps down a
// level or picks the track.
#include "app/Prefs.h"
#include "browse/Navigation.h"
#include "browse/ScrollSteps.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Pages.h"
#include "platform/core/Clock.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopScrollbar.h"

using namespace platform;

// A press on a tile reaches the tile's own handlers first; they return false, and the same touch
// then arrives here. OldX starts the drag measurement.
bool MainWindow::Canvas1_MouseDown(DesktopUIControl*, int x, int y) {
    if (PagePanel1()->SelectedPanelIndex() == HomePage) OldX = x;
    // WindowTileHost::SetClickTime raises TilePressPending when a tile records its press. Begin
    // takes the flag and the next line clears it, so a later touch on bare canvas does not count
    // as a press on a tile.
    TileTouch.Begin(x, y, System::Ticks(), TilePressPending);
    TilePressPending = false;
    Browsing();
    return true;
}

void MainWindow::Canvas1_MouseDrag(DesktopUIControl*, int x, int y) {
    TileTouch.Move(x, y);
    // A purely vertical move scrolls nothing, but TileTouch has already been told of it, so it
    // still counts when the release is judged.
    if (x == OldX) return;
    Ref<DesktopScrollbar> scroll = Lookup<DesktopScrollbar>("Scrollbar1");
    // With the value at 500, a finger going from 300 to 280 gives 520. OldX then moves up to x, so
    // the next event adds only its own distance.
    scroll->SetValue(browse::ScrollAfterDrag(scroll->Value(), OldX, x));
    OldX = x;
}

void MainWindow::Canvas1_Paint(DesktopCanvas*, Graphics&, const PaintAreas&) {}

void MainWindow::Canvas1_Resized(DesktopUIControl*) { Tiles.Fill(); }

void MainWindow::Scrollbar1_ValueChanged(DesktopScrollbar*) {
    Ref<DesktopScrollbar> scroll = Lookup<DesktopScrollbar>("Scrollbar1");
    // ScrollBarLast is the value the tiles now stand at: going from 500 to 520 gives -20, a shift
    // to the left. It is updated last, since updating it earlier would make the delta 0.
    const int delta = browse::ScrollShift(ScrollBarLast, scroll->Value());
    Canvas1()->Scroll(delta, 0);
    Tiles.Scrolled(delta);
    XScroll += delta;
    ScrollBarLast = scroll->Value();
}

void MainWindow::Canvas1_MouseUp(DesktopUIControl*, int x, int y) {
    // The release point goes in before the test, so a jump between the last drag event and the
    // release is seen.
    TileTouch.Move(x, y);
    browse::TapInput in;
    in.nowTicks = System::Ticks();
    in.touch = TileTouch;
    in.onHomePage = PagePanel1()->SelectedPanelIndex() == HomePage;
    in.typeOfTile = TypeOfTile;
    in.clickPath = ClickPath;
    in.trackPath = TrackPath;
    if (!browse::IsTap(in)) return;

    PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
    const bool genre = browse::KindOf(TypeOfTile) == browse::TileKind::Genre;
    const browse::TapStep step = browse::StepForTap(
        TypeOfTile, genre ? prefs["NavigationMethod"].StringValue() : std::string());
    switch (step.action) {
        case browse::TapAction::OpenAlbums:
        case browse::TapAction::OpenTracks:
            // MakeTiles chooses what to build from TypeOfTile, so the new kind must be set first.
            // The scroll position is saved before the call too, because MakeTiles sets the bar to
            // 0. Back restores it.
            TypeOfTile = step.newTypeOfTile;
            GenreScrollBackValue = ScrollBarLast;
            MakeTiles();
            break;
        case browse::TapAction::OpenAlbumTracks:
            TypeOfTile = step.newTypeOfTile;
            // Albums have their own memory, so the genre position survives for the second Back.
            AlbumScrollBackValue = ScrollBarLast;
            MakeTiles();
            break;
        case browse::TapAction::Pick: {
            const int credit = prefs["Credit"].IntegerValue();
            // Free play is looked at only without a credit: with 2 credits freePlay is false, yet
            // the pick is allowed.
            const bool freePlay = credit < 1 && prefs["FreePlay"].BooleanValue();
            const bool allowed = credit >= 1 || freePlay;
            const bool confirm = allowed && prefs["ShowConfirmPage"].BooleanValue();
            switch (browse::DecidePick(credit, freePlay, confirm)) {
                case browse::PickOutcome::Confirm:
                    PagePanel1()->SetSelectedPanelIndex(mainwindow::kConfirmPage);
                    break;
                case browse::PickOutcome::Queue:
                    AddTrack();
                    break;
                case browse::PickOutcome::InsertCredit: {
                    Ref<MessageContainer> banner = Lookup<MessageContainer>("MessageContainer1");
                    banner->SetMessage("Insert credit");
                    banner->ShowMessage();
                    break;
                }
            }
            break;
        }
        case browse::TapAction::None:
            break;
    }
}
