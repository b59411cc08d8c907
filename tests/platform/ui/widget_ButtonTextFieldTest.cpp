// Push buttons and text fields on the offscreen backend: the Pressed rule, the pressed look,
// the length limit, masking, and which keys reach a field.
#include <gtest/gtest.h>

#include "platform/ui/DesktopButton.h"
#include "platform/ui/DesktopTextField.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/internal/WidgetPaint.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

struct ButtonWindow {
    Ref<TestWindow> win;
    Ref<ColorCanvas> canvas;
    Ref<DesktopButton> button;
    std::vector<std::string> log;
};

ButtonWindow MakeButtonWindow() {
    ButtonWindow b;
    b.win = OpenWindow([&b](TestWindow& w) {
        b.canvas = w.Make<ColorCanvas>("Canvas", 0, 0, 400, 300);
        b.canvas->MouseDown.Bind([&b](DesktopUIControl*, int, int) {
            b.log.push_back("canvas down");
            // The canvas takes what it gets, so a "canvas down" line in the log shows that the
            // button let a press through.
            return true;
        });
        b.button = w.Make<DesktopButton>("AgreeButton", 240, 229, 120, 42, b.canvas);
        b.button->SetCaption("Agree");
        b.button->Pressed.Bind([&b](DesktopButton* sender) {
            b.log.push_back(sender->Name() == "AgreeButton" ? "pressed" : "wrong sender");
        });
    });
    return b;
}

TEST(WidgetButton, CaptureBrokenByAModalDoesNotPress) {
    test::OffscreenDriver driver;
    ButtonWindow b = MakeButtonWindow();
    driver.Press(*b.win, 300, 250);
    EXPECT_TRUE(b.button->IsPressedDown());
    // Queued first, as MessageBox runs its loop until the dialog is answered.
    driver.QueueDialogReply({0, ""});
    MessageBox("Something happened");  // a modal loop opens while the finger is down
    // Opening the modal loop ended the capture, so the button is up although the finger hasn't
    // been released; the later release then fires no Pressed.
    EXPECT_FALSE(b.button->IsPressedDown());
    driver.Release(*b.win, 300, 250);
    EXPECT_EQ(b.log, std::vector<std::string>{}) << "no finger was lifted on the button";
}

TEST(WidgetButton, PressedNeedsPressAndReleaseInside) {
    test::OffscreenDriver driver;
    ButtonWindow b = MakeButtonWindow();
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> path;  // press, drags..., release
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"tap", {{300, 250}, {300, 250}}, {"pressed"}},
        {"slide off", {{300, 250}, {500, 250}, {500, 250}}, {}},
        {"slide off and back", {{300, 250}, {10, 10}, {301, 251}, {301, 251}}, {"pressed"}},
        {"start beside, end on it", {{100, 100}, {300, 250}, {300, 250}}, {"canvas down"}},
    };
    for (const Case& c : cases) {
        b.log.clear();
        driver.Press(*b.win, c.path.front().first, c.path.front().second);
        // The first point is the press and the last the release; i + 1 < size leaves only those
        // between as drags. A tap has two points and so no drag.
        for (size_t i = 1; i + 1 < c.path.size(); ++i)
            driver.Drag(*b.win, c.path[i].first, c.path[i].second);
        driver.Release(*b.win, c.path.back().first, c.path.back().second);
        // What counts is who took the press and where the release lies. The button spans x 240 to
        // 359 and y 229 to 270, so 301,251 still presses after a detour to 10,10, while a press
        // begun at 100,100 belongs to the canvas to its end.
        EXPECT_EQ(b.log, c.expected) << c.what;
    }
}

TEST(WidgetButton, KeepsEveryPressUnlessDisabled) {
    test::OffscreenDriver driver;
    ButtonWindow b = MakeButtonWindow();
    driver.Tap(*b.win, 250, 240);
    EXPECT_EQ(b.log, std::vector<std::string>{"pressed"});  // nothing reached the canvas

    b.log.clear();
    b.button->SetEnabled(false);
    // A disabled button is no longer hit, so the same point reaches the canvas beneath.
    driver.Tap(*b.win, 250, 240);
    EXPECT_EQ(b.log, std::vector<std::string>{"canvas down"});
}

TEST(WidgetButton, LooksPressedWhileHeld) {
    test::OffscreenDriver driver;
    ButtonWindow b = MakeButtonWindow();
    // The mask keeps the low 24 bits, the range in which Rgb's result is compared.
    const uint32_t face = internal::look::kFace.ToInteger() & 0xFFFFFF;
    const uint32_t pressed = internal::look::kFacePressed.ToInteger() & 0xFFFFFF;
    // The point lies 5 and 6 pixels in from the button's corner, where the face colour shows.
    EXPECT_EQ(Rgb(driver.Render(*b.win), 245, 235), face);
    driver.Press(*b.win, 300, 250);
    EXPECT_TRUE(b.button->IsPressedDown());
    EXPECT_EQ(Rgb(driver.Render(*b.win), 245, 235), pressed);
    driver.Drag(*b.win, 600, 250);
    // The look follows the finger: off the button it is the plain face again, though the touch is
    // still held.
    EXPECT_EQ(Rgb(driver.Render(*b.win), 245, 235), face);
    driver.Release(*b.win, 600, 250);
    EXPECT_FALSE(b.button->IsPressedDown());
}

struct FieldWindow {
    Ref<TestWindow> win;
    Ref<DesktopTextField> field;
    std::vector<std::string> windowKeys;
    bool windowTakesKeys = false;
};

FieldWindow MakeFieldWindow() {
    FieldWindow f;
    f.win = OpenWindow([&f](TestWindow& w) {
        f.field = w.Make<DesktopTextField>("TextField1", 64, 21, 176, 36);
        f.field->SetFontSize(28);
        f.field->SetTextAlignment(2);
        w.KeyDown.Bind([&f](DesktopWindow*, const std::string& key) {
            f.windowKeys.push_back(key);
            return f.windowTakesKeys;
        });
    });
    return f;
}

TEST(WidgetTextField, TheLimitCutsAssignedTextInCodePoints) {
    test::OffscreenDriver driver;
    FieldWindow f = MakeFieldWindow();
    f.field->SetMaximumCharactersAllowed(5);
    // Grows to five zeros; the sixth and seventh are appended to a full field and cut again.
    for (int i = 0; i < 7; ++i) f.field->SetText(f.field->Text() + "0");
    EXPECT_EQ(f.field->Text(), "00000");
    // Each é is two bytes, so the 12 bytes are cut to five characters of 10 bytes. A limit in
    // bytes would have kept five and split the third character.
    f.field->SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // six é
    EXPECT_EQ(f.field->Text(), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    // Zero means no limit, so all 16 characters of the next text stay.
    f.field->SetMaximumCharactersAllowed(0);
    f.field->SetText("longer than five");
    EXPECT_EQ(f.field->Text(), "longer than five");
}

TEST(WidgetTextField, TypingReachesAFocusedFieldThatIsNotReadOnly) {
    test::OffscreenDriver driver;
    FieldWindow f = MakeFieldWindow();
    driver.Type(*f.win, "x");  // no focus yet
    EXPECT_EQ(f.field->Text(), "");

    driver.Tap(*f.win, 100, 30);
    EXPECT_TRUE(f.field->HasFocus());
    driver.Type(*f.win, "a");
    driver.Type(*f.win, "b");
    // Backspace removes the b; the next key is one character of two bytes and arrives whole.
    driver.Type(*f.win, "\x08");
    driver.Type(*f.win, "\xC3\xBC");
    EXPECT_EQ(f.field->Text(), "a\xC3\xBC");

    f.windowTakesKeys = true;  // the window's KeyDown comes first
    driver.Type(*f.win, "z");
    EXPECT_EQ(f.field->Text(), "a\xC3\xBC");
    EXPECT_EQ(f.windowKeys.back(), "z");
}

TEST(WidgetTextField, ReadOnlyTakesNoKeys) {
    test::OffscreenDriver driver;
    FieldWindow f = MakeFieldWindow();
    f.field->SetReadOnly(true);
    f.field->SetMaximumCharactersAllowed(5);
    driver.Tap(*f.win, 100, 30);
    driver.Type(*f.win, "7");
    EXPECT_EQ(f.field->Text(), "");
    // The window's KeyDown sees a key before the field does, so it is stored here though the field
    // refuses it.
    EXPECT_EQ(f.windowKeys, std::vector<std::string>{"7"});
    f.field->SetText("12");  // code still sets it
    EXPECT_EQ(f.field->Text(), "12");
}

TEST(WidgetTextField, PasswordShowsBulletsOnly) {
    test::OffscreenDriver driver;
    FieldWindow f = MakeFieldWindow();
    f.field->SetPassword(true);
    f.field->SetText("12345");
    Ref<Picture> a = driver.Render(*f.win);
    // Different digits but the same number of them, so the masked pictures must agree in every
    // pixel of the field.
    f.field->SetText("54321");
    Ref<Picture> b = driver.Render(*f.win);
    f.field->SetPassword(false);
    Ref<Picture> c = driver.Render(*f.win);
    int sameAB = 0, diffBC = 0, ink = 0;
    for (int y = 21; y < 57; ++y)
        for (int x = 64; x < 240; ++x) {
            sameAB += Rgb(a, x, y) == Rgb(b, x, y);
            diffBC += Rgb(b, x, y) != Rgb(c, x, y);
            // Keeps two blank pictures from passing as equal: whatever isn't white counts as
            // drawn.
            ink += Rgb(a, x, y) != 0xFFFFFF;
        }
    EXPECT_EQ(sameAB, 176 * 36);
    EXPECT_GT(diffBC, 0);
    EXPECT_GT(ink, 50);  // the bullets and the border
}

}  // namespace
