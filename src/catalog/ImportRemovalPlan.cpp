/*
 * Works out from the catalog's tracks what deleting the imported albums takes away: track indexes,
 * folders that go whole and files that go singly. Paths are compared as text, part by part, and
 * the disk is not touched. A first pass picks the tracks to remove, a second finds the album
 * folders that staying tracks still use, and a third sorts the removed files by that.
 */
#include "catalog/ImportRemovalPlan.h"

#include <algorithm>
#include <filesystem>

namespace catalog {
namespace {

namespace fs = std::filesystem;

// Asked before lexically_normal, which would fold "/m/Imported/../a.mp3" into "/m/a.mp3" and hide
// the "..".
bool HasDotDot(const fs::path& p) {
    return std::any_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

// The path's parts below base, or nothing when it does not lie below it.
std::vector<std::string> PartsBelow(const fs::path& path, const fs::path& base) {
    // Whole parts are compared, so "/m/Imported2/a.mp3" is not below "/m/Imported". The base
    // itself gives an empty result too.
    auto p = path.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++p)
        if (p == path.end() || *p != *b) return {};
    std::vector<std::string> parts;
    for (; p != path.end(); ++p)
        if (!p->empty()) parts.push_back(p->string());
    return parts;
}

void AddOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

ImportRemovalPlan PlanImportRemoval(const std::vector<CatalogTrackPlace>& tracks,
                                    std::string_view importGenre, std::string_view musicFolder) {
    ImportRemovalPlan plan;
    if (musicFolder.empty() || musicFolder.front() != '/') return plan;
    if (HasDotDot(fs::path(musicFolder))) return plan;
    // Joined as the import joins it.
    const fs::path imported = fs::path(std::string(musicFolder) + "Imported").lexically_normal();
    plan.importedFolder = imported.string();

    // Per track: its parts below "Imported" when it is removed.
    std::vector<std::vector<std::string>> removedParts;
    std::vector<bool> removed(tracks.size(), false);
    for (size_t i = 0; i < tracks.size(); ++i) {
        const CatalogTrackPlace& t = tracks[i];
        if (t.genre != importGenre || t.path.empty() || t.path.front() != '/') continue;
        const fs::path path(t.path);
        if (HasDotDot(path)) continue;
        std::vector<std::string> parts = PartsBelow(path.lexically_normal(), imported);
        if (parts.empty()) continue;
        removed[i] = true;
        // Pushed in step with removedParts: entry k of both is the same track, which the last loop
        // relies on.
        plan.removedTracks.push_back(i);
        removedParts.push_back(std::move(parts));
    }

    // The album folders that hold a file of a track that stays.
    std::vector<std::string> held;
    for (size_t i = 0; i < tracks.size(); ++i) {
        // A track passed over above for its ".." counts as staying, so its normalized path can
        // still hold a folder.
        if (removed[i] || tracks[i].path.empty()) continue;
        std::vector<std::string> parts =
            PartsBelow(fs::path(tracks[i].path).lexically_normal(), imported);
        if (parts.size() >= 2) AddOnce(held, parts.front());
    }

    for (size_t k = 0; k < removedParts.size(); ++k) {
        const std::vector<std::string>& parts = removedParts[k];
        const std::string file = (imported / fs::path(tracks[plan.removedTracks[k]].path)
                                                 .lexically_normal()
                                                 .lexically_relative(imported))
                                     .string();
        // With "A/1.mp3" and "A/cd/2.mp3" removed and A not held, the first lists A whole; the
        // second has three parts and goes to singleFiles, from where the final step drops it.
        if (parts.size() == 2 &&
            std::find(held.begin(), held.end(), parts.front()) == held.end()) {
            AddOnce(plan.wholeFolders, (imported / parts.front()).string());
        } else {
            AddOnce(plan.singleFiles, file);
        }
    }
    // A file of a folder that goes whole goes with it.
    std::erase_if(plan.singleFiles, [&](const std::string& f) {
        // The added "/" keeps folder "A" from matching "AB/1.mp3".
        return std::any_of(plan.wholeFolders.begin(), plan.wholeFolders.end(),
                           [&](const std::string& d) { return f.rfind(d + "/", 0) == 0; });
    });
    return plan;
}

}  // namespace catalog
