/*
 * Edits UTF-8 text whose positions are counted in code points while the string itself is addressed
 * in bytes; ByteOffset translates between the two for an edit. Keys go through ApplyKey to Insert,
 * Erase or SetCaret. Insert and Erase update length_ before they call SetCaret, because it clamps
 * against that count.
 */
#include "platform/ui/TextEditModel.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace platform {

std::size_t CodePointCount(const std::string& s) {
    std::size_t pos = 0, n = 0;
    while (pos < s.size()) {
        NextCodePoint(s, pos);
        ++n;
    }
    return n;
}

std::string FirstCodePoints(const std::string& s, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < s.size(); ++i) NextCodePoint(s, pos);
    return s.substr(0, pos);
}

void TextEditModel::SetText(const std::string& text) {
    std::string clean = SanitizeUtf8(text);
    text_ = maxLength_ > 0 ? FirstCodePoints(clean, maxLength_) : clean;
    length_ = CodePointCount(text_);
    caret_ = length_;
    selStart_ = length_;
    selLength_ = 0;
}

void TextEditModel::SetCaret(std::size_t pos) {
    caret_ = std::min(pos, length_);
    selStart_ = caret_;
    selLength_ = 0;
}

void TextEditModel::Select(std::size_t start, std::size_t length) {
    selStart_ = std::min(start, length_);
    // Cannot wrap, as selStart_ is at most length_: in a text of 5, Select(3, 10) selects 2 and
    // puts the caret at 5.
    selLength_ = std::min(length, length_ - selStart_);
    caret_ = selStart_ + selLength_;
}

std::string TextEditModel::SelectedText() const {
    std::size_t a = ByteOffset(selStart_), b = ByteOffset(selStart_ + selLength_);
    return text_.substr(a, b - a);
}

// Walks from the start of the text, so the cost grows with the position; past the end it gives the
// size in bytes.
std::size_t TextEditModel::ByteOffset(std::size_t codePoint) const {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < codePoint && pos < text_.size(); ++i) NextCodePoint(text_, pos);
    return pos;
}

// The caller must keep start + count within length_, which is reduced by count without a check.
void TextEditModel::Erase(std::size_t start, std::size_t count) {
    std::size_t a = ByteOffset(start), b = ByteOffset(start + count);
    text_.erase(a, b - a);
    length_ -= count;
    SetCaret(start);
}

void TextEditModel::Insert(const std::string& s) {
    // Goes first so that the erased selection makes room: with a limit of 5 and 2 of 5 selected,
    // "abc" goes in as "ab".
    if (selLength_ > 0) Erase(selStart_, selLength_);
    std::string clean = SanitizeUtf8(s);
    // A limit lowered below the current length gives a room of 0 instead of a wrapped, huge one.
    std::size_t room =
        maxLength_ > 0 ? (maxLength_ > length_ ? maxLength_ - length_ : 0) : CodePointCount(clean);
    std::string piece = FirstCodePoints(clean, room);
    std::size_t added = CodePointCount(piece);
    text_.insert(ByteOffset(caret_), piece);
    length_ += added;
    SetCaret(caret_ + added);
}

bool TextEditModel::ApplyKey(const std::string& key, bool multiLine) {
    if (key.empty()) return false;
    std::size_t pos = 0;
    char32_t first = NextCodePoint(key, pos);
    // Commands are single code points; a longer key can only be text.
    if (pos == key.size()) {
        switch (first) {
            case kBackspace:
                if (selLength_ > 0)
                    Erase(selStart_, selLength_);
                else if (caret_ > 0)
                    Erase(caret_ - 1, 1);
                return true;
            case kDelete:
                if (selLength_ > 0)
                    Erase(selStart_, selLength_);
                else if (caret_ < length_)
                    Erase(caret_, 1);
                return true;
            case kLeft:
                // With a selection, Left goes to its start instead of one step back from the
                // caret.
                SetCaret(selLength_ > 0 ? selStart_ : (caret_ > 0 ? caret_ - 1 : 0));
                return true;
            case kRight:
                SetCaret(selLength_ > 0 ? selStart_ + selLength_ : caret_ + 1);
                return true;
            case kReturn:
                if (!multiLine) return false;
                Insert("\n");
                return true;
            default:
                break;
        }
    }
    // Any control character in the key (Tab, Escape, arrows up and down, ...) is not text.
    for (char32_t c : DecodeUtf8(key))
        if (c < 0x20 || c == kDelete) return false;
    Insert(key);
    return true;
}

}  // namespace platform
