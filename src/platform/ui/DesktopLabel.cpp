/*
 * Chooses how the text is drawn: cut line by line when EndsLinesWithEllipsis is set, as given when
 * Multiline or when shrinking is off, and otherwise through Fit, which asks LineWidthAt for widths
 * at trial sizes. DrawnText follows the same choices as HandlePaint without drawing. To save
 * measuring, const methods fill two mutable caches, cut_ for shortened lines and bounds_ for sizes
 * known to fit or not. Each compares its stored inputs on use, so the setters don't clear them.
 */
#include "platform/ui/DesktopLabel.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/ui/CaptionFit.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/internal/Fonts.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/WidgetText.h"

namespace platform {

DesktopLabel::DesktopLabel() = default;
DesktopLabel::~DesktopLabel() = default;

void DesktopLabel::SetText(const std::string& text) {
    internal::CheckMainThread();
    if (text == text_) return;
    text_ = text;
    Refresh();
}

void DesktopLabel::SetTextAlignment(int a) {
    internal::CheckMainThread();
    alignment_ = a;
    Refresh();
}

void DesktopLabel::SetTextColor(ColorGroup c) {
    internal::CheckMainThread();
    textColor_ = c;
    Refresh();
}

void DesktopLabel::SetMultiline(bool v) {
    internal::CheckMainThread();
    multiline_ = v;
    Refresh();
}

void DesktopLabel::SetShrinksToFit(bool v) {
    internal::CheckMainThread();
    shrinksToFit_ = v;
    Refresh();
}

namespace {

struct FittedText {
    internal::TextStyle style;
    std::string text;
};

// The first whole size a line too wide at px is measured at: where its width points.
double FirstGuess(double px, double room, double width) { return std::floor(px * room / width); }

// When the chosen size is the starting one, style and text come back untouched, line breaks
// included; DrawnText therefore still passes the result through OneLine.
FittedText Fit(const internal::TextStyle& style, const std::string& text, double room,
               const std::function<double(const std::string&, double)>& widthAt) {
    FittedText out{style, text};
    const std::string line = internal::OneLine(text);
    CaptionFit fit = FitCaption(internal::EffectiveFontSize(style.fontSize), room,
                                [&](double px) { return widthAt(line, px); });
    if (fit.size == internal::EffectiveFontSize(style.fontSize)) return out;
    // Set before shortening, as the ellipsis cut is measured with out.style at the reduced size.
    out.style.fontSize = float(fit.size);
    if (fit.shortened)
        out.text = ShortenWithEllipsis(line, room, [&](const std::string& s) {
            return internal::TextWidth(out.style, s);
        });
    return out;
}

}  // namespace

double DesktopLabel::LineWidthAt(const std::string& line, double room, double px, bool pin) const {
    const internal::TextStyle style = Style();
    FitBounds& b = bounds_;
    // The family the name stands for now: "System" follows the desktop's font.
    const std::string family = style.fontName.empty() || style.fontName == "System"
                                   ? internal::CurrentSystemFont().family
                                   : style.fontName;
    // Sizes learnt for another line, width or font don't apply here; the assignment also resets
    // fits, tooWide, width and at to 0.
    if (b.line != line || b.room != room || b.fontName != family || b.bold != style.bold ||
        b.italic != style.italic)
        b = {line, family, room, style.bold, style.italic};
    const bool known =
        b.at > 0 && ((b.fits > 0 && px <= b.fits) || (b.tooWide > 0 && px >= b.tooWide));
    if (known) {
        if (px == b.at) return b.width;
        // Any width on the right side of room gives the same fit; one in step with the size
        // keeps the fit's first guess good.
        const double guess = b.width * px / b.at;
        // Clamped because scaling isn't exact. With room 90 and a width of 120 at size 20, size 14
        // known to fit gives 84 and size 24 gives 144; a fitting size can't come out above 90, nor
        // a too wide one at or below it.
        return px <= b.fits ? std::min(guess, room)
                            : std::max(guess, std::nextafter(room, room + 1));
    }
    auto measure = [&](double size) {
        internal::TextStyle at = style;
        at.fontSize = float(size);
        const double w = internal::TextWidth(at, line);
        if (w <= room) {
            b.fits = std::max(b.fits, size);
        } else if (b.tooWide == 0 || size < b.tooWide) {
            b.tooWide = size;
        }
        b.width = w;
        b.at = size;
        return w;
    };
    const double w = measure(px);
    if (pin && w > room && std::floor(px) == px) {
        // Found from where the width points, in a step or two: the sizes in between are never
        // measured.
        double guess = FirstGuess(px, room, w);
        while (guess >= 1 && guess > b.fits && measure(guess) > room) guess -= 1;
        // Climbs from the largest size known to fit, since the guess may have landed too low, and
        // stops short of a size already known to be too wide.
        for (double up = b.fits + 1; up < b.tooWide; up = b.fits + 1)
            if (measure(up) > room) break;
        // The probes left their own size in the cache; width and at must again belong to px, whose
        // width is returned.
        b.width = w;
        b.at = px;
    }
    return w;
}

void DesktopLabel::SetEndsLinesWithEllipsis(bool v) {
    internal::CheckMainThread();
    endsLinesWithEllipsis_ = v;
    Refresh();
}

// The reference points into cut_, so its text changes when a call with another width, text or font
// refills the cache.
const std::string& DesktopLabel::LinesCutToFit(double room) const {
    const internal::TextStyle style = Style();
    CutLines& c = cut_;
    if (c.room == room && c.size == style.fontSize && c.multiline == multiline_ &&
        c.bold == style.bold && c.italic == style.italic && c.text == text_ &&
        c.fontName == style.fontName)
        return c.result;
    // Measured once per text and width: a grid of tiles paints the same captions again and again.
    c = {text_, style.fontName, "", room, style.fontSize, style.bold, style.italic, multiline_};
    auto widthOf = [&](const std::string& s) { return internal::TextWidth(style, s); };
    const std::string text = multiline_ ? text_ : internal::OneLine(text_);
    // Cuts each line by itself and puts the breaks back. For "ab\ncd" the first pass takes 2
    // characters from 0 and goes on at 3; the second finds no break and takes the rest.
    for (size_t from = 0;;) {
        const size_t lf = text.find('\n', from);
        const std::string line = text.substr(from, lf == std::string::npos ? lf : lf - from);
        c.result += ShortenWithEllipsis(line, room, widthOf);
        if (lf == std::string::npos) break;
        c.result += '\n';
        from = lf + 1;
    }
    return c.result;
}

std::string DesktopLabel::DrawnText() const {
    if (endsLinesWithEllipsis_) return LinesCutToFit(Width());
    if (multiline_) return text_;
    if (!shrinksToFit_ || text_.empty()) return internal::OneLine(text_);
    return internal::OneLine(Fit(Style(), text_, Width(), [&](const std::string& line, double px) {
                                 return LineWidthAt(line, Width(), px, false);
                             }).text);
}

bool DesktopLabel::DrawsAllOfText() const {
    if (endsLinesWithEllipsis_ || multiline_) return DrawnText() == text_;
    if (internal::OneLine(text_) != text_) return false;
    if (!shrinksToFit_ || text_.empty()) return true;
    // A smaller size still shows the whole text, so only shortening counts. Pinning settles the
    // limit at the first whole size found too wide, and other whole sizes are then answered from
    // bounds_.
    return !FitCaption(internal::EffectiveFontSize(Style().fontSize), Width(), [&](double px) {
                return LineWidthAt(text_, Width(), px, true);
            }).shortened;
}

double DesktopLabel::DrawnFontSize() const {
    if (multiline_ || !shrinksToFit_ || text_.empty())
        return internal::EffectiveFontSize(Style().fontSize);
    return internal::EffectiveFontSize(
        Fit(Style(), text_, Width(), [&](const std::string& line, double px) {
            return LineWidthAt(line, Width(), px, false);
        }).style.fontSize);
}

void DesktopLabel::HandlePaint(Graphics& g, const PaintAreas&) {
    internal::TextBoxOptions o;
    o.align = internal::AlignmentFromValue(alignment_);
    o.multiline = multiline_;
    // Tested first, as in DrawnText, so this setting wins over Multiline and shrinking.
    if (endsLinesWithEllipsis_) {
        internal::DrawTextInBox(g.Cairo(), LinesCutToFit(g.Width()), Style(),
                                textColor_.Resolve(), g.Width(), g.Height(), o);
        return;
    }
    if (multiline_ || !shrinksToFit_) {
        internal::DrawTextInBox(g.Cairo(), text_, Style(), textColor_.Resolve(), g.Width(),
                                g.Height(), o);
        return;
    }
    FittedText fitted = Fit(Style(), text_, g.Width(), [&](const std::string& line, double px) {
        return LineWidthAt(line, g.Width(), px, false);
    });
    internal::DrawTextInBox(g.Cairo(), fitted.text, fitted.style, textColor_.Resolve(), g.Width(),
                            g.Height(), o);
}

}  // namespace platform
