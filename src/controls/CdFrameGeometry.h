// The geometry of one spinning-CD frame: the face squeezed to the band the turned disc
// covers, drawn column by column with a height that changes linearly from edge to edge.
// The constants 3.14 and 1.57 (not π and π/2) are the renderer's own.
#pragma once

#include <optional>

namespace controls {

// trunc(|cos(angle) × size|): the width a face size pixels wide covers when turned.
int GetDiameter(int size, double angle);

// trunc(size + size × x × 0.5): the frame height for a face size pixels high.
int GetDepth(int size, double x);

// The drawn height of the face column at pos (0 to width) of a face size pixels high.
double GetSizeOfPoint(int size, int pos, int width, double angle, double perspective);

struct FrameBand {
    int diameter;  // GetDiameter of the face width
    int width;     // the band: the larger of 1 and the diameter
    int left;      // the band's left edge, centred on the face
    int depth;     // the frame height
};

// The band and frame height for a W × Hs face, or nothing when the frame height would be no
// picture size (below 1 or above 32767, as an extreme perspective gives).
std::optional<FrameBand> FrameBandFor(int faceWidth, int faceHeight, double angle,
                                      double perspective);

// The face position drawn at column o of a band bandWidth wide: trunc(o × W ÷ I).
int ColumnFacePosition(int column, int faceWidth, int bandWidth);

}  // namespace controls
