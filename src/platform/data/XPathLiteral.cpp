/*
 * Chooses as delimiter the quote the text lacks, because an XPath 1.0 literal cannot escape its
 * own; a text with both is cut at its apostrophes.
 */
#include "platform/data/XPathLiteral.h"

namespace platform {

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "'" + std::string(...).
std::string Quoted(char quote, std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += quote;
    out.append(text);
    out += quote;
    return out;
}

}  // namespace

std::string XPathLiteral(std::string_view text) {
    if (text.find('\'') == std::string_view::npos) return Quoted('\'', text);
    if (text.find('"') == std::string_view::npos) return Quoted('"', text);
    std::string out = "concat(";
    std::string piece;
    for (char c : text) {
        if (c == '\'') {
            if (!piece.empty()) out += Quoted('\'', piece) + ',';
            out += "\"'\",";
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) out += Quoted('\'', piece) + ',';
    // The empty literal takes up the last comma: a'b"c becomes concat('a',"'",'b"c','').
    out += "'')";
    return out;
}

}  // namespace platform
