// Home lookup as the shell does it: the environment first, then the account entry.
#include "platform/io/SpecialFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

Ref<FolderItem> SpecialFolder::ApplicationData() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return FolderItem::FromPath(home);
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd pw;
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return FolderItem::FromPath(found->pw_dir);
    return FolderItem::FromPath("/");
}

}  // namespace platform
