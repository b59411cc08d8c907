#include "browse/TrackQueries.h"

#include "platform/data/XPathLiteral.h"

namespace browse {

namespace {

// XPath's translate() maps exactly these letters, so the key is folded the same way.
std::string FoldAToZ(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::string Folded(const char* attribute) {
    return std::string("translate(") + attribute +
           ", 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')";
}

std::string FoldedEquals(const char* attribute, std::string_view key) {
    return Folded(attribute) + "=" + platform::XPathLiteral(FoldAToZ(key));
}

}  // namespace

std::string GenreTracksQuery(std::string_view genre) {
    return "//Track[" + FoldedEquals("@Genre", genre) + "]";
}

std::string AlbumTracksQuery(std::string_view album, std::string_view genre) {
    std::string albums = FoldedEquals("@Album", album);
    // The tile of a genre's tracks without an album bears the genre's name.
    if (FoldAToZ(album) == FoldAToZ(genre)) albums = "(" + albums + " or @Album='')";
    return "//Track[" + albums + " and " + FoldedEquals("@Genre", genre) + "]";
}

}  // namespace browse
