/*
 * Keeps a process-wide list of file types and turns a dialog's filter text into names with
 * patterns. A type enters the list when its string form is first taken, and ResolveFilter later
 * finds it there by name. One mutex guards the list, so code that touches it must hold the lock
 * first.
 */
#include "platform/ui/FileType.h"

#include <memory>
#include <mutex>

namespace platform {

namespace {

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::shared_ptr<FileType>>& Registry() {
    static std::vector<std::shared_ptr<FileType>> types;
    return types;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Pieces are trimmed and empty ones dropped, so "a; ;b" split at ";" gives "a" and "b".
std::vector<std::string> SplitAny(const std::string& s, const char* separators) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find_first_of(separators, start);
        std::string part =
            Trim(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!part.empty()) out.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

std::string FileType::ToString() {
    if (!registered_) {
        // The list shares ownership, so an object not held by a shared_ptr cannot be added; it
        // stays unregistered and the next call tries again.
        std::shared_ptr<FileType> self =
            std::dynamic_pointer_cast<FileType>(weak_from_this().lock());
        if (self) {
            std::lock_guard<std::mutex> lock(RegistryMutex());
            Registry().push_back(self);
            registered_ = true;
        }
    }
    return name_;
}

std::vector<std::string> FileType::Patterns() const {
    std::vector<std::string> out;
    for (std::string ext : SplitAny(extensions_, ";,")) {
        // One leading dot is removed, so ".txt, csv" gives "*.txt" and "*.csv", while a lone "."
        // gives nothing.
        if (ext[0] == '.') ext.erase(0, 1);
        if (!ext.empty()) out.push_back("*." + ext);
    }
    return out;
}

std::vector<FilterEntry> ResolveFilter(const std::string& filter) {
    std::vector<FilterEntry> out;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    for (const std::string& name : SplitAny(filter, ";")) {
        // The latest registration of a name wins.
        for (auto it = Registry().rbegin(); it != Registry().rend(); ++it) {
            // Names must match exactly, including case.
            if ((*it)->Name() == name) {
                out.push_back({name, (*it)->Patterns()});
                break;
            }
        }
    }
    return out;
}

void ClearRegisteredFileTypes() {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry().clear();
}

}  // namespace platform
