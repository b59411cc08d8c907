#include "bgm/BgmList.h"

#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"

namespace bgm {

std::vector<std::string> ChosenGenres(bool all, const platform::Dictionary* genreList,
                                      const std::string& chosenGenres) {
    std::vector<std::string> genres;
    if (all) {
        if (!genreList) throw platform::NilObjectException("There is no genre list.");
        for (int i = 0; i < genreList->KeyCount(); ++i)
            genres.push_back(genreList->Key(i).StringValue());
        return genres;
    }
    for (const std::string& g : platform::Split(chosenGenres, ",")) genres.push_back(g);
    return genres;
}

namespace {

// An XPath 1.0 string literal holding text exactly: apostrophes or quotes as delimiters, and
// concat() of pieces when the text holds both.
std::string Literal(const std::string& text) {
    if (text.find('\'') == std::string::npos) return "'" + text + "'";
    if (text.find('"') == std::string::npos) return "\"" + text + "\"";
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

}  // namespace

std::string GenreTracksQuery(const std::string& genre) {
    return "//Track[@Genre=" + Literal(genre) + "]";
}

void AppendGenrePaths(const platform::XmlDocument* doc, const std::vector<std::string>& genres,
                      platform::Array<std::string>& paths) {
    for (const std::string& genre : genres) {
        if (!doc) throw platform::NilObjectException("There is no catalog document.");
        platform::Ref<platform::XmlNodeList> nodes = doc->XPathQuery(GenreTracksQuery(genre));
        for (int i = 0; i < nodes->Length(); ++i) paths.Add(nodes->Item(i)->GetAttribute("Path"));
    }
}

}  // namespace bgm
