// Where the window's background and logo go, and which picture set and file a paint uses.
#pragma once

#include <string>
#include <string_view>

namespace mainwindow {

// "jukebox" in any case gives the jukebox set; every other text the home set.
enum class PictureSet { Jukebox, Home };
PictureSet PictureSetFor(std::string_view navStyle);

// A destination rectangle, unrounded.
struct PlacedRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PlacedRect&) const = default;
};
// The background: stretched over the whole drawing area.
PlacedRect StretchedOver(double areaWidth, double areaHeight);
// The logo: at its own size, centred (half pixels kept, negative when larger than the area).
PlacedRect CentredIn(double areaWidth, double areaHeight, int pictureWidth, int pictureHeight);

// The path an operator's picture setting names: a text beginning with "/" as it is, any other
// text (the empty default included) inside the program's folder.
std::string OperatorPicturePath(std::string_view setting, std::string_view programFolder);

}  // namespace mainwindow
