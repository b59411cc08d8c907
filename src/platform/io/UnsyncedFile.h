// Filling a folder that nothing reads yet (a staging folder, swapped in later) without waiting
// for the disk after every file, and the one flush of the whole folder that must come before
// its files are moved into place.
#pragma once

#include <string_view>

#include "platform/core/Ref.h"

namespace platform {

class FolderItem;

// Creates or replaces file with bytes, without flushing it to disk. A file already there is
// replaced by a new one, never written into, so another name of it keeps its bytes. A write
// that fails removes the file. Nil file: NilObjectException; failure: IOException with errno.
void WriteFileUnsynced(const Ref<FolderItem>& file, std::string_view bytes);

// Makes file a second name (a hard link) of existing, replacing what file was; where the file
// system makes no such name, writes a copy of existing as WriteFileUnsynced does. Failure: as
// WriteFileUnsynced, or existing cannot be read.
void ShareFileUnsynced(const Ref<FolderItem>& existing, const Ref<FolderItem>& file);

// Flushes to disk every file below folder and the folders themselves, in one go: a sync of
// the file system holding it, or, where that is not offered, each file and folder in turn.
// Failure (missing folder, a write-back error): IOException with errno.
void SyncFolderTree(const Ref<FolderItem>& folder);

}  // namespace platform
