// Every caption of the window fits its control with the built-in text set: each label, key
// and switch of every page, in both interface styles, at the design size and on an 800 x 480
// panel. A caption is cut when its text at the size it is drawn at is wider than its room.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "controls/FlatToggleSwitch.h"
#include "keyboard/Keyboard.h"
#include "mainwindow/WindowFixture.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

using namespace windowtest;
using platform::DesktopLabel;
using platform::DesktopUIControl;

namespace {

// Gives the width of the text in pixels at the given font, size and weight. The one-pixel picture
// only supplies a Graphics to measure with; nothing is drawn on it.
double WidthAt(const std::string& text, const std::string& font, double size, bool bold) {
    auto g = platform::New<platform::Picture>(1, 1)->Graphics();
    g->SetFontName(font);
    g->SetFontSize(float(size));
    g->SetBold(bold);
    return g->TextWidth(text);
}

class CaptionsFitTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        MakePrefs();
    }

    // Checks one control by its kind, then goes down into its children whatever the kind was, so a
    // plain container still leads to the captions inside it. Labels and switches are measured even
    // when hidden; only keys are passed over when not visible.
    void Check(DesktopUIControl& c, const std::string& where) {
        if (auto* label = dynamic_cast<DesktopLabel*>(&c)) {
            // Tile captions are shortened by the tiles themselves and never shrunk.
            if (!label->Multiline() && label->ShrinksToFit() && !label->Text().empty()) {
                // The drawn size is the one left after shrinking, so a label is reported only if
                // its text is still too wide then.
                double w = WidthAt(label->Text(), label->FontName(), label->DrawnFontSize(),
                                   label->Bold());
                if (w > label->Width()) Cut(where, c.Name(), label->Text(), w, label->Width());
            }
        } else if (auto* sw = dynamic_cast<FlatToggleSwitch*>(&c)) {
            // Both captions are measured, whichever way the switch stands, each at its own size.
            for (bool side : {true, false}) {
                const std::string& text = side ? sw->TextTrue() : sw->TextFalse();
                double w = WidthAt(text, "System", sw->CaptionSize(side), false);
                if (w > sw->CaptionRoom()) Cut(where, c.Name(), text, w, sw->CaptionRoom());
            }
        } else if (auto* kb = dynamic_cast<Keyboard*>(&c)) {
            // Keys count from 1 but their list from 0: key 1 reads entry 0 and key 44 entry 43.
            for (int key = 1; key <= 44; ++key) {
                if (!kb->KeyCanvas(key)->Visible()) continue;
                const std::string text = (*kb->Keys())[key - 1]->Left().StringValue();
                double w = WidthAt(text, "System", kb->KeyCaptionSize(key), true);
                // Ten pixels of the key's width do not count as room: a key 60 wide holds a
                // caption of up to 50.
                double room = kb->KeyCanvas(key)->Width() - 10;
                if (w > room) Cut(where, "Key" + std::to_string(key), text, w, room);
            }
        }
        for (DesktopUIControl* child : c.Children()) Check(*child, where);
    }

    // Records the cut without failing, so the walk goes on to the remaining controls.
    void Cut(const std::string& where, const std::string& name, const std::string& text,
             double width, double room) {
        std::ostringstream s;
        s << where << " " << name << " \"" << text << "\": " << width << " px in " << room;
        cuts_.insert(s.str());
    }

    // A set, so the same line found twice is reported once; the same caption cut on two pages
    // gives two lines, as the page is part of the text.
    std::set<std::string> cuts_;
};

TEST_F(CaptionsFitTest, NoCaptionIsCutOnAnyPageInEitherStyleAtTheDesignSizeOr800x480) {
    MainWindow& w = Window();
    for (const char* style : {"jukebox", "home"}) {
        for (auto [width, height] : {std::pair{983, 558}, std::pair{800, 480}}) {
            Driver().SetWindowSize(w, width, height);
            Driver().RunPending();
            // The style is set after the new size has taken effect, and the window is laid out
            // again before any page is measured.
            w.SetNavStyle(style, false);
            w.WindowResized();
            for (int page = 0; page < w.PagePanel1()->PanelCount(); ++page) {
                ShowPage(page);
                Driver().RunPending();
                std::ostringstream where;
                where << style << " " << width << "x" << height << " page " << page;
                for (DesktopUIControl* c : w.Controls()) Check(*c, where.str());
            }
        }
    }
    // Joined into one message, so a single run names every cut found over all four pairs of style
    // and size.
    std::string all;
    for (const std::string& cut : cuts_) all += cut + "\n";
    EXPECT_TRUE(cuts_.empty()) << all;
}

}  // namespace
