#include "platform/ui/DesktopLabel.h"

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

FittedText Fit(const internal::TextStyle& style, const std::string& text, double room) {
    FittedText out{style, text};
    const std::string line = internal::OneLine(text);
    internal::TextStyle at = style;
    CaptionFit fit = FitCaption(internal::EffectiveFontSize(style.fontSize), room, [&](double px) {
        at.fontSize = float(px);
        return internal::TextWidth(at, line);
    });
    if (fit.size == internal::EffectiveFontSize(style.fontSize)) return out;
    out.style.fontSize = float(fit.size);
    if (fit.shortened)
        out.text = ShortenWithEllipsis(line, room, [&](const std::string& s) {
            return internal::TextWidth(out.style, s);
        });
    return out;
}

}  // namespace

void DesktopLabel::SetEndsLinesWithEllipsis(bool v) {
    internal::CheckMainThread();
    endsLinesWithEllipsis_ = v;
    Refresh();
}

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
    return internal::OneLine(Fit(Style(), text_, Width()).text);
}

bool DesktopLabel::DrawsAllOfText() const {
    if (endsLinesWithEllipsis_ || multiline_) return DrawnText() == text_;
    if (internal::OneLine(text_) != text_) return false;
    if (!shrinksToFit_ || text_.empty()) return true;
    const internal::TextStyle style = Style();
    return !FitCaption(internal::EffectiveFontSize(style.fontSize), Width(), [&](double px) {
                internal::TextStyle at = style;
                at.fontSize = float(px);
                return internal::TextWidth(at, text_);
            }).shortened;
}

double DesktopLabel::DrawnFontSize() const {
    if (multiline_ || !shrinksToFit_ || text_.empty())
        return internal::EffectiveFontSize(Style().fontSize);
    return internal::EffectiveFontSize(Fit(Style(), text_, Width()).style.fontSize);
}

void DesktopLabel::HandlePaint(Graphics& g, const PaintAreas&) {
    internal::TextBoxOptions o;
    o.align = internal::AlignmentFromValue(alignment_);
    o.multiline = multiline_;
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
    FittedText fitted = Fit(Style(), text_, g.Width());
    internal::DrawTextInBox(g.Cairo(), fitted.text, fitted.style, textColor_.Resolve(), g.Width(),
                            g.Height(), o);
}

}  // namespace platform
