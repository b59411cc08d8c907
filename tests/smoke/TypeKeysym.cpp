// Types one key symbol at the focused window through the X server's test input, with the
// symbol bound for the whole press (XTestKey.h).
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

#include "support/drive/XTestKey.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelvora_type_keysym KEYSYM\n");
        return 2;
    }
    const KeySym sym = XStringToKeysym(argv[1]);
    if (sym == NoSymbol) {
        std::fprintf(stderr, "zelvora_type_keysym: unknown key symbol %s\n", argv[1]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "zelvora_type_keysym: no display\n");
        return 1;
    }
    // Another process: it cannot see the program take the key in, so it gives it time.
    const bool typed = drive::TypeKeysym(d, sym, [] { usleep(500 * 1000); });
    XCloseDisplay(d);
    if (!typed) {
        std::fprintf(stderr, "zelvora_type_keysym: no spare keycode\n");
        return 1;
    }
    return 0;
}
