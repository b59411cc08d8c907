// Removing one file or one empty folder that a program made, never through a link: the entry
// is never followed, and the folder holding it is opened without following a link, so a folder
// swapped for a link to elsewhere leads nowhere.
#pragma once

#include <string>

namespace platform {

enum class EntryKind { File, Folder };

// Removes the entry at path when it is of that kind: a file (or a link, or anything that is no
// folder) for File, an empty folder for Folder. 0 when it is gone or what is there is not of
// that kind reached that way: missing, a folder where a file was named, a folder that holds
// something, anything no folder where a folder was named, a link in place of the folder holding
// it. Otherwise the errno of the removal that failed (EACCES, EROFS, EBUSY, EIO, ...).
int RemoveEntry(const std::string& path, EntryKind kind) noexcept;

// Puts the file at from back under the name to in the same folder, replacing what is at to:
// an original moved aside by a program that is taking its own file back. Only a regular file is
// moved, and never through a link in place of the folder. 0 when moved or from is missing;
// otherwise errno (EINVAL: the two are in different folders).
int PutBackEntry(const std::string& from, const std::string& to) noexcept;

// Flushes the entries of the folder at path to disk (after removals in it); failures ignored.
void SyncFolder(const std::string& path) noexcept;

}  // namespace platform
