// The keyboard as construction leaves it: its design frame, the 48 canvases in creation order
// with their design values, parents and handler bindings, lookups by registration name, and
// a construction that fails part-way.
#include <gtest/gtest.h>

#include "KeyboardHost.h"
#include "platform/core/Exceptions.h"

namespace {

using namespace keyboardtest;
using platform::DesktopCanvas;
using platform::Ref;

// Checks what building a keyboard leaves behind, before a window opens or paints it. kDesign holds
// one expected record per canvas, and the tests build a bare Keyboard under an offscreen driver
// and compare its registry with that table, index by index. Two further tests cover lookups: a
// registered name still finds its canvas after a rename, and a build that throws leaves the
// earlier entries reachable. Each test creates the driver before the keyboard and calls Build
// itself, since no host window does it here.
struct Design {
    const char* name;
    const char* parent;  // "" for the container
    // Left and top count from the keyboard's corner, not from the parent row: Key12 has top 84
    // inside Row2, whose own top is 80. Tab indexes start again at 0 among the keys of each row,
    // and Key21 has 11, after Key22 with 10, so 9 is unused in Row2.
    int left, top, width, height, tabIndex;
    // Held per canvas because neighbours differ: Key12 has no focus ring while Key13 has one, and
    // Key32 lacks the automatic deactivation of Key31.
    bool transparent, focusRing, autoDeactivate;
};

// In creation order.
const Design kDesign[] = {
    {"Row1", "", 0, 0, 950, 77, 0, false, false, false},
    {"Key1", "Row1", 4, 4, 77, 69, 0, true, false, false},
    {"Key3", "Row1", 164, 4, 77, 69, 2, true, false, false},
    {"Key4", "Row1", 244, 4, 77, 69, 3, true, false, false},
    {"Key5", "Row1", 323, 4, 77, 69, 4, true, false, false},
    {"Key6", "Row1", 402, 4, 77, 69, 5, true, false, false},
    {"Key7", "Row1", 481, 4, 77, 69, 6, true, false, false},
    {"Key8", "Row1", 560, 4, 77, 69, 7, true, false, false},
    {"Key9", "Row1", 639, 4, 77, 69, 8, true, false, false},
    {"Key10", "Row1", 718, 4, 77, 69, 9, true, false, false},
    {"Key2", "Row1", 84, 4, 77, 69, 1, true, false, false},
    {"Key11", "Row1", 797, 4, 146, 69, 10, false, false, false},
    {"Row2", "", 0, 80, 950, 77, 4, false, false, false},
    {"Key12", "Row2", 4, 84, 77, 69, 0, false, false, false},
    {"Key13", "Row2", 84, 84, 77, 69, 1, false, true, false},
    {"Key14", "Row2", 164, 84, 77, 69, 2, false, true, false},
    {"Key15", "Row2", 243, 84, 77, 69, 3, false, true, false},
    {"Key16", "Row2", 322, 84, 77, 69, 4, false, true, false},
    {"Key17", "Row2", 401, 84, 77, 69, 5, false, true, false},
    {"Key18", "Row2", 480, 84, 77, 69, 6, false, true, false},
    {"Key19", "Row2", 559, 84, 77, 69, 7, false, true, false},
    {"Key20", "Row2", 638, 84, 77, 69, 8, false, true, false},
    {"Key22", "Row2", 797, 84, 146, 69, 10, false, false, false},
    {"Key21", "Row2", 718, 84, 77, 69, 11, false, true, false},
    {"Row3", "", 0, 160, 950, 77, 5, false, false, false},
    {"Key23", "Row3", 4, 164, 77, 69, 0, true, false, true},
    {"Key24", "Row3", 84, 164, 77, 69, 1, true, true, true},
    {"Key25", "Row3", 164, 164, 77, 69, 2, true, true, true},
    {"Key26", "Row3", 243, 164, 77, 69, 3, true, true, true},
    {"Key27", "Row3", 322, 164, 77, 69, 4, true, true, true},
    {"Key28", "Row3", 401, 164, 77, 69, 5, true, true, true},
    {"Key29", "Row3", 480, 164, 77, 69, 6, true, true, true},
    {"Key30", "Row3", 559, 164, 77, 69, 7, true, true, true},
    {"Key31", "Row3", 638, 164, 77, 69, 8, true, true, true},
    {"Key32", "Row3", 718, 164, 77, 69, 9, false, false, false},
    {"Key33", "Row3", 797, 164, 146, 69, 10, true, false, false},
    {"Row4", "", 0, 240, 950, 77, 6, false, false, false},
    {"Key34", "Row4", 4, 244, 77, 69, 0, true, false, true},
    {"Key35", "Row4", 84, 244, 77, 69, 1, true, true, true},
    {"Key36", "Row4", 164, 244, 77, 69, 2, true, true, true},
    {"Key37", "Row4", 243, 244, 77, 69, 3, true, true, true},
    {"Key38", "Row4", 322, 244, 77, 69, 4, true, true, true},
    {"Key39", "Row4", 401, 244, 77, 69, 5, true, true, true},
    {"Key40", "Row4", 480, 244, 77, 69, 6, true, true, true},
    {"Key41", "Row4", 559, 244, 77, 69, 7, true, true, true},
    {"Key42", "Row4", 638, 244, 77, 69, 8, true, true, true},
    {"Key43", "Row4", 718, 244, 77, 69, 9, false, false, false},
    {"Key44", "Row4", 797, 244, 146, 69, 10, false, false, false},
};

// Builds the keyboard without a host, so the lists are still empty here; inside an opened
// HostWindow they hold 44 entries each. The colours checked are the ones a keyboard draws with
// when its owner sets none.
TEST(KeyboardConstruction, DesignFrame) {
    test::OffscreenDriver driver;
    auto kb = platform::New<Keyboard>();
    kb->Build();
    EXPECT_EQ(kb->Width(), 950);
    EXPECT_EQ(kb->Height(), 317);
    EXPECT_EQ(kb->Left(), 0);
    EXPECT_EQ(kb->Top(), 0);
    EXPECT_TRUE(kb->LockLeft() && kb->LockTop());
    EXPECT_FALSE(kb->LockRight() || kb->LockBottom());
    EXPECT_TRUE(kb->Transparent());
    EXPECT_FALSE(kb->HasBackgroundColor());
    EXPECT_TRUE(kb->AllowTabs());
    EXPECT_FALSE(kb->AllowFocusRing());
    // Not yet opened: empty lists, empty value, the default colours.
    EXPECT_EQ(kb->Keys()->Count(), 0);
    EXPECT_EQ(kb->SizeList()->Count(), 0);
    EXPECT_EQ(kb->KeyValue(), "");
    EXPECT_EQ(kb->TextColor(), platform::Color::RGB(0, 255, 0));
    EXPECT_EQ(kb->BackColor(), platform::Color::RGB(128, 0, 128));
    EXPECT_EQ(kb->BorderColor(), platform::Color::RGB(0, 255, 0));
}

TEST(KeyboardConstruction, RowsAndKeysInCreationOrderWithTheirDesignValues) {
    test::OffscreenDriver driver;
    auto kb = platform::New<Keyboard>();
    kb->Build();
    const auto& entries = kb->Registry().Entries();
    // Must stop the test on a mismatch: the loop uses the registry's index on kDesign, so a 49th
    // entry would read past the end of the table.
    ASSERT_EQ(entries.size(), std::size(kDesign));
    for (size_t i = 0; i < entries.size(); ++i) {
        const Design& d = kDesign[i];
        SCOPED_TRACE(d.name);
        EXPECT_EQ(entries[i].name, d.name);
        Ref<DesktopCanvas> c = kb->Lookup<DesktopCanvas>(d.name);
        // Stops before the dereferences below, because a name that is not found gives an empty
        // Ref.
        ASSERT_TRUE(c);
        EXPECT_EQ(c->Name(), d.name);
        EXPECT_EQ(c->Left(), d.left);
        EXPECT_EQ(c->Top(), d.top);
        EXPECT_EQ(c->Width(), d.width);
        EXPECT_EQ(c->Height(), d.height);
        EXPECT_EQ(c->TabIndex(), d.tabIndex);
        EXPECT_EQ(c->Transparent(), d.transparent);
        EXPECT_EQ(c->AllowFocusRing(), d.focusRing);
        EXPECT_EQ(c->AllowAutoDeactivate(), d.autoDeactivate);
        EXPECT_TRUE(c->Enabled() && c->Visible() && c->TabStop());
        EXPECT_FALSE(c->AllowFocus() || c->AllowTabs());
        EXPECT_EQ(c->Tooltip(), "");
        EXPECT_EQ(c->Index(), -1);
        // An empty parent name marks a row. The flag then selects the expected parent, locks and
        // handlers, so one loop covers both kinds of canvas.
        const bool key = std::string(d.parent) != "";
        EXPECT_EQ(c->InitialParent(), d.parent);
        if (key) {
            EXPECT_EQ(c->Parent().get(), kb->Lookup<DesktopCanvas>(d.parent).get());
        } else {
            EXPECT_EQ(c->Parent().get(), kb.get());
        }
        EXPECT_TRUE(c->LockLeft() && c->LockTop());
        // Rows and keys lock opposite edges: a row is tied to the right side and follows the
        // keyboard's width, a key is tied to the bottom instead.
        EXPECT_EQ(c->LockRight(), !key);
        EXPECT_EQ(c->LockBottom(), key);
        // Keys have their own pair of handlers, rows none.
        EXPECT_EQ(c->Paint.IsBound(), key);
        EXPECT_EQ(c->MouseDown.IsBound(), key);
        EXPECT_FALSE(c->MouseUp.IsBound());
    }
}

// The first paint renames each shown key to its value, so Key5 becomes "5" in normal use.
// Accessors therefore have to go by the registry's name and not by the canvas's current one. A
// number beyond the last key, such as 45, gives an empty Ref and does not throw.
TEST(KeyboardConstruction, AccessorsFindByRegistrationNameAfterARename) {
    test::OffscreenDriver driver;
    auto kb = platform::New<Keyboard>();
    kb->Build();
    Ref<DesktopCanvas> k5 = kb->Key5();
    k5->SetName("5");
    EXPECT_EQ(kb->Key5().get(), k5.get());
    EXPECT_EQ(kb->KeyCanvas(5).get(), k5.get());
    EXPECT_EQ(kb->Row4().get(), kb->RowCanvas(4).get());
    EXPECT_EQ(kb->Key44().get(), kb->Lookup<DesktopCanvas>("Key44").get());
    EXPECT_FALSE(kb->KeyCanvas(45));
}

// A keyboard whose name "Row2" is taken before the construction reaches it.
class Row2Taken : public Keyboard {
  protected:
    // Runs before the rows are created, so the plain Object already holds the name when the real
    // Row2 is registered, and that second registration throws.
    void Layout() override {
        Keyboard::Layout();
        Register("Row2", platform::New<platform::Object>());
    }
};

TEST(KeyboardConstruction, AFailureStopsTheConstructionAndKeepsWhatWasRegistered) {
    test::OffscreenDriver driver;
    auto kb = platform::New<Row2Taken>();
    EXPECT_THROW(kb->Build(), platform::InvalidArgumentException);
    // Row1 and its keys complete, nothing after.
    EXPECT_TRUE(kb->Row1());
    // Keys 1 to 11 belong to Row1. Finding their handlers bound shows that binding is done before
    // Row2 is registered, not in a final pass over all keys.
    for (int n = 1; n <= 11; ++n) {
        ASSERT_TRUE(kb->KeyCanvas(n)) << n;
        EXPECT_TRUE(kb->KeyCanvas(n)->Paint.IsBound());
        EXPECT_TRUE(kb->KeyCanvas(n)->MouseDown.IsBound());
    }
    // Key 12 would be the first of Row2 and key 28 lies in Row3. Row2 itself is not looked up,
    // since its name would find the planted Object.
    EXPECT_FALSE(kb->KeyCanvas(12));
    EXPECT_FALSE(kb->Lookup<platform::Object>("Row3"));
    EXPECT_FALSE(kb->KeyCanvas(28));
    EXPECT_FALSE(kb->Lookup<platform::Object>("Row4"));
}

}  // namespace
