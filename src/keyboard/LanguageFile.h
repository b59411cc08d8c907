// The language file as data: what an operator's file (or the built-in English set) gives the
// keyboard's 44 keys and the main window's fixed captions, and the reading of the file's text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/KeySet.h"

namespace language {

// Only the first lines of a file are read: a header, the 44 keys and the caption lines.
inline constexpr int kLanguageFileLines = 62;
// A longer file is no language file.
inline constexpr std::size_t kMaxLanguageFileBytes = 1024 * 1024;

struct Caption {
    std::string text;
    int size = 0;
};

struct LanguageSet {
    std::vector<keyboard::KeyEntry> keys;          // 44, in key order
    Caption artist, title;                         // the search page's selectors
    std::string nothingFound;                      // shown when a search finds nothing
    Caption popular, reject, search, back, pause;  // the home style's panel buttons
    std::string credit;                            // both credit captions
};

// The set from the file's lines, line 1 first; lines past the end read as empty. Nothing when
// the lines do not fit the format: then none of the file is used.
std::optional<LanguageSet> ParseLanguageLines(const std::vector<std::string>& lines);
// The same from the whole text; LF, CR and CRLF each end a line.
std::optional<LanguageSet> ParseLanguageText(std::string_view text);

// A size of the file (key label or caption) as it is drawn: held to 1 to 400 px, so that 0 or
// less draws next to nothing rather than at the system size, and a huge one stays on the page.
// The lists keep the size as written.
inline constexpr int kSmallestDrawnSize = 1;
inline constexpr int kLargestDrawnSize = 400;
float DrawnFontSize(int size) noexcept;

// A label or caption longer than this many code points, or holding more combining marks in a
// row, is malformed: such text takes seconds to lay out. Its line gives the built-in text.
inline constexpr int kMaxTextCodePoints = 256;
inline constexpr int kMaxMarksInARow = 16;
bool IsMalformedText(std::string_view text);

// The built-in English keys and captions.
const LanguageSet& BuiltInLanguageSet();

}  // namespace language
