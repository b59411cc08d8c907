/*
 * Works out, from plain values and without touching the disk, which pictures a paint uses, where
 * they go and which path a setting names.
 */
#include "mainwindow/BackdropPlacement.h"

#include "platform/core/Text.h"

namespace mainwindow {

PictureSet PictureSetFor(std::string_view navStyle) {
    return platform::EqualsIgnoreCase(navStyle, "jukebox") ? PictureSet::Jukebox : PictureSet::Home;
}

PlacedRect StretchedOver(double areaWidth, double areaHeight) {
    return {0, 0, areaWidth, areaHeight};
}

PlacedRect CentredIn(double areaWidth, double areaHeight, int pictureWidth, int pictureHeight) {
    return {areaWidth * 0.5 - pictureWidth * 0.5, areaHeight * 0.5 - pictureHeight * 0.5,
            double(pictureWidth), double(pictureHeight)};
}

std::string OperatorPicturePath(std::string_view setting, std::string_view programFolder) {
    if (platform::StartsWith(setting, "/")) return std::string(setting);
    std::string path(programFolder);
    // Adds a slash only where it is missing. An empty folder stays empty, so the result is then
    // the setting alone.
    if (!path.empty() && path.back() != '/') path += '/';
    path += setting;
    return path;
}

}  // namespace mainwindow
