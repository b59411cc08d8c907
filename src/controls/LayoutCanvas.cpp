// The button grid canvas: the visible buttons placed by the grid arithmetic.
#include "controls/LayoutCanvas.h"

#include "controls/GridArrangement.h"

using namespace platform;

// Lays the visible buttons out as equal squares in list order; hidden ones take no place, so the
// later ones move up.
void LayoutCanvas::ArrangeButtons(const std::vector<Ref<DesktopCanvas>>& buttons) {
    std::vector<DesktopCanvas*> shown;
    for (const auto& b : buttons)
        if (b->Visible()) shown.push_back(b.get());

    controls::GridSettings settings{mButtonSpacing, mButtonsPerLine, mAutoSpacing,
                                    mAutoSpaceValue};
    auto grid = controls::ArrangeGrid(Left(), Top(), Width(), int(shown.size()), settings);
    if (!grid.arranged) return;
    // With mAutoSpacing on, a 724 pixel wide canvas and a divisor of 15 store a gap of 48 here.
    mButtonSpacing = grid.spacing;
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& sq = grid.squares[i];
        shown[i]->SetTop(sq.top);
        shown[i]->SetLeft(sq.left);
        shown[i]->SetHeight(sq.size);
        shown[i]->SetWidth(sq.size);
    }
}
