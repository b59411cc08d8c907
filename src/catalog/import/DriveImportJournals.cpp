/*
 * Remembers why the import's or the removal's journal is stuck and turns that into one warning
 * text. NoteJournal stores a cause, NoteImportJournalLeft finds the import's cause by looking at
 * what is left on disk, and StuckJournalWarning joins the two. The causes live in memory only, so
 * they last as long as the program runs.
 */
#include "catalog/import/DriveImportJournals.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "catalog/CatalogFolder.h"
#include "catalog/import/ImportJournal.h"

namespace catalog {
namespace {

// Guards both causes, which are written and read on different threads.
std::mutex g_mutex;
std::string g_import, g_removal;  // the causes; empty: not stuck

// The import's journal refuses a file this large (ImportJournal.cpp).
constexpr std::uintmax_t kJournalLimit = 64u << 20;

// Why the entry at path (shown as name) is no journal that can be read and removed.
std::string WhatIsWrong(const std::string& path, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Does not follow links, so a link is reported as one even when it points to a regular file.
    const fs::file_status st = fs::symlink_status(path, ec);
    if (st.type() == fs::file_type::symlink) return name + " is a link";
    if (st.type() == fs::file_type::directory) return name + " is a folder";
    if (st.type() != fs::file_type::regular) return name + " is no file";
    if (fs::file_size(path, ec) > kJournalLimit) return name + " is larger than 64 MB";
    if (::access(path.c_str(), R_OK) != 0) return name + " cannot be read";
    // Nothing is wrong with the file itself by now, so the cause must lie in the entries it lists.
    return "what " + name + " names cannot be removed";
}

}  // namespace

// Replaces the earlier cause, so an empty one clears the warning for that journal.
void NoteJournal(StuckJournal journal, std::string cause) {
    std::lock_guard lock(g_mutex);
    (journal == StuckJournal::Import ? g_import : g_removal) = std::move(cause);
}

void NoteImportJournalLeft(const std::string& programFolderPath) {
    namespace fs = std::filesystem;
    const std::string folderName =
        std::string(kCatalogFolderName) + "/" + kImportJournalFolderName;
    const std::string folder = programFolderPath + folderName;
    std::error_code ec;
    std::string cause;
    const fs::file_status st = fs::symlink_status(folder, ec);
    if (st.type() == fs::file_type::symlink) {
        cause = folderName + " is a link";
    } else if (st.type() != fs::file_type::not_found && st.type() != fs::file_type::directory) {
        cause = folderName + " is no folder";
    } else {
        const std::string file = folder + "/" + kImportJournalFileName;
        // Whatever still stands under the journal's name counts as stuck, even a link to nothing.
        // With the folder missing, the file is not found either and cause stays empty.
        if (fs::symlink_status(file, ec).type() != fs::file_type::not_found)
            cause = WhatIsWrong(file, folderName + "/" + kImportJournalFileName);
    }
    // Noted even when empty, which takes back a cause from an earlier run.
    NoteJournal(StuckJournal::Import, std::move(cause));
}

std::string StuckJournalWarning() {
    std::lock_guard lock(g_mutex);
    std::string text;
    // Puts ". " only between two causes: "Import journal stuck: X. Removal journal stuck: Y".
    auto add = [&](const char* what, const std::string& cause) {
        if (cause.empty()) return;
        if (!text.empty()) text += ". ";
        text += std::string(what) + cause;
    };
    add("Import journal stuck: ", g_import);
    add("Removal journal stuck: ", g_removal);
    return text;
}

}  // namespace catalog
