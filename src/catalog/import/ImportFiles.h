// Every file and folder an import run makes goes through here: the copies and their temporary
// names (which the run chooses itself), the cover thumbnails, the album cover and new album
// folders. Each name is noted in the run's journal, on the disk, before its item is made, and
// only a name that is free then: so a run that cannot finish, now or after a cut, takes back
// exactly what it made and never a file that was there before it. A file the run puts in the
// place of one that was there (Replace) moves the old one aside first: it comes back with a
// take-back and goes only once the catalog lists the run.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/io/PlainFileCopy.h"

namespace catalog {

class ImportJournal;

// Whether name (one path component) is of the form the run gives its temporaries and the
// backups of the files it replaces: only such a name is ever removed as one of them.
bool IsRunsOwnName(std::string_view name) noexcept;

class ImportFiles {
  public:
    explicit ImportFiles(ImportJournal& journal);

    // Makes the folder (one level). 0 when made now, EEXIST when something is there already
    // (not this run's), else errno.
    int MakeFolder(const std::string& path);
    // Copies source into a new temporary file beside target, named by the run; its path, or ""
    // with the copy's error in result.
    std::string CopyToTemporary(const std::string& source, const std::string& target,
                                const std::atomic<bool>* stop, platform::PlainCopyResult& result);
    // Writes bytes into a new temporary file beside target; its path, or "" with errno in error.
    std::string WriteTemporary(const std::string& target, std::string_view bytes, int& error);
    // Gives a temporary file of this run its final name; without Replace never over a file
    // there (EEXIST, the temporary stays). With Replace a file there (no folder) is moved aside
    // for it. 0 or errno.
    int Place(const std::string& temporary, const std::string& target, platform::CopyOver over);
    // Removes a temporary file of this run that is not wanted.
    void Discard(const std::string& temporary);

    // The catalog lists the run now: the files it moved aside and its temporaries go, then
    // its journal.
    void Keep();
    // Everything the run made goes, newest first, what it moved aside comes back, then its
    // journal (which stays, for the next start, when something could not be undone).
    void TakeBack();

  private:
    std::string NewNameBeside(const std::string& target, std::string_view kind);

    ImportJournal& journal_;
    unsigned serial_ = 0;
};

}  // namespace catalog
