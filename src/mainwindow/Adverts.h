// Which entries of the advert folder are adverts.
#pragma once

#include <string_view>

namespace mainwindow {

// Ends with ".jpg" or ".png", in any case (".jpeg" does not count).
bool IsAdvertPath(std::string_view path);

// The number of built-in adverts (Advert1 to Advert3).
inline constexpr int kBuiltInAdverts = 3;

}  // namespace mainwindow
