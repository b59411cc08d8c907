/*
 * Feeds three collectors from a single pass over the track elements: the album counter, the track
 * number counter and the set of listed paths. Paths are matched as text in lexically normal form,
 * which resolves no links.
 */
#include "catalog/import/ImportSurvey.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "catalog/CatalogDocument.h"
#include "catalog/import/ImportAlbum.h"
#include "catalog/import/ImportRules.h"
#include "platform/data/XmlNode.h"

namespace catalog {
namespace {

std::string Normal(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace

CatalogSurvey SurveyCatalog(const platform::XmlNode& root, const std::string& importGenre,
                            const std::string& importFolder) {
    CatalogSurvey survey;
    ImportAlbumCounter albums(importGenre);
    TrackIdCounter ids;
    // The closing slash keeps siblings out: "/m/Imported//" becomes "/m/Imported/", which
    // "/m/Imported2/a.mp3" does not start with.
    const std::string inside = Normal(importFolder + "/");
    auto note = [&](const std::string& file) {
        std::string normal = Normal(file);
        if (normal.compare(0, inside.size(), inside) == 0)
            survey.listedBelow.insert(std::move(normal));
    };
    // In the order the elements hold them: one pass over each element's attributes.
    static const std::vector<std::string> kAttributes{"Path", kPathBytesAttribute, "Genre",
                                                      "Album", "TrackId"};
    // v[i] holds the value of kAttributes[i], so reordering that list means renumbering the
    // indexes here.
    root.ForEachElement(kTrackElement, kAttributes, [&](const std::string_view* v) {
        const std::string_view path = v[0], bytes = v[1];
        // A detour can hide the folder from the plain prefix test: "/m/x/../Imported/a.mp3" fails
        // it, but contains "/." and so is normalised first.
        if (!bytes.empty())
            note(TrackFilePath(path, bytes));
        // Most paths lie elsewhere, and need no normal form to tell so.
        else if (path.compare(0, inside.size(), inside) == 0 ||
                 path.find("/.") != std::string_view::npos ||
                 path.find("//") != std::string_view::npos)
            note(std::string(path));
        albums.Add(v[2], v[3]);
        ids.Add(v[4]);
    });
    survey.importAlbums = albums.Count();
    survey.firstFreeTrackId = ids.FirstFree();
    return survey;
}

}  // namespace catalog
