// The keys' faces and presses: each key draws itself from its entry of Keys and SizeList and
// carries its value in its canvas's Name from the paint to the press.
#include "keyboard/KeyLayout.h"
#include "keyboard/Keyboard.h"
#include "keyboard/LanguageFile.h"
#include "platform/core/Text.h"
#include "platform/ui/CaptionFit.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

using namespace platform;

namespace {

// Inside the 5-pixel rim, with a pixel to spare on each side.
constexpr double kRimRoom = 10;

CaptionFit FitKeyCaption(Graphics& g, const std::string& label, double designSize, double width) {
    return FitCaption(designSize, width - kRimRoom, [&](double px) {
        g.SetFontSize(float(px));
        return g.TextWidth(label);
    });
}

}  // namespace

void Keyboard::PaintKey(int key, DesktopCanvas& canvas, Graphics& g) {
    const int i = key - 1;
    // Every read checks its index: a short list stops the paint where it is read.
    if (EqualsIgnoreCase((*mKeys)[i]->Right().StringValue(), "hide")) {
        // No key at this place, for good: nothing makes it visible again.
        KeyCanvas(key)->SetVisible(false);
        return;
    }
    canvas.SetName((*mKeys)[i]->Right().StringValue());

    g.SetAntiAliased(true);
    g.SetForeColor(mxBackColor);
    g.FillRoundRectangle(0, 0, canvas.Width(), canvas.Height(), 15, 15);
    g.SetPenSize(5);
    g.SetForeColor(mxBorderColor);
    g.DrawRoundRectangle(0, 0, canvas.Width(), canvas.Height(), 15, 15);
    g.SetForeColor(mxTextColor);

    std::string label = (*mKeys)[i]->Left().StringValue();
    g.SetBold(true);
    const CaptionFit fit =
        FitKeyCaption(g, label, language::DrawnFontSize((*mSizeList)[i]), canvas.Width());
    g.SetFontSize(static_cast<float>(fit.size));
    if (fit.shortened)
        label = ShortenWithEllipsis(label, canvas.Width() - kRimRoom,
                                    [&](const std::string& s) { return g.TextWidth(s); });
    const double w = g.TextWidth(label);
    const double h = g.TextHeight(label, w);
    const keyboard::LabelOrigin at =
        keyboard::PlaceLabel(g.Width(), g.Height(), w, h, g.TextAscent());
    g.DrawText(label, at.x, at.y, w, false);
}


double Keyboard::KeyCaptionSize(int n) const {
    auto g = New<Picture>(1, 1)->Graphics();
    g->SetBold(true);
    const std::string label = (*mKeys)[n - 1]->Left().StringValue();
    return FitKeyCaption(*g, label, language::DrawnFontSize((*mSizeList)[n - 1]),
                         KeyCanvas(n)->Width())
        .size;
}

bool Keyboard::PressKey(DesktopUIControl& canvas) {
    mKeyValue = canvas.Name();
    KeyPressed.Raise(this);
    // Not taken: no drag or release follows.
    return false;
}

#define ZELVORA_KEY_HANDLERS(n)                                                            \
    void Keyboard::Key##n##_Paint(DesktopCanvas* sender, Graphics& g, const PaintAreas&) { \
        PaintKey(n, *sender, g);                                                           \
    }                                                                                      \
    bool Keyboard::Key##n##_MouseDown(DesktopUIControl* sender, int, int) {                \
        return PressKey(*sender);                                                          \
    }
ZELVORA_KEYBOARD_KEYS(ZELVORA_KEY_HANDLERS)
#undef ZELVORA_KEY_HANDLERS
