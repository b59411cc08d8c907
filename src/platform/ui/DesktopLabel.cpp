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

double DesktopLabel::DrawnFontSize() const {
    if (multiline_ || !shrinksToFit_ || text_.empty())
        return internal::EffectiveFontSize(Style().fontSize);
    return internal::EffectiveFontSize(Fit(Style(), text_, Width()).style.fontSize);
}

void DesktopLabel::HandlePaint(Graphics& g, const PaintAreas&) {
    internal::TextBoxOptions o;
    o.align = internal::AlignmentFromValue(alignment_);
    o.multiline = multiline_;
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
