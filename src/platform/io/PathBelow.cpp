/*
 * Turns a path given as text into an open folder plus one entry name, without leaving a given
 * root. The check on the text comes first: both paths are normalised and compared component by
 * component, and only the part below the root is kept. ReachBelow then walks that part on disk,
 * one held folder at a time, and stops before the last component, which it never opens. The
 * outcome travels in the ReachedEntry, whose holder and name are to be used only when reach says
 * Reached.
 */
#include "platform/io/PathBelow.h"

#include <cerrno>
#include <filesystem>

namespace platform {
namespace {

// The components of a lexically normal absolute path, without its root and a trailing "".
std::vector<std::string> Components(const std::filesystem::path& normal) {
    std::vector<std::string> parts;
    for (const auto& part : normal.relative_path())
        if (!part.empty()) parts.push_back(part.string());
    return parts;
}

}  // namespace

std::optional<std::vector<std::string>> ComponentsBelow(const std::string& root,
                                                        const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path r = fs::path(root).lexically_normal(), p = fs::path(path).lexically_normal();
    if (!r.is_absolute() || !p.is_absolute()) return std::nullopt;
    const std::vector<std::string> rootParts = Components(r);
    std::vector<std::string> parts = Components(p);
    // Strictly below means more components than the root: "/m/Imported/../x" normalises to "/m/x",
    // two parts against the two of "/m/Imported/", and is refused.
    if (parts.size() <= rootParts.size()) return std::nullopt;
    // Comparing whole components keeps "/m/Imported2/x" out of "/m/Imported", which a plain text
    // prefix would let in.
    for (std::size_t i = 0; i < rootParts.size(); ++i)
        if (parts[i] != rootParts[i]) return std::nullopt;
    parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(rootParts.size()));
    // A normal path keeps ".." only at its start, which lies above any root.
    for (const std::string& part : parts)
        if (part == "." || part == "..") return std::nullopt;
    // At least one component is left here, which ReachBelow needs for back().
    return parts;
}

ReachedEntry ReachBelow(const std::string& root, const std::string& path) noexcept {
    ReachedEntry at;
    try {
        const auto parts = ComponentsBelow(root, path);
        if (!parts) {
            at.reach = Reach::Outside;
            return at;
        }
        FolderHandle folder = FolderHandle::Open(root);
        // For the parts a, b, c the loop opens the root, a and b, then breaks at i = 2, leaving c
        // as the name.
        for (std::size_t i = 0;; ++i) {
            if (!folder.IsOpen()) {
                const int err = folder.Error();
                at.reach = err == ENOENT || err == ENOTDIR ? Reach::Missing
                           : err == ELOOP                  ? Reach::Link
                                                           : Reach::Failed;
                at.error = err;
                return at;
            }
            if (i + 1 == parts->size()) break;
            // Sub opens the next folder before the assignment closes the current one.
            folder = folder.Sub((*parts)[i]);
        }
        at.reach = Reach::Reached;
        at.holder = std::move(folder);
        at.name = parts->back();
    } catch (...) {
        // The function is noexcept, so an exception leaving it would end the program; each one
        // becomes Failed with ENOMEM.
        at.reach = Reach::Failed;
        at.error = ENOMEM;
    }
    return at;
}

}  // namespace platform
