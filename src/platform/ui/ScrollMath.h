// Arithmetic of scrolled views and range controls, shared by the list box, the text area,
// the scroll bar and the slider: offsets held in range, thumb geometry, rows under a point.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The largest useful scroll offset: content beyond the view, never negative.
double MaxScrollOffset(double content, double view);
// The offset held within 0..MaxScrollOffset.
double ClampScrollOffset(double offset, double content, double view);

// A scroll bar's thumb along a track of the given length: it shows the visible share of the
// content, at least minThumb long.
struct ThumbSpan {
    double start;
    double length;
};
ThumbSpan ThumbFor(double offset, double content, double view, double track, double minThumb);
// The offset that puts the thumb's start at thumbStart (the inverse of ThumbFor), clamped.
double OffsetForThumb(double thumbStart, double content, double view, double track,
                      double minThumb);

// The row slot under y (view coordinates) for rows of rowHeight scrolled by offset; may be
// past the last row. -1 above the first row or for a row height of zero or below.
int RowSlotAt(double y, double offset, double rowHeight);
// The first and last row slots that show at least one pixel in a view of the given height.
struct RowSlots {
    int first;
    int last;  // below first when nothing shows
};
RowSlots VisibleRowSlots(double offset, double view, double rowHeight);

// An integer value held in minimum..maximum; a range with maximum below minimum holds
// everything at minimum.
int ClampToRange(int value, int minimum, int maximum);
// The value that a point pos along a track of the given length stands for (rounded), and the
// point where a value stands; an empty range or track maps to minimum and 0.
int ValueAtPosition(double pos, double track, int minimum, int maximum);
double PositionOfValue(int value, double track, int minimum, int maximum);

// The thumb of a free-standing scroll bar along a track: its length shows pageStep against
// the whole range, its start the value.
ThumbSpan RangeThumb(int value, int minimum, int maximum, int pageStep, double track,
                     double minThumb);
// The value a thumb dragged to start thumbStart stands for.
int RangeValueForThumb(double thumbStart, int minimum, int maximum, int pageStep, double track,
                       double minThumb);

// Column widths from a list box's width text: comma-separated entries, each a number of
// pixels ("120"), a percentage of the whole width ("30%"), or a share of what is left ("*",
// "2*", or an empty entry). Columns without an entry take a share. Never negative.
std::vector<double> ResolveColumnWidths(const std::string& spec, int columns, double total);

}  // namespace platform
