// Temporary sibling files: a short hidden name, so even a target with a name at the length
// limit gets one.
#include "platform/io/internal/TempFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <utility>

#include "platform/io/internal/FileDescriptor.h"
#include "platform/io/internal/PathText.h"

namespace platform::internal {

namespace {

constexpr size_t kRandomPart = 6;  // mkostemp's "XXXXXX"

// The folder with its closing slash and the name before the random part.
std::pair<std::string, std::string> TempPrefix(const std::string& target) {
    const std::string tidy = pathtext::Tidy(target);
    std::string folder = pathtext::ParentPath(tidy);
    if (folder != "/") folder += '/';  // "" (no parent) becomes "/" too
    // Cut in bytes: a 250-byte name keeps 200, so the temporary name is 1 + 200 + 5 + 6 = 212
    // bytes, under the usual limit of 255.
    std::string name = pathtext::LastComponent(tidy).substr(0, 200);
    return {folder, "." + name + ".tmp-"};
}

}  // namespace

int CreateTempBeside(const std::string& target, std::string& tmpPath) {
    auto [folder, prefix] = TempPrefix(target);
    std::string tmpl = folder + prefix + std::string(kRandomPart, 'X');
    // mkostemp fills in the X's in place and creates the file only under a name not yet taken; on
    // failure tmpPath is left untouched.
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd >= 0) tmpPath = tmpl;
    return fd;
}

std::string FollowLinks(const std::string& path) {
    std::string at = path;
    // The bound ends a loop of links, such as a to b and b to a; the path reached by then is
    // returned.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::string to(4096, '\0');
        ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
        // readlink cuts a long target without an error, so a full buffer may hold half a path; the
        // link itself is then the result.
        if (n <= 0 || size_t(n) >= to.size()) break;
        to.resize(size_t(n));
        if (to[0] != '/') {
            std::string folder = pathtext::ParentPath(pathtext::Tidy(at));
            to = (folder.empty() ? std::string(".") : folder) + "/" + to;
        }
        at = to;
    }
    return at;
}

void RemoveTempsBeside(const std::string& target) noexcept {
    try {
        auto [folder, prefix] = TempPrefix(target);
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return;
        while (const dirent* entry = ::readdir(dir)) {
            std::string_view name = entry->d_name;
            // The length must match too: for target "a" it is 7 + 6 = 13, so
            // ".a.tmp-x.tmp-ABCDEF", made for "a.tmp-x", is 19 long and stays.
            if (name.size() != prefix.size() + kRandomPart || name.substr(0, prefix.size()) != prefix)
                continue;
            const std::string path = folder + std::string(name);
            struct stat st;
            if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
        }
        ::closedir(dir);
    } catch (...) {
    }
}

}  // namespace platform::internal
