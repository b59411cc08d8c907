// TagLibFileRef and TagLibTag: the tags of one media file (MP3 with ID3v2, MP4), read and
// written back through a TagReader (TagLib unless a test put a fake in its place).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Dictionary.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class FolderItem;
class TagReader;
struct ReadOnly;

// The tag fields. They are read from the file reference each time, so after a write-back
// they give what the file now holds.
class TagLibTag : public Object {
  public:
    explicit TagLibTag(std::shared_ptr<TagReader> reader);

    std::string Title() const;
    std::string Artist() const;
    std::string Album() const;
    std::string Genre() const;
    // 0 when absent.
    int Year() const;

  private:
    std::shared_ptr<TagReader> reader_;
};

class TagLibFileRef : public Object {
  public:
    // Nil file: NilObjectException. A file the reader cannot handle opens with Nil tags.
    explicit TagLibFileRef(const Ref<FolderItem>& file);
    // Reading only (see OpenTagReader and ReadOnly): a FIFO or a device is never opened; Save
    // writes nothing.
    TagLibFileRef(const Ref<FolderItem>& file, ReadOnly);
    static Ref<TagLibFileRef> Open(const Ref<FolderItem>& file);
    static Ref<TagLibFileRef> Open(const Ref<FolderItem>& file, ReadOnly);

    // Something to play in it (see TagReader::HoldsAudio); a file that does not is unreadable.
    bool HoldsAudio() const;
    // Nil when the file gives no tag.
    Ref<TagLibTag> tags() const { return tag_; }
    // Property name (e.g. "GENRE") to a Variant holding a list of texts; a new dictionary
    // each call.
    Ref<Dictionary> Properties() const;
    // The cover's bytes (ID3v2 APIC, MP4 covr; see TagReader::CoverArt); "" when there is none.
    std::string CoverArt() const;
    // Every picture a cover may be taken from, in their order (see TagReader::CoverArts).
    std::vector<std::string> CoverArts() const;
    // Each entry (name to text or list of texts) replaces that property. Nil: NilObjectException.
    void SetProperties(const Ref<Dictionary>& entries);
    // Writes the tags into the file; false when it did not.
    bool Save();
    // See TagReader::OpenError.
    int OpenError() const noexcept;

  private:
    std::shared_ptr<TagReader> reader_;
    Ref<TagLibTag> tag_;
};

// The names the rest of the program knows them by.
using TagLibFileRefMBS = TagLibFileRef;
using TagLibTagMBS = TagLibTag;

}  // namespace platform
