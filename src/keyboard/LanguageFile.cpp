// Reading the language file's lines into a LanguageSet. A line is split at every comma with no
// quoting; a line that lacks a field its step reads, or a size that is no whole number, makes
// the whole file unusable.
#include "keyboard/LanguageFile.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"

namespace language {

namespace {

// Thrown inside the parser only; ParseLanguageLines turns it into "no set".
struct BadLine {};

class Lines {
  public:
    explicit Lines(const std::vector<std::string>& lines) : lines_(lines) {}
    // Line n (1-based) split at every comma; an empty line has no fields at all.
    platform::Array<std::string> Fields(int n) const {
        if (n > static_cast<int>(lines_.size())) return {};
        return platform::Split(lines_[static_cast<size_t>(n - 1)], ",");
    }

  private:
    const std::vector<std::string>& lines_;
};

const std::string& Field(const platform::Array<std::string>& fields, int i) {
    if (i >= fields.Count()) throw BadLine{};
    return fields[i];
}

int WholeNumber(const std::string& text) {
    try {
        return platform::Integer::FromString(text);
    } catch (const platform::RuntimeException&) {
        throw BadLine{};
    }
}

keyboard::KeyEntry KeyFromLine(const platform::Array<std::string>& fields) {
    // The action field first: a line too short fails before anything else is read.
    const std::string action = platform::Lowercase(Field(fields, 6));
    const std::string& label = Field(fields, 2);
    std::string value = label;
    for (const char* word : {"space", "backspace", "exit", "search", "hide"})
        if (action == word) {
            value = word;
            break;
        }
    // A key's size is taken as written: blanks around it make it no number.
    return {label, value, WholeNumber(Field(fields, 4))};
}

Caption SizedCaption(const platform::Array<std::string>& fields) {
    const int size = WholeNumber(platform::Trim(Field(fields, 3)));
    return {Field(fields, 1), size};
}

// A line whose text is malformed keeps the built-in entry; the line's format still counts.
template <class T>
T OrBuiltIn(T fromFile, const std::string& text, const T& builtIn) {
    return IsMalformedText(text) ? builtIn : fromFile;
}

LanguageSet Parse(const Lines& lines) {
    const LanguageSet& builtIn = BuiltInLanguageSet();
    LanguageSet set;
    set.keys.reserve(44);
    for (int n = 2; n <= 45; ++n) {
        keyboard::KeyEntry key = KeyFromLine(lines.Fields(n));
        const std::string label = key.label;
        set.keys.push_back(
            OrBuiltIn(std::move(key), label, builtIn.keys[static_cast<size_t>(n - 2)]));
    }
    auto caption = [&lines](int n, const Caption& fallback) {
        Caption c = SizedCaption(lines.Fields(n));
        const std::string text = c.text;
        return OrBuiltIn(std::move(c), text, fallback);
    };
    auto text = [&lines](int n, const std::string& fallback) {
        const std::string t = Field(lines.Fields(n), 1);
        return OrBuiltIn(t, t, fallback);
    };
    set.artist = caption(48, builtIn.artist);
    set.title = caption(49, builtIn.title);
    set.nothingFound = text(52, builtIn.nothingFound);
    set.popular = caption(55, builtIn.popular);
    set.reject = caption(56, builtIn.reject);
    set.search = caption(57, builtIn.search);
    set.back = caption(58, builtIn.back);
    set.pause = caption(59, builtIn.pause);
    set.credit = text(62, builtIn.credit);
    return set;
}

LanguageSet MakeBuiltIn() {
    LanguageSet set;
    set.keys = keyboard::BuiltInKeySet();
    set.artist = {"Artist", 20};
    set.title = {"Title", 20};
    set.nothingFound = "NOTHING FOUND";
    set.popular = {"POPULAR", 22};
    set.reject = {"NEXT", 22};
    set.search = {"SEARCH", 22};
    set.back = {"BACK", 22};
    set.pause = {"PAUSE", 22};
    set.credit = "Credit";
    return set;
}

}  // namespace

bool IsMalformedText(std::string_view text) {
    int codePoints = 0, marks = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = platform::NextCodePoint(text, pos);
        if (++codePoints > kMaxTextCodePoints) return true;
        marks = platform::IsCombiningMark(c) ? marks + 1 : 0;
        if (marks > kMaxMarksInARow) return true;
    }
    return false;
}

std::optional<LanguageSet> ParseLanguageLines(const std::vector<std::string>& lines) {
    try {
        return Parse(Lines(lines));
    } catch (const BadLine&) {
        return std::nullopt;
    }
}

std::optional<LanguageSet> ParseLanguageText(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return ParseLanguageLines(lines);
}

const LanguageSet& BuiltInLanguageSet() {
    static const LanguageSet set = MakeBuiltIn();
    return set;
}

float DrawnFontSize(int size) noexcept {
    if (size < kSmallestDrawnSize) return kSmallestDrawnSize;
    if (size > kLargestDrawnSize) return kLargestDrawnSize;
    return static_cast<float>(size);
}

}  // namespace language
