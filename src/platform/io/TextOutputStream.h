// TextOutputStream: writes a text file as UTF-8. Create replaces the file in place;
// CreateAtomic writes a temporary file beside it and renames it over the old one on Close, so
// a file the program keeps is never left half-written.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/TextEncoding.h"

namespace platform {

class FolderItem;

class TextOutputStream : public Object {
public:
    // Creates or truncates the file. Nil file: NilObjectException; failure: IOException.
    static Ref<TextOutputStream> Create(const Ref<FolderItem>& file);
    // Writes to a temporary file beside file; Close flushes it to disk and renames it over the
    // old one, with mode's permission bits (AtomicFile::kKeepMode: those of the old file). A
    // stream released without a successful Close leaves the old file as it was.
    static Ref<TextOutputStream> CreateAtomic(const Ref<FolderItem>& file,
                                              int mode = AtomicFile::kKeepMode);

    // Use Create or CreateAtomic; public only so that New can build one.
    TextOutputStream(int fd, std::string path);
    explicit TextOutputStream(std::unique_ptr<AtomicFile> atomic);
    TextOutputStream(const TextOutputStream&) = delete;
    TextOutputStream& operator=(const TextOutputStream&) = delete;
    // A plain stream is closed (errors dropped); an atomic one that was not closed is abandoned.
    ~TextOutputStream() override;

    TextEncoding Encoding() const noexcept { return encoding_; }
    void SetEncoding(TextEncoding encoding) noexcept { encoding_ = encoding; }

    // Failure, or writing after Close: IOException.
    void Write(std::string_view text);
    // The text and "\n".
    void WriteLine(std::string_view text = {});
    // Writes what is buffered and closes (for an atomic stream: replaces the file). Failure:
    // IOException. Closing again does nothing.
    void Close();

private:
    void Flush();

    int fd_ = -1;
    std::unique_ptr<AtomicFile> atomic_;
    std::string path_;
    std::string buffer_;
    bool closed_ = false;
    TextEncoding encoding_ = TextEncoding::UTF8;
};

}  // namespace platform
