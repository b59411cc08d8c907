#include "platform/data/XPathLiteral.h"

namespace platform {

std::string XPathLiteral(std::string_view text) {
    if (text.find('\'') == std::string_view::npos) return "'" + std::string(text) + "'";
    if (text.find('"') == std::string_view::npos) return "\"" + std::string(text) + "\"";
    std::string out = "concat(";
    std::string piece;
    for (char c : text) {
        if (c == '\'') {
            if (!piece.empty()) out += "'" + piece + "',";
            out += "\"'\",";
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) out += "'" + piece + "',";
    out += "'')";
    return out;
}

}  // namespace platform
