// Acting on an open PIN dialog as the operator does: touches on its keys.
#pragma once

#include <string>

#include "pin/PinDialog.h"
#include "support/OffscreenDriver.h"

namespace pintest {

inline void TapControl(test::OffscreenDriver& driver, PinDialog& d, platform::DesktopUIControl& c) {
    driver.Tap(d, c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
}
// Each digit touched on its key.
inline void TapDigits(test::OffscreenDriver& driver, PinDialog& d, const std::string& digits) {
    for (char digit : digits) TapControl(driver, d, *d.DigitButton(digit));
}
inline void TapOk(test::OffscreenDriver& driver, PinDialog& d) {
    TapControl(driver, d, *d.OkButton());
}
inline void TapCancel(test::OffscreenDriver& driver, PinDialog& d) {
    TapControl(driver, d, *d.CancelButton());
}
// The script of one question: digits, then "OK".
inline void Answer(test::OffscreenDriver& driver, PinDialog& d, const std::string& digits) {
    TapDigits(driver, d, digits);
    TapOk(driver, d);
}

}  // namespace pintest
