// MainWindow: the one window of the jukebox. Its properties are the state the subsystems
// share; its controls are built by the eight control builders; each member function is
// defined in the folder of the subsystem it belongs to.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browse/LazyTileGrid.h"
#include "browse/TileTouch.h"
#include "mainwindow/OperatorPictureCache.h"
#include "platform/core/Array.h"
#include "platform/core/Ref.h"
#include "platform/ui/DesktopUIControl.h"
#include "platform/ui/DesktopWindow.h"

namespace platform {
// The names are enough here, since the class holds or passes these types through Ref, smart
// pointers, plain pointers and references. A source file that works on one of them includes its
// header itself, as MainWindow.cpp does with DesktopCanvas.h for PopDown and Timer.h for
// SetPeriod. A changed control header then does not force every user of this header to be compiled
// again.
class DesktopCanvas;
class DesktopLabel;
class DesktopPagePanel;
class DesktopRectangle;
class DesktopScrollbar;
class Dictionary;
class FolderItem;
class Graphics;
class Picture;
class Timer;
// mMenuFaceJobs owns these through unique_ptr, whose deletion needs the complete class. Code that
// clears that vector or destroys the window has to see the definition, not just this name.
class WorkerJob;
class XmlDocument;
class XmlNodeList;
}  // namespace platform

class CdSpinner;
class FlatSelectionButton;
class FlatToggleSwitch;
class FlatValueBar;
class Keyboard;
class Player;
namespace browse {
// SearchFolds points to a const index, so nobody can change it in place through that pointer. An
// update means putting another index in its place, while a holder of the earlier pointer can
// finish with the earlier index.
class SearchIndex;
}
namespace catalog {
// GetGenreList takes only a pointer to a vector of these, so the name is enough here. A caller
// that fills such a vector needs the definition.
struct GenreFirstTrack;
// Kept by shared_ptr, which remembers from its creation how to delete its object. The window can
// therefore be destroyed in a file that knows only this name, which the unique_ptr of WorkerJob
// does not allow.
class DriveImport;
class ImportRemovalJob;
}
class TileContainer;
namespace settings {
class PowerOff;
}

// Used by groups 6 to 8.
namespace platform {
class DesktopButton;
}
class LayoutCanvas;
class MessageContainer;
// Used by groups 2 to 5.
namespace platform {
class DesktopListBox;
}
class BgmClock;
class FlatToggleButton;

// A touch or a timer runs a handler, which changes the shared state, selects a page of PagePanel1
// and calls the methods that fill that page. A tap on an advert, for example, calls Browsing, sets
// TypeOfTile to genre, selects HomePage and calls MakeTiles. Most methods take no argument and
// work from the shared state instead, so a value has to be set before the method that depends on
// it is called. The state is public, so code outside the class can change it too; look beyond the
// members when tracing who set a value.
class MainWindow : public platform::DesktopWindow {
  public:
    // The constructor and destructor are defaulted in the source file, not here. Both may have to
    // destroy mMenuFaceJobs, and that needs WorkerJob's definition; defaulting them in this header
    // could break files that know only its name.
    MainWindow();
    ~MainWindow() override;

    // The window of the program (made on first use).
    static platform::Ref<MainWindow> Instance();

    // ---- shared state, in declared order ----
    static inline platform::Ref<platform::XmlDocument> Doc;
    // Doc's titles and artists as the search compares them; made by PrepareSearch.
    static inline std::shared_ptr<const browse::SearchIndex> SearchFolds;
    std::string TrackArtist;
    std::string TrackTitle;
    // Separate from the player's own TrackUrl, which is what the attract timer reads to tell
    // whether a guest's pick is playing. Setting this path does not change that answer.
    std::string TrackPath;
    platform::Array<std::string> BgmList;
    // The first half of the background-music work, put aside until the tracks are looked up. It
    // holds its own Ref to the document its genres were chosen from, so giving Doc another
    // document in between does not pair these genres with a different catalog.
    struct PlannedBgmList {
        platform::Ref<platform::XmlDocument> doc;
        std::vector<std::string> genres;
    };
    // Being optional, it keeps two cases apart: no plan is waiting, and a plan is waiting whose
    // genre list is empty. Test for a value before reading it.
    std::optional<PlannedBgmList> PlannedBgm;
    platform::Ref<platform::XmlNodeList> SearchNodes;
    bool SearchForTitle = true;
    // Filled by GetAdlist and read by GetAdImage. The list is not brought up to date when the
    // folder changes, so an entry may name a file that has since been deleted; GetAdImage checks
    // for that before it opens one. An index is drawn from 0 to LastIndex, and pictures too large
    // to decode are passed over: with 5 entries, a draw of 3 and entries 3 and 4 too large, entry
    // 0 is shown if its size allows. An empty list is handled before the draw, since there would
    // be no valid range to draw from.
    platform::Array<platform::Ref<platform::FolderItem>> AdList;
    platform::Ref<platform::Dictionary> GenreList;
    int TileLines = 2;
    int TextSize = 14;
    std::string LastAlbum;
    std::string ClickPath;
    // Ticks (1/60 s) at the last touch on a tile: 64-bit, as a kiosk runs for months.
    int64_t ClickTime = 0;
    // The tiles of the grid, in the order of the grid; made as they come near the view.
    browse::LazyTileGrid Tiles;
    // The kind of tile the grid is to show. The two ways back to the genres, the tap on an advert
    // and the attract timer's return, both set it before they call MakeTiles. MakeTiles takes no
    // argument, so the kind has to be in place by then.
    std::string TypeOfTile = "genre";
    // GetAllFiles appends here, so a second walk adds to what the first one found unless the list
    // is emptied in between. When it returns false, the list cannot be taken as complete.
    platform::Array<std::string> Tracklist;
    bool DoneLoading = false;
    int OldX = 0;
    // The touch on the tile canvas now or last, and whether the press that starts the next one
    // went down on a tile (the tile sees the press before the canvas).
    browse::TileTouch TileTouch;
    // Kept apart from TileTouch because the tile hears of the press first, at a moment when
    // TileTouch still describes the touch before it.
    bool TilePressPending = false;
    int XScroll = 0;
    int ScrollBarLast = 0;
    // Can be Nil when the loader did not get that far, so test it before asking for the count, as
    // the attract timer does. On the way back home more than 6 entries are needed: with 6 the
    // genres come back, with 7 the popular tracks are shown.
    platform::Ref<platform::Dictionary> Popular;
    std::string TrackId;
    // Starts out true, unlike the other flags here apart from SearchForTitle. Code that tests it
    // before its first assignment therefore sees an update under way.
    bool UpdateInProgress = true;
    // The page that counts as home. The attract timer compares the selected page with it at each
    // tick, so a new value counts from the next tick on. The advert tap, the attract return to the
    // genres and the confirm page's time-out all select it. PhaseOf tests for it before the advert
    // and CD pages, so a tick on this page is always treated as one that may leave it.
    int HomePage = 0;
    std::string VolKey;
    int GenreScrollBackValue = 0;
    int AlbumScrollBackValue = 0;
    // Makes the CD page and the advert page take turns while a guest's pick plays and adverts are
    // on. Starting from false, the first switch shows the CD page and sets this to true, the
    // second shows the advert page and sets it to false, and the third shows the CD page again.
    // With no pick playing, the advert page is shown and the value stays as it was, so the turn is
    // remembered until a pick plays. The attract timer stores it only when a tick has chosen a
    // page.
    bool CdPageShownLast = false;
    platform::Ref<platform::Picture> TrackImage;
    int PartCredit = 0;
    // The same words as the built-in language set's nothingFound, so the window has a text to show
    // before any language file has been applied.
    std::string NothingFoundText = "NOTHING FOUND";
    // Kept by the tile grid; nothing reads it.
    int ScrollValue() const { return mScrollValue; }
    void SetScrollValue(int v) { mScrollValue = v; }
    bool DriveInserted = false;
    // A drive listing is waiting for its command; a refresh meanwhile is not started again.
    bool DriveListingRunning = false;
    // The drive import on its worker, from its start until the window has taken in its end.
    std::shared_ptr<catalog::DriveImport> DriveImportJob;
    // "Delete imported albums" from its question until the window has taken in its end.
    std::shared_ptr<catalog::ImportRemovalJob> RemovalJob;

    // ---- control builders, run in order by CreateControls ----
    void _CreateControls0();
    // An accessor gives Nil until the builder that makes its control has run. A builder can
    // therefore use controls of the builders before it, but not of those after it, and changing
    // the order can turn a working accessor call into a Nil one.
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    void _CreateControls6();
    void _CreateControls7();

    // ---- control accessors: the control registered under the name, Nil when none ----
    // Group 1.
    platform::Ref<platform::DesktopPagePanel> PagePanel1() const;
    // GetAdImage takes this canvas before its try block begins, so the fallback to a built-in
    // advert does not cover a missing canvas. The control has to exist before the first advert is
    // chosen.
    platform::Ref<platform::DesktopCanvas> AdCanvas() const;
    platform::Ref<platform::DesktopCanvas> Canvas1() const;
    platform::Ref<platform::DesktopCanvas> Canvas2() const;
    // The language button passes the chosen file's path to this keyboard's LoadLater, right after
    // storing it as LanguageFile in the preferences. The path handed over is read back from the
    // store, so the two cannot differ.
    platform::Ref<Keyboard> Keyboard1() const;
    platform::Ref<platform::DesktopRectangle> SearchRect() const;
    platform::Ref<platform::DesktopLabel> SearchText() const;
    platform::Ref<platform::DesktopRectangle> ArtistButton() const;
    platform::Ref<platform::DesktopLabel> ArtistLabel() const;
    platform::Ref<platform::DesktopRectangle> TitleButton() const;
    platform::Ref<platform::DesktopLabel> TitleLabel() const;
    platform::Ref<platform::DesktopLabel> SearchErrorLabel() const;
    // The attract timer asks it for the track's URL, whether that track is background music and
    // whether it is playing. Closing the window reads its volume, so the control must still be
    // there when Event_Closing runs.
    platform::Ref<Player> Player1() const;
    platform::Ref<platform::DesktopCanvas> CenterCanvas1() const;
    platform::Ref<platform::DesktopCanvas> TrackHeightUpButton() const;
    platform::Ref<platform::DesktopLabel> Label3() const;
    platform::Ref<platform::DesktopCanvas> TrackHeightDownButton() const;
    platform::Ref<platform::DesktopCanvas> TrackWidthUpButton() const;
    platform::Ref<platform::DesktopLabel> Label4() const;
    platform::Ref<platform::DesktopCanvas> TrackWidthDownButton() const;
    platform::Ref<platform::DesktopCanvas> TileSpacingUpButton() const;
    // The down button that goes with TileSpacingUpButton. There is no TileSpacingDownButton, so
    // look for both spellings when changing how the spacing is set.
    platform::Ref<platform::DesktopCanvas> TrackSpacingDownButton() const;
    platform::Ref<platform::DesktopLabel> Label5() const;
    platform::Ref<FlatValueBar> trackHeightBar() const;
    platform::Ref<FlatValueBar> TrackWidthBar() const;
    platform::Ref<FlatValueBar> TileSpacingBar() const;
    platform::Ref<FlatSelectionButton> TileRowsButton() const;
    platform::Ref<platform::DesktopLabel> Label7() const;
    platform::Ref<FlatToggleSwitch> AutoManToggleButton() const;
    platform::Ref<platform::DesktopLabel> Label9() const;
    // Later groups, as far as the shell uses them.
    platform::Ref<platform::DesktopCanvas> BottomPanel() const;
    platform::Ref<platform::DesktopCanvas> RightPanel() const;
    platform::Ref<CdSpinner> CdSpinner1() const;
    platform::Ref<platform::DesktopLabel> VersionLabel() const;
    // Tells whether a guest is active: any run mode but off means yes, and attract mode then does
    // nothing. Its working period is 20000 ms. Code that leaves this timer running in a repeating
    // mode holds attract mode back for as long as it runs.
    platform::Ref<platform::Timer> BrowsingTimer() const;
    // Drives attract mode. Its first working period is 60000 ms, three times the 20000 ms of
    // BrowsingTimer. A tick that finds the guest active is dropped and not made up for, so the
    // page may change later than one period after the last touch.
    platform::Ref<platform::Timer> AttractTimer() const;
    // Each tick draws an advert afresh through GetAdImage, whatever page is selected. Only the
    // backdrop of AdCanvas changes, and the draw does not look at the previous one, so the same
    // advert can come up twice running.
    platform::Ref<platform::Timer> AdTimer() const;
    platform::Ref<platform::Timer> SearchTimeOut() const;
    // Sends an unanswered confirm page back to HomePage. Its action also turns the timer off, so
    // it has to be started again for each confirm page that is to time out.
    platform::Ref<platform::Timer> J5eJTOlPy8() const;

    // ---- handlers of the controls, in creation order ----
    // Page activation.
    void PagePanel1_PanelChanged(platform::DesktopPagePanel* sender);
    // Adverts.
    void AdCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                        const platform::PaintAreas& areas);
    // The position is not used: a tap anywhere on the picture leaves the page. TypeOfTile is set
    // and the home page selected before MakeTiles is called, and the result is true in every case.
    bool AdCanvas_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // Browsing and search.
    bool Canvas1_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void Canvas1_MouseDrag(platform::DesktopUIControl* sender, int x, int y);
    void Canvas1_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                       const platform::PaintAreas& areas);
    void Canvas1_MouseUp(platform::DesktopUIControl* sender, int x, int y);
    // A wider canvas shows columns that had no tiles yet.
    void Canvas1_Resized(platform::DesktopUIControl* sender);
    void Canvas2_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                       const platform::PaintAreas& areas);
    // The key is not passed as an argument, so it has to be asked of the sender. In a language set
    // a key's value is one of the words space, backspace, exit, search or hide when its action
    // field says so, and otherwise its label. A space key labelled LEER thus still has the value
    // space; code should test the value for these keys and not the label, which changes with the
    // language.
    void Keyboard1_KeyPressed(Keyboard* sender);
    bool ArtistLabel_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    bool TitleButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    bool TitleLabel_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // Browsing and search: the grid's scroll, the browse buttons of both styles, the confirm
    // page and the search error wipe.
    void Scrollbar1_ValueChanged(platform::DesktopScrollbar* sender);
    void RejectButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                            const platform::PaintAreas& areas);
    bool RejectButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void PopularButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                             const platform::PaintAreas& areas);
    bool PopularButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void LeftButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                          const platform::PaintAreas& areas);
    bool LeftButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void BackButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                          const platform::PaintAreas& areas);
    bool BackButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void RightButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                           const platform::PaintAreas& areas);
    bool RightButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // Among the picture buttons for browsing (reject, popular, left, back, right and search), this
    // is the one that also has a handler for the release. Whatever a press on it begins can be
    // ended here.
    void RightButton_MouseUp(platform::DesktopUIControl* sender, int x, int y);
    void SearchButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                            const platform::PaintAreas& areas);
    bool SearchButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // The home style splits each of these buttons between two controls: the canvas has a paint
    // handler and no touch handler, while the label belonging to it takes the touch. A new face
    // goes into the canvas's paint and a new action into the label's handler.
    void PopularCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                             const platform::PaintAreas& areas);
    void RejectCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                            const platform::PaintAreas& areas);
    void SearchCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                            const platform::PaintAreas& areas);
    void BackCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                          const platform::PaintAreas& areas);
    void VacantCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                            const platform::PaintAreas& areas);
    // The touch half of the home style's popular button; PopularCanvas_Paint draws the other half.
    // PopularButton_MouseDown is a separate handler, so a change to what the button does has to be
    // considered in both.
    bool popularTextButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // The built-in caption of this button reads NEXT, so that is the word a guest sees where the
    // code says reject.
    bool RejectTextButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    bool SearchTextButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    bool BackTextButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    bool PauseTextButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void ConfirmNoButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                               const platform::PaintAreas& areas);
    bool ConfirmNoButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void TrackImageCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                const platform::PaintAreas& areas);
    void ConfirmYesButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                const platform::PaintAreas& areas);
    // A guest may answer neither yes nor no. The page then ends through J5eJTOlPy8_Action, which
    // goes home without calling this handler or the one for no, so cleaning up after an answer
    // cannot be left to these two alone.
    bool ConfirmYesButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void ErrorTimer_Action(platform::Timer* sender);
    // Play queue and player.
    void Player1_TrackChanged(Player* sender);
    // Settings pages: the card settings page.
    void TrackHeightUpButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                   const platform::PaintAreas& areas);
    bool TrackHeightUpButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // All six up and down buttons of this page have a release handler besides the press handler.
    // Keep the two in step, since what a press changes for the time of the touch has to be undone
    // here.
    void TrackHeightUpButton_MouseUp(platform::DesktopUIControl* sender, int x, int y);
    void TrackHeightDownButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                     const platform::PaintAreas& areas);
    bool TrackHeightDownButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void TrackHeightDownButton_MouseUp(platform::DesktopUIControl* sender, int x, int y);
    void TrackWidthUpButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                  const platform::PaintAreas& areas);
    bool TrackWidthUpButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void TrackWidthUpButton_MouseUp(platform::DesktopUIControl* sender, int x, int y);
    void TrackWidthDownButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                    const platform::PaintAreas& areas);
    bool TrackWidthDownButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void TrackWidthDownButton_MouseUp(platform::DesktopUIControl* sender, int x, int y);
    void TileSpacingUpButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                   const platform::PaintAreas& areas);
    bool TileSpacingUpButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void TileSpacingUpButton_MouseUp(platform::DesktopUIControl* sender, int x, int y);
    void TrackSpacingDownButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                      const platform::PaintAreas& areas);
    bool TrackSpacingDownButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void TrackSpacingDownButton_MouseUp(platform::DesktopUIControl* sender, int x, int y);
    // The three bars share the spelling ValueChenged, while the other controls use ValueChanged.
    // Definitions and the code that connects these handlers must use the same spelling.
    void trackHeightBar_ValueChenged(FlatValueBar* sender);
    void TrackWidthBar_ValueChenged(FlatValueBar* sender);
    void TileSpacingBar_ValueChenged(FlatValueBar* sender);
    void TileRowsButton_ValueChanged(FlatSelectionButton* sender);
    void AutoManToggleButton_ValueChanged(FlatToggleSwitch* sender);
    // Timers, in the order of the timers.
    void BrowsingTimer_Action(platform::Timer* sender);
    // One tick makes at most one move. From the home page it may go to the CD or advert page, from
    // either of those it returns, and on other pages it does nothing. An advert or CD page that
    // nobody touches therefore stays up until the next tick that finds no active guest.
    void AttractTimer_Action(platform::Timer* sender);
    void AdTimer_Action(platform::Timer* sender);
    void SearchTimeOut_Action(platform::Timer* sender);
    // Selects the home page without setting TypeOfTile or calling MakeTiles, so the tiles the
    // guest came from are still there. It then stops its own timer through sender.
    void J5eJTOlPy8_Action(platform::Timer* sender);

    // ---- methods ----
    void MakeTiles();          // Browsing and search
    void Init();               // Application frame
    void LoadCatalog();        // Music catalog
    // Music catalog; from the genres' first tracks when these were found already.
    void GetGenreList(const std::vector<catalog::GenreFirstTrack>* found = nullptr);
    void GetSettings();        // Settings loader
    void RemoveCredit(int n);  // Credits and coin-op
    void MakeCatalog(const platform::Ref<platform::FolderItem>& musicFolder);  // Music catalog
    // Music catalog: appends the media files below path to Tracklist; false when the walk failed.
    bool GetAllFiles(const std::string& path);
    void SortPopular();  // Popular list
    void PopDown(const platform::Ref<platform::DesktopCanvas>& canvas);
    // Gives back the pixel of width and height that PopDown took from the same canvas. Neither
    // call remembers an earlier size, so an extra PopUp leaves the canvas larger for good. Both
    // work on the canvas through a reference, so it must not be Nil.
    void PopUp(const platform::Ref<platform::DesktopCanvas>& canvas);
    std::string Filter(const std::string& text);  // Music catalog
    // For the window's pictures, PictureSetFor takes "jukebox" in any mix of upper and lower case
    // as the jukebox set and every other text, the empty one included, as the home set. A misspelt
    // style thus brings up the home pictures and no error.
    void SetNavStyle(const std::string& style, bool switchPage);
    // Called first in the advert tap, ahead of the page change. A handler that treats a touch as
    // guest activity needs this call too, or the next attract tick may change the page under the
    // guest.
    void Browsing();  // Browsing and search
    void ClearTiles();  // Browsing and search
    void Back();        // Browsing and search
    void OpenSearch();  // Browsing and search
    // Gives AdCanvas its next picture, with three possible ends. An empty list, a list in which
    // every picture is too large, or a raised exception brings up one of the 3 built-in adverts. A
    // file deleted since the listing leaves the current picture alone. Otherwise the file is
    // opened and kept at no more than the canvas's size on each side: on a canvas of 800 by 600, a
    // picture of 4000 by 300 is kept as 800 by 300, because only its width is larger. The paint
    // stretches it to fit.
    void GetAdImage();
    void GetColorScheme();
    // Has to follow every change of Doc. SearchFolds is held apart from the document, so without a
    // new call the search would go on comparing with the titles and artists of the former catalog.
    void PrepareSearch();  // Browsing and search: SearchFolds for Doc
    void Search();                                                         // Browsing and search
    void GetBgmList();                                                     // Background music
    // A loaded catalog's list waits for the first driver tick that is due: the genres are
    // chosen now, their tracks looked up then.
    void PlanBgmList();
    // Finishes what PlanBgmList put into PlannedBgm. The genres were fixed when the plan was made,
    // so a change in the choice of genres after that needs a new plan to be heard.
    void BuildPlannedBgmList();
    void AddToPopular(const std::string& trackId);                         // Popular list
    // The attract timer calls this instead of selecting the home page and making tiles itself, and
    // returns straight afterwards. Bringing up the right page is therefore part of this method's
    // work, not of its caller's.
    void GetPopular();                                                     // Popular list
    void UpdateCatalog(const platform::Ref<platform::FolderItem>& drive);  // Catalog import
    void GetDrives();                                                      // Catalog import
    // Adds to AdList without emptying it, so a second call would list each advert twice and needs
    // a cleared list first. Only the name decides: photo.JPG is taken and so is a folder called
    // set.png, while photo.jpeg and ._photo.jpg are left out. A failure part of the way through
    // keeps the entries found so far, and a missing folder leaves the list as it was.
    void GetAdlist();
    bool DeleteUpdates();     // Catalog import
    void RefreshMenu1();      // Settings pages
    void WindowResized();     // Main window resizing
    void SetMenuButtons();    // Settings pages
    // The settings menu's faces decoded at their buttons' sizes on a worker, ahead of the
    // menu's first opening; started each time the menu is laid out.
    void PrepareMenuFaces();
    bool PreparingMenuFaces() const;
    void AddTrack();          // Play queue and player
    void SetMenuSwitches();   // Settings pages
    void SetPercentLabels();  // Credits and coin-op
    void PercentCredit();     // Credits and coin-op

    // ==== Groups 2 to 5: the import page, the bottom bar and right panel, the tiles' scroll
    // ==== bar, the home-style status labels, the background-music pages, the settings menu,
    // ==== the interface style and spinning-CD pages, the card settings page's back button and
    // ==== switch, and the menu editor's panel with its first switches.
    // Accessors (the control registered under the name, Nil when none).
    platform::Ref<platform::DesktopListBox> DriveListBox() const;
    platform::Ref<platform::DesktopCanvas> SelectDriveButton() const;
    platform::Ref<platform::DesktopCanvas> RefreshButton() const;
    platform::Ref<platform::DesktopCanvas> ClearDriveButton() const;
    platform::Ref<platform::DesktopCanvas> DeleteUpdatesButton() const;
    // Rejecting a track has two sets of controls: this canvas, and RejectCanvas with
    // RejectTextButton for the home style. Popular, search and back are doubled in the same way.
    // Code that shows, hides or disables one of these actions has to deal with both sets.
    platform::Ref<platform::DesktopCanvas> RejectButton() const;
    platform::Ref<platform::DesktopCanvas> LeftButton() const;
    platform::Ref<platform::DesktopCanvas> BackButton() const;
    platform::Ref<platform::DesktopLabel> CreditLabel() const;
    platform::Ref<platform::DesktopCanvas> SearchButton() const;
    platform::Ref<platform::DesktopCanvas> RightButton() const;
    platform::Ref<platform::DesktopLabel> TrackInfoLabel() const;
    platform::Ref<platform::DesktopCanvas> PopularButton() const;
    platform::Ref<platform::DesktopLabel> Label13() const;
    platform::Ref<platform::DesktopCanvas> PopularCanvas() const;
    // A label in spite of its name, as are the other four whose names end in TextButton. Text and
    // size come as a Caption of the language set, with 22 as the built-in size. A size is drawn
    // only within 1 to 400, so a file that says 0 gives 1 and one that says 900 gives 400.
    platform::Ref<platform::DesktopLabel> popularTextButton() const;
    platform::Ref<platform::DesktopCanvas> RejectCanvas() const;
    platform::Ref<platform::DesktopLabel> RejectTextButton() const;
    platform::Ref<platform::DesktopCanvas> BackCanvas() const;
    platform::Ref<platform::DesktopLabel> BackTextButton() const;
    platform::Ref<platform::DesktopCanvas> VolumeCanvas() const;
    platform::Ref<platform::DesktopCanvas> VolUpCanvas() const;
    platform::Ref<platform::DesktopCanvas> VolDownCanvas() const;
    platform::Ref<platform::DesktopCanvas> VacantCanvas() const;
    platform::Ref<platform::DesktopLabel> PauseTextButton() const;
    platform::Ref<platform::DesktopCanvas> SearchCanvas() const;
    platform::Ref<platform::DesktopLabel> SearchTextButton() const;
    platform::Ref<platform::DesktopScrollbar> Scrollbar1() const;
    // The home style has its own status labels, and this is the counterpart of TrackInfoLabel. A
    // text about the current track has to reach both if it is to be seen in either style.
    platform::Ref<platform::DesktopLabel> TrackInfoLabel2() const;
    platform::Ref<platform::DesktopLabel> CreditLabel2() const;
    platform::Ref<platform::DesktopLabel> CredLabel() const;
    platform::Ref<platform::DesktopCanvas> BgmMenuCanvas() const;
    platform::Ref<platform::DesktopCanvas> BgmDaysButton() const;
    platform::Ref<platform::DesktopCanvas> MenuButton11() const;
    platform::Ref<platform::DesktopCanvas> MenuButton12() const;
    platform::Ref<platform::DesktopLabel> Label10() const;
    platform::Ref<platform::DesktopLabel> Label11() const;
    platform::Ref<platform::DesktopLabel> Label12() const;
    platform::Ref<BgmClock> BgmClock1() const;
    platform::Ref<platform::DesktopCanvas> BgmDaysCanvas() const;
    // The seven days are declared from Saturday back to Sunday. Pair each one with its setting by
    // name; counting along the declarations would give the week in reverse.
    platform::Ref<FlatToggleButton> SaturdayToggleButton() const;
    platform::Ref<FlatToggleButton> FridayToggleButton() const;
    platform::Ref<FlatToggleButton> ThursdayToggleButton() const;
    platform::Ref<FlatToggleButton> WednesdayToggleButton() const;
    platform::Ref<FlatToggleButton> TuesdayToggleButton() const;
    platform::Ref<FlatToggleButton> MondayToggleButton() const;
    platform::Ref<FlatToggleButton> SundayToggleButton() const;
    platform::Ref<platform::DesktopCanvas> Backbtn1() const;
    platform::Ref<platform::DesktopCanvas> Backbtn2() const;
    platform::Ref<platform::DesktopCanvas> Backbtn3() const;
    platform::Ref<platform::DesktopCanvas> GenresCanvas() const;
    platform::Ref<FlatToggleButton> AllGenresTickBox() const;
    platform::Ref<platform::DesktopCanvas> AddGenreButton() const;
    platform::Ref<platform::DesktopListBox> BgmListBox() const;
    platform::Ref<platform::DesktopListBox> AllBgmListBox() const;
    platform::Ref<platform::DesktopLabel> GenreLabel1() const;
    platform::Ref<FlatToggleButton> SelectedGenresTickBox() const;
    platform::Ref<platform::DesktopCanvas> RemoveGenreButton() const;
    platform::Ref<platform::DesktopLabel> GenreLabel2() const;
    platform::Ref<platform::DesktopCanvas> Backbtn4() const;
    platform::Ref<LayoutCanvas> LayoutCanvas1() const;
    platform::Ref<platform::DesktopCanvas> BgmButton() const;
    platform::Ref<platform::DesktopCanvas> ScanButton() const;
    platform::Ref<platform::DesktopCanvas> FullscreenButton() const;
    platform::Ref<platform::DesktopCanvas> ImportButton() const;
    platform::Ref<platform::DesktopCanvas> TitleCardsButton() const;
    platform::Ref<platform::DesktopCanvas> ModeButton() const;
    platform::Ref<platform::DesktopCanvas> ChangePinButton() const;
    platform::Ref<platform::DesktopCanvas> EnablePinButton() const;
    platform::Ref<platform::DesktopCanvas> EnableConfirmButton() const;
    platform::Ref<platform::DesktopCanvas> CoinOpButton() const;
    platform::Ref<platform::DesktopCanvas> Backbtn5() const;
    platform::Ref<platform::DesktopCanvas> Backbtn6() const;
    platform::Ref<platform::DesktopCanvas> Backbtn7() const;
    platform::Ref<platform::DesktopCanvas> ExitButton() const;
    platform::Ref<FlatValueBar> VolumeBar() const;
    platform::Ref<platform::DesktopCanvas> MenuEditorButton() const;
    platform::Ref<platform::DesktopCanvas> ModeCanvas() const;
    platform::Ref<FlatToggleButton> HomeToggleButton() const;
    platform::Ref<FlatToggleButton> JukeboxToggleButton() const;
    platform::Ref<platform::DesktopLabel> Label14() const;
    platform::Ref<platform::DesktopLabel> Label15() const;
    // The numbers of the back buttons jump from 7 to 9, and there is no Backbtn8. They are part of
    // the names and not positions, so a loop that counts from 1 to 13 would ask for a control that
    // is not among the accessors.
    platform::Ref<platform::DesktopCanvas> Backbtn9() const;
    platform::Ref<platform::DesktopCanvas> Backbtn10() const;
    platform::Ref<platform::DesktopCanvas> CdBackCanvas() const;
    platform::Ref<FlatToggleSwitch> NavToggleButton() const;
    platform::Ref<platform::DesktopLabel> Label8() const;
    platform::Ref<platform::DesktopCanvas> Canvas3() const;
    // The first of the menu editor's switches. Each settings button they cover has two, one for
    // the home style and one for the jukebox style: mode, title cards, import, full screen, scan,
    // background music, PIN, enable PIN, enable confirm and coin-op, 20 switches in all. Another
    // button in the editor needs both of its switches and a handler for each.
    platform::Ref<FlatToggleSwitch> ShowJukeboxModeButton() const;
    platform::Ref<FlatToggleSwitch> ShowJukeboxTitleCardsButton() const;
    platform::Ref<FlatToggleSwitch> ShowJukeboxImportButton() const;
    platform::Ref<FlatToggleSwitch> ShowJukeboxFullscreenButton() const;
    platform::Ref<FlatToggleSwitch> ShowJukeboxScanButton() const;
    platform::Ref<FlatToggleSwitch> ShowJukeboxBgmButton() const;
    platform::Ref<FlatToggleSwitch> ShowHomeBgmButton() const;
    platform::Ref<FlatToggleSwitch> ShowHomeScanButton() const;
    platform::Ref<FlatToggleSwitch> ShowHomeFullscreenButton() const;
    platform::Ref<FlatToggleSwitch> ShowHomeImportButton() const;
    platform::Ref<FlatToggleSwitch> ShowHomeTitleCardsButton() const;
    platform::Ref<FlatToggleSwitch> ShowHomeModeButton() const;
    platform::Ref<platform::DesktopLabel> Label21() const;
    platform::Ref<platform::DesktopLabel> Label20() const;
    platform::Ref<platform::DesktopLabel> Label19() const;
    platform::Ref<platform::DesktopLabel> Label18() const;
    platform::Ref<platform::DesktopLabel> Label17() const;
    platform::Ref<platform::DesktopLabel> Label16() const;
    platform::Ref<platform::DesktopLabel> Label22() const;
    platform::Ref<platform::DesktopLabel> Label23() const;
    platform::Ref<platform::DesktopLabel> Label24() const;
    platform::Ref<platform::DesktopLabel> Label25() const;
    platform::Ref<FlatToggleSwitch> ShowHomePinButton() const;
    platform::Ref<FlatToggleSwitch> ShowJukeboxPinButton() const;
    platform::Ref<platform::DesktopLabel> Label26() const;
    platform::Ref<FlatToggleSwitch> ShowHomeEnablePinButton() const;
    platform::Ref<FlatToggleSwitch> ShowJukeboxEnablePinButton() const;
    platform::Ref<platform::DesktopLabel> Label28() const;
    // Its jukebox partner is declared with groups 6 to 8, together with the coin-op pair. Code
    // that goes through all the switches has to gather them from both sections.
    platform::Ref<FlatToggleSwitch> ShowHomeEnableConfirmButton() const;
    // Catalog import: the import page.
    bool DriveListBox_PaintCellBackground(platform::DesktopListBox* sender, platform::Graphics& g,
                                          int row, int column);
    bool DriveListBox_PaintCellText(platform::DesktopListBox* sender, platform::Graphics& g,
                                    int row, int column, int x, int y);
    void SelectDriveButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                 const platform::PaintAreas& areas);
    bool SelectDriveButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void RefreshButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                             const platform::PaintAreas& areas);
    // A listing may still be waiting for its command when this is pressed. DriveListingRunning
    // marks that time, and a refresh then must not start a second listing. The flag has to be
    // cleared on every way the listing can end, or later presses would have no effect.
    bool RefreshButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void ClearDriveButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                const platform::PaintAreas& areas);
    bool ClearDriveButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void DeleteUpdatesButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                   const platform::PaintAreas& areas);
    // RemovalJob is set from the question to the operator until the window has taken in the job's
    // end, not just while albums are being deleted. Its being set therefore also covers a question
    // that is still unanswered, and a second press can be told from a first by it.
    bool DeleteUpdatesButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // Play queue and player: the volume slot of the right panel and the spinning-CD page.
    void VolumeCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                            const platform::PaintAreas& areas);
    void VolUpCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                           const platform::PaintAreas& areas);
    bool VolUpCanvas_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void VolUpCanvas_MouseUp(platform::DesktopUIControl* sender, int x, int y);
    void VolDownCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                             const platform::PaintAreas& areas);
    bool VolDownCanvas_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void VolDownCanvas_MouseUp(platform::DesktopUIControl* sender, int x, int y);
    void CdBackCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                            const platform::PaintAreas& areas);
    bool CdBackCanvas_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // Background music: the menu, hours, days and genres pages and their back buttons.
    void BgmDaysButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                             const platform::PaintAreas& areas);
    bool BgmDaysButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void MenuButton11_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                            const platform::PaintAreas& areas);
    bool MenuButton11_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void MenuButton12_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                            const platform::PaintAreas& areas);
    bool MenuButton12_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // Each day has a handler of its own, so a change in how a day is stored has to be made for all
    // seven or in something they share.
    void SaturdayToggleButton_ValueChanged(FlatToggleButton* sender);
    void FridayToggleButton_ValueChanged(FlatToggleButton* sender);
    void ThursdayToggleButton_ValueChanged(FlatToggleButton* sender);
    void WednesdayToggleButton_ValueChanged(FlatToggleButton* sender);
    void TuesdayToggleButton_ValueChanged(FlatToggleButton* sender);
    void MondayToggleButton_ValueChanged(FlatToggleButton* sender);
    void SundayToggleButton_ValueChanged(FlatToggleButton* sender);
    void Backbtn1_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                        const platform::PaintAreas& areas);
    bool Backbtn1_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void Backbtn2_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                        const platform::PaintAreas& areas);
    bool Backbtn2_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void Backbtn3_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                        const platform::PaintAreas& areas);
    bool Backbtn3_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void AllGenresTickBox_ValueChanged(FlatToggleButton* sender);
    void AllGenresTickBox_MouseButtonUp(FlatToggleButton* sender);
    void AddGenreButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                              const platform::PaintAreas& areas);
    bool AddGenreButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    bool BgmListBox_PaintCellText(platform::DesktopListBox* sender, platform::Graphics& g,
                                  int row, int column, int x, int y);
    bool BgmListBox_PaintCellBackground(platform::DesktopListBox* sender, platform::Graphics& g,
                                        int row, int column);
    bool AllBgmListBox_PaintCellBackground(platform::DesktopListBox* sender,
                                           platform::Graphics& g, int row, int column);
    bool AllBgmListBox_PaintCellText(platform::DesktopListBox* sender, platform::Graphics& g,
                                     int row, int column, int x, int y);
    void SelectedGenresTickBox_ValueChanged(FlatToggleButton* sender);
    void SelectedGenresTickBox_MouseButtonUp(FlatToggleButton* sender);
    void RemoveGenreButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                 const platform::PaintAreas& areas);
    bool RemoveGenreButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void Backbtn4_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                        const platform::PaintAreas& areas);
    bool Backbtn4_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void BgmButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                         const platform::PaintAreas& areas);
    bool BgmButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // Settings pages: the settings menu, the interface style page, the card settings page's
    // back button and switch, and the menu editor's switches.
    void ScanButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                          const platform::PaintAreas& areas);
    bool ScanButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void FullscreenButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                const platform::PaintAreas& areas);
    bool FullscreenButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void ImportButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                            const platform::PaintAreas& areas);
    bool ImportButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void TitleCardsButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                const platform::PaintAreas& areas);
    bool TitleCardsButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void ModeButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                          const platform::PaintAreas& areas);
    bool ModeButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void EnableConfirmButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                   const platform::PaintAreas& areas);
    bool EnableConfirmButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void CoinOpButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                            const platform::PaintAreas& areas);
    bool CoinOpButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void Backbtn5_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                        const platform::PaintAreas& areas);
    bool Backbtn5_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void Backbtn6_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                        const platform::PaintAreas& areas);
    bool Backbtn6_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void Backbtn7_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                        const platform::PaintAreas& areas);
    bool Backbtn7_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void ExitButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                          const platform::PaintAreas& areas);
    // The shutdown object, mPowerOff, does not exist until it is first needed. Code on this path
    // has to make it before using it and can use the same one again on a later press.
    bool ExitButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // This toggle has two release handlers with different arguments: this one gets the control and
    // a position, the next one the toggle itself. It has no ValueChanged handler here.
    void HomeToggleButton_MouseUp(platform::DesktopUIControl* sender, int x, int y);
    void HomeToggleButton_MouseButtonUp(FlatToggleButton* sender);
    // Of the two style toggles only this one has a handler for a changed value. A change made to
    // HomeToggleButton has no such handler in the window, so the style has to be followed through
    // this toggle or through the release handlers.
    void JukeboxToggleButton_ValueChanged(FlatToggleButton* sender);
    void JukeboxToggleButton_MouseButtonUp(FlatToggleButton* sender);
    void Backbtn9_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                        const platform::PaintAreas& areas);
    bool Backbtn9_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void Backbtn10_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                         const platform::PaintAreas& areas);
    bool Backbtn10_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // Belongs to the card settings page, although its name speaks of navigation and it is declared
    // among the menu editor's controls.
    void NavToggleButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowJukeboxModeButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowJukeboxTitleCardsButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowJukeboxImportButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowJukeboxFullscreenButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowJukeboxScanButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowJukeboxBgmButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowHomeBgmButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowHomeScanButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowHomeFullscreenButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowHomeImportButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowHomeTitleCardsButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowHomeModeButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowHomePinButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowJukeboxPinButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowHomeEnablePinButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowJukeboxEnablePinButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowHomeEnableConfirmButton_ValueChanged(FlatToggleSwitch* sender);
    // PIN lock: the settings menu's PIN buttons and the menu editor's gate.
    void ChangePinButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                               const platform::PaintAreas& areas);
    bool ChangePinButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void EnablePinButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                               const platform::PaintAreas& areas);
    bool EnablePinButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void MenuEditorButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                const platform::PaintAreas& areas);
    bool MenuEditorButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // ==== end of groups 2 to 5.

    // ==== Groups 6 to 8: the confirm, coin-op and display options pages, the arrows between
    // ==== the menu editor and display options, the window's timers and the message banner.
    // Accessors (the control registered under the name, Nil when none).
    platform::Ref<FlatToggleSwitch> ShowJukeboxEnableConfirmButton() const;
    platform::Ref<FlatToggleSwitch> ShowHomeCoinOpButton() const;
    platform::Ref<FlatToggleSwitch> ShowJukeboxCoinOpButton() const;
    platform::Ref<platform::DesktopLabel> Label29() const;
    platform::Ref<platform::DesktopLabel> Label27() const;
    platform::Ref<LayoutCanvas> LayoutCanvas2() const;
    platform::Ref<platform::DesktopCanvas> ConfirmNoButton() const;
    platform::Ref<platform::DesktopCanvas> TrackImageCanvas() const;
    platform::Ref<platform::DesktopCanvas> ConfirmYesButton() const;
    platform::Ref<platform::DesktopCanvas> CoinOpCanvas() const;
    // The coin-op page has six rows, numbered 1 to 6. Each row has a percent button, an up button,
    // a down button, a percent label and a credit value label, all carrying the row's number. A
    // seventh row would need all five controls, with a press and a paint handler for each of its
    // three buttons.
    platform::Ref<platform::DesktopCanvas> PercentButton1() const;
    platform::Ref<platform::DesktopLabel> PercentLabel1() const;
    platform::Ref<platform::DesktopLabel> CreditValueLabel1() const;
    platform::Ref<platform::DesktopLabel> Label31() const;
    platform::Ref<platform::DesktopCanvas> UpButton1() const;
    platform::Ref<platform::DesktopCanvas> DownButton1() const;
    // Labels 36 to 32 and percent labels 6 to 2 are declared downwards, while those of the first
    // row stand further up. Match the controls of a row by their numbers and not by their place in
    // this list.
    platform::Ref<platform::DesktopLabel> Label36() const;
    platform::Ref<platform::DesktopLabel> Label35() const;
    platform::Ref<platform::DesktopLabel> Label34() const;
    platform::Ref<platform::DesktopLabel> Label33() const;
    platform::Ref<platform::DesktopLabel> Label32() const;
    platform::Ref<platform::DesktopLabel> PercentLabel6() const;
    platform::Ref<platform::DesktopLabel> PercentLabel5() const;
    platform::Ref<platform::DesktopLabel> PercentLabel4() const;
    platform::Ref<platform::DesktopLabel> PercentLabel3() const;
    platform::Ref<platform::DesktopLabel> PercentLabel2() const;
    platform::Ref<platform::DesktopLabel> CreditValueLabel2() const;
    platform::Ref<platform::DesktopCanvas> PercentButton2() const;
    platform::Ref<platform::DesktopCanvas> UpButton2() const;
    platform::Ref<platform::DesktopCanvas> DownButton2() const;
    platform::Ref<platform::DesktopLabel> CreditValueLabel3() const;
    platform::Ref<platform::DesktopLabel> CreditValueLabel4() const;
    platform::Ref<platform::DesktopLabel> CreditValueLabel5() const;
    platform::Ref<platform::DesktopLabel> CreditValueLabel6() const;
    platform::Ref<platform::DesktopCanvas> PercentButton3() const;
    platform::Ref<platform::DesktopCanvas> UpButton3() const;
    platform::Ref<platform::DesktopCanvas> DownButton3() const;
    platform::Ref<platform::DesktopCanvas> PercentButton4() const;
    platform::Ref<platform::DesktopCanvas> UpButton4() const;
    platform::Ref<platform::DesktopCanvas> DownButton4() const;
    platform::Ref<platform::DesktopCanvas> PercentButton5() const;
    platform::Ref<platform::DesktopCanvas> UpButton5() const;
    platform::Ref<platform::DesktopCanvas> DownButton5() const;
    platform::Ref<platform::DesktopCanvas> PercentButton6() const;
    platform::Ref<platform::DesktopCanvas> UpButton6() const;
    platform::Ref<platform::DesktopCanvas> DownButton6() const;
    platform::Ref<FlatToggleSwitch> FreePlayButton() const;
    platform::Ref<platform::DesktopLabel> Label37() const;
    platform::Ref<platform::DesktopCanvas> Backbtn11() const;
    platform::Ref<platform::DesktopLabel> Label1() const;
    // Changes the PIN of the menu editor itself. ChangePinButton belongs to the settings menu, and
    // the two must not be mixed up when a PIN is read or stored.
    platform::Ref<platform::DesktopCanvas> ChangePinButton2() const;
    platform::Ref<platform::DesktopCanvas> LanguageButton() const;
    platform::Ref<platform::DesktopCanvas> Canvas4() const;
    platform::Ref<platform::DesktopLabel> Label39() const;
    platform::Ref<FlatToggleSwitch> CloseButtonShutsdown() const;
    platform::Ref<FlatToggleSwitch> ShowCloseButton() const;
    platform::Ref<platform::DesktopLabel> Label30() const;
    platform::Ref<platform::DesktopLabel> Label40() const;
    platform::Ref<platform::DesktopLabel> Label38() const;
    platform::Ref<FlatToggleSwitch> ShowRejectButton() const;
    platform::Ref<FlatToggleSwitch> ShowAdsButton() const;
    platform::Ref<FlatToggleSwitch> ShowVideoButton() const;
    platform::Ref<platform::DesktopLabel> Label41() const;
    platform::Ref<FlatToggleSwitch> ShowBackImageButton() const;
    platform::Ref<platform::DesktopLabel> Label42() const;
    // This and SelectLogoImageButton are the only DesktopButtons of the window. They have a
    // Pressed handler and no paint handler, so a change to the faces of the canvas buttons does
    // not reach them.
    platform::Ref<platform::DesktopButton> SelectBackImageButton() const;
    platform::Ref<FlatToggleSwitch> ShowLogoButton() const;
    platform::Ref<platform::DesktopLabel> Label43() const;
    platform::Ref<platform::DesktopButton> SelectLogoImageButton() const;
    platform::Ref<platform::DesktopCanvas> Backbtn12() const;
    platform::Ref<platform::DesktopCanvas> Backbtn13() const;
    platform::Ref<platform::Timer> VideoTimer() const;
    platform::Ref<platform::Timer> ErrorTimer() const;
    platform::Ref<platform::Timer> Gx0nSFauaN() const;
    platform::Ref<platform::Timer> UpdateTimer() const;
    platform::Ref<platform::Timer> VolRepeatTimer() const;
    platform::Ref<platform::Timer> Qinm42PtTo() const;
    platform::Ref<MessageContainer> MessageContainer1() const;
    // Settings pages: the menu editor's confirm and coin-op switches.
    void ShowJukeboxEnableConfirmButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowHomeCoinOpButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowJukeboxCoinOpButton_ValueChanged(FlatToggleSwitch* sender);
    // Credits and coin-op: the coin-op page.
    bool PercentButton1_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void PercentButton1_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                              const platform::PaintAreas& areas);
    // Each of the 18 buttons in the six rows has its own press handler and paint handler, 36 in
    // all, and none has a release handler. A press here thus has no later event to rely on:
    // whatever it changes has to be complete when the handler returns. A rule that holds for one
    // row has to be applied in all six.
    bool UpButton1_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void UpButton1_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                         const platform::PaintAreas& areas);
    bool DownButton1_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void DownButton1_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                           const platform::PaintAreas& areas);
    bool PercentButton2_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void PercentButton2_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                              const platform::PaintAreas& areas);
    bool UpButton2_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void UpButton2_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                         const platform::PaintAreas& areas);
    bool DownButton2_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void DownButton2_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                           const platform::PaintAreas& areas);
    bool PercentButton3_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void PercentButton3_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                              const platform::PaintAreas& areas);
    bool UpButton3_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void UpButton3_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                         const platform::PaintAreas& areas);
    bool DownButton3_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void DownButton3_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                           const platform::PaintAreas& areas);
    bool PercentButton4_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void PercentButton4_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                              const platform::PaintAreas& areas);
    bool UpButton4_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void UpButton4_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                         const platform::PaintAreas& areas);
    bool DownButton4_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void DownButton4_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                           const platform::PaintAreas& areas);
    bool PercentButton5_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void PercentButton5_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                              const platform::PaintAreas& areas);
    bool UpButton5_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void UpButton5_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                         const platform::PaintAreas& areas);
    bool DownButton5_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void DownButton5_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                           const platform::PaintAreas& areas);
    bool PercentButton6_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void PercentButton6_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                              const platform::PaintAreas& areas);
    bool UpButton6_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void UpButton6_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                         const platform::PaintAreas& areas);
    bool DownButton6_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void DownButton6_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                           const platform::PaintAreas& areas);
    void FreePlayButton_ValueChanged(FlatToggleSwitch* sender);
    void Backbtn11_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                         const platform::PaintAreas& areas);
    bool Backbtn11_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // PIN lock: the menu editor's own PIN.
    void ChangePinButton2_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                const platform::PaintAreas& areas);
    // Works on the menu editor's own PIN. Sharing code with ChangePinButton_MouseDown is possible
    // only if that code is told which of the two PINs is meant.
    bool ChangePinButton2_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // Language file.
    void LanguageButton_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                              const platform::PaintAreas& areas);
    // Cancelling the dialog leaves both the stored file and the keyboard as they are. A choice is
    // stored first and then handed to the keyboard. Nothing is checked here: whether the file fits
    // the format shows when it is read, and one line that lacks a needed field makes the whole
    // file unusable. The result is true either way.
    bool LanguageButton_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // Settings pages: display options and the arrows between it and the menu editor.
    void CloseButtonShutsdown_ValueChanged(FlatToggleSwitch* sender);
    void ShowCloseButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowRejectButton_ValueChanged(FlatToggleSwitch* sender);
    // Attract mode reads ShowAds from the preferences at each tick that finds the home page, so a
    // changed setting counts from the next such tick and needs no restart. An advert page already
    // showing is not closed by the change; it goes at the next tick that finds no active guest.
    void ShowAdsButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowVideoButton_ValueChanged(FlatToggleSwitch* sender);
    void ShowBackImageButton_ValueChanged(FlatToggleSwitch* sender);
    // A picture setting is turned into a path by OperatorPicturePath. With /opt/box as the
    // program's folder, /media/bg.jpg stays as it is and bg.jpg becomes /opt/box/bg.jpg. An empty
    // setting gives the folder itself, /opt/box/, which is no picture, so the paint then needs its
    // built-in one.
    void SelectBackImageButton_Pressed(platform::DesktopButton* sender);
    void ShowLogoButton_ValueChanged(FlatToggleSwitch* sender);
    void SelectLogoImageButton_Pressed(platform::DesktopButton* sender);
    void Backbtn12_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                         const platform::PaintAreas& areas);
    bool Backbtn12_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    void Backbtn13_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                         const platform::PaintAreas& areas);
    bool Backbtn13_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    // Timer actions: player (video page, volume repeat, volume bar), background music and
    // the drive watch.
    void VideoTimer_Action(platform::Timer* sender);
    void Gx0nSFauaN_Action(platform::Timer* sender);
    void UpdateTimer_Action(platform::Timer* sender);
    void VolRepeatTimer_Action(platform::Timer* sender);
    void Qinm42PtTo_Action(platform::Timer* sender);
    // ==== end of groups 6 to 8.

  protected:
    // Opens the window at 983 by 558 and not in full screen. That size lies within the limits set
    // beside it, from 780 by 420 up to 32000 by 32000; keep it so when changing any of them.
    void Layout() override;
    // Runs the eight builders and ends with SetWorkingTimerPeriods. That step must stay last: it
    // works on BrowsingTimer and AttractTimer, which have to be built by then, and it replaces
    // whatever periods the builders gave them.
    void CreateControls() override;

    // The window's own events.
    // Application frame: the one-time start sequence runs on the first activation.
    void Event_Activated() override;
    void Event_Opening() override;
    // Coins arrive as key presses. Event_Closing gives the coin keys back through ReleaseCoinKeys,
    // so keys taken for this purpose are not kept after the window has closed.
    bool Event_KeyDown(const std::string& key) override;  // Credits and coin-op
    // Does nothing but call WindowResized, so rules for placing controls belong there. The events
    // for maximizing, restoring and resizing in progress have empty bodies and do no layout.
    void Event_Resized() override;
    bool Event_MouseDown(int x, int y) override;
    // Releases the coin keys and then copies the player's volume into the preferences. The keys
    // come first, so they are given back even if reading the player should raise. The volume is
    // read at this point and not earlier, so the last change before closing is the one that is
    // kept.
    void Event_Closing() override;
    void Event_Maximized() override;
    void Event_Restored() override;
    void Event_Resizing() override;
    // The background has to be painted before the logo: it is stretched over the whole area and
    // would otherwise cover it. Both steps get the same choice of picture set, so one paint does
    // not mix the two styles.
    void Event_Paint(platform::Graphics& g, const platform::PaintAreas& areas) override;
    void Event_KeyUp(const std::string& key) override;  // Play queue and player

  private:
    // The working periods the program gives these timers at start.
    void SetWorkingTimerPeriods();
    // The two steps of the window's paint, each with its fallback to the built-in picture.
    void PaintBackground(platform::Graphics& g, bool jukeboxSet);
    // The logo keeps its own size and is centred. In an area of 983 by 558, a logo of 400 by 200
    // goes to 291.5 from the left and 179 from the top; the half pixel is kept. A logo wider than
    // the area gets a negative left edge and is cut equally on both sides.
    void PaintLogo(platform::Graphics& g, bool jukeboxSet);

    int mScrollValue = 0;
    // The operator's pictures stay decoded while their file is unchanged.
    // What their looks give is painted when it answers.
    mainwindow::OperatorPictureCache mBackgroundPictures{[this] { Refresh(); }};
    // The callback captures this window, so the cache must not answer once the window is gone. As
    // a member it is destroyed before the DesktopWindow part, which provides Refresh. Background
    // and logo have a cache each, so a new logo file does not push out the decoded background.
    mainwindow::OperatorPictureCache mLogoPictures{[this] { Refresh(); }};
    // The exit button's shutdown, made on its first use.
    std::shared_ptr<settings::PowerOff> mPowerOff;
    // The worker jobs started by PrepareMenuFaces. Members are destroyed in reverse order of
    // declaration, so these jobs go first, while the rest of the window's state still exists. Keep
    // this member last if further ones are added that a job makes use of.
    std::vector<std::unique_ptr<platform::WorkerJob>> mMenuFaceJobs;
};
