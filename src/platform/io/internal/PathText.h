// Pure helpers on path text: joining and tidying, with no disk access.
#pragma once

#include <string>

namespace platform::pathtext {

// Collapses repeated "/" and drops a trailing "/" (except for "/" itself).
std::string Tidy(const std::string& path);
// base + "/" + name, tidied; an empty name gives base.
std::string Join(const std::string& base, const std::string& name);
// The last component ("" for "/").
std::string LastComponent(const std::string& tidyPath);
// Everything before the last component ("/" for a top-level item; "" for "/").
std::string ParentPath(const std::string& tidyPath);

}  // namespace platform::pathtext
