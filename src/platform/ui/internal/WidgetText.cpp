/*
 * Measures and draws control text through Pango layouts built afresh for each call from a
 * TextStyle. The measuring functions need no cairo context and pass a null one. Drawing and caret
 * lookup set the same wrap mode, width and alignment on the layout, and must stay in step or the
 * caret drifts from the drawn text. Single-line drawing instead flattens the line ends and works
 * out its own x from the measured width.
 */
#include "platform/ui/internal/WidgetText.h"

#include <cairo.h>

#include <algorithm>

#include "platform/ui/internal/Fonts.h"

namespace platform::internal {

TextAlign AlignmentFromValue(int textAlignment) {
    switch (textAlignment) {
        case 2:
            return TextAlign::Center;
        case 3:
            return TextAlign::Right;
        default:
            return TextAlign::Left;
    }
}

namespace {

FontDescription FontOf(const TextStyle& s) {
    return MakeFontDescription(s.fontName, s.fontSize, s.bold, s.italic);
}

TextLayout::Options Plain(const TextStyle& s, bool antialias = true) {
    TextLayout::Options o;
    o.underline = s.underline;
    o.antialias = antialias;
    return o;
}

PangoAlignment PangoAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlign::Right:
            return PANGO_ALIGN_RIGHT;
        default:
            return PANGO_ALIGN_LEFT;
    }
}

}  // namespace

std::string OneLine(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        // The line feed of a CR LF pair is erased first, so the pair becomes one blank: "a\r\nb"
        // gives "a b", while two line feeds in a row give two blanks.
        if (out[i] == '\r' && i + 1 < out.size() && out[i + 1] == '\n') out.erase(i + 1, 1);
        if (out[i] == '\n' || out[i] == '\r') out[i] = ' ';
    }
    return out;
}

double LineHeight(const TextStyle& style) {
    auto font = FontOf(style);
    TextLayout layout(nullptr, "", font.get(), Plain(style));
    return layout.Height();
}

double LineAscent(const TextStyle& style) {
    auto font = FontOf(style);
    TextLayout layout(nullptr, "", font.get(), Plain(style));
    return layout.Baseline();
}

double TextWidth(const TextStyle& style, const std::string& text) {
    auto font = FontOf(style);
    TextLayout layout(nullptr, text, font.get(), Plain(style));
    return layout.Width();
}

double WrappedTextHeight(const TextStyle& style, const std::string& text, double width) {
    auto font = FontOf(style);
    TextLayout::Options o = Plain(style);
    o.wrapWidth = std::max(1.0, width);
    // A single blank stands in for empty text, so that an empty field still measures as one line.
    TextLayout layout(nullptr, text.empty() ? std::string(" ") : text, font.get(), o);
    return layout.Height();
}

// The place is relative to the layout, without padding: for text drawn with padding, pass the
// inner width and add the padding to x.
CaretPlace CaretInWrappedText(const TextStyle& style, const std::string& text, double width,
                              TextAlign align, size_t index) {
    auto font = FontOf(style);
    TextLayout layout(nullptr, text, font.get(), Plain(style));
    PangoLayout* pl = layout.Get();
    pango_layout_set_wrap(pl, PANGO_WRAP_WORD_CHAR);
    // Pango counts in units of 1/PANGO_SCALE and takes a width of -1 as no wrapping, so the width
    // is kept at 1 or more.
    pango_layout_set_width(pl, int(std::max(1.0, width) * PANGO_SCALE));
    pango_layout_set_alignment(pl, PangoAlign(align));
    PangoRectangle pos;
    // The index counts bytes, as Pango expects; one past the end is pulled back to the end of the
    // text.
    pango_layout_index_to_pos(pl, int(std::min(index, text.size())), &pos);
    return {double(pos.x) / PANGO_SCALE, double(pos.y) / PANGO_SCALE,
            double(pos.height) / PANGO_SCALE};
}

void DrawTextInBox(cairo_t* cr, const std::string& text, const TextStyle& style, Color color,
                   double width, double height, const TextBoxOptions& options) {
    if (text.empty() || width <= 0 || height <= 0) return;
    auto font = FontOf(style);
    double inner = std::max(1.0, width - 2 * options.padding);
    // Save and restore keep the text colour from leaking into the caller's later drawing.
    cairo_save(cr);
    cairo_set_source_rgba(cr, color.Red() / 255.0, color.Green() / 255.0, color.Blue() / 255.0,
                          color.Opacity());
    if (options.multiline) {
        TextLayout layout(cr, text, font.get(), Plain(style, options.antialias));
        PangoLayout* pl = layout.Get();
        pango_layout_set_wrap(pl, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(pl, int(inner * PANGO_SCALE));
        pango_layout_set_alignment(pl, PangoAlign(options.align));
        layout.DrawAt(cr, options.padding, 0);
    } else {
        TextLayout layout(cr, OneLine(text), font.get(), Plain(style, options.antialias));
        double w = layout.Width();
        double x = options.padding;
        // With width 100, padding 4 and text 40 wide, inner is 92: centred text starts at 30,
        // right-aligned text at 56. Text wider than inner starts left of the padding in both
        // cases, and x can turn negative.
        if (options.align == TextAlign::Center)
            x = options.padding + (inner - w) / 2;
        else if (options.align == TextAlign::Right)
            x = width - options.padding - w;
        layout.DrawAt(cr, x, (height - layout.Height()) / 2);
    }
    cairo_restore(cr);
}

}  // namespace platform::internal
