// The journals of the import and of the removal of imported albums that stay stuck (cannot be
// read or removed): while one does, every import fails, so the owner is told why on the settings
// menu's banner until a later try puts it right. Any thread.
#pragma once

#include <string>

namespace catalog {

enum class StuckJournal { Import, Removal };

// cause: what is wrong, in a few words ("Catalog/.import-journal/run is a folder"); empty: the
// journal is put right (or there is none).
void NoteJournal(StuckJournal journal, std::string cause);

// After an import run, or the start's recovery, in programFolderPath ("/" at the end): the
// import's journal is still there only when it could not be put right.
void NoteImportJournalLeft(const std::string& programFolderPath);

// The banner's text: empty while no journal is stuck.
std::string StuckJournalWarning();

}  // namespace catalog
