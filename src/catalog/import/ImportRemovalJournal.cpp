/*
 * Keeps a removal of albums repeatable after it is cut off, by noting on the disk which folders
 * and files are to go. The constructor of RemovalJournal writes that list before the catalog is
 * saved, and Remove takes it away once the deletions have ended or the save has failed.
 * FinishInterruptedRemoval looks for a list left by an earlier run, checks its paths against the
 * catalog file and the import folder, has DeletePlanned delete what passes, and only then removes
 * the journal. The order journal, catalog, files, journal is what lets a later run tell how far an
 * earlier one came.
 */
#include "catalog/import/ImportRemovalJournal.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
#include "catalog/import/DriveImportJournals.h"
#include "catalog/import/ImportJournal.h"
#include "catalog/import/ImportRemovalDeletion.h"
#include "catalog/import/ImportRemovalPlan.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/DiskFlush.h"
#include "platform/io/FolderHandle.h"
#include "platform/io/FolderItem.h"
#include "platform/io/PathBelow.h"
#include "platform/io/RegularFile.h"

namespace catalog {
namespace {

namespace fs = std::filesystem;

// A removal names a few thousand paths; anything far larger is no journal of ours.
constexpr std::size_t kJournalLimit = 64u << 20;

// Works on the text alone, without resolving links: "/m/Imported/A/../B" becomes "/m/Imported/B".
// Catalog and journal paths both pass through here, so two spellings of one path compare equal.
std::string Normal(const std::string& path) { return fs::path(path).lexically_normal().string(); }

std::string ErrorText(int err) { return std::system_category().message(err); }

// The lexically normal file paths of the catalog file's tracks; nothing when it cannot be read
// and parsed whole.
std::optional<std::set<std::string>> ListedIn(const std::string& catalogFile) {
    // An unreadable catalog must not come back as an empty set: that would mean nothing is listed,
    // and each journal path inside the import folder could then go.
    try {
        if (!platform::FolderItem::FromPath(catalogFile)->IsRegularFile()) return std::nullopt;
        auto doc = platform::New<platform::XmlDocument>();
        doc->LoadXml(platform::FolderItem::FromPath(catalogFile));
        std::set<std::string> listed;
        doc->ForEachElement(kTrackElement, "Path", kPathBytesAttribute,
                            [&](std::string_view p, std::string_view bytes) {
                                const std::string file = TrackFilePath(p, bytes);
                                if (!file.empty()) listed.insert(Normal(file));
                            });
        return listed;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Whether the catalog lists path itself or anything below it.
bool ListsAtOrBelow(const std::set<std::string>& listed, const std::string& path) {
    // The slash keeps neighbours apart: for "/m/Imported/A", a listed "/m/Imported/A/1.mp3"
    // matches and "/m/Imported/AB/1.mp3" does not. The search has to start at the slash too, since
    // "A-side" sorts between "A" and "A/" and would hide the entries below "A".
    if (listed.count(path)) return true;
    auto below = listed.lower_bound(path + "/");
    return below != listed.end() && below->compare(0, path.size() + 1, path + "/") == 0;
}

// A journal path that may be deleted, as its lexically normal form: below "Imported" (an album
// folder directly inside it, for a folder) and no longer listed. Otherwise named and passed over.
std::optional<std::string> MayGo(const std::string& path, const std::string& imported,
                                 bool albumFolder, const std::set<std::string>& listed) {
    // The first reason that applies wins, and null means the path may go. With two parts below the
    // import folder, "A/1.mp3" passes as a file, while "A/B" is refused as an album folder.
    const char* why = nullptr;
    const auto parts = platform::ComponentsBelow(imported + "/", path);
    const std::string normal = Normal(path);
    if (!parts)
        why = "lies outside the import folder";
    else if (albumFolder && parts->size() != 1)
        why = "is no album folder of the import folder";
    else if (ListsAtOrBelow(listed, normal))
        why = "is listed in the catalog";
    if (!why) return normal;
    std::fprintf(stderr, "Zelvora: removal: %s %s; kept\n", path.c_str(), why);
    return std::nullopt;
}

RemovalRecovery Stuck(std::string cause) {
    // Printed before the cause is moved away in the next call.
    std::fprintf(stderr, "Zelvora: removal: the journal stays: %s\n", cause.c_str());
    NoteJournal(StuckJournal::Removal, std::move(cause));
    return RemovalRecovery::Stuck;
}

}  // namespace

RemovalJournal::RemovalJournal(const std::string& catalogFolderPath,
                               const ImportRemovalPlan& plan)
    : folder_(catalogFolderPath + "/" + kRemovalJournalFolderName) {
    auto item = platform::FolderItem::FromPath(folder_);
    // A link to a folder can pass as a folder, hence the second test. Recovery refuses a journal
    // folder that is a link, so a journal written through one could not be finished.
    if (!item->IsFolder() || item->IsLink()) {
        item->CreateFolder(0700);
        if (!item->IsFolder() || item->IsLink())
            throw platform::IOException("Cannot make the folder \"" + folder_ + "\".",
                                        item->LastErrorCode());
        // The new folder's own entry has to reach the disk as well, or a power cut could lose the
        // journal with it.
        platform::SyncFolder(catalogFolderPath);
    }
    std::string lines;
    for (const std::string& f : plan.wholeFolders) lines += JournalLine(JournalRecord::Folder, f);
    for (const std::string& f : plan.singleFiles) lines += JournalLine(JournalRecord::File, f);
    // Goes last because recovery takes its presence as proof that the list before it is whole.
    lines += JournalLine(JournalRecord::Saving, {});
    file_.emplace(folder_ + "/" + kRemovalJournalFileName);
    try {
        file_->Append(lines);
    } catch (...) {
        // No destructor runs for a constructor that throws, and the caller never gets an object to
        // call Remove on, so a partly written file is taken away here.
        Remove();
        throw;
    }
}

bool RemovalJournal::Remove() noexcept {
    // file_ is reset only after success, so a second call does nothing, while a call after a
    // failure tries again.
    if (!file_) return true;
    const platform::FolderHandle folder = platform::FolderHandle::Open(folder_);
    const int err = folder.IsOpen() ? folder.DeleteFile(kRemovalJournalFileName) : folder.Error();
    if (err != 0 && err != ENOENT) {
        std::fprintf(stderr, "Zelvora: removal: its journal %s could not be removed (%s)\n",
                     file_->Path().c_str(), ErrorText(err).c_str());
        return false;
    }
    platform::SyncFolder(folder_);
    file_.reset();
    return true;
}

RemovalRecovery FinishInterruptedRemoval(const std::string& catalogFolderPath,
                                         const std::string& musicFolderPath) noexcept {
    // Has to run before a new RemovalJournal is made, as both use the same file. None means there
    // was no journal, Dropped that an incomplete one was discarded, Finished that its deletions
    // were carried out, and Stuck that a step failed and no new removal may start.
    try {
        const std::string folderName =
            std::string(kCatalogFolderName) + "/" + kRemovalJournalFolderName;
        const std::string fileName = folderName + "/" + kRemovalJournalFileName;
        const platform::FolderHandle catalog = platform::FolderHandle::Open(catalogFolderPath);
        if (!catalog.IsOpen()) {
            // No catalog folder holds no journal.
            if (catalog.Error() == ENOENT || catalog.Error() == ENOTDIR) {
                NoteJournal(StuckJournal::Removal, {});
                return RemovalRecovery::None;
            }
            return Stuck(std::string(kCatalogFolderName) + " cannot be opened (" +
                         ErrorText(catalog.Error()) + ")");
        }
        const platform::FolderHandle folder = catalog.Sub(kRemovalJournalFolderName);
        if (!folder.IsOpen()) {
            switch (folder.Error()) {
                case ENOENT:
                    NoteJournal(StuckJournal::Removal, {});
                    return RemovalRecovery::None;
                case ELOOP: return Stuck(folderName + " is a link");
                case ENOTDIR: return Stuck(folderName + " is no folder");
                default: return Stuck(folderName + " cannot be opened (" +
                                      ErrorText(folder.Error()) + ")");
            }
        }
        const std::string folderPath = catalogFolderPath + "/" + kRemovalJournalFolderName;
        const std::string path = folderPath + "/" + kRemovalJournalFileName;
        struct stat st {};
        // lstat looks at the entry itself, so a link is reported as one below instead of being
        // followed to its target.
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT) return Stuck(fileName + " cannot be looked at (" + ErrorText(errno) + ")");
            NoteJournal(StuckJournal::Removal, {});
            return RemovalRecovery::None;
        }
        if (S_ISLNK(st.st_mode)) return Stuck(fileName + " is a link");
        if (S_ISDIR(st.st_mode)) return Stuck(fileName + " is a folder");
        std::string text;
        try {
            text = platform::ReadRegularFile(path, kJournalLimit);
        } catch (const platform::IOException& e) {
            // The message states kJournalLimit by hand (64 << 20 is 67,108,864 bytes); change both
            // together.
            if (e.ErrorNumber() == EFBIG) return Stuck(fileName + " is larger than 64 MB");
            return Stuck(fileName + " cannot be read (" + ErrorText(e.ErrorNumber()) + ")");
        }
        const JournalContents journal = ReadJournal(text);

        // Without its last line the list was not whole: the save had not begun, and nothing
        // was deleted.
        ImportRemovalPlan plan = PlanImportRemoval({}, {}, musicFolderPath);
        size_t planned = 0;
        if (journal.saving) {
            // The catalog on the disk decides whether the save took place. If it did, the removed
            // tracks are no longer listed and their files may go; if the run was cut before it,
            // they are still listed and MayGo keeps them.
            const std::optional<std::set<std::string>> listed =
                ListedIn(catalogFolderPath + "/" + kCatalogFileName);
            if (!listed) return Stuck("the catalog cannot be read");
            planned = journal.folders.size() + journal.files.size();
            // Without an import folder no path is taken over: DeletePlanned has nothing to do, and
            // the journal goes with its paths left in place.
            if (!plan.importedFolder.empty()) {
                for (const std::string& f : journal.folders)
                    if (auto go = MayGo(f, plan.importedFolder, true, *listed))
                        plan.wholeFolders.push_back(*go);
                for (const std::string& f : journal.files)
                    if (auto go = MayGo(f, plan.importedFolder, false, *listed))
                        plan.singleFiles.push_back(*go);
            }
            // Items already missing count as done, so a half-finished deletion can be run again
            // from its start. Those kept beyond a link leave ok true and do not hold the journal
            // back.
            const PlannedDeletion deleted = DeletePlanned(plan);
            if (!deleted.ok) return Stuck("what it names cannot be deleted");
        }
        // Only after the deletions: a cut before this point leaves the journal for the next run to
        // repeat.
        const int err = folder.DeleteFile(kRemovalJournalFileName);
        if (err != 0 && err != ENOENT) return Stuck(fileName + " cannot be removed (" + ErrorText(err) + ")");
        platform::SyncFolder(folderPath);
        NoteJournal(StuckJournal::Removal, {});
        if (!journal.saving) return RemovalRecovery::Dropped;
        // The first number counts the paths MayGo let through: five named with two still listed
        // gives "3 of its 5".
        std::fprintf(stderr,
                     "Zelvora: removal: a removal cut off is finished: %zu of its %zu folders "
                     "and files deleted or gone already, the rest kept\n",
                     plan.wholeFolders.size() + plan.singleFiles.size(), planned);
        return RemovalRecovery::Finished;
    } catch (const std::exception& e) {
        // The function is noexcept, so an exception leaving it would end the program; here it
        // becomes a stuck journal with its cause.
        return Stuck(e.what());
    }
}

}  // namespace catalog
