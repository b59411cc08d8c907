// The tile's design, its press handlers and its resize rule.
#include "browse/TileContainer.h"

#include "browse/TileGeometry.h"
#include "browse/TileKinds.h"
#include "platform/core/Clock.h"
#include "platform/ui/Color.h"

using namespace platform;

TileContainer::TileContainer() = default;
TileContainer::~TileContainer() = default;

// The design size is 226 by 300. Event_Resized replaces the heights of the picture and the caption
// when the tile gets another size.
void TileContainer::Layout() {
    SetBounds(0, 0, 226, 300);
    SetLockLeft(true);
    SetLockTop(true);
    SetLockRight(false);
    SetLockBottom(false);
    SetHasBackgroundColor(true);
    SetBackgroundColor(Color::RGB(0, 0, 0));
    SetTransparent(false);
    SetComposited(false);
    SetVisible(true);
    SetEnabled(true);
    SetAllowFocus(false);
    SetAllowFocusRing(false);
    SetAllowTabs(false);
}

void TileContainer::CreateControls() { _CreateControls0(); }

void TileContainer::_CreateControls0() {
    mTrackImageCanvas = Add<TileImageCanvas>("TrackImageCanvas");
    mTrackImageCanvas->SetBounds(0, 0, 226, 240);
    mTrackImageCanvas->SetLockLeft(true);
    mTrackImageCanvas->SetLockTop(true);
    mTrackImageCanvas->SetLockRight(true);
    mTrackImageCanvas->SetLockBottom(true);
    mTrackImageCanvas->SetTransparent(true);
    mTrackImageCanvas->SetVisible(true);
    mTrackImageCanvas->SetEnabled(true);
    mTrackImageCanvas->SetAllowFocus(false);
    mTrackImageCanvas->SetAllowFocusRing(false);
    // Picture and caption both lead to RecordPress, so a press on either one has the same effect.
    mTrackImageCanvas->MouseDown.Bind(this, &TileContainer::TrackImageCanvas_MouseDown);

    mTrackLabel = Add<DesktopLabel>("TrackLabel");
    mTrackLabel->SetTextColor(Color::RGB(255, 255, 255));
    // The caption starts at 241 and is 59 high, which ends it exactly at the design height of 300.
    mTrackLabel->SetBounds(0, 241, 226, 59);
    mTrackLabel->SetLockLeft(true);
    // Locked to the bottom and not the top, the caption keeps to the tile's lower edge.
    mTrackLabel->SetLockTop(false);
    mTrackLabel->SetLockRight(true);
    mTrackLabel->SetLockBottom(true);
    mTrackLabel->SetText("Track name");
    mTrackLabel->SetTextAlignment(2);
    mTrackLabel->SetMultiline(false);
    mTrackLabel->SetSelectable(false);
    mTrackLabel->SetShrinksToFit(false);  // tile captions keep their size
    // A title too long for the tile is cut on its own line and never hides the artist line.
    mTrackLabel->SetEndsLinesWithEllipsis(true);
    mTrackLabel->SetFontName("System");
    mTrackLabel->SetFontSize(0);
    mTrackLabel->SetTransparent(true);
    mTrackLabel->SetVisible(true);
    mTrackLabel->SetEnabled(true);
    mTrackLabel->SetAllowFocus(false);
    mTrackLabel->MouseDown.Bind(this, &TileContainer::TrackLabel_MouseDown);
}

// Stores what was pressed through the host but opens nothing: the canvas decides on release
// whether the touch was a tap. A tile without a host records nothing.
bool TileContainer::RecordPress() {
    if (!mHost) return false;
    browse::TileHost& host = *mHost;
    // In the main window this call also sets TilePressPending, which the canvas reads when it
    // takes the same touch.
    host.SetClickTime(System::Ticks());
    // On track tiles Title() carries the track's path and mTrackTitle its name; on genre and album
    // tiles Title() is the name from which the key is made.
    if (browse::IsTrackKind(host.TypeOfTile())) {
        // The same picture object the tile shows: the confirm page draws it.
        host.SetChosenTrack(Title(), mTrackTitle, mArtist, mTrackId, mTrackImageCanvas->Picture());
    } else {
        // The key is the filtered title, and MakeTiles later puts it into its queries.
        host.SetClickPath(host.Filter(Title()));
    }
    host.Browsing();
    return false;  // the tile canvas beneath takes the touch
}

bool TileContainer::TrackImageCanvas_MouseDown(DesktopUIControl*, int, int) {
    return RecordPress();
}

bool TileContainer::TrackLabel_MouseDown(DesktopUIControl*, int, int) { return RecordPress(); }

void TileContainer::Event_Resized() {
    const browse::TileParts parts = browse::TilePartsFor(Height());
    // The caption height comes first, because the caption's top and the picture's height are both
    // worked out from it. At height 300 with a caption of 60, the picture takes 0 to 240 and the
    // caption starts at 240, so they meet without overlap.
    mTrackLabel->SetHeight(parts.captionHeight);
    mTrackLabel->SetTop(Height() - mTrackLabel->Height());
    mTrackImageCanvas->SetHeight(Height() - mTrackLabel->Height());
    mTrackLabel->SetFontSize(parts.fontSize);
    DesktopContainer::Event_Resized();
}
