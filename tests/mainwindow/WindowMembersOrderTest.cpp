// The window's 234 members after construction: each registered under its name, in creation
// order, each reachable by that name; an unknown name gives nothing.
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/ui/DesktopUIControl.h"
#include "platform/ui/Timer.h"

using namespace windowtest;

namespace {

// The list's order is itself under test, so a new member goes in at the place where it is created,
// not simply at the end. The places matter a second time: the test below tells by index which
// names may be missing, so adding or removing one in the earlier groups shifts that range and the
// numbers in the group headings. Names are matched letter for letter, hence trackHeightBar with a
// small t.
const char* const kCreationOrder[] = {
    // Group 1: controls 1 to 30.
    "PagePanel1",
    "AdCanvas",
    "Canvas1",
    "Canvas2",
    "Keyboard1",
    "SearchRect",
    "SearchText",
    "ArtistButton",
    "ArtistLabel",
    "TitleButton",
    "TitleLabel",
    "SearchErrorLabel",
    "Player1",
    "CenterCanvas1",
    "TrackHeightUpButton",
    "Label3",
    "TrackHeightDownButton",
    "TrackWidthUpButton",
    "Label4",
    "TrackWidthDownButton",
    "TileSpacingUpButton",
    "TrackSpacingDownButton",
    "Label5",
    "trackHeightBar",
    "TrackWidthBar",
    "TileSpacingBar",
    "TileRowsButton",
    "Label7",
    "AutoManToggleButton",
    "Label9",
    // Group 2: controls 31 to 60.
    "DriveListBox",
    "SelectDriveButton",
    "RefreshButton",
    "ClearDriveButton",
    "DeleteUpdatesButton",
    "BottomPanel",
    "RejectButton",
    "LeftButton",
    "BackButton",
    "CreditLabel",
    "SearchButton",
    "RightButton",
    "TrackInfoLabel",
    "PopularButton",
    "Label13",
    "RightPanel",
    "PopularCanvas",
    "popularTextButton",
    "RejectCanvas",
    "RejectTextButton",
    "BackCanvas",
    "BackTextButton",
    "VolumeCanvas",
    "VolUpCanvas",
    "VolDownCanvas",
    "VacantCanvas",
    "PauseTextButton",
    "SearchCanvas",
    "SearchTextButton",
    "Scrollbar1",
    // Group 3: controls 61 to 90.
    "TrackInfoLabel2",
    "CreditLabel2",
    "CredLabel",
    "BgmMenuCanvas",
    "BgmDaysButton",
    "MenuButton11",
    "MenuButton12",
    "Label10",
    "Label11",
    "Label12",
    "BgmClock1",
    "BgmDaysCanvas",
    "SaturdayToggleButton",
    "FridayToggleButton",
    "ThursdayToggleButton",
    "WednesdayToggleButton",
    "TuesdayToggleButton",
    "MondayToggleButton",
    "SundayToggleButton",
    "Backbtn1",
    "Backbtn2",
    "Backbtn3",
    "GenresCanvas",
    "AllGenresTickBox",
    "AddGenreButton",
    "BgmListBox",
    "AllBgmListBox",
    "GenreLabel1",
    "SelectedGenresTickBox",
    "RemoveGenreButton",
    // Group 4: controls 91 to 120.
    "GenreLabel2",
    "Backbtn4",
    "LayoutCanvas1",
    "BgmButton",
    "ScanButton",
    "FullscreenButton",
    "ImportButton",
    "TitleCardsButton",
    "ModeButton",
    "ChangePinButton",
    "EnablePinButton",
    "EnableConfirmButton",
    "CoinOpButton",
    "Backbtn5",
    "Backbtn6",
    "Backbtn7",
    "ExitButton",
    "VolumeBar",
    "MenuEditorButton",
    "ModeCanvas",
    "HomeToggleButton",
    "JukeboxToggleButton",
    "Label14",
    "Label15",
    "Backbtn9",
    "Backbtn10",
    "CdBackCanvas",
    "CdSpinner1",
    "NavToggleButton",
    "Label8",
    // Group 5: controls 121 to 150.
    "Canvas3",
    "ShowJukeboxModeButton",
    "ShowJukeboxTitleCardsButton",
    "ShowJukeboxImportButton",
    "ShowJukeboxFullscreenButton",
    "ShowJukeboxScanButton",
    "ShowJukeboxBgmButton",
    "ShowHomeBgmButton",
    "ShowHomeScanButton",
    "ShowHomeFullscreenButton",
    "ShowHomeImportButton",
    "ShowHomeTitleCardsButton",
    "ShowHomeModeButton",
    "Label21",
    "Label20",
    "Label19",
    "Label18",
    "Label17",
    "Label16",
    "Label22",
    "Label23",
    "Label24",
    "Label25",
    "ShowHomePinButton",
    "ShowJukeboxPinButton",
    "Label26",
    "ShowHomeEnablePinButton",
    "ShowJukeboxEnablePinButton",
    "Label28",
    "ShowHomeEnableConfirmButton",
    // Group 6: controls 151 to 180.
    "ShowJukeboxEnableConfirmButton",
    "ShowHomeCoinOpButton",
    "ShowJukeboxCoinOpButton",
    "Label29",
    "Label27",
    "LayoutCanvas2",
    "ConfirmNoButton",
    "TrackImageCanvas",
    "ConfirmYesButton",
    "CoinOpCanvas",
    "PercentButton1",
    "PercentLabel1",
    "CreditValueLabel1",
    "Label31",
    "UpButton1",
    "DownButton1",
    "Label36",
    "Label35",
    "Label34",
    "Label33",
    "Label32",
    "PercentLabel6",
    "PercentLabel5",
    "PercentLabel4",
    "PercentLabel3",
    "PercentLabel2",
    "CreditValueLabel2",
    "PercentButton2",
    "UpButton2",
    "DownButton2",
    // Group 7: controls 181 to 210.
    "CreditValueLabel3",
    "CreditValueLabel4",
    "CreditValueLabel5",
    "CreditValueLabel6",
    "PercentButton3",
    "UpButton3",
    "DownButton3",
    "PercentButton4",
    "UpButton4",
    "DownButton4",
    "PercentButton5",
    "UpButton5",
    "DownButton5",
    "PercentButton6",
    "UpButton6",
    "DownButton6",
    "FreePlayButton",
    "Label37",
    "Backbtn11",
    "Label1",
    "ChangePinButton2",
    "LanguageButton",
    "VersionLabel",
    "Canvas4",
    "Label39",
    "CloseButtonShutsdown",
    "ShowCloseButton",
    "Label30",
    "Label40",
    "Label38",
    // Group 8: controls 211 to 234.
    "ShowRejectButton",
    "ShowAdsButton",
    "ShowVideoButton",
    "Label41",
    "ShowBackImageButton",
    "Label42",
    "SelectBackImageButton",
    "ShowLogoButton",
    "Label43",
    "SelectLogoImageButton",
    "Backbtn12",
    "Backbtn13",
    "BrowsingTimer",
    "AttractTimer",
    "VideoTimer",
    "AdTimer",
    "SearchTimeOut",
    "ErrorTimer",
    "Gx0nSFauaN",
    "UpdateTimer",
    "VolRepeatTimer",
    "Qinm42PtTo",
    "J5eJTOlPy8",
    "MessageContainer1",
};

// While a builder is still to come, its members are left out of the order; the members of the
// first group and of groups 6 to 8 are all there.
TEST_F(WindowTest, AllMembersAreRegisteredUnderTheirNamesInCreationOrder) {
    MainWindow& w = Window();
    // The names that should be registered, in list order: those of kCreationOrder that the window
    // really has. The registry's own order is compared with it below.
    std::vector<std::string> expected;
    for (size_t i = 0; i < std::size(kCreationOrder); ++i) {
        // The index counts from 0 while the group headings count from 1: below 30 is group 1, and
        // 150 onwards is groups 6 to 8. ShowHomeEnableConfirmButton at index 149 may be missing,
        // ShowJukeboxEnableConfirmButton at 150 may not.
        const bool required = i < 30 || i >= 150;
        // A missing required name is reported and also left out of the expected names, so the
        // order check below still runs on the members that are there instead of stopping at the
        // count.
        if (w.Registry().Find(kCreationOrder[i]))
            expected.push_back(kCreationOrder[i]);
        else
            EXPECT_FALSE(required) << kCreationOrder[i] << " is missing";
    }

    const auto& entries = w.Registry().Entries();
    // Fatal, because the loop uses one index for both lists. A registered name that is not in
    // kCreationOrder makes the registry the longer one and stops the test here.
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        // The number in the message counts registered members, so it falls behind the numbering of
        // the group headings once optional names are missing before it.
        EXPECT_EQ(entries[i].name, expected[i]) << "member " << i + 1;
        // The lookup by name gives the very object registered.
        EXPECT_EQ(w.Registry().Find(expected[i]).get(), entries[i].object.get());
        // An entry must be one of two kinds. A control carries a name of its own, which has to
        // agree with the registered one; an entry that is not a control must be a timer, and for
        // it only the registered name is checked.
        if (auto c = platform::RefCast<platform::DesktopUIControl>(entries[i].object); c)
            EXPECT_EQ(c->Name(), expected[i]);
        else
            EXPECT_TRUE(platform::RefCast<platform::Timer>(entries[i].object));
    }
}

// The names are near misses: numbers that a series skips or does not reach (Label2, Backbtn8,
// UpButton7), another letter case, a trailing space, and the empty name. The lookup has to match
// the whole name exactly; a looser match would hand out some other control.
TEST_F(WindowTest, AnUnknownNameGivesNothing) {
    MainWindow& w = Window();
    for (const char* name :
         {"", "Label2", "Label44", "UpButton7", "messagecontainer1", "Canvas3 ", "Backbtn8"}) {
        // Both ways of asking answer an unknown name with an empty reference and no exception,
        // unlike the wrong class at the end of this test, so a caller can tell a misspelt name
        // from a mistaken type.
        EXPECT_FALSE(w.Registry().Find(name)) << name;
        EXPECT_FALSE(w.Lookup<platform::DesktopUIControl>(name)) << name;
    }
    // A known name of another class is refused, not handed out as the wrong class.
    EXPECT_THROW(w.Lookup<platform::Timer>("CoinOpCanvas"), platform::IllegalCastException);
}

}  // namespace
