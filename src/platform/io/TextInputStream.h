// TextInputStream: reads a text file line by line or whole, as UTF-8 (invalid bytes read as
// U+FFFD). LF, CR and CRLF each end a line.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/io/TextEncoding.h"

namespace platform {

class FolderItem;

class TextInputStream : public Object {
public:
    // Nil file: NilObjectException. Missing, a folder, no regular file (a FIFO, a device) or
    // unreadable: IOException with errno. Never waits.
    static Ref<TextInputStream> Open(const Ref<FolderItem>& file);

    // Use Open; public only so that New can build one. Takes ownership of fd.
    TextInputStream(int fd, std::string path);
    TextInputStream(const TextInputStream&) = delete;
    TextInputStream& operator=(const TextInputStream&) = delete;
    ~TextInputStream() override;

    TextEncoding Encoding() const noexcept { return encoding_; }
    void SetEncoding(TextEncoding encoding) noexcept { encoding_ = encoding; }

    // The next line without its line end; the last line needs none. Past the end: "".
    // A read error: IOException.
    std::string ReadLine();
    // Everything not read yet ("" at the end).
    std::string ReadAll();
    // No byte left to read (also after Close).
    bool EndOfFile();
    void Close() noexcept;

private:
    // Reads more bytes after the unread ones; false at the end of the file.
    bool Fill();

    int fd_;
    std::string path_;
    std::string buffer_;
    size_t pos_ = 0;  // first unread byte of buffer_
    bool atEnd_ = false;
    TextEncoding encoding_ = TextEncoding::UTF8;
};

}  // namespace platform
