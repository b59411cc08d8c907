// The removal's journal: before the catalog that no longer lists the removed tracks is saved,
// every album folder and file the removal will delete is on the disk in a folder of the catalog
// folder (which a full scan leaves alone). A removal cut off after its save (a kill, a power
// cut) is finished from it at the next start and before each import or removal, so that the
// next import of the same stick finds no copies the catalog has forgotten.
#pragma once

#include <optional>
#include <string>

#include "platform/io/SyncedAppendFile.h"

namespace catalog {

struct ImportRemovalPlan;

inline constexpr char kRemovalJournalFolderName[] = ".removal-journal";
inline constexpr char kRemovalJournalFileName[] = "removal";

// One removal's journal in the catalog folder at catalogFolderPath (no "/" at the end). Its
// lines are the import journal's (JournalLine): "D" an album folder that goes whole, "F" a file
// that goes alone, and "S" once the list is whole and the save comes next.
class RemovalJournal {
  public:
    // Notes the plan's folders and files, each on the disk when this returns. Failure:
    // IOException, and nothing is noted (the removal must then save nothing).
    RemovalJournal(const std::string& catalogFolderPath, const ImportRemovalPlan& plan);
    RemovalJournal(const RemovalJournal&) = delete;
    RemovalJournal& operator=(const RemovalJournal&) = delete;

    // What it names is deleted, or the catalog was not saved: the journal goes. False when it
    // could not be removed.
    bool Remove() noexcept;

  private:
    std::string folder_;
    std::optional<platform::SyncedAppendFile> file_;
};

enum class RemovalRecovery {
    None,      // no journal was there
    Dropped,   // the removal had not begun its save: nothing was deleted, the journal is gone
    Finished,  // what the saved removal left is deleted, the journal is gone
    Stuck,     // the journal cannot be read or removed, the catalog cannot be read, or something
               // it names cannot be deleted: it stays for the next try (noted for the banner)
};

// Finishes the removal a journal in catalogFolderPath tells of. Only what lies below the music
// folder's "Imported" once made lexically normal (musicFolderPath is the "TrackSource" text) and
// what the catalog file there does not list is deleted, each reached one folder at a time, never
// through a link; a path outside, relative or still listed is named on standard error and
// passed over. Any thread.
RemovalRecovery FinishInterruptedRemoval(const std::string& catalogFolderPath,
                                         const std::string& musicFolderPath) noexcept;

}  // namespace catalog
