#include "platform/ui/DesktopLabel.h"

#include "platform/ui/Graphics.h"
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

void DesktopLabel::HandlePaint(Graphics& g, const PaintAreas&) {
    internal::TextBoxOptions o;
    o.align = internal::AlignmentFromValue(alignment_);
    o.multiline = multiline_;
    internal::DrawTextInBox(g.Cairo(), text_, Style(), textColor_.Resolve(), g.Width(), g.Height(),
                            o);
}

}  // namespace platform
