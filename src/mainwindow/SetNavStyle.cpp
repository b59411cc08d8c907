// The interface styles: Canvas1 moves to the browse page of the style and leaves room for
// that page's bar; HomePage follows.
#include "mainwindow/MainWindow.h"
#include "mainwindow/NavStyle.h"
#include "platform/core/Text.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopPagePanel.h"

void MainWindow::SetNavStyle(const std::string& style, bool switchPage) {
    const bool jukebox = platform::EqualsIgnoreCase(style, "jukebox");
    if (!jukebox && !platform::EqualsIgnoreCase(style, "home")) return;
    platform::DesktopPagePanel& panel = *PagePanel1();
    platform::DesktopCanvas& canvas = *Canvas1();
    // Only the bar of the chosen style is read.
    int barHeight = jukebox ? BottomPanel()->Height() : 0;
    int barWidth = jukebox ? 0 : RightPanel()->Width();
    auto layout =
        mainwindow::StyleLayoutFor(style, panel.Width(), panel.Height(), barHeight, barWidth);
    canvas.SetHeight(layout->height);
    canvas.SetWidth(layout->width);
    canvas.SetPanelIndex(layout->page);
    // HomePage comes before the page switch, so that page activation treats the new page
    // as the home page and arms attract mode in either style.
    HomePage = layout->page;
    if (switchPage) panel.SetSelectedPanelIndex(layout->page);
}
