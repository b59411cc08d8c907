/*
 * Turns a style name and the panel sizes into a browse page and canvas size.
 */
#include "mainwindow/NavStyle.h"

#include "mainwindow/Pages.h"
#include "platform/core/Text.h"

namespace mainwindow {

std::optional<StyleLayout> StyleLayoutFor(std::string_view style, int panelWidth, int panelHeight,
                                          int bottomPanelHeight, int rightPanelWidth) {
    // The bottom panel costs height only: a 1920 by 1080 panel with 100 below gives 1920 by 980.
    if (platform::EqualsIgnoreCase(style, "jukebox"))
        return StyleLayout{kJukeboxBrowsePage, panelWidth, panelHeight - bottomPanelHeight};
    if (platform::EqualsIgnoreCase(style, "home"))
        return StyleLayout{kHomeBrowsePage, panelWidth - rightPanelWidth, panelHeight};
    return std::nullopt;
}

}  // namespace mainwindow
