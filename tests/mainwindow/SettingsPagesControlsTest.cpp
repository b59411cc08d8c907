// The controls of the menu editor's last rows, the confirm page, the coin-op page and the
// display options page: classes, parents and pages, the design values of each kind, the
// handler bindings, and that building them runs no handler.
#include <functional>
#include <string>

#include "WindowFixture.h"
#include "app/Prefs.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/LayoutCanvas.h"
#include "controls/MessageContainer.h"
#include "platform/ui/DesktopButton.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Picture.h"

using namespace windowtest;
using platform::Color;
using platform::DesktopButton;
using platform::DesktopCanvas;
using platform::DesktopLabel;
using platform::DesktopUIControl;
using platform::Ref;

namespace {

// The class a control is looked up as. A new value needs its own case in IsOfKind, or its rows
// fail there.
enum class Kind { Switch, Label, Canvas, Layout, Button };

// One expected place in the control tree. The names are those the controls are registered under,
// and the parent is the direct one, so a switch on Canvas3 names Canvas3 and not the page panel
// around it.
struct Placement {
    const char* name;
    Kind kind;
    const char* parent;
    // The expected PanelIndex. A nested control carries the page too: Label29 lies on Canvas3 and
    // still must report 13.
    int page;
};

// Every control of the three groups that lies on a page, with its class, parent and page.
const Placement kPlacements[] = {
    {"ShowJukeboxEnableConfirmButton", Kind::Switch, "Canvas3", 13},
    {"ShowHomeCoinOpButton", Kind::Switch, "Canvas3", 13},
    {"ShowJukeboxCoinOpButton", Kind::Switch, "Canvas3", 13},
    {"Label29", Kind::Label, "Canvas3", 13},
    {"Label27", Kind::Label, "PagePanel1", 13},
    {"LayoutCanvas2", Kind::Layout, "PagePanel1", 16},
    {"ConfirmNoButton", Kind::Canvas, "LayoutCanvas2", 16},
    {"TrackImageCanvas", Kind::Canvas, "LayoutCanvas2", 16},
    {"ConfirmYesButton", Kind::Canvas, "LayoutCanvas2", 16},
    {"CoinOpCanvas", Kind::Canvas, "PagePanel1", 17},
    {"PercentButton1", Kind::Canvas, "CoinOpCanvas", 17},
    {"PercentLabel1", Kind::Label, "CoinOpCanvas", 17},
    {"CreditValueLabel1", Kind::Label, "CoinOpCanvas", 17},
    {"Label31", Kind::Label, "CoinOpCanvas", 17},
    {"UpButton1", Kind::Canvas, "CoinOpCanvas", 17},
    {"DownButton1", Kind::Canvas, "CoinOpCanvas", 17},
    {"Label36", Kind::Label, "CoinOpCanvas", 17},
    {"Label35", Kind::Label, "CoinOpCanvas", 17},
    {"Label34", Kind::Label, "CoinOpCanvas", 17},
    {"Label33", Kind::Label, "CoinOpCanvas", 17},
    {"Label32", Kind::Label, "CoinOpCanvas", 17},
    {"PercentLabel6", Kind::Label, "CoinOpCanvas", 17},
    {"PercentLabel5", Kind::Label, "CoinOpCanvas", 17},
    {"PercentLabel4", Kind::Label, "CoinOpCanvas", 17},
    {"PercentLabel3", Kind::Label, "CoinOpCanvas", 17},
    {"PercentLabel2", Kind::Label, "CoinOpCanvas", 17},
    {"CreditValueLabel2", Kind::Label, "CoinOpCanvas", 17},
    {"PercentButton2", Kind::Canvas, "CoinOpCanvas", 17},
    {"UpButton2", Kind::Canvas, "CoinOpCanvas", 17},
    {"DownButton2", Kind::Canvas, "CoinOpCanvas", 17},
    {"CreditValueLabel3", Kind::Label, "CoinOpCanvas", 17},
    {"CreditValueLabel4", Kind::Label, "CoinOpCanvas", 17},
    {"CreditValueLabel5", Kind::Label, "CoinOpCanvas", 17},
    {"CreditValueLabel6", Kind::Label, "CoinOpCanvas", 17},
    {"PercentButton3", Kind::Canvas, "CoinOpCanvas", 17},
    {"UpButton3", Kind::Canvas, "CoinOpCanvas", 17},
    {"DownButton3", Kind::Canvas, "CoinOpCanvas", 17},
    {"PercentButton4", Kind::Canvas, "CoinOpCanvas", 17},
    {"UpButton4", Kind::Canvas, "CoinOpCanvas", 17},
    {"DownButton4", Kind::Canvas, "CoinOpCanvas", 17},
    {"PercentButton5", Kind::Canvas, "CoinOpCanvas", 17},
    {"UpButton5", Kind::Canvas, "CoinOpCanvas", 17},
    {"DownButton5", Kind::Canvas, "CoinOpCanvas", 17},
    {"PercentButton6", Kind::Canvas, "CoinOpCanvas", 17},
    {"UpButton6", Kind::Canvas, "CoinOpCanvas", 17},
    {"DownButton6", Kind::Canvas, "CoinOpCanvas", 17},
    {"FreePlayButton", Kind::Switch, "CoinOpCanvas", 17},
    {"Label37", Kind::Label, "CoinOpCanvas", 17},
    {"Backbtn11", Kind::Canvas, "PagePanel1", 17},
    {"Label1", Kind::Label, "PagePanel1", 8},
    {"ChangePinButton2", Kind::Canvas, "PagePanel1", 13},
    {"LanguageButton", Kind::Canvas, "PagePanel1", 1},
    {"VersionLabel", Kind::Label, "PagePanel1", 1},
    {"Canvas4", Kind::Canvas, "PagePanel1", 18},
    {"Label39", Kind::Label, "Canvas4", 18},
    {"CloseButtonShutsdown", Kind::Switch, "Canvas4", 18},
    {"ShowCloseButton", Kind::Switch, "Canvas4", 18},
    {"Label30", Kind::Label, "Canvas4", 18},
    {"Label40", Kind::Label, "Canvas4", 18},
    {"Label38", Kind::Label, "Canvas4", 18},
    {"ShowRejectButton", Kind::Switch, "Canvas4", 18},
    {"ShowAdsButton", Kind::Switch, "Canvas4", 18},
    {"ShowVideoButton", Kind::Switch, "Canvas4", 18},
    {"Label41", Kind::Label, "Canvas4", 18},
    {"ShowBackImageButton", Kind::Switch, "Canvas4", 18},
    {"Label42", Kind::Label, "Canvas4", 18},
    {"SelectBackImageButton", Kind::Button, "Canvas4", 18},
    {"ShowLogoButton", Kind::Switch, "Canvas4", 18},
    {"Label43", Kind::Label, "Canvas4", 18},
    {"SelectLogoImageButton", Kind::Button, "Canvas4", 18},
    {"Backbtn12", Kind::Canvas, "PagePanel1", 13},
    {"Backbtn13", Kind::Canvas, "PagePanel1", 18},
};

// Looks the control up as the class its kind stands for; a lookup that gives nothing makes the
// answer false. The switch has no default, so a compiler can warn when a kind is added without a
// case.
bool IsOfKind(MainWindow& w, const char* name, Kind kind) {
    switch (kind) {
        case Kind::Switch:
            return bool(w.Lookup<FlatToggleSwitch>(name));
        case Kind::Label:
            return bool(w.Lookup<DesktopLabel>(name));
        case Kind::Canvas:
            return bool(w.Lookup<DesktopCanvas>(name));
        case Kind::Layout:
            return bool(w.Lookup<LayoutCanvas>(name));
        case Kind::Button:
            return bool(w.Lookup<DesktopButton>(name));
    }
    // Reached only with a value that matches none of the cases above, and then it counts as a
    // mismatch.
    return false;
}

// Walks the whole table on a freshly built window with no page change, so it checks the build's
// own result and not what a page's activation moves later.
TEST_F(WindowTest, SettingsPageControlsLieOnTheirPagesInsideTheirParents) {
    MainWindow& w = Window();
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        Ref<DesktopUIControl> c = w.Lookup<DesktopUIControl>(p.name);
        // The lines below dereference the control, so a missing one must end the test here. The
        // rows after it are then not checked in that run; the trace names the one that failed.
        ASSERT_TRUE(c);
        EXPECT_TRUE(IsOfKind(w, p.name, p.kind));
        ASSERT_TRUE(c->Parent());
        EXPECT_EQ(c->Parent()->Name(), p.parent);
        EXPECT_EQ(c->PanelIndex(), p.page);
        // This is the control's own state, not whether it can be seen now: the window opens on
        // page 0, no row lies on that page, and true is still expected.
        EXPECT_TRUE(c->Visible());
        EXPECT_TRUE(c->Enabled());
        // Inside the parent's rectangle, in window coordinates.
        if (std::string(p.parent) != "PagePanel1") {
            // Child and parent positions share one origin, so they are compared directly, without
            // adding the parent's offset. Touching an edge is allowed; one pixel beyond it fails.
            // Controls directly on PagePanel1 are left out of this check.
            DesktopUIControl& parent = *c->Parent();
            EXPECT_GE(c->Left(), parent.Left());
            EXPECT_GE(c->Top(), parent.Top());
            EXPECT_LE(c->Left() + c->Width(), parent.Left() + parent.Width());
            EXPECT_LE(c->Top() + c->Height(), parent.Top() + parent.Height());
        }
    }
    // The accessors give the very objects registered.
    EXPECT_EQ(w.CoinOpCanvas().get(), w.Lookup<DesktopCanvas>("CoinOpCanvas").get());
    // The pointers are compared, not the contents: an accessor that gave a second, equal button
    // would pass a comparison of values, yet changes made through it would never reach the
    // registered one.
    EXPECT_EQ(w.SelectLogoImageButton().get(),
              w.Lookup<DesktopButton>("SelectLogoImageButton").get());
    EXPECT_EQ(w.LayoutCanvas2().get(), w.Lookup<LayoutCanvas>("LayoutCanvas2").get());
}

// The values in which the switches differ. What they have in common, such as the colours and the
// padding of 6, is written once in the test's loop.
struct SwitchDesign {
    const char* name;
    // Expected as TextTrue, the caption for a value of true; the next field is its counterpart for
    // false. CloseButtonShutsdown thus says Power when true and Close when false.
    const char* on;
    const char* off;
    int fontSize;
    // Checked twice, on the switch and on the canvas inside it, so a new size must reach both.
    int width, height;
    bool whiteInCode;  // the background colour set in code (never painted)
};

// Every switch starts as true, whatever the preferences may later say, because the build alone is
// tested here and no page has been entered.
TEST_F(WindowTest, SwitchesHoldTheirDesignValues) {
    MainWindow& w = Window();
    const SwitchDesign switches[] = {
        {"ShowJukeboxEnableConfirmButton", "Show", "Hide", 12, 88, 35, true},
        {"ShowHomeCoinOpButton", "Show", "Hide", 12, 88, 35, true},
        {"ShowJukeboxCoinOpButton", "Show", "Hide", 12, 88, 35, true},
        {"FreePlayButton", "On", "Off", 14, 80, 40, false},
        {"CloseButtonShutsdown", "Power", "Close", 12, 88, 40, false},
        {"ShowCloseButton", "Show", "Hide", 14, 88, 40, false},
        {"ShowRejectButton", "Show", "Hide", 14, 88, 40, true},
        {"ShowAdsButton", "Show", "Hide", 14, 88, 40, true},
        {"ShowVideoButton", "Show", "Hide", 14, 88, 40, true},
        {"ShowBackImageButton", "Show", "Hide", 14, 88, 40, true},
        {"ShowLogoButton", "Show", "Hide", 14, 88, 40, true},
    };
    for (const SwitchDesign& d : switches) {
        SCOPED_TRACE(d.name);
        Ref<FlatToggleSwitch> s = w.Lookup<FlatToggleSwitch>(d.name);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->Value());
        EXPECT_EQ(s->TextTrue(), d.on);
        EXPECT_EQ(s->TextFalse(), d.off);
        EXPECT_EQ(s->FontSize(), d.fontSize);
        EXPECT_EQ(s->TextPadding(), 6);
        EXPECT_EQ(s->Width(), d.width);
        EXPECT_EQ(s->Height(), d.height);
        EXPECT_EQ(s->TextColor(), Color::RGB(0x3C, 0x3C, 0x3C));
        EXPECT_EQ(s->ButtonColor(), Color::RGB(0x00, 0xAE, 0xDB));
        EXPECT_EQ(s->BackColor(), Color::RGB(0xDD, 0xDD, 0xDD));
        EXPECT_EQ(s->BorderColor(), Color::Black());
        EXPECT_EQ(s->ButtonBorderColor(), Color::Black());
        // Expected even for the rows whose background colour is set in code: the colour is stored,
        // but the flag that goes with it stays off.
        EXPECT_FALSE(s->HasBackgroundColor());
        // Only a true row makes a claim about the colour. With false it is not looked at, so a
        // different background there would not fail the test.
        if (d.whiteInCode) { EXPECT_EQ(s->BackgroundColor().Resolve(), Color::White()); }
        EXPECT_FALSE(s->AllowFocus());
        EXPECT_FALSE(s->AllowFocusRing());
        // The canvas inside fills the switch at its design size.
        EXPECT_EQ(s->Canvas1()->Width(), d.width);
        EXPECT_EQ(s->Canvas1()->Height(), d.height);
    }
}

// The expected text and font of one label. The alignment is the plain number that TextAlignment()
// gives, and the values 0 to 3 all occur in the table.
struct LabelDesign {
    const char* name;
    const char* text;
    // Compared exactly although it is a float, which holds as long as the sizes are whole numbers
    // like 18 and 22.
    float size;
    int alignment;
};

// The table is a selection: labels such as Label34, Label35 and PercentLabel3 have no row. The
// alignments differ even between labels of the same text, so PercentLabel1 expects 1 and
// PercentLabel6 expects 0; do not even them out by pattern.
TEST_F(WindowTest, LabelsHoldTheirTextsFontsAndWhiteText) {
    MainWindow& w = Window();
    const LabelDesign labels[] = {
        {"Label29", "Coin Op", 18, 3},
        {"Label27", "Change pin", 18, 2},
        {"PercentLabel1", "Percent of one credit", 22, 1},
        {"CreditValueLabel1", "1", 22, 2},
        {"Label31", "Input 1 gives ", 22, 1},
        {"Label36", "Input 6 gives ", 22, 0},
        {"Label33", "Input 3 gives ", 22, 0},
        {"Label32", "Input 2 gives ", 22, 1},
        {"PercentLabel6", "Percent of one credit", 22, 0},
        {"PercentLabel2", "Percent of one credit", 22, 1},
        {"CreditValueLabel2", "2", 22, 2},
        {"CreditValueLabel3", "3", 22, 2},
        {"CreditValueLabel6", "6", 22, 2},
        {"Label37", "Free play", 22, 1},
        {"Label1", "Delete imported albums", 22, 1},
        {"VersionLabel", "V", 0, 1},
        {"Label39", "Show ad's", 18, 3},
        {"Label30", "Exit button visible", 18, 3},
        {"Label40", "Exit button function", 18, 3},
        {"Label38", "Reject button visible", 18, 3},
        {"Label41", "Show videos", 18, 3},
        {"Label42", "Show back image", 18, 3},
        {"Label43", "Show logo", 18, 3},
    };
    for (const LabelDesign& d : labels) {
        SCOPED_TRACE(d.name);
        Ref<DesktopLabel> l = w.Lookup<DesktopLabel>(d.name);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Text(), d.text);
        EXPECT_EQ(l->FontName(), "System");
        EXPECT_EQ(l->FontSize(), d.size);
        EXPECT_FALSE(l->Bold());
        EXPECT_EQ(l->TextAlignment(), d.alignment);
        EXPECT_FALSE(l->Multiline());
        EXPECT_FALSE(l->Transparent());
        EXPECT_EQ(l->TextColor().Resolve(), Color::White());
    }
    // Each label has a colour group of its own: changing one leaves the others white.
    w.Label33()->SetTextColor(Color::Black());
    // Label33 has just been turned black. With a colour object shared between the two, Label34
    // would have turned black with it.
    EXPECT_EQ(w.Label34()->TextColor().Resolve(), Color::White());
}

// Holds the defaults that the layout canvas and the confirm page's canvases have straight from the
// build. The two answer buttons are transparent, while the picture canvas between them is not.
TEST_F(WindowTest, ConfirmPageCanvasesAndTheLayoutCanvasDefaults) {
    MainWindow& w = Window();
    LayoutCanvas& layout = *w.LayoutCanvas2();
    EXPECT_EQ(layout.ButtonSpacing(), 5);
    EXPECT_EQ(layout.ButtonsPerLine(), 5);
    EXPECT_FALSE(layout.AutoSpacing());
    EXPECT_EQ(layout.AutoSpaceValue(), 15);
    EXPECT_TRUE(layout.Transparent());
    EXPECT_TRUE(w.ConfirmNoButton()->Transparent());
    EXPECT_TRUE(w.ConfirmYesButton()->Transparent());
    EXPECT_FALSE(w.TrackImageCanvas()->Transparent());
    EXPECT_FALSE(w.TrackImageCanvas()->AllowAutoDeactivate());
    // The four locks are joined in one expectation, so a failure says that a side is unlocked but
    // not which one.
    EXPECT_TRUE(w.TrackImageCanvas()->LockLeft() && w.TrackImageCanvas()->LockTop() &&
                w.TrackImageCanvas()->LockRight() && w.TrackImageCanvas()->LockBottom());
    // The select buttons.
    for (const char* name : {"SelectBackImageButton", "SelectLogoImageButton"}) {
        // The same four values are expected of both buttons, so the name is added to each message
        // to tell which one failed.
        Ref<DesktopButton> b = w.Lookup<DesktopButton>(name);
        EXPECT_EQ(b->Caption(), "Select") << name;
        EXPECT_EQ(b->FontSize(), 0) << name;
        EXPECT_FALSE(b->Default()) << name;
        EXPECT_FALSE(b->Cancel()) << name;
    }
}

// Which events of a control are bound.
struct Bindings {
    // A string of its own and not a pointer, because names such as UpButton3 are put together at
    // run time and must live as long as the row.
    std::string name;
    // False is a claim too: the event must then have no handler. The last two flags are compared
    // only on a switch and on a button, so setting one for another kind of control tests nothing.
    bool mouseDown, paint, valueChanged, pressed;
};

// The control as class T, Nil when it is of another class.
template <class T>
Ref<T> As(MainWindow& w, const char* name) {
    // Paint, ValueChanged and Pressed belong to particular classes, while the table mixes controls
    // of several. The empty result lets the callers skip an event the control does not have.
    return platform::RefCast<T>(w.Registry().Find(name));
}

// A control that is not a DesktopCanvas gives false just as an unbound canvas does, so labels and
// buttons can stand in the table with paint set to false.
bool PaintBound(MainWindow& w, const char* name) {
    Ref<DesktopCanvas> c = As<DesktopCanvas>(w, name);
    return c && c->Paint.IsBound();
}

TEST_F(WindowTest, SettingsPageHandlersAreBoundOncePerEvent) {
    MainWindow& w = Window();
    // A vector, since the rows written out here are only the first 16; the two loops below add 18
    // numbered coin-op buttons and 11 switches, 45 in all.
    std::vector<Bindings> table = {
        {"ConfirmNoButton", true, true, false, false},
        {"TrackImageCanvas", false, true, false, false},
        {"ConfirmYesButton", true, true, false, false},
        {"LayoutCanvas2", false, false, false, false},
        {"CoinOpCanvas", false, false, false, false},
        {"Canvas4", false, false, false, false},
        {"Backbtn11", true, true, false, false},
        {"ChangePinButton2", true, true, false, false},
        {"LanguageButton", true, true, false, false},
        {"Backbtn12", true, true, false, false},
        {"Backbtn13", true, true, false, false},
        {"SelectBackImageButton", false, false, false, true},
        {"SelectLogoImageButton", false, false, false, true},
        {"Label29", false, false, false, false},
        {"CreditValueLabel4", false, false, false, false},
        {"VersionLabel", false, false, false, false},
    };
    // Three prefixes times six inputs, PercentButton1 to DownButton6. All of them need both a
    // mouse and a paint handler, so a single input left unbound fails under its own name.
    for (const char* prefix : {"PercentButton", "UpButton", "DownButton"})
        for (int n = 1; n <= 6; ++n)
            table.push_back({prefix + std::to_string(n), true, true, false, false});
    // On the switches only ValueChanged is bound from outside. A MouseDown handler on one of them
    // would fail the test.
    for (const char* name :
         {"ShowJukeboxEnableConfirmButton", "ShowHomeCoinOpButton", "ShowJukeboxCoinOpButton",
          "FreePlayButton", "CloseButtonShutsdown", "ShowCloseButton", "ShowRejectButton",
          "ShowAdsButton", "ShowVideoButton", "ShowBackImageButton", "ShowLogoButton"})
        table.push_back({name, false, false, true, false});

    for (const Bindings& b : table) {
        SCOPED_TRACE(b.name);
        // Points into the row's own string, which stays valid because the table no longer grows
        // once this loop has begun.
        const char* name = b.name.c_str();
        Ref<DesktopUIControl> c = w.Lookup<DesktopUIControl>(name);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->MouseDown.IsBound(), b.mouseDown);
        // There are no columns for these two events, because none of the listed controls may have
        // a handler for them.
        EXPECT_FALSE(c->MouseUp.IsBound());
        EXPECT_FALSE(c->MouseDrag.IsBound());
        EXPECT_EQ(PaintBound(w, name), b.paint);
        // The initialiser keeps the cast result inside the if, and a control of another class
        // skips the check.
        if (Ref<FlatToggleSwitch> s = As<FlatToggleSwitch>(w, name); s) {
            EXPECT_EQ(s->ValueChanged.IsBound(), b.valueChanged);
        }
        if (Ref<DesktopButton> p = As<DesktopButton>(w, name); p) {
            EXPECT_EQ(p->Pressed.IsBound(), b.pressed);
        }
    }
    // One handler per event: a second one is refused.
    EXPECT_THROW(w.ConfirmNoButton()->Paint.Bind(
                     [](DesktopCanvas*, platform::Graphics&, const platform::PaintAreas&) {}),
                 platform::UnsupportedOperationException);
}

// Yes and No are expected to end on the same page, so this shows that a tap reaches a handler
// which leaves the page, not which answer was taken. The test advances no time itself, so it does
// not wait for the page's 15-second time-out.
TEST_F(WindowTest, ConfirmButtonsRaiseTheWindowsHandlers) {
    MakePrefs();
    MainWindow& w = Window();
    for (const char* button : {"ConfirmNoButton", "ConfirmYesButton"}) {
        SCOPED_TRACE(button);
        // Needed in both rounds, since the first tap has left page 16 and the second button could
        // not be tapped from the home page.
        ShowPage(16);
        // The position is read after the page is shown, so a move made by its activation is
        // already in the point that is tapped.
        Ref<DesktopCanvas> c = w.Lookup<DesktopCanvas>(button);
        // A tap in the middle of the button returns home.
        Driver().Tap(w, c->Left() + c->Width() / 2, c->Top() + c->Height() / 2);
        // Compared with the window's own HomePage, so the test holds whichever page the navigation
        // style makes home.
        EXPECT_EQ(Page(), w.HomePage);
    }
}

// The build gives the switches their values and the labels their texts. If that raised the bound
// handlers, opening the program could overwrite the user's settings with design values.
TEST_F(WindowTest, BuildingTheSettingsPagesWritesNoPreferenceAndChangesNoPage) {
    // Set up before the window is built, so that a write made during the build would land in the
    // store examined below.
    PreferencesModule::Initialize("Zelvora");
    MainWindow& w = Window();
    auto& prefs = *PreferencesModule::Preferences();
    // These are preference keys, not control names: the switch ShowHomeCoinOpButton goes with
    // ShowHomeCoinOp. Nil means that nothing was stored, which differs from a stored false or
    // zero.
    for (const char* key :
         {"ShowJukeboxEnableConfirm", "ShowHomeCoinOp", "ShowJukeboxCoinOp", "FreePlay",
          "CloseButtonShutsdown", "ShowCloseButton", "ShowRejectButton", "ShowAds", "ShowVideo",
          "ShowBackImage", "ShowLogo", "Input1IsPercent", "CoinVal1", "Pin2", "LanguageFile"})
        EXPECT_TRUE(prefs.Get(key).IsNil()) << key;
    // Covers the keys that are not in the list: a write to one of those would get past the loop,
    // but not past the store's own mark of a change.
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(Page(), 0);
    // A handler that ran and put up a message would show here even if it stored nothing and stayed
    // on page 0.
    EXPECT_FALSE(w.MessageContainer1()->Visible());
}

}  // namespace
