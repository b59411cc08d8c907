// The keyboard container: design frame, construction in two groups, opening, colours and
// the lookups of its rows and keys.
#include "keyboard/Keyboard.h"

using namespace platform;

// Both lists exist, empty, from the start, because LoadDefaults empties and refills them in place
// instead of creating them.
Keyboard::Keyboard() : mKeys(New<KeyList>()), mSizeList(New<SizeArray>()) {}

void Keyboard::Layout() {
    SetBackgroundColor(ColorGroup(Color::RGB(0x80, 0x00, 0x00)));
    // The height is where the fourth row ends in the design: top 240 plus height 77.
    SetBounds(0, 0, 950, 317);
    SetLockLeft(true);
    SetLockTop(true);
    SetLockRight(false);
    SetLockBottom(false);
    SetInitialParent("");
    SetTabIndex(0);
    SetVisible(true);
    SetEnabled(true);
    SetTransparent(true);
    SetHasBackgroundColor(false);
    SetComposited(false);
    SetAllowAutoDeactivate(true);
    SetAllowFocus(false);
    SetAllowFocusRing(false);
    SetAllowTabs(true);
    SetTooltip("");
}

void Keyboard::CreateControls() {
    // The first failure ends the construction; what was registered stays.
    _CreateControls0();
    // Must follow the first group: keys 28 to 33 lie on Row3, which that group builds.
    _CreateControls1();
}

// Builds one row or key from its table entry. The canvas is registered before its parent is looked
// up, so a key whose row is absent throws but stays registered, without bounds or handlers from
// its entry.
void Keyboard::CreateControl(const ControlDesign& d) {
    const std::string name = d.name;
    {
        Ref<DesktopCanvas> created = New<DesktopCanvas>();
        Register(name, created);
    }
    DesktopCanvas& c = *Lookup<DesktopCanvas>(name);
    c.SetName(name);
    if (d.parent) {
        c.SetInitialParent(d.parent);
        Ref<DesktopCanvas> row = Lookup<DesktopCanvas>(d.parent);
        if (!row)
            throw NilObjectException("\"" + name + "\" lies on \"" + d.parent +
                                     "\", which is not built.");
        c.SetParent(row);
    }
    c.SetBounds(d.left, d.top, d.width, d.height);
    // A paint handler is what marks an entry as a key; the locks below and the binding at the end
    // depend on it.
    const bool key = d.paint != nullptr;
    // Rows follow the container's width; keys keep to their row's top and bottom.
    c.SetLockLeft(true);
    c.SetLockTop(true);
    c.SetLockRight(!key);
    c.SetLockBottom(key);
    c.SetTabIndex(d.tabIndex);
    c.SetEnabled(true);
    c.SetVisible(true);
    c.SetTabStop(true);
    c.SetAllowFocus(false);
    c.SetAllowTabs(false);
    c.SetTooltip("");
    c.SetTransparent(d.transparent);
    c.SetAllowFocusRing(d.allowFocusRing);
    c.SetAllowAutoDeactivate(d.allowAutoDeactivate);
    if (!key) return;
    Lookup<DesktopCanvas>(name)->Paint.Bind(this, d.paint);
    Lookup<DesktopCanvas>(name)->MouseDown.Bind(this, d.press);
}

// Colours set before opening reach the drawing copies here. The built-in set then fills both key
// lists and, on a main window, its captions too.
void Keyboard::Event_Opening() {
    LoadColors();
    LoadDefaults();
}

void Keyboard::LoadColors() {
    mxTextColor = mTextColor;
    mxBorderColor = mBorderColor;
    mxBackColor = mBackColor;
}

Ref<DesktopCanvas> Keyboard::RowCanvas(int r) const {
    return Lookup<DesktopCanvas>("Row" + std::to_string(r));
}
// Searches by the registered name, such as "Key12". PaintKey overwrites the canvas's own Name with
// the key's value, so that property can't serve to find a key.
Ref<DesktopCanvas> Keyboard::KeyCanvas(int n) const {
    return Lookup<DesktopCanvas>("Key" + std::to_string(n));
}
Ref<DesktopCanvas> Keyboard::Row1() const { return RowCanvas(1); }
Ref<DesktopCanvas> Keyboard::Row2() const { return RowCanvas(2); }
Ref<DesktopCanvas> Keyboard::Row3() const { return RowCanvas(3); }
Ref<DesktopCanvas> Keyboard::Row4() const { return RowCanvas(4); }
#define ZELVORA_KEY_ACCESSOR(n) \
    Ref<DesktopCanvas> Keyboard::Key##n() const { return KeyCanvas(n); }
// Expands to one accessor for each number in the key list, matching the declarations in the class.
ZELVORA_KEYBOARD_KEYS(ZELVORA_KEY_ACCESSOR)
#undef ZELVORA_KEY_ACCESSOR
