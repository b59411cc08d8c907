#include "bgm/BgmList.h"

#include <string_view>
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

void AppendGenrePaths(const platform::XmlDocument* doc, const std::vector<std::string>& genres,
                      platform::Array<std::string>& paths) {
    // Each chosen genre's place among the distinct ones. An empty name would pick the untagged
    // tracks.
    std::unordered_map<std::string, std::size_t, platform::TextHash, std::equal_to<>> bucketOf;
    for (const std::string& genre : genres)
        if (!genre.empty()) bucketOf.try_emplace(genre, bucketOf.size());
    if (bucketOf.empty()) return;
    if (!doc) throw platform::NilObjectException("There is no catalog document.");

    // One walk over the catalog, not one query per genre: a large catalog in many genres would
    // otherwise hold up the main thread at every load. The paths are copied in document order,
    // while the walk reads that memory anyway, straight into the strings the list keeps (only
    // a PathBytes name is decoded).
    struct Found {
        std::size_t bucket;
        std::string path;
    };
    std::vector<Found> found;
    std::vector<std::size_t> uses(bucketOf.size(), 0);
    // Asked for in the order a scan stores them, which makes the walk quickest.
    doc->ForEachElement("Track", {"Path", catalog::kPathBytesAttribute, "Genre"},
                        [&](const std::string_view* values) {
                            auto it = bucketOf.find(values[2]);
                            if (it == bucketOf.end()) return;
                            if (values[1].empty())
                                found.push_back({it->second, std::string(values[0])});
                            else
                                found.push_back(
                                    {it->second, catalog::TrackFilePath(values[0], values[1])});
                        });

    // Genre by genre, each in document order: a stable counting sort by genre.
    std::vector<std::size_t> start(bucketOf.size() + 1, 0);
    for (const Found& f : found) ++start[f.bucket + 1];
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    std::vector<std::size_t> order(found.size());
    {
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < found.size(); ++i) order[next[found[i].bucket]++] = i;
    }
    // A genre chosen twice is listed twice; its last turn takes the strings.
    std::size_t added = 0;
    for (const std::string& genre : genres)
        if (!genre.empty()) {
            const std::size_t b = bucketOf.find(genre)->second;
            ++uses[b];
            added += start[b + 1] - start[b];
        }
    paths.Reserve(paths.Count() + static_cast<int>(added));
    for (const std::string& genre : genres) {
        if (genre.empty()) continue;
        const std::size_t b = bucketOf.find(genre)->second;
        const bool last = --uses[b] == 0;
        for (std::size_t i = start[b]; i < start[b + 1]; ++i) {
            std::string& path = found[order[i]].path;
            paths.Add(last ? std::move(path) : path);
        }
    }
}

int FirstPlayable(int count, int drawn, const std::function<bool(int index)>& leftOut) {
    if (count <= 0) return -1;
    for (int step = 0; step < count; ++step) {
        const int i = (drawn + step) % count;
        if (!leftOut(i)) return i;
    }
    return -1;
}

}  // namespace bgm
