/*
 * Builds the key set on the first call and hands the same constant list to each later caller.
 */
#include "keyboard/KeySet.h"

namespace keyboard {

namespace {

std::vector<KeyEntry> MakeSet() {
    std::vector<KeyEntry> set;
    auto letters = [&](const char* chars) {
        for (const char* c = chars; *c; ++c)
            set.push_back({std::string(1, *c), std::string(1, *c), 37});
    };
    // A blank still takes an entry, because position decides the key: Space is key 22, this filler
    // takes 23, and A lands on 24.
    auto hidden = [&] { set.push_back({"", "hide", 37}); };
    letters("1234567890");
    set.push_back({"\u2190", "backspace", 52});
    letters("QWERTYUIOP");
    set.push_back({"Space", "space", 35});
    hidden();
    letters("ASDFGHJKL");
    set.push_back({"Search", "search", 34});
    hidden();
    hidden();
    letters("ZXCVBNM");
    hidden();
    set.push_back({"Exit", "exit", 35});
    return set;
}

}  // namespace

const std::vector<KeyEntry>& BuiltInKeySet() {
    static const std::vector<KeyEntry> set = MakeSet();
    return set;
}

}  // namespace keyboard
