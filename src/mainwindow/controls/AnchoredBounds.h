// Where a control of a design table stands after its parent has moved and changed size: the
// rule the locks give, so that the geometry the control groups derive from their tables can
// be worked out from the design values alone.
#pragma once

#include "mainwindow/controls/ControlDesign.h"

namespace design {

// own and the parent's rectangles share one coordinate space (the window's). The control
// moves with its parent; a locked right edge keeps its distance to the parent's right edge,
// moving the control, or stretching it when the left edge is locked too; a control without a
// right lock keeps its left offset and width. Top and bottom likewise.
Bounds AnchoredBounds(const Bounds& own, unsigned locks, const Bounds& parentBefore,
                      const Bounds& parentAfter) noexcept;

}  // namespace design
