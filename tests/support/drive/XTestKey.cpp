/*
 * Splits text into key symbols and types a symbol by lending it an unused keycode, so characters
 * the keyboard layout lacks can be typed too. The key map belongs to the whole server, so the
 * keycode is emptied again before a successful return, and the next call can find it spare.
 */
#include "XTestKey.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace drive {

bool TypeKeysym(Display* d, KeySym sym, const std::function<void()>& settle) {
    int minCode = 0, maxCode = 0, perCode = 0;
    XDisplayKeycodes(d, &minCode, &maxCode);
    KeySym* map = XGetKeyboardMapping(d, minCode, maxCode - minCode + 1, &perCode);
    int spare = 0;
    // A keycode is spare only if all its perCode slots are empty; 0 can mean "none found" because
    // X keycodes start at 8.
    for (int k = maxCode; k >= minCode && !spare; --k) {
        bool empty = true;
        for (int i = 0; i < perCode; ++i)
            if (map[(k - minCode) * perCode + i] != NoSymbol) empty = false;
        if (empty) spare = k;
    }
    XFree(map);
    if (!spare) return false;
    KeySym bound[2] = {sym, sym};
    XChangeKeyboardMapping(d, spare, 2, bound, 1);
    XSync(d, False);
    settle();
    XTestFakeKeyEvent(d, spare, True, 0);
    XSync(d, False);
    XTestFakeKeyEvent(d, spare, False, 0);
    XSync(d, False);
    settle();
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(d, spare, 2, none, 1);
    XSync(d, False);
    return true;
}

std::vector<KeySym> KeysymsOf(const std::string& text) {
    static const struct {
        const char* text;
        KeySym sym;
    } named[] = {{"\b", XK_BackSpace}, {"\t", XK_Tab}, {"\r", XK_Return}, {"\x1B", XK_Escape}};
    // A named key matches only as the entire text.
    for (const auto& k : named)
        if (text == k.text) return {k.sym};
    std::vector<KeySym> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // UTF-8 lead bits: "é" is C3 A9, so C3 & 1F gives 3, and 3 << 6 | 29 gives E9.
        unsigned long cp = extra == 0 ? c : c & (0x3F >> extra);
        // The size check stops a sequence cut off at the end from reading past the text.
        for (int j = 1; j <= extra && i + j < text.size(); ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + j]) & 0x3F);
        i += 1 + extra;
        // Latin-1 has symbols of its own number; every other character its Unicode symbol.
        out.push_back(cp < 0x100 ? KeySym(cp) : KeySym(0x01000000 | cp));
    }
    return out;
}

}  // namespace drive
