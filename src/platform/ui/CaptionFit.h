// CaptionFit: the size a one-line caption is drawn at so that it fits its room. Its own size
// when it fits; else the largest whole pixel size down to 70 % of it that fits; else that
// smallest size with the text ended by an ellipsis. The caption's stored size never changes.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct CaptionFit {
    double size;     // pixels per em to draw at
    bool shortened;  // true: even the smallest size is too wide, end the text with "…"
};

// widthAt gives the caption's width at a size in pixels per em.
CaptionFit FitCaption(double size, double room, const std::function<double(double)>& widthAt);

// The text cut at a code point and ended with "…" so that widthOf says it fits room (only
// "…" when nothing more fits). Text that fits comes back as it is.
std::string ShortenWithEllipsis(const std::string& text, double room,
                                const std::function<double(const std::string&)>& widthOf);

}  // namespace platform
