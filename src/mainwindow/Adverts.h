// Which entries of the advert folder are adverts.
#pragma once

#include <functional>
#include <string_view>

namespace mainwindow {

// Ends with ".jpg" or ".png", in any case (".jpeg" does not count), and is no "._" twin that
// another system leaves beside each file.
bool IsAdvertPath(std::string_view path);

// The advert shown when the draw gave index `drawn` of `count` listed adverts: the first from
// there on, going round to the start, that is not too large to decode; -1 when every one is.
int AdvertToShow(int drawn, int count, const std::function<bool(int)>& tooLarge);

// The number of built-in adverts (Advert1 to Advert3).
inline constexpr int kBuiltInAdverts = 3;

}  // namespace mainwindow
