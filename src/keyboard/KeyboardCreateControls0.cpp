// The keyboard's first construction group: rows 1 to 3 and keys 1 to 27, in their creation
// order, at their design places in the container's coordinates.
#include "keyboard/Keyboard.h"

// Fills the last two fields of an entry, paint then press, with the handlers of key n. The number
// must match the entry's name, or the canvas would draw and report another key's value.
#define KEY(n) &Keyboard::Key##n##_Paint, &Keyboard::Key##n##_MouseDown
// Null handlers make CreateControl treat the entry as a row: it follows the container's width and
// gets nothing bound.
#define ROW nullptr, nullptr

// Each row stands before its keys, since CreateControl looks the parent up at once. Key tops count
// from the container, not the row: Key12's 84 is 4 below Row2's 80. Event_Resized replaces these
// places, but Row1's height of 77 caps the key size the first time. At 950 by 317, room is 829 and
// 829 / 12 gives 69, so Key1 moves from left 4, width 77 to left 10, width 69.
void Keyboard::_CreateControls0() {
    // name, parent, left, top, width, height, tab index, transparent, focus ring,
    // auto-deactivate, handlers
    static const ControlDesign kDesign[] = {
        {"Row1", nullptr, 0, 0, 950, 77, 0, false, false, false, ROW},
        {"Key1", "Row1", 4, 4, 77, 69, 0, true, false, false, KEY(1)},
        {"Key3", "Row1", 164, 4, 77, 69, 2, true, false, false, KEY(3)},
        {"Key4", "Row1", 244, 4, 77, 69, 3, true, false, false, KEY(4)},
        {"Key5", "Row1", 323, 4, 77, 69, 4, true, false, false, KEY(5)},
        {"Key6", "Row1", 402, 4, 77, 69, 5, true, false, false, KEY(6)},
        {"Key7", "Row1", 481, 4, 77, 69, 6, true, false, false, KEY(7)},
        {"Key8", "Row1", 560, 4, 77, 69, 7, true, false, false, KEY(8)},
        {"Key9", "Row1", 639, 4, 77, 69, 8, true, false, false, KEY(9)},
        {"Key10", "Row1", 718, 4, 77, 69, 9, true, false, false, KEY(10)},
        {"Key2", "Row1", 84, 4, 77, 69, 1, true, false, false, KEY(2)},
        {"Key11", "Row1", 797, 4, 146, 69, 10, false, false, false, KEY(11)},
        {"Row2", nullptr, 0, 80, 950, 77, 4, false, false, false, ROW},
        {"Key12", "Row2", 4, 84, 77, 69, 0, false, false, false, KEY(12)},
        {"Key13", "Row2", 84, 84, 77, 69, 1, false, true, false, KEY(13)},
        {"Key14", "Row2", 164, 84, 77, 69, 2, false, true, false, KEY(14)},
        {"Key15", "Row2", 243, 84, 77, 69, 3, false, true, false, KEY(15)},
        {"Key16", "Row2", 322, 84, 77, 69, 4, false, true, false, KEY(16)},
        {"Key17", "Row2", 401, 84, 77, 69, 5, false, true, false, KEY(17)},
        {"Key18", "Row2", 480, 84, 77, 69, 6, false, true, false, KEY(18)},
        {"Key19", "Row2", 559, 84, 77, 69, 7, false, true, false, KEY(19)},
        {"Key20", "Row2", 638, 84, 77, 69, 8, false, true, false, KEY(20)},
        {"Key22", "Row2", 797, 84, 146, 69, 10, false, false, false, KEY(22)},
        {"Key21", "Row2", 718, 84, 77, 69, 11, false, true, false, KEY(21)},
        {"Row3", nullptr, 0, 160, 950, 77, 5, false, false, false, ROW},
        {"Key23", "Row3", 4, 164, 77, 69, 0, true, false, true, KEY(23)},
        {"Key24", "Row3", 84, 164, 77, 69, 1, true, true, true, KEY(24)},
        {"Key25", "Row3", 164, 164, 77, 69, 2, true, true, true, KEY(25)},
        {"Key26", "Row3", 243, 164, 77, 69, 3, true, true, true, KEY(26)},
        {"Key27", "Row3", 322, 164, 77, 69, 4, true, true, true, KEY(27)},
    };
    // Runs in table order; an exception ends the loop, leaving later entries unbuilt and earlier
    // ones registered.
    for (const ControlDesign& d : kDesign) CreateControl(d);
}
