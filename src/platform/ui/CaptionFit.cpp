#include "platform/ui/CaptionFit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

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

namespace {

// Whether adding c may make a text narrower: it joins what stands before it into fewer or
// narrower glyphs (marks, joiners, selectors, a flag's second half, emoji modifiers and tags,
// conjoining jamo, the joining and conjunct-forming scripts).
bool MayJoin(char32_t c) {
    if (IsCombiningMark(c)) return true;
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kRanges[] = {
        {0x0600, 0x08FF},   {0x0900, 0x0DFF},   {0x0E00, 0x0FFF},   {0x1000, 0x109F},
        {0x1100, 0x11FF},   {0x1780, 0x18AF},   {0x200C, 0x200D},   {0xA960, 0xA97F},
        {0xD7B0, 0xD7FF},   {0xFB50, 0xFDFF},   {0xFE00, 0xFE0F},   {0xFE70, 0xFEFF},
        {0x1F1E6, 0x1F1FF}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
    };
    for (const Range& r : kRanges)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

// Past the longest cut the search found to fit, this many more cuts are measured where they
// end in a joining code point: a join can make a longer cut narrower, never over a longer run.
constexpr std::size_t kJoinReach = 16;

}  // namespace

// The cut kept is the longest prefix ending in no blank that fits with the ellipsis, as if every
// cut were tried from the end. It is searched for from where the whole text's width points,
// doubling and halving the step, so a long text costs a measure of the whole and a few of about
// what fits.
std::string ShortenWithEllipsis(const std::string& text, double room,
                                const std::function<double(const std::string&)>& widthOf) {
    const double whole = widthOf(text);
    if (whole <= room) return text;
    static const std::string kEllipsis = "\xE2\x80\xA6";
    const std::u32string points = DecodeUtf8(text);
    // The prefix lengths that end in no blank, shortest first: the only cuts ever kept.
    std::vector<std::size_t> cuts;
    for (std::size_t m = 1; m < points.size(); ++m)
        if (points[m - 1] != U' ') cuts.push_back(m);
    const std::size_t n = cuts.size();
    auto cut = [&](std::size_t k) {  // k from 1
        return EncodeUtf8(std::u32string_view(points).substr(0, cuts[k - 1])) + kEllipsis;
    };
    auto fits = [&](std::size_t k) { return widthOf(cut(k)) <= room; };
    auto joins = [&](std::size_t k) {
        const std::size_t end = cuts[k - 1];
        return MayJoin(points[end - 1]) || (end >= 2 && points[end - 2] == 0x200D);
    };
    // lo: the longest cut known to fit (0: none, the ellipsis alone); hi: one known not to
    // (n + 1: past the last).
    std::size_t lo = 0, hi = n + 1;
    auto climb = [&] {  // from lo, which fits, to the first cut found not to
        for (std::size_t step = 1; lo < n; step *= 2) {
            const std::size_t up = std::min(lo + step, n);
            if (!fits(up)) {
                hi = up;
                return;
            }
            lo = up;
        }
        hi = n + 1;
    };
    if (n > 0) {
        double guess = double(points.size()) * room / whole;
        guess = !(guess >= 1) ? 1 : guess > double(n) ? double(n) : guess;
        const auto first = std::lower_bound(cuts.begin(), cuts.end(), std::size_t(guess));
        const std::size_t at = std::min(n, std::size_t(first - cuts.begin()) + 1);
        if (fits(at)) {
            lo = at;
            climb();
        } else {
            hi = at;
            for (std::size_t step = 1; hi > 1; step *= 2) {
                const std::size_t down = hi > step ? hi - step : 1;
                if (fits(down)) {
                    lo = down;
                    break;
                }
                hi = down;
            }
        }
    }
    for (;;) {
        while (hi - lo > 1) {
            const std::size_t mid = lo + (hi - lo) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        std::size_t joined = 0;
        for (std::size_t k = hi + 1; k <= n && k <= hi + kJoinReach && !joined; ++k)
            if (joins(k) && fits(k)) joined = k;
        if (!joined) break;
        // Narrower again after a join: what follows it may fit too.
        lo = joined;
        climb();
    }
    return lo == 0 ? kEllipsis : cut(lo);
}

}  // namespace platform
