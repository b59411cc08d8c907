// The two interface styles: where the tile canvas goes and how big it is, and the home page.
#pragma once

#include <optional>
#include <string_view>

namespace mainwindow {

struct StyleLayout {
    int page = 0;   // the page Canvas1 lies on, which is also the home page
    int width = 0;  // of Canvas1
    int height = 0;
};

// "jukebox" or "home" in any case; any other style gives nothing (and changes nothing).
std::optional<StyleLayout> StyleLayoutFor(std::string_view style, int panelWidth, int panelHeight,
                                          int bottomPanelHeight, int rightPanelWidth);

}  // namespace mainwindow
