// Types one key symbol through the X server's test input. A spare keycode is bound to the
// symbol (at both levels, so no modifier changes it) from before the press until after the
// release: a program that reads its keys late must still find the symbol there, or it sees
// nothing at all.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <string>
#include <vector>

namespace drive {

// settle runs twice: once the symbol is bound (every client takes the new mapping in), and once
// the key has been pressed and released (the key is read before its symbol goes). False when
// the server has no spare keycode.
bool TypeKeysym(Display* display, KeySym symbol, const std::function<void()>& settle);

// The key symbols of a key's text: a control character's named key (BackSpace, Tab, Return,
// Escape), otherwise one symbol per character.
std::vector<KeySym> KeysymsOf(const std::string& text);

}  // namespace drive
