// The built-in English key set: label, reported value and label size of each of the 44 keys,
// in key order. A value of "hide" leaves that place of the keyboard empty.
#pragma once

#include <string>
#include <vector>

namespace keyboard {

struct KeyEntry {
    std::string label;
    std::string value;
    int size;
};

const std::vector<KeyEntry>& BuiltInKeySet();

}  // namespace keyboard
