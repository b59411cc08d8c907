// The editing state of a one-line or multi-line text box: the text, the caret and the
// selection, all counted in code points, with the optional length limit applied to every
// change. Keys arrive as the text a key press gives (see KeyDown).
#pragma once

#include <cstddef>
#include <string>

namespace platform {

class TextEditModel {
  public:
    // Key codes the window hands on as text.
    static constexpr char32_t kBackspace = 0x08;
    static constexpr char32_t kTab = 0x09;
    static constexpr char32_t kReturn = 0x0D;
    static constexpr char32_t kEscape = 0x1B;
    static constexpr char32_t kLeft = 0x1C;
    static constexpr char32_t kRight = 0x1D;
    static constexpr char32_t kUp = 0x1E;
    static constexpr char32_t kDown = 0x1F;
    static constexpr char32_t kDelete = 0x7F;

    const std::string& Text() const { return text_; }
    // Replaces the whole text (invalid bytes repaired, cut to the limit); the caret goes to
    // the end.
    void SetText(const std::string& text);

    // 0 = no limit. A new limit applies to later changes.
    std::size_t MaximumLength() const { return maxLength_; }
    void SetMaximumLength(std::size_t n) { maxLength_ = n; }

    std::size_t Length() const { return length_; }
    std::size_t Caret() const { return caret_; }
    void SetCaret(std::size_t pos);  // clamped; clears the selection
    std::size_t SelectionStart() const { return selStart_; }
    std::size_t SelectionLength() const { return selLength_; }
    void Select(std::size_t start, std::size_t length);  // clamped; caret at the end of it
    std::string SelectedText() const;

    // Replaces the selection (or inserts at the caret) with as much of s as the limit allows.
    void Insert(const std::string& s);
    // Backspace, Delete, Left and Right edit or move; a printable text is inserted; other
    // control characters are ignored (Return only when multiLine). True when the key was used.
    bool ApplyKey(const std::string& key, bool multiLine);

  private:
    std::size_t ByteOffset(std::size_t codePoint) const;
    void Erase(std::size_t start, std::size_t count);

    std::string text_;
    std::size_t length_ = 0;
    std::size_t maxLength_ = 0;
    std::size_t caret_ = 0;
    std::size_t selStart_ = 0;
    std::size_t selLength_ = 0;
};

// The first n code points of s (all of s when it has fewer).
std::string FirstCodePoints(const std::string& s, std::size_t n);
std::size_t CodePointCount(const std::string& s);

}  // namespace platform
