// The keys offscreen: faces from the key set and the drawing colours, "hide" for good, the
// value carried from paint to press, the special keys, short lists, and a picture to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeyboardHost.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Pair.h"
#include "platform/ui/Graphics.h"

namespace {

using namespace keyboardtest;
using platform::Color;
using platform::Pair;
using platform::Ref;

const Color kRim = Color::RGB(0xE5, 0xE5, 0xE5);
const Color kBlue = Color::RGB(0x00, 0xAE, 0xDB);
const Color kLight = Color::RGB(0xDD, 0xDD, 0xDD);

void SearchPageColours(Keyboard& kb) {
    kb.SetTextColor(kRim);
    kb.SetBackColor(kBlue);
    kb.SetBorderColor(kLight);
}

// Records every KeyPressed with the KeyValue it saw.
struct Presses {
    std::vector<std::string> values;
    void Watch(Keyboard& kb) {
        kb.KeyPressed.Bind([this](Keyboard* k) { values.push_back(k->KeyValue()); });
    }
};

// A face pixel away from the label (left of centre, near the top) and an outline pixel.
uint32_t FaceAt(Host& h, int n) {
    auto k = h.Kb().KeyCanvas(n);
    return Rgb(h.Render(), h.Kb().Left() + k->Left() + 10, h.Kb().Top() + k->Top() + 12);
}
uint32_t OutlineAt(Host& h, int n) {
    auto k = h.Kb().KeyCanvas(n);
    return Rgb(h.Render(), h.Kb().Left() + k->Left() + 1,
               h.Kb().Top() + k->Top() + k->Height() / 2);
}

TEST(KeyboardKeys, OpeningInstallsTheBuiltInSet) {
    Host h;
    ASSERT_EQ(h.Kb().Keys()->Count(), 44);
    ASSERT_EQ(h.Kb().SizeList()->Count(), 44);
    EXPECT_EQ((*h.Kb().Keys())[10]->Left().StringValue(), "\u2190");
    EXPECT_EQ((*h.Kb().Keys())[10]->Right().StringValue(), "backspace");
    EXPECT_EQ((*h.Kb().SizeList())[10], 52);
}

TEST(KeyboardKeys, PressesReportThePaintedValues) {
    Host h(SearchPageColours);
    Presses p;
    p.Watch(h.Kb());
    h.Render();
    struct Case {
        int key;
        const char* value;
    };
    const Case cases[] = {{1, "1"},       {2, "2"},  {10, "0"},     {11, "backspace"},
                          {12, "Q"},      {21, "P"}, {22, "space"}, {24, "A"},
                          {33, "search"}, {36, "Z"}, {42, "M"},     {44, "exit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Key" << c.key);
        p.values.clear();
        h.Touch(c.key);
        EXPECT_EQ(p.values, std::vector<std::string>{c.value});
        EXPECT_EQ(h.Kb().KeyValue(), c.value);
        EXPECT_EQ(h.Kb().KeyCanvas(c.key)->Name(), c.value);
    }
    // The same key twice: two events with the same value.
    p.values.clear();
    h.Touch(33);
    h.Touch(33);
    EXPECT_EQ(p.values, (std::vector<std::string>{"search", "search"}));
    EXPECT_TRUE(h.driver.Unhandled().empty());
}

TEST(KeyboardKeys, EmptyPlacesOfTheBuiltInSetHideAtTheFirstPaint) {
    Host h(SearchPageColours);
    Presses p;
    p.Watch(h.Kb());
    h.Render();
    for (int n = 1; n <= 44; ++n) {
        const bool hidden = n == 23 || n == 34 || n == 35 || n == 43;
        EXPECT_EQ(h.Kb().KeyCanvas(n)->Visible(), !hidden) << n;
    }
    // A touch on a hidden key's place reaches no key.
    h.Touch(23);
    h.Touch(43);
    EXPECT_TRUE(p.values.empty());
    EXPECT_EQ(h.Kb().KeyValue(), "");
    // A hidden key keeps the name it had.
    EXPECT_EQ(h.Kb().Key23()->Name(), "Key23");
}

TEST(KeyboardKeys, ATouchBetweenKeysReachesNoKey) {
    Host h;
    h.Render();
    Presses p;
    p.Watch(h.Kb());
    // On Row1, in the gap between Key1 and Key2, and below the keys.
    h.driver.Tap(*h.win, 82, 30);
    h.driver.Tap(*h.win, 30, 75);
    EXPECT_TRUE(p.values.empty());
    EXPECT_EQ(h.Kb().KeyValue(), "");
}

TEST(KeyboardKeys, AFailingOwnerHandlerLeavesTheValueSet) {
    Host h;
    h.Render();
    h.Kb().KeyPressed.Bind([](Keyboard*) { throw platform::NilObjectException("owner"); });
    h.Touch(12);
    EXPECT_EQ(h.Kb().KeyValue(), "Q");
    ASSERT_EQ(h.driver.Unhandled().size(), 1u);
    // The keyboard goes on taking presses.
    h.Touch(13);
    EXPECT_EQ(h.Kb().KeyValue(), "W");
}

TEST(KeyboardKeys, BeforeItsFirstPaintAKeyReportsItsOwnName) {
    Host h;
    Presses p;
    p.Watch(h.Kb());
    h.Touch(5);
    EXPECT_EQ(p.values, std::vector<std::string>{"Key5"});
}

TEST(KeyboardKeys, HideInAnyCaseHidesForGoodAndANewSetShowsAfterARepaint) {
    Host h;
    h.Render();
    auto& keys = *h.Kb().Keys();
    keys[4] = platform::New<Pair>("X", "HiDe");
    keys[5] = platform::New<Pair>("Y", "y-value");
    Presses p;
    p.Watch(h.Kb());
    // Until the repaint the old values stand.
    h.Touch(6);
    EXPECT_EQ(p.values.back(), "6");
    h.Kb().Refresh();
    h.Render();
    EXPECT_FALSE(h.Kb().Key5()->Visible());
    h.Touch(6);
    EXPECT_EQ(p.values.back(), "y-value");
    // Given a label again, a hidden key stays hidden.
    keys[4] = platform::New<Pair>("5", "5");
    h.Kb().Refresh();
    h.Render();
    EXPECT_FALSE(h.Kb().Key5()->Visible());
}

TEST(KeyboardKeys, TheWideExitKeyHidesItselfLikeEveryOtherKey) {
    Host h;
    (*h.Kb().Keys())[43] = platform::New<Pair>("Exit", "hide");
    h.Render();
    Presses p;
    p.Watch(h.Kb());
    EXPECT_FALSE(h.Kb().Key44()->Visible());
    EXPECT_EQ(FaceAt(h, 44), Rgb(kWindowGrey)) << "nothing drawn at its place";
    h.Touch(44);
    EXPECT_TRUE(p.values.empty()) << "a hidden key takes no touch";
    EXPECT_EQ(h.Kb().Key44()->Name(), "Key44");
}

TEST(KeyboardKeys, EveryShownKeyIsDrawnWithSmoothCorners) {
    Host h;
    auto pic = h.Render();
    for (int n = 1; n <= 44; ++n) {
        auto k = h.Kb().KeyCanvas(n);
        if (!k->Visible()) continue;  // the empty places of the built-in set
        const int x0 = h.Kb().Left() + k->Left(), y0 = h.Kb().Top() + k->Top();
        // The top left corner holds only what lies beneath, the outline and the face unless
        // the arc's edge is blended.
        const uint32_t plain[] = {Rgb(pic, x0, y0), Rgb(Color::RGB(0, 255, 0)),
                                  Rgb(Color::RGB(128, 0, 128))};
        bool blended = false;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const uint32_t c = Rgb(pic, x0 + x, y0 + y);
                blended = blended || (c != plain[0] && c != plain[1] && c != plain[2]);
            }
        EXPECT_TRUE(blended) << "Key" << n << " drawn without anti-aliasing";
    }
}

TEST(KeyboardKeys, AnEmptyValueIsReportedAsEmpty) {
    Host h;
    (*h.Kb().Keys())[0] = platform::New<Pair>("", "");
    h.Render();
    Presses p;
    p.Watch(h.Kb());
    h.Touch(1);
    EXPECT_EQ(p.values, std::vector<std::string>{""});
    EXPECT_TRUE(h.Kb().Key1()->Visible());
}

TEST(KeyboardKeys, DefaultColoursGreenOnPurple) {
    Host h;
    EXPECT_EQ(FaceAt(h, 1), Rgb(Color::RGB(128, 0, 128)));
    EXPECT_EQ(OutlineAt(h, 1), Rgb(Color::RGB(0, 255, 0)));
    EXPECT_EQ(FaceAt(h, 44), Rgb(Color::RGB(128, 0, 128)));
    ASSERT_TRUE(h.driver.SavePng(*h.win, PictureFolder() + "/keyboard-default-colours.png"));
}

TEST(KeyboardKeys, ColoursTakenAtOpeningUntilLoadColors) {
    Host h(SearchPageColours);
    EXPECT_EQ(FaceAt(h, 12), Rgb(kBlue));
    EXPECT_EQ(OutlineAt(h, 12), Rgb(kLight));
    h.Kb().SetBackColor(Color::RGB(200, 30, 30));
    h.Kb().Refresh();
    EXPECT_EQ(FaceAt(h, 12), Rgb(kBlue));
    h.Kb().LoadColors();
    EXPECT_EQ(FaceAt(h, 12), Rgb(kBlue));  // no repaint of its own
    h.Kb().Refresh();
    EXPECT_EQ(FaceAt(h, 12), Rgb(Color::RGB(200, 30, 30)));
}

TEST(KeyboardKeys, ShortListsStopThePaintWhereTheyAreRead) {
    Host h;
    auto& keys = *h.Kb().Keys();
    auto& sizes = *h.Kb().SizeList();
    while (keys.Count() > 40) keys.RemoveAt(keys.LastIndex());
    (*h.Kb().Keys())[37] = platform::New<Pair>("", "k38");
    while (sizes.Count() > 38) sizes.RemoveAt(sizes.LastIndex());
    h.Render();
    EXPECT_FALSE(h.driver.Unhandled().empty());
    // Key 38: no size, yet named and with its face.
    EXPECT_EQ(h.Kb().Key38()->Name(), "k38");
    EXPECT_EQ(FaceAt(h, 38), Rgb(Color::RGB(128, 0, 128)));
    // Key 41: no entry, nothing drawn, its name kept, still visible.
    EXPECT_EQ(h.Kb().Key41()->Name(), "Key41");
    EXPECT_TRUE(h.Kb().Key41()->Visible());
    EXPECT_EQ(FaceAt(h, 41), Rgb(kWindowGrey));
    // Keys with their entries still draw.
    EXPECT_EQ(FaceAt(h, 37), Rgb(Color::RGB(128, 0, 128)));
}

TEST(KeyboardKeys, PictureOfTheSearchPageKeyboard) {
    Host h(SearchPageColours, 9, 20, 982, 327);
    const std::string path = PictureFolder() + "/keyboard-982x327.png";
    ASSERT_TRUE(h.driver.SavePng(*h.win, path));
    // The labels are drawn in the text colour somewhere on the face of Key1.
    auto pic = h.Render();
    auto k = h.Kb().Key1();
    bool label = false;
    for (int y = 0; y < k->Height() && !label; ++y)
        for (int x = 0; x < k->Width() && !label; ++x)
            label =
                Rgb(pic, h.Kb().Left() + k->Left() + x, h.Kb().Top() + k->Top() + y) == Rgb(kRim);
    EXPECT_TRUE(label);
}

// Every caption stays inside its key's rim at the widths the search page gives the keyboard:
// a narrow keyboard draws "Space" and "Search" smaller rather than cutting them.
TEST(KeyboardKeys, CaptionsFitTheirKeysAtEveryWidth) {
    for (int width : {950, 800, 740}) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        Host h(SearchPageColours, 0, 0, width, width / 3);
        h.Render();
        auto g = platform::New<platform::Picture>(1, 1)->Graphics();
        g->SetBold(true);
        for (int key = 1; key <= 44; ++key) {
            auto canvas = h.Kb().KeyCanvas(key);
            if (!canvas->Visible()) continue;
            const std::string label = (*h.Kb().Keys())[key - 1]->Left().StringValue();
            double size = h.Kb().KeyCaptionSize(key);
            EXPECT_LE(size, (*h.Kb().SizeList())[key - 1]);
            g->SetFontSize(float(size));
            EXPECT_LE(g->TextWidth(label), canvas->Width() - 10) << label;
        }
    }
}

}  // namespace
