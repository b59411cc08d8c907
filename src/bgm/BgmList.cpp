#include "bgm/BgmList.h"

#include <unordered_map>

#include "catalog/CatalogDocument.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/data/XPathLiteral.h"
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

std::string GenreTracksQuery(const std::string& genre) {
    return "//Track[@Genre=" + platform::XPathLiteral(genre) + "]";
}

namespace {

// Looked up by the attribute text as it stands, without a copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
    }
};

}  // namespace

void AppendGenrePaths(const platform::XmlDocument* doc, const std::vector<std::string>& genres,
                      platform::Array<std::string>& paths) {
    // Each chosen genre's paths, and how often the genre is still to come in the list. An empty
    // name would pick the untagged tracks.
    struct Bucket {
        std::vector<std::string> paths;
        int uses = 0;
    };
    std::unordered_map<std::string, Bucket, TextHash, std::equal_to<>> byGenre;
    for (const std::string& genre : genres)
        if (!genre.empty()) ++byGenre[genre].uses;
    if (byGenre.empty()) return;
    if (!doc) throw platform::NilObjectException("There is no catalog document.");

    // One walk over the catalog, not one query per genre: a large catalog in many genres would
    // otherwise hold up the main thread at every load. The paths are copied in document order,
    // while the walk reads that memory anyway.
    doc->ForEachElement("Track", {"Genre", "Path", catalog::kPathBytesAttribute},
                        [&](const std::string_view* values) {
                            auto found = byGenre.find(values[0]);
                            if (found != byGenre.end())
                                found->second.paths.push_back(
                                    catalog::TrackFilePath(values[1], values[2]));
                        });
    for (const std::string& genre : genres) {
        if (genre.empty()) continue;
        Bucket& bucket = byGenre.find(genre)->second;
        const bool last = --bucket.uses == 0;
        for (std::string& path : bucket.paths) paths.Add(last ? std::move(path) : path);
    }
}

}  // namespace bgm
