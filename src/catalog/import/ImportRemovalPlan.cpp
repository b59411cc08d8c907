#include "catalog/import/ImportRemovalPlan.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

namespace catalog {
namespace {

namespace fs = std::filesystem;

bool HasDotDot(const fs::path& p) {
    return std::any_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

// A full path that lexical normalisation leaves as it is: no empty, "." or ".." part. Nearly
// every catalog path is one, and needs no std::filesystem work.
bool PlainlyNormal(std::string_view p) {
    if (p.empty() || p.front() != '/') return false;
    for (size_t at = 1; at < p.size();) {
        size_t end = p.find('/', at);
        if (end == std::string_view::npos) end = p.size();
        const std::string_view part = p.substr(at, end - at);
        if (part.empty() || part == "." || part == "..") return false;
        at = end + 1;
    }
    return true;
}

// A track's file below base: its parts (no empty ones) and the path as it is taken, or no
// parts when it does not lie below base.
struct Below {
    std::vector<std::string> parts;
    std::string path;
};

Below PlaceBelow(const std::string& path, const std::string& base) {
    Below below;
    if (PlainlyNormal(path)) {
        if (path.size() <= base.size() + 1 || path.compare(0, base.size(), base) != 0 ||
            path[base.size()] != '/')
            return below;
        for (size_t at = base.size() + 1; at < path.size();) {
            size_t end = path.find('/', at);
            if (end == std::string::npos) end = path.size();
            below.parts.emplace_back(path, at, end - at);
            at = end + 1;
        }
        below.path = path;
        return below;
    }
    const fs::path normal = fs::path(path).lexically_normal();
    const fs::path basePath(base);
    auto p = normal.begin();
    for (auto b = basePath.begin(); b != basePath.end(); ++b, ++p)
        if (p == normal.end() || *p != *b) return below;
    for (; p != normal.end(); ++p)
        if (!p->empty()) below.parts.push_back(p->string());
    if (!below.parts.empty())
        below.path = (basePath / normal.lexically_relative(basePath)).string();
    return below;
}

// A list that takes each item once, in the order first given.
class OnceList {
  public:
    explicit OnceList(std::vector<std::string>& list) : list_(list) {}
    void Add(const std::string& item) {
        if (seen_.insert(item).second) list_.push_back(item);
    }

  private:
    std::vector<std::string>& list_;
    std::unordered_set<std::string> seen_;
};

}  // namespace

ImportRemovalPlan PlanImportRemoval(const std::vector<CatalogTrackPlace>& tracks,
                                    std::string_view importGenre, std::string_view musicFolder) {
    ImportRemovalPlan plan;
    if (musicFolder.empty() || musicFolder.front() != '/') return plan;
    if (HasDotDot(fs::path(musicFolder))) return plan;
    // Joined as the import joins it.
    const fs::path imported = fs::path(std::string(musicFolder) + "Imported").lexically_normal();
    plan.importedFolder = imported.string();
    const std::string& base = plan.importedFolder;

    // Per removed track: where it lies below "Imported". The album folders that hold a file of
    // a track that stays.
    std::vector<Below> removed;
    std::unordered_set<std::string> held;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const CatalogTrackPlace& t = tracks[i];
        if (t.path.empty()) continue;
        const bool asked = t.genre == importGenre && t.path.front() == '/';
        // A path with a ".." part is never removed, but its folder is held.
        if (asked && (PlainlyNormal(t.path) || !HasDotDot(fs::path(t.path)))) {
            Below below = PlaceBelow(t.path, base);
            if (!below.parts.empty()) {
                plan.removedTracks.push_back(i);
                removed.push_back(std::move(below));
                continue;
            }
        }
        Below below = PlaceBelow(t.path, base);
        if (below.parts.size() >= 2) held.insert(below.parts.front());
    }

    OnceList whole(plan.wholeFolders), single(plan.singleFiles);
    std::unordered_set<std::string> wholeNames;
    for (const Below& b : removed) {
        if (b.parts.size() == 2 && !held.count(b.parts.front())) {
            whole.Add((imported / b.parts.front()).string());
            wholeNames.insert(b.parts.front());
        }
    }
    // A file of a folder that goes whole goes with it.
    for (const Below& b : removed)
        if (b.parts.size() == 1 || !wholeNames.count(b.parts.front())) single.Add(b.path);
    return plan;
}

}  // namespace catalog
