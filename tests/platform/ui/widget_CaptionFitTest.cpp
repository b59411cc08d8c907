// The caption fit rule on made-up widths: the own size, whole pixel steps down to 70 %, then
// the ellipsis.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Utf8.h"
#include "platform/ui/CaptionFit.h"

namespace {

using platform::CaptionFit;
using platform::FitCaption;
using platform::ShortenWithEllipsis;

// A caption 10 px wide per px of size.
double TenPerPixel(double size) { return size * 10; }

TEST(CaptionFit, SizeSteps) {
    struct Case {
        double size, room;
        double drawn;
        bool shortened;
    } cases[] = {
        {18, 180, 18, false},        // fits as designed
        {18, 179.9, 17, false},      // one whole pixel smaller
        {18, 130, 13, false},        // down to 13, the first whole size of 70 % (12.6)
        {18, 129, 13, true},         // even 13 is too wide: ellipsis at 13
        {13.33, 133, 13, false},     // a fractional size steps to whole pixels
        {13.33, 90, 10, true},       // 70 % of 13.33 is 9.33: 10 is the smallest
        {14, 100, 10, false},        // 70 % of 14 is 9.8: 10 is still allowed
        {0, 1, 0, false},            // the system size is the caller's business
        {1, 0, 1, true},             // nothing below a 1 px design: it is shortened as it is
    };
    for (const Case& c : cases) {
        CaptionFit fit = FitCaption(c.size, c.room, TenPerPixel);
        EXPECT_DOUBLE_EQ(fit.size, c.drawn) << c.size << " in " << c.room;
        EXPECT_EQ(fit.shortened, c.shortened) << c.size << " in " << c.room;
    }
}

// Widths that do not grow in step with the size: the largest size that fits all the same,
// whether it lies above or below where the width at the own size points.
TEST(CaptionFit, WidthsOutOfStepWithTheSize) {
    auto withMargin = [](double size) { return size * 10 + 40; };  // 20: 240
    auto squared = [](double size) { return size * size; };         // 20: 400
    struct Case {
        std::function<double(double)> width;
        double room, drawn;
        bool shortened;
    } cases[] = {
        {withMargin, 200, 16, false}, {withMargin, 199, 15, false},
        {withMargin, 179, 14, true},  {squared, 361, 19, false},
        {squared, 300, 17, false},    {squared, 195, 14, true},
    };
    for (const Case& c : cases) {
        CaptionFit fit = FitCaption(20, c.room, c.width);
        EXPECT_DOUBLE_EQ(fit.size, c.drawn) << c.room;
        EXPECT_EQ(fit.shortened, c.shortened) << c.room;
    }
}

// Every code point 10 wide.
double Chars(const std::string& s) { return 10.0 * platform::DecodeUtf8(s).size(); }

TEST(CaptionFit, EllipsisCutsAtCodePointsAndDropsTrailingBlanks) {
    struct Case {
        const char* text;
        double room;
        const char* shown;
    } cases[] = {
        {"Credit", 60, "Credit"},
        {"Credit", 59, "Cred\xE2\x80\xA6"},
        {"Play selected", 60, "Play\xE2\x80\xA6"},  // "Play \xE2\x80\xA6" loses its blank
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 20, "\xE6\x97\xA5\xE2\x80\xA6"},
        {"Credit", 5, "\xE2\x80\xA6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenWithEllipsis(c.text, c.room, Chars), c.shown) << c.text;
}

}  // namespace
