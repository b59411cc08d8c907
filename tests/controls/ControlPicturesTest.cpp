// Renders every touch control in its states into PNG files (one per control) so that a person
// can look at them; each picture is also checked for a few pixels of what it must show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsTestSupport.h"
#include "controls/CdSpinner.h"
#include "controls/FlatSelectionButton.h"
#include "controls/FlatToggleButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "controls/LayoutCanvas.h"
#include "controls/MessageContainer.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/Graphics.h"

namespace {

using namespace controltest;
using platform::Color;
using platform::DesktopCanvas;
using platform::New;
using platform::Picture;
using platform::Ref;

// The name is the file's stem; two pictures given the same name would share one file.
std::string PathFor(const std::string& name) { return PictureFolder() + "/" + name + ".png"; }

// A face with a word on it, like the interface's own button pictures.
Ref<Picture> Face(int size, Color fill, const std::string& word) {
    // The word stays near the middle, so a probe close to a corner of the face reads the plain
    // fill colour.
    auto p = Solid(size, size, fill);
    auto g = p->Graphics();
    g->SetDrawingColor(Color::White());
    // The size has to be set before the word is measured for centring. The division is on
    // integers: a face of 127 gets size 25.
    g->SetFontSize(float(size / 5));
    g->DrawText(word, (size - g->TextWidth(word)) / 2, size * 0.6);
    return p;
}

// A disc-like cover: a dark square with a coloured ring and a label in the middle.
Ref<Picture> Cover(int size) {
    auto p = Solid(size, size, Color::RGB(30, 30, 60));
    auto g = p->Graphics();
    g->SetDrawingColor(Color::RGB(230, 120, 20));
    // The three ovals share the centre at half the size (0.05 + 0.45, 0.3 + 0.2, 0.46 + 0.04) and
    // are drawn from the largest to the smallest, since each covers part of the one before.
    g->FillOval(size * 0.05, size * 0.05, size * 0.9, size * 0.9);
    g->SetDrawingColor(Color::RGB(250, 230, 90));
    g->FillOval(size * 0.3, size * 0.3, size * 0.4, size * 0.4);
    g->SetDrawingColor(Color::RGB(20, 20, 20));
    g->FillOval(size * 0.46, size * 0.46, size * 0.08, size * 0.08);
    g->SetDrawingColor(Color::White());
    g->SetFontSize(float(size / 10));
    g->DrawText("COVER", size * 0.08, size * 0.14);
    return p;
}

TEST(ControlPictures, ToggleButtons) {
    test::OffscreenDriver driver;
    std::vector<Ref<FlatToggleButton>> b;
    auto win = OpenHost(
        [&](HostWindow& w) {
            const int sizes[] = {100, 60, 220, 95};
            int x = 10;
            for (int i = 0; i < 4; ++i) {
                auto t = w.Add<FlatToggleButton>("Toggle" + std::to_string(i));
                t->SetBounds(x, 10, sizes[i], sizes[i]);
                t->SetOnImage(Face(100, Color::RGB(0, 150, 60), "ON"));
                t->SetOffImage(Face(100, Color::RGB(110, 110, 110), "OFF"));
                // The second and fourth buttons start on, the first and third off.
                t->SetValue(i % 2 == 1);
                // The left edges come to 10, 120, 190 and 420, which the tap and the probes below
                // rely on.
                x += sizes[i] + 10;
                b.push_back(t);
            }
            auto none = w.Add<FlatToggleButton>("NoPicture");
            none->SetBounds(x, 10, 100, 100);
            none->SetValue(true);
        },
        560, 240);
    driver.Tap(*win, 50, 50);  // the first flips on
    ASSERT_TRUE(driver.SavePng(*win, PathFor("toggle_buttons")));
    auto r = driver.Render(*win);
    // Each probe is 5 pixels inside a button's corner. The first is on after the tap, the second
    // was on from the start, and the third is still off with its grey of 110 (0x6E).
    EXPECT_EQ(Rgb(r, 15, 15), 0x00963Cu);
    EXPECT_EQ(Rgb(r, 125, 15), 0x00963Cu);
    EXPECT_EQ(Rgb(r, 195, 15), 0x6E6E6Eu);
}

TEST(ControlPictures, ToggleSwitches) {
    test::OffscreenDriver driver;
    std::vector<Ref<FlatToggleSwitch>> s;
    auto win = OpenHost(
        [&](HostWindow& w) {
            struct Spec {
                int w, h, font, padding;
                const char *t, *f;
                bool value;
            };
            // The fields are width, height, font size, text padding, the two captions and the
            // starting value.
            const Spec specs[] = {{124, 48, 14, 10, "True", "False", false},
                                  {111, 50, 14, 6, "Show", "Hide", true},
                                  {88, 40, 12, 20, "Auto", "Manual", true},
                                  {88, 35, 12, 6, "Album", "Track", false},
                                  {80, 40, 12, 6, "On", "Off", true},
                                  {111, 50, 14, 6, "Power", "Close", false}};
            int y = 10;
            for (int i = 0; i < 6; ++i) {
                auto sw = w.Add<FlatToggleSwitch>("Switch" + std::to_string(i));
                sw->SetBounds(10, y, specs[i].w, specs[i].h);
                sw->SetFontSize(specs[i].font);
                sw->SetTextPadding(specs[i].padding);
                sw->SetTextTrue(specs[i].t);
                sw->SetTextFalse(specs[i].f);
                // The first switch keeps its default colours, so the picture shows them beside the
                // flat ones.
                if (i > 0) {
                    sw->SetTextColor(Color::RGB(60, 60, 60));
                    sw->SetButtonColor(Color::RGB(0, 174, 219));
                    sw->SetBackColor(Color::RGB(221, 221, 221));
                }
                sw->SetValue(specs[i].value);
                y += specs[i].h + 12;
                s.push_back(sw);
            }
        },
        300, 380);
    // Setting a value starts a slide on the driver's clock, so the knobs must be given time to
    // arrive before one is measured at rest.
    driver.Advance(100);  // the slides of the design values end
    // One more switch caught in mid-slide.
    s[5]->SetValue(true);
    // Stops the last switch on its way: it has the same 111 x 50 size as the second one, whose
    // knob rests at 61, and has come 20 pixels so far.
    driver.Advance(20);
    ASSERT_TRUE(driver.SavePng(*win, PathFor("toggle_switches")));
    // An on switch rests at its width less its height: 111 - 50 = 61.
    EXPECT_EQ(s[1]->Position(), 61);
    EXPECT_EQ(s[5]->Position(), 20);
}

TEST(ControlPictures, ValueBars) {
    test::OffscreenDriver driver;
    auto win = OpenHost(
        [&](HostWindow& w) {
            struct Spec {
                int value, maximum, border;
                const char* text;
                bool before, show;
            };
            // The rows include the edge cases: a value over the maximum, a maximum of 0 and a
            // negative value. The last two flags place the number before the text and show or hide
            // it.
            const Spec specs[] = {{0, 100, 0, "%", true, true},      {1, 100, 0, "%", true, true},
                                  {2, 100, 0, "%", true, true},      {50, 100, 0, "Px", true, true},
                                  {178, 1000, 0, "Px", true, true},  {100, 100, 0, "%", false, true},
                                  {150, 100, 0, "", true, true},     {0, 0, 0, "max 0", false, false},
                                  {-5, 100, 4, "%", true, true},     {60, 100, 4, "", true, true}};
            int y = 10;
            for (int i = 0; i < 10; ++i) {
                auto bar = w.Add<FlatValueBar>("Bar" + std::to_string(i));
                bar->SetBounds(10, y, 688, 35);
                bar->SetMaximum(specs[i].maximum);
                bar->SetBorderWidth(specs[i].border);
                bar->SetBarText(specs[i].text);
                bar->SetShowValueBeforeText(specs[i].before);
                bar->SetShowValue(specs[i].show);
                // The two bars with a border keep their default colours, which the last probes
                // check.
                if (specs[i].border == 0) {
                    bar->SetBackColor(Color::RGB(221, 221, 221));
                    bar->SetForeColor(Color::RGB(0, 174, 219));
                    bar->SetTextColor(Color::RGB(60, 60, 60));
                    bar->SetBorderColor(Color::RGB(0, 0, 0));
                }
                bar->SetValue(specs[i].value);
                // Bars are 35 high on a pitch of 45, so bar n starts at row 10 + 45 * n; the probe
                // loop uses the same formula.
                y += 45;
            }
        },
        708, 460);
    ASSERT_TRUE(driver.SavePng(*win, PathFor("value_bars")));
    // Each bar's row 5 px below its top, clear of the caption; the bars start at x 10 and the
    // fill at x 12, ending where the value's share of the width says.
    const uint32_t back = 0xDDDDDD, fore = 0x00AEDB, border = 0x800080, black = 0, grey = Rgb(kWindowGrey);
    struct Probe {
        int bar, x;
        uint32_t rgb;
    };
    // Where a fill ends partway, two probes enclose its end. At 50 of 100 it runs 340 pixels from
    // x 12 to 352, so 350 is filled and 353 is not. For the bordered bars, x 13 is the last of the
    // four border pixels that start at x 10.
    const Probe probes[] = {
        {0, 14, back},   {1, 13, back},                        // 0 and a sliver too thin to draw
        {2, 20, fore},   {2, 23, back},   {3, 350, fore}, {3, 353, back},  // 10 px, 340 px
        {4, 129, fore},  {4, 132, back},                       // 178 of 1000: 119 px
        {5, 694, fore},  {5, 697, grey},  {6, 697, fore},      // full; over full runs to the edge
        {7, 694, fore},                                        // maximum 0 shows full
        {8, 13, border}, {8, 30, black},  {9, 13, border}, {9, 30, black},  // default colours
    };
    auto r = driver.Render(*win);
    // Row 5 of a bar also lies below the 4-pixel top border, so the bordered bars can be probed on
    // the same row.
    for (const Probe& p : probes)
        EXPECT_EQ(Rgb(r, p.x, 10 + 45 * p.bar + 5), p.rgb) << "bar " << p.bar << " x " << p.x;
    // The caption is drawn in the middle of the bar in the text colour.
    bool dark = false;
    // The first bar has the value 0, so nothing but its back colour lies behind the caption. That
    // colour's blue is 0xDD and the text's is 0x3C, so a value below 0x80 can only come from the
    // text.
    for (int x = 320; x < 390; ++x) dark = dark || (Rgb(r, x, 10 + 17) & 0xFF) < 0x80;
    EXPECT_TRUE(dark) << "no caption on the first bar";
}

TEST(ControlPictures, Selectors) {
    test::OffscreenDriver driver;
    std::vector<Ref<FlatSelectionButton>> sel;
    auto win = OpenHost(
        [&](HostWindow& w) {
            // This large one is given only its bounds and so shows the default colours, texts and
            // value.
            auto design = w.Add<FlatSelectionButton>("Design");
            design->SetBounds(10, 10, 840, 240);
            int y = 270;
            for (int v = 1; v <= 4; ++v) {
                auto s = w.Add<FlatSelectionButton>("TileRows" + std::to_string(v));
                // The four small ones start at x 10, 240, 470 and 700, and each has a different
                // segment selected.
                s->SetBounds(10 + (v - 1) * 230, y, 218, 87);
                s->SetOnColor(Color::RGB(0, 174, 219));
                s->SetOffColor(Color::RGB(221, 221, 221));
                s->SetTextOnColor(Color::White());
                s->SetTextOffColor(Color::RGB(60, 60, 60));
                s->SetBorderWidth(0);
                s->SetText1("1");
                s->SetText2("2");
                s->SetText3("3");
                s->SetText4("4");
                s->SetValue(v);
                sel.push_back(s);
            }
        },
        940, 380);
    // The tap lands 170 pixels into a width of 218, past the three-quarter mark at 163.5. This
    // selector started at 1, so a 4 can only come from the tap.
    driver.Tap(*win, 10 + 20 + 150, 270 + 40);  // the first small one: segment 4
    EXPECT_EQ(sel[0]->Value(), 4);
    ASSERT_TRUE(driver.SavePng(*win, PathFor("selectors")));
}

TEST(ControlPictures, ButtonGrid) {
    test::OffscreenDriver driver;
    Ref<LayoutCanvas> grid;
    std::vector<Ref<DesktopCanvas>> buttons;
    auto win = OpenHost([&](HostWindow& w) {
        grid = w.Add<LayoutCanvas>("LayoutCanvas1");
        grid->SetBounds(130, 20, 724, 505);
        grid->SetButtonSpacing(14);
        grid->SetAutoSpacing(true);
        grid->SetAutoSpaceValue(50);
        for (int i = 0; i < 10; ++i) {
            auto b = w.Add<DesktopCanvas>("MenuButton" + std::to_string(i));
            b->SetParent(grid);
            // The colour shifts with the index to tell the buttons apart: button 0 is 20, 90, 200
            // and button 9 is 200, 90, 65, all within a byte.
            b->SetBackdrop(Face(127, Color::RGB(20 + 20 * i, 90, 200 - 15 * i), std::to_string(i)));
            buttons.push_back(b);
        }
        buttons[3]->SetVisible(false);  // its gap closes
    });
    // Arranged after button 3 was hidden, because the layout depends on which buttons are visible.
    // The hidden one stays in the list.
    grid->ArrangeButtons(buttons);
    ASSERT_TRUE(driver.SavePng(*win, PathFor("button_grid")));
    // Button 4 takes the place right after button 2.
    EXPECT_EQ(buttons[4]->Left(), 567);
}

TEST(ControlPictures, SpinningCdFrames) {
    test::OffscreenDriver driver;
    Ref<CdSpinner> spinner;
    std::vector<Ref<DesktopCanvas>> sheet;
    // All eight slots exist from the start because the paint handlers index into them at any time;
    // a slot is empty until its frame arrives. Declared before the window, the vector also
    // outlives it.
    std::vector<Ref<Picture>> frames(8);
    auto win = OpenHost(
        [&](HostWindow& w) {
            // Each cell shows one frame shrunk to 300 x 345 (the 600-pixel cover gives 600 x 690).
            for (int i = 0; i < 8; ++i) {
                auto c = w.Add<DesktopCanvas>("Frame" + std::to_string(i));
                // Four cells to a row on a pitch of 310 x 355: cell 5 starts at 320, 365. The
                // second row ends at 710, just above the spinner at 720.
                c->SetBounds(10 + (i % 4) * 310, 10 + (i / 4) * 355, 300, 345);
                // The index is captured by value since the loop variable is gone when the handler
                // runs; the frames are captured by reference so that later ones are seen.
                c->Paint.Bind([&frames, i](DesktopCanvas*, platform::Graphics& g,
                                           const platform::PaintAreas&) {
                    g.SetDrawingColor(Color::RGB(60, 60, 60));
                    g.DrawRectangle(0, 0, g.Width(), g.Height());
                    // Until its frame is there, a cell shows only the outline.
                    if (const auto& f = frames[i])
                        g.DrawPicture(f, 0, 0, g.Width(), g.Height(), 0, 0, f->Width(), f->Height());
                });
                sheet.push_back(c);
            }
            spinner = w.Add<CdSpinner>("CdSpinner1");
            spinner->SetBounds(10, 720, 300, 300);
            // The folder picture is the front face only without a cover, and a cover is set before
            // the turn starts.
            spinner->SetPictures({[] { return Face(300, Color::RGB(0, 120, 60), "folder"); },
                                  [] { return Solid(300, 300, Color::RGB(20, 20, 90)); }});
        },
        1250, 1030);
    spinner->SetCoverImage(Cover(600));
    spinner->SetTrackTitle("Blue Monday");
    spinner->SetTrackArtist("New Order");
    spinner->Start();
    // Must stay in the order the turn reaches them, as only the next wanted number is compared.
    // All are even because the count goes up by 2 per tick; 88 and 90 are the last front frame and
    // the first back one.
    const int wanted[] = {0, 30, 60, 88, 90, 120, 180, 300};
    size_t next = 0;
    // The first tick already gives frame 2, so 0 is first met after 360, on tick 181. Frame 300
    // follows 150 ticks later, on tick 331, within the limit of 400.
    for (int guard = 0; guard < 400 && next < 8; ++guard) {
        // The tick starts a render on the spinner's thread, Join waits for it, and RunPending
        // delivers the finished frame. Without the wait, the next tick could be dropped and the
        // image read would be an older one.
        driver.Advance(70);
        spinner->Thread1()->Join();
        driver.RunPending();
        if (spinner->FrameCount() == wanted[next]) {
            // Keeping the reference is enough, without a copy, because the spinner does not draw
            // again into a frame it has handed over.
            frames[next] = spinner->Image();
            sheet[next++]->Refresh();
        }
    }
    // Fails if the loop ran out of ticks before all the wanted frames had come by.
    ASSERT_EQ(next, 8u);
    ASSERT_TRUE(driver.SavePng(*win, PathFor("cd_spinner_frames")));
    EXPECT_TRUE(driver.Unhandled().empty());
}

TEST(ControlPictures, MessageBanner) {
    test::OffscreenDriver driver;
    Ref<MessageContainer> banner;
    auto win = OpenHost(
        [&](HostWindow& w) {
            // Added before the banner so that the banner lies over it.
            auto back = w.Add<DesktopCanvas>("Background");
            back->SetBounds(0, 0, 1024, 600);
            back->SetBackdrop(Face(600, Color::RGB(30, 60, 90), "page"));
            banner = w.Add<MessageContainer>("MessageContainer1");
            banner->SetBounds(166, 165, 650, 116);
        },
        1024, 600);
    // White text pixels in columns x0..x1 of the banner's middle band.
    auto textIn = [&](int x0, int x1) {
        // Looks for pure white, which the banner's red cannot give. It is meaningful only while
        // the banner is up, since the page has a white word of its own behind it.
        auto r = driver.Render(*win);
        for (int y = 270; y < 330; ++y)
            for (int x = x0; x < x1; ++x)
                if (Rgb(r, x, y) == 0xFFFFFF) return true;
        return false;
    };
    const uint32_t red = 0xDE2D25, page = 0x1E3C5A;
    banner->SetMessage("It's on");
    banner->ShowMessage();
    ASSERT_TRUE(driver.SavePng(*win, PathFor("message_banner")));
    // Centred on the window: 650 x 116 at 187, 242.
    auto r = driver.Render(*win);
    // The position given above, 166, 165, is not kept: (1024 - 650) / 2 = 187 and (600 - 116) / 2
    // = 242. The probes lie just inside two opposite corners and just outside the left and right
    // edges.
    EXPECT_EQ(Rgb(r, 188, 243), red);
    EXPECT_EQ(Rgb(r, 835, 356), red);
    EXPECT_EQ(Rgb(r, 186, 243), page);
    // Window grey and not the page colour, because the 600-pixel backdrop ends well to the left of
    // here.
    EXPECT_EQ(Rgb(r, 838, 356), Rgb(kWindowGrey));
    EXPECT_TRUE(textIn(480, 545)) << "the short message in the middle";
    // Together with the check above, this tells centred text from text that starts at the left
    // edge.
    EXPECT_FALSE(textIn(190, 380)) << "the short message is centred";
    banner->SetMessage("Saved, remove drive now");
    // The banner is still up from the first message; showing it again replaces the text in place.
    banner->ShowMessage();
    ASSERT_TRUE(driver.SavePng(*win, PathFor("message_banner_long")));
    EXPECT_TRUE(textIn(200, 260)) << "the long message reaches the left";
    driver.Advance(999);
    EXPECT_EQ(Rgb(driver.Render(*win), 188, 243), red) << "shown for a whole second";
    // The thousandth millisecond hides the banner. The clock was not advanced between the two
    // ShowMessage calls, so the second is counted from the same moment for both.
    driver.Advance(1);
    ASSERT_TRUE(driver.SavePng(*win, PathFor("message_banner_hidden")));
    r = driver.Render(*win);
    // What lay behind the banner is back at the same two corners: the page on the left and the
    // window's grey on the right.
    EXPECT_EQ(Rgb(r, 188, 243), page);
    EXPECT_EQ(Rgb(r, 835, 356), Rgb(kWindowGrey));
}

}  // namespace
