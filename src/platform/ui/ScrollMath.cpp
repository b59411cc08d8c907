/*
 * Converts between scroll offsets, values and pixel positions with functions that keep no state.
 * Each thumb function has a counterpart that turns a dragged thumb back into an offset or value;
 * it takes the thumb's length from the forward function, so drawing and dragging agree only if
 * both get the same sizes and minThumb. An empty track or range is answered ahead of the
 * divisions.
 */
#include "platform/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

double MaxScrollOffset(double content, double view) { return std::max(0.0, content - view); }

double ClampScrollOffset(double offset, double content, double view) {
    // NaN would pass through std::clamp unchanged, since its comparisons are false.
    if (std::isnan(offset)) return 0;
    return std::clamp(offset, 0.0, MaxScrollOffset(content, view));
}

ThumbSpan ThumbFor(double offset, double content, double view, double track, double minThumb) {
    if (track <= 0) return {0, 0};
    if (content <= view || content <= 0) return {0, track};
    // The lower bound is itself capped at track, because std::clamp needs low <= high. With
    // content 1000, view 200, track 100 and minThumb 30, the share of 20 is raised to 30, leaving
    // 70 of travel; offset 400 of 800 then starts the thumb at 35.
    double length = std::clamp(track * view / content, std::min(minThumb, track), track);
    double travel = track - length;
    double max = MaxScrollOffset(content, view);
    double at = max > 0 ? ClampScrollOffset(offset, content, view) / max : 0;
    return {travel * at, length};
}

double OffsetForThumb(double thumbStart, double content, double view, double track,
                      double minThumb) {
    ThumbSpan t = ThumbFor(0, content, view, track, minThumb);
    double travel = track - t.length;
    if (travel <= 0) return 0;
    double at = std::clamp(thumbStart / travel, 0.0, 1.0);
    return at * MaxScrollOffset(content, view);
}

int RowSlotAt(double y, double offset, double rowHeight) {
    if (rowHeight <= 0) return -1;
    double at = (y + offset) / rowHeight;
    // Tested before the cast, which truncates toward zero and would turn -0.5 into slot 0.
    if (at < 0 || std::isnan(at)) return -1;
    return at >= 2147483647.0 ? 2147483647 : static_cast<int>(at);
}

RowSlots VisibleRowSlots(double offset, double view, double rowHeight) {
    if (rowHeight <= 0 || view <= 0) return {0, -1};
    int first = static_cast<int>(std::floor(std::max(0.0, offset) / rowHeight));
    // Leaves out a row that starts exactly at the bottom edge: 20-pixel rows in a view of 100 give
    // 0..4 at offset 0 and 0..5 at offset 10.
    int last = static_cast<int>(std::ceil((std::max(0.0, offset) + view) / rowHeight)) - 1;
    return {first, std::max(last, first - 1)};
}

int ClampToRange(int value, int minimum, int maximum) {
    if (maximum < minimum) return minimum;
    return std::clamp(value, minimum, maximum);
}

int ValueAtPosition(double pos, double track, int minimum, int maximum) {
    if (maximum <= minimum || track <= 0 || std::isnan(pos)) return minimum;
    double at = std::clamp(pos / track, 0.0, 1.0);
    // Widened before subtracting, as the difference of two ints can overflow an int.
    double span = static_cast<double>(maximum) - minimum;
    return ClampToRange(static_cast<int>(std::lround(minimum + at * span)), minimum, maximum);
}

double PositionOfValue(int value, double track, int minimum, int maximum) {
    if (maximum <= minimum || track <= 0) return 0;
    double span = static_cast<double>(maximum) - minimum;
    return track * (ClampToRange(value, minimum, maximum) - static_cast<double>(minimum)) / span;
}

ThumbSpan RangeThumb(int value, int minimum, int maximum, int pageStep, double track,
                     double minThumb) {
    if (track <= 0) return {0, 0};
    if (maximum <= minimum) return {0, track};
    double span = static_cast<double>(maximum) - minimum;
    double page = pageStep > 0 ? pageStep : 1;
    // Takes span + page as the content and page as the view: 0..100 with pageStep 10 on a track of
    // 110 gives a length of 10 and 100 of travel, if minThumb is no larger.
    double length = std::clamp(track * page / (span + page), std::min(minThumb, track), track);
    return {PositionOfValue(value, track - length, minimum, maximum), length};
}

int RangeValueForThumb(double thumbStart, int minimum, int maximum, int pageStep, double track,
                       double minThumb) {
    ThumbSpan t = RangeThumb(minimum, minimum, maximum, pageStep, track, minThumb);
    return ValueAtPosition(thumbStart, track - t.length, minimum, maximum);
}

std::vector<double> ResolveColumnWidths(const std::string& spec, int columns, double total) {
    if (columns < 1) return {};
    total = std::max(0.0, total);
    std::vector<double> widths(static_cast<size_t>(columns), 0);
    std::vector<double> shares(static_cast<size_t>(columns), 1);
    std::vector<bool> fixed(static_cast<size_t>(columns), false);

    size_t start = 0;
    // The <= lets a trailing comma yield a last empty entry; after the final entry start is size +
    // 1, which ends the loop.
    for (int col = 0; col < columns && start <= spec.size(); ++col) {
        size_t comma = spec.find(',', start);
        std::string entry =
            spec.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? spec.size() + 1 : comma + 1;
        entry.erase(0, entry.find_first_not_of(" \t"));
        entry.erase(entry.find_last_not_of(" \t") + 1);
        auto i = static_cast<size_t>(col);
        if (entry.empty() || entry == "*") continue;
        char* end = nullptr;
        double n = std::strtod(entry.c_str(), &end);
        std::string unit = end ? std::string(end) : std::string();
        if (!std::isfinite(n) || n < 0) n = 0;
        if (unit == "*") {
            shares[i] = n;
        } else if (unit == "%") {
            widths[i] = total * n / 100;
            fixed[i] = true;
        } else {
            widths[i] = n;
            fixed[i] = true;
        }
    }

    double used = 0, shareSum = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (fixed[i])
            used += widths[i];
        else
            shareSum += shares[i];
    }
    // Fixed columns keep their width even when they exceed total, and the shares then get 0. For
    // "100,25%,*,3*" and total 400, the fixed ones use 200 and the shares become 50 and 150.
    double rest = std::max(0.0, total - used);
    for (size_t i = 0; i < widths.size(); ++i)
        if (!fixed[i]) widths[i] = shareSum > 0 ? rest * shares[i] / shareSum : 0;
    return widths;
}

}  // namespace platform
