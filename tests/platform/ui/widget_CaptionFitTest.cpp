// The caption fit rule on made-up widths: the own size, whole pixel steps down to 70 %, then
// the ellipsis; and the cut to fit on made-up and real widths against the rule it keeps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/ui/CaptionFit.h"
#include "platform/ui/internal/WidgetText.h"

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

// The rule the cut keeps, as plainly as it can be said: drop one code point at a time, then the
// blanks that end up last, and keep the first text that fits with the ellipsis.
std::string ShortenOneAtATime(const std::string& text, double room,
                              const std::function<double(const std::string&)>& widthOf) {
    if (widthOf(text) <= room) return text;
    const std::string ellipsis = "\xE2\x80\xA6";
    std::u32string points = platform::DecodeUtf8(text);
    while (!points.empty()) {
        points.pop_back();
        while (!points.empty() && points.back() == U' ') points.pop_back();
        std::string candidate = platform::EncodeUtf8(points) + ellipsis;
        if (widthOf(candidate) <= room) return candidate;
    }
    return ellipsis;
}

// Texts with what shaping does to widths: marks, emoji sequences and flags, CJK, right to left.
const char* const kTexts[] = {
    "",
    "A",
    "Credit",
    "Play selected tracks now",
    "   blanks   between    words   ",
    "Cafe\xCC\x81 de\xCC\x81ja\xCC\x80 vu\xCC\x88 n\xCC\x83o\xCC\x82",  // combining marks
    "Z\xCC\x81\xCC\x82\xCC\x83\xCC\x84\xCC\x85\xCC\x86" "a\xCC\x87\xCC\x88" "b",  // marks stacked
    "\xF0\x9F\x91\xA9\xE2\x80\x8D\xE2\x9D\xA4\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x91\xA8 "
    "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 "
    "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD party",  // ZWJ sequence, flags, a skin tone
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x9B\xB2\xE5\x90\x8D "
    "\xE9\x9D\x92\xE3\x81\x84\xE7\xA9\xBA\xE3\x81\xA8\xE6\xB5\xB7",  // CJK
    // Hebrew
    "\xD7\xA9\xD7\x99\xD7\xA8 \xD7\x90\xD7\x94\xD7\x91\xD7\x94 \xD7\x99\xD7\xA9\xD7\xA0\xD7\x94",
    "\xD8\xA3\xD8\xBA\xD9\x86\xD9\x8A\xD8\xA9 \xD8\xA7\xD9\x84\xD9\x84\xD9\x8A\xD9\x84 "
    "\xD9\x84\xD8\xA7 \xD8\xAA\xD9\x86\xD8\xAA\xD9\x87\xD9\x8A",  // Arabic, joined forms
    "Live at \xD8\xA7\xD9\x84\xD9\x82\xD8\xA7\xD9\x87\xD8\xB1\xD8\xA9 1979",  // mixed
    "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8\xE1\x84\x82\xE1\x85\xA6",  // conjoining jamo
    "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xA4\xE0\xA5\x8D\xE0\xA4\xB0"
    "\xE0\xA4\xBF\xE0\xA4\xAF",  // Devanagari conjuncts
    "bad \xFF\xFE bytes \xC3",  // invalid UTF-8 is cut as U+FFFD, as ever
    // joins, then plain text
    "go\xE2\x80\x8Dx\xE2\x80\x8Dx\xE2\x80\x8Dx\xE2\x80\x8Dx\xE2\x80\x8D"
    "ab cd ef",
};

// Every room where the rule's answer changes: the width of each cut it tries (exactly fitting)
// and a hair less, and the whole text's width and a hair less.
std::vector<double> RoomsOf(const std::string& text,
                            const std::function<double(const std::string&)>& widthOf) {
    std::vector<double> rooms = {0, -1, widthOf("\xE2\x80\xA6"), widthOf(text),
                                 widthOf(text) - 0.01};
    std::u32string points = platform::DecodeUtf8(text);
    while (!points.empty()) {
        points.pop_back();
        const double w = widthOf(platform::EncodeUtf8(points) + "\xE2\x80\xA6");
        rooms.push_back(w);
        rooms.push_back(w - 0.01);
    }
    return rooms;
}

void ExpectSameCutsAsTheRule(const std::function<double(const std::string&)>& widthOf,
                             const char* what) {
    for (const char* text : kTexts)
        for (double room : RoomsOf(text, widthOf))
            EXPECT_EQ(ShortenWithEllipsis(text, room, widthOf),
                      ShortenOneAtATime(text, room, widthOf))
                << what << ": \"" << text << "\" in " << room;
}

TEST(CaptionFit, EllipsisCutIsTheRulesOnRealWidths) {
    for (float size : {10.0f, 15.0f, 23.0f}) {
        platform::internal::TextStyle style;
        style.fontSize = size;
        ExpectSameCutsAsTheRule(
            [&](const std::string& s) { return platform::internal::TextWidth(style, s); },
            "real");
    }
}

// Widths that shrink where code points join, further than shaping ever joins: the cut still
// is the rule's, the longest that fits.
TEST(CaptionFit, EllipsisCutIsTheRulesWhereJoinsMakeTextNarrower) {
    auto joined = [](const std::string& s) {
        const std::u32string p = platform::DecodeUtf8(s);
        double w = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (platform::IsCombiningMark(p[i]) || p[i] == 0x200D) w -= 3;  // joins the two before
            else if (i > 0 && p[i - 1] == 0x200D) w -= 4;
            else w += p[i] == U' ' ? 4 : 10;
        }
        return w;
    };
    ExpectSameCutsAsTheRule(joined, "joined");
    ExpectSameCutsAsTheRule(Chars, "chars");
}

// What the cut measures grows with the text, not with its square: a title of thousands of
// characters is measured whole once and then in a few pieces of about what fits.
TEST(CaptionFit, EllipsisCutMeasuresAboutTheTextsLength) {
    for (std::size_t length : {1024u, 100000u}) {
        std::string text;
        while (text.size() < length) text += "Gentle rain over the quiet harbour ";
        text.resize(length);
        for (double room : {30.0, 300.0, 3000.0}) {
            std::size_t measured = 0;
            auto counting = [&](const std::string& s) {
                measured += s.size();
                return Chars(s);
            };
            const std::string cut = ShortenWithEllipsis(text, room, counting);
            // Every room here is too narrow for 1024 characters: the same cut as of those.
            EXPECT_EQ(cut, ShortenOneAtATime(text.substr(0, 1024), room, Chars))
                << length << " in " << room;
            EXPECT_LE(measured, length + 40 * cut.size()) << length << " in " << room;
        }
    }
}

}  // namespace
