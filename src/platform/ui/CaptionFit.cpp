#include "platform/ui/CaptionFit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Utf8.h"

namespace platform {

CaptionFit FitCaption(double size, double room, const std::function<double(double)>& widthAt) {
    if (!(size > 0)) return {size, false};
    const double full = widthAt(size);
    if (full <= room) return {size, false};
    // A hair of slack so that 70 % of a whole size (14 → 9.8) is not lost to rounding.
    const double smallest = std::ceil(size * 0.7 - 1e-9);
    double largest = std::floor(size);
    if (largest == size) largest -= 1;
    if (largest < smallest) return {smallest < size ? smallest : size, true};
    // A caption's width grows about in step with its size: the walk to the largest size that
    // fits starts where that says, as each size measured first costs its font.
    double px = std::clamp(std::floor(size * room / full), smallest, largest);
    if (widthAt(px) <= room) {
        while (px < largest && widthAt(px + 1) <= room) px += 1;
        return {px, false};
    }
    for (px -= 1; px >= smallest; px -= 1)
        if (widthAt(px) <= room) return {px, false};
    return {smallest < size ? smallest : size, true};
}

std::string ShortenWithEllipsis(const std::string& text, double room,
                                const std::function<double(const std::string&)>& widthOf) {
    if (widthOf(text) <= room) return text;
    static const std::string kEllipsis = "\xE2\x80\xA6";
    std::u32string points = DecodeUtf8(text);
    while (!points.empty()) {
        points.pop_back();
        while (!points.empty() && points.back() == U' ') points.pop_back();
        std::string candidate = EncodeUtf8(points) + kEllipsis;
        if (widthOf(candidate) <= room) return candidate;
    }
    return kEllipsis;
}

}  // namespace platform
