// How a GDK key press becomes the text of KeyDown: control keys as their control codes,
// other keys as the UTF-8 of their character, "" for keys without one.
#pragma once

#include <string>

namespace platform::gtkbackend {

// keyval is a GDK key value; imText the input-method or compose text GTK gave (may be null).
std::string KeyText(unsigned keyval, const char* imText, int imLength);

}  // namespace platform::gtkbackend
