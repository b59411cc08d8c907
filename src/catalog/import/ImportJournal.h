// The import run's journal: the full path of every file and folder the run is about to make,
// each on the disk before that item is made, kept in a folder of the catalog folder (which a
// full scan leaves alone). However a run ends (a kill, a power cut, a catalog that cannot be
// saved), after the next start it is either wholly in the catalog or wholly gone: the journal
// is put right before the catalog is read and before each import.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/io/SyncedAppendFile.h"

namespace catalog {

inline constexpr char kImportJournalFolderName[] = ".import-journal";
inline constexpr char kImportJournalFileName[] = "run";

// One line a record: its letter, a space, the path with "%", control bytes and DEL as "%XX".
enum class JournalRecord : char {
    Folder = 'D',     // a folder about to be made
    File = 'F',       // a file about to be made under its own name (a copy, a picture)
    Temporary = 'T',  // a file made only to be renamed (or deleted) by the run
    Replaced = 'R',   // a file there before, about to be moved aside to a backup name so the
                      // run's file takes its name (the two paths joined by a NUL, as "%00")
    NotMade = 'X',    // an earlier name that was taken by someone else: not the run's
    Entry = 'E',      // a file the saved catalog lists, named just before the save
    Saving = 'S',     // the catalog is about to be saved (no path)
};

std::string JournalLine(JournalRecord kind, std::string_view path);

// What a journal's text says. A torn last line (a cut in the middle of a write) or any line
// that is not well formed counts for nothing: its item was not made yet.
struct JournalContents {
    std::vector<std::string> folders;  // in the order written
    std::vector<std::string> files;
    std::vector<std::string> temporaries;
    std::vector<std::string> entries;
    std::vector<std::pair<std::string, std::string>> replaced;  // the name, its original's backup
    bool saving = false;
};
JournalContents ReadJournal(std::string_view text);

// Whether the run's catalog was saved: the save had begun and the catalog lists every entry
// (lexically normal paths; listed as catalog::TrackFilePath gives them).
bool RunWasSaved(const JournalContents& journal, const std::set<std::string>& listed);

// The lexically normal file paths of the Track elements of the catalog file at path; empty when
// it cannot be read or parsed.
std::set<std::string> ListedInCatalogFile(const std::string& path);

// The two folders a run makes anything in, and the only ones a journal's names count in.
struct JournalRoots {
    std::string imported;  // the music folder's "Imported/"
    std::string catalog;   // the program folder's "Catalog/"
};
// Both folders ending "/": programFolderPath and musicFolderPath ("TrackSource") end with "/".
JournalRoots ImportRoots(const std::string& programFolderPath, const std::string& musicFolderPath);

// What RemoveJournalled did.
struct JournalRemoval {
    int removed = 0, putBack = 0;
    int passedOver = 0;  // names outside the roots, through a link, relative, not the run's
    bool whole = true;   // false: something could not be removed or put back
};

// Removes what a journal names, each name reached from its root one folder at a time and never
// through a link: the temporaries and files, then the originals put back where the run's files
// replaced them, then the folders in the reverse order of their making (only while empty).
// keepMade: only the temporaries and the originals' backups go. A name counts only when, made
// lexically normal, it lies below one of the roots, and a temporary or a backup only under a
// name of the run's own form (IsRunsOwnName); any other is passed over and named on standard
// error. Flushes the folders it changed. What could not be removed or put back is named on
// standard error.
JournalRemoval RemoveJournalled(const JournalContents& journal, const JournalRoots& roots,
                                bool keepMade);

enum class JournalRecovery {
    None,       // no journal was there (a link in its place is taken away unread)
    Kept,       // the run's catalog had been saved: its files stay
    TakenBack,  // the run's catalog had not been saved: what it made is gone
    Stuck,      // something could not be removed; the journal stays for the next try
};
// Puts right what a run left at programFolderPath ("/" at the end), for the music folder at
// musicFolderPath (the preference "TrackSource"): RunWasSaved against the catalog file there
// decides whether what it made stays; then the journal goes. The journal's folder and file are
// read only when neither is a link; what was removed is counted on standard error. Run at start
// (after the scan's swap recovery, before the catalog is read) and before each import.
JournalRecovery RecoverImportJournal(const std::string& programFolderPath,
                                     const std::string& musicFolderPath) noexcept;

// A run's side of the journal. Any thread, one at a time.
class ImportJournal {
  public:
    // Starts a run's journal: what a journal left there says is put right first
    // (RecoverImportJournal). Failure (a journal that stays stuck, one that cannot be made):
    // IOException, and the run must make nothing.
    ImportJournal(const std::string& programFolderPath, const std::string& musicFolderPath);
    ImportJournal(const ImportJournal&) = delete;
    ImportJournal& operator=(const ImportJournal&) = delete;

    // Each call returns once the name is on the disk. Failure: IOException; the item must then
    // not be made. A name is noted only when its folder lies below the import or the catalog
    // folder and is reached from there without a link: else a take-back could not remove it.
    void WillMakeFolder(const std::string& path);
    // A file of the run's own name (written in place, or a temporary's final name).
    void WillMakeFile(const std::string& path);
    // A file of the caller's choosing, made only to be renamed or deleted by the run.
    void WillMakeTemporary(const std::string& path);
    // The file at path, there before the run, is about to be moved to backup (in the same
    // folder, a name of the run's) so that a file of the run's takes its name: a take-back puts
    // it back, a finished run deletes the backup.
    void WillReplace(const std::string& path, const std::string& backup);
    // The name written last for path was taken by someone else (or the file there was not
    // moved aside after all): it is not the run's.
    void NotMade(const std::string& path);
    // The paths the catalog will list, then that it is about to be saved.
    void WillSave(const std::vector<std::string>& entries);

    // The catalog is saved: the temporaries left go, then the journal.
    void Finish();
    // The catalog could not be saved (or the run stopped): everything the journal names goes,
    // then the journal; false when something could not be removed (the journal then stays,
    // for the next start).
    bool TakeBack();

    const std::string& Path() const noexcept { return file_.Path(); }

  private:
    // Failure: IOException when the folder holding path cannot be reached as a take-back
    // reaches it.
    void Reachable(const std::string& path) const;
    void Write(const std::string& lines);
    bool End(bool keepMade);

    JournalRoots roots_;
    std::string text_;  // everything written, as read back at recovery
    platform::SyncedAppendFile file_;
    bool ended_ = false;
};

}  // namespace catalog
