#include "platform/ui/CaptionFit.h"

#include <cmath>

#include "platform/core/Utf8.h"

namespace platform {

CaptionFit FitCaption(double size, double room, const std::function<double(double)>& widthAt) {
    if (!(size > 0) || widthAt(size) <= room) return {size, false};
    // A hair of slack so that 70 % of a whole size (14 → 9.8) is not lost to rounding.
    const double smallest = std::ceil(size * 0.7 - 1e-9);
    double px = std::floor(size);
    if (px == size) px -= 1;
    for (; px >= smallest; px -= 1)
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
