/*
 * Passes questions about one media file's tags on to a single reader, chosen when the object is
 * built. The file reference and its tag object share ownership of that reader, so the tag stays
 * usable after the reference is gone, and its fields follow what is later set or saved through the
 * reference.
 */
#include "platform/tags/TagLibFileRef.h"

#include "platform/io/FolderItem.h"
#include "platform/tags/TagReader.h"

namespace platform {

TagLibTag::TagLibTag(std::shared_ptr<TagReader> reader) : reader_(std::move(reader)) {}

std::string TagLibTag::Title() const { return reader_->Title(); }
std::string TagLibTag::Artist() const { return reader_->Artist(); }
std::string TagLibTag::Album() const { return reader_->Album(); }
std::string TagLibTag::Genre() const { return reader_->Genre(); }
int TagLibTag::Year() const { return reader_->Year(); }

TagLibFileRef::TagLibFileRef(const Ref<FolderItem>& file) : reader_(OpenTagReader(file->Path())) {
    // Decided once, at opening: whatever SetProperties or Save do later, tags() keeps giving this
    // object, or Nil.
    if (reader_->HasTag()) tag_ = New<TagLibTag>(reader_);
}

TagLibFileRef::TagLibFileRef(const Ref<FolderItem>& file, ReadOnly readOnly)
    : reader_(OpenTagReader(file->Path(), readOnly)) {
    if (reader_->HasTag()) tag_ = New<TagLibTag>(reader_);
}

Ref<TagLibFileRef> TagLibFileRef::Open(const Ref<FolderItem>& file) {
    return New<TagLibFileRef>(file);
}

Ref<TagLibFileRef> TagLibFileRef::Open(const Ref<FolderItem>& file, ReadOnly readOnly) {
    return New<TagLibFileRef>(file, readOnly);
}

bool TagLibFileRef::HoldsAudio() const { return reader_->HoldsAudio(); }

Ref<Dictionary> TagLibFileRef::Properties() const { return reader_->Properties(); }

std::string TagLibFileRef::CoverArt() const { return reader_->CoverArt(); }

std::vector<std::string> TagLibFileRef::CoverArts() const { return reader_->CoverArts(); }

void TagLibFileRef::SetProperties(const Ref<Dictionary>& entries) {
    // TagLib's reader changes its tags in memory only; the file stays as it was until Save.
    reader_->SetProperties(*entries);
}

bool TagLibFileRef::Save() { return reader_->Save(); }

int TagLibFileRef::OpenError() const noexcept { return reader_->OpenError(); }

}  // namespace platform
