// Text inside a control's box, shared by the standard controls: one line centred vertically
// or word-wrapped from the top, aligned left, centre or right, in a control's font.
#pragma once

#include <string>

#include "platform/ui/Color.h"

typedef struct _cairo cairo_t;

namespace platform::internal {

// A control's font as its properties give it (size in the default unit; 0 = system size).
struct TextStyle {
    std::string fontName = "System";
    float fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class TextAlign { Left, Center, Right };

// TextAlignment values of labels and fields: 0 default (left), 1 left, 2 centre, 3 right.
TextAlign AlignmentFromValue(int textAlignment);

// The height of one line of the font (the height of a one-line layout).
double LineHeight(const TextStyle& style);
// The distance from a line's top to its baseline.
double LineAscent(const TextStyle& style);
double TextWidth(const TextStyle& style, const std::string& text);

struct TextBoxOptions {
    TextAlign align = TextAlign::Left;
    bool multiline = false;  // false: one line (line ends show as blanks), centred vertically
    double padding = 0;      // inset on the left and right
    bool antialias = true;
};

// Draws text into the box (0, 0, width, height) of cr in colour; cr should already clip.
void DrawTextInBox(cairo_t* cr, const std::string& text, const TextStyle& style, Color color,
                   double width, double height, const TextBoxOptions& options);

// The height text takes when wrapped at width (at least one line).
double WrappedTextHeight(const TextStyle& style, const std::string& text, double width);

// Where the caret stands before byte index `index` of text wrapped at width (multiline
// layout as DrawTextInBox draws it): its left edge, top and height.
struct CaretPlace {
    double x, y, height;
};
CaretPlace CaretInWrappedText(const TextStyle& style, const std::string& text, double width,
                              TextAlign align, size_t index);

// One line: line ends become blanks.
std::string OneLine(const std::string& text);

}  // namespace platform::internal
