// The keyboard's second construction group: keys 28 to 33 of row 3, row 4 and its keys 34
// to 44, at their design places in the container's coordinates.
#include "keyboard/Keyboard.h"

#define KEY(n) &Keyboard::Key##n##_Paint, &Keyboard::Key##n##_MouseDown
#define ROW nullptr, nullptr

void Keyboard::_CreateControls1() {
    // name, parent, left, top, width, height, tab index, transparent, focus ring,
    // auto-deactivate, handlers
    static const ControlDesign kDesign[] = {
        {"Key28", "Row3", 401, 164, 77, 69, 5, true, true, true, KEY(28)},
        {"Key29", "Row3", 480, 164, 77, 69, 6, true, true, true, KEY(29)},
        {"Key30", "Row3", 559, 164, 77, 69, 7, true, true, true, KEY(30)},
        {"Key31", "Row3", 638, 164, 77, 69, 8, true, true, true, KEY(31)},
        {"Key32", "Row3", 718, 164, 77, 69, 9, false, false, false, KEY(32)},
        {"Key33", "Row3", 797, 164, 146, 69, 10, true, false, false, KEY(33)},
        {"Row4", nullptr, 0, 240, 950, 77, 6, false, false, false, ROW},
        {"Key34", "Row4", 4, 244, 77, 69, 0, true, false, true, KEY(34)},
        {"Key35", "Row4", 84, 244, 77, 69, 1, true, true, true, KEY(35)},
        {"Key36", "Row4", 164, 244, 77, 69, 2, true, true, true, KEY(36)},
        {"Key37", "Row4", 243, 244, 77, 69, 3, true, true, true, KEY(37)},
        {"Key38", "Row4", 322, 244, 77, 69, 4, true, true, true, KEY(38)},
        {"Key39", "Row4", 401, 244, 77, 69, 5, true, true, true, KEY(39)},
        {"Key40", "Row4", 480, 244, 77, 69, 6, true, true, true, KEY(40)},
        {"Key41", "Row4", 559, 244, 77, 69, 7, true, true, true, KEY(41)},
        {"Key42", "Row4", 638, 244, 77, 69, 8, true, true, true, KEY(42)},
        {"Key43", "Row4", 718, 244, 77, 69, 9, false, false, false, KEY(43)},
        {"Key44", "Row4", 797, 244, 146, 69, 10, false, false, false, KEY(44)},
    };
    for (const ControlDesign& d : kDesign) CreateControl(d);
}
