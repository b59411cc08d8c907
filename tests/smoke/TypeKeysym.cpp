// Types one key symbol at the focused window through the X server's test input. A spare keycode
// stays bound to the symbol from before the press until after the release: a program that reads
// its keys late (a loaded machine) would otherwise find the key already unbound and see nothing.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <cstdio>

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
    int minCode = 0, maxCode = 0, perCode = 0;
    XDisplayKeycodes(d, &minCode, &maxCode);
    KeySym* map = XGetKeyboardMapping(d, minCode, maxCode - minCode + 1, &perCode);
    int spare = 0;
    for (int k = maxCode; k >= minCode && !spare; --k) {
        bool empty = true;
        for (int i = 0; i < perCode; ++i)
            if (map[(k - minCode) * perCode + i] != NoSymbol) empty = false;
        if (empty) spare = k;
    }
    XFree(map);
    if (!spare) {
        std::fprintf(stderr, "zelvora_type_keysym: no spare keycode\n");
        XCloseDisplay(d);
        return 1;
    }
    KeySym bound[2] = {sym, sym};
    XChangeKeyboardMapping(d, spare, 2, bound, 1);
    XSync(d, False);
    usleep(500 * 1000);  // every client has taken the new mapping in
    XTestFakeKeyEvent(d, spare, True, 0);
    XSync(d, False);
    usleep(50 * 1000);
    XTestFakeKeyEvent(d, spare, False, 0);
    XSync(d, False);
    usleep(500 * 1000);  // the key is read before its symbol goes
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(d, spare, 2, none, 1);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
