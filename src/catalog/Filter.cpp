#include "catalog/Filter.h"

namespace catalog {

std::string Filter(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\'':
            case '[':
            case ']':
            case '(':
            case ')':
            case '-':
            case ',':
                break;
            case '&':
                out += "and";
                break;
            default:
                out += c;  // bytes of UTF-8 sequences are never ASCII, so they pass whole
        }
    }
    return out;
}

}  // namespace catalog
