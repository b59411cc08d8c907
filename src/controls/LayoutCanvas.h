// LayoutCanvas: a canvas that draws nothing and serves as the layout area of a group of
// square touch buttons, which ArrangeButtons places as a grid, hidden ones left out.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/DesktopCanvas.h"

class LayoutCanvas : public platform::DesktopCanvas {
public:
    int ButtonSpacing() const { return mButtonSpacing; }
    void SetButtonSpacing(int v) { mButtonSpacing = v; }
    int ButtonsPerLine() const { return mButtonsPerLine; }
    void SetButtonsPerLine(int v) { mButtonsPerLine = v; }
    bool AutoSpacing() const { return mAutoSpacing; }
    void SetAutoSpacing(bool v) { mAutoSpacing = v; }
    int AutoSpaceValue() const { return mAutoSpaceValue; }
    void SetAutoSpaceValue(int v) { mAutoSpaceValue = v; }

    // Places the visible buttons in their given order, ButtonsPerLine to a row, in the same
    // coordinates as the canvas. A Nil element raises NilObjectException before anything
    // moves. With ButtonsPerLine 0, or AutoSpacing on and AutoSpaceValue 0, nothing changes.
    virtual void ArrangeButtons(const std::vector<platform::Ref<platform::DesktopCanvas>>& buttons);

private:
    int mButtonSpacing = 5;
    int mButtonsPerLine = 5;
    bool mAutoSpacing = false;
    int mAutoSpaceValue = 15;
};
