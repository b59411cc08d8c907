// Joining and tidying of path text.
#include "platform/io/internal/PathText.h"

namespace platform::pathtext {

// Squeezes runs of "/" and drops a trailing one: "/a//b/" becomes "/a/b" and "//" becomes "/". "."
// and ".." stay as they are.
std::string Tidy(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

std::string Join(const std::string& base, const std::string& name) {
    if (name.empty()) return Tidy(base);
    // Tidy absorbs the extra slash: "/" and "x" give "//x", then "/x". A name starting with "/"
    // still lands below base.
    return Tidy(base + "/" + name);
}

std::string LastComponent(const std::string& tidyPath) {
    if (tidyPath == "/") return {};
    auto slash = tidyPath.rfind('/');
    return slash == std::string::npos ? tidyPath : tidyPath.substr(slash + 1);
}

std::string ParentPath(const std::string& tidyPath) {
    if (tidyPath == "/" || tidyPath.empty()) return {};
    auto slash = tidyPath.rfind('/');
    if (slash == std::string::npos) return {};
    // For "/a" the substr below would give "", which callers read as having no parent.
    if (slash == 0) return "/";
    return tidyPath.substr(0, slash);
}

}  // namespace platform::pathtext
