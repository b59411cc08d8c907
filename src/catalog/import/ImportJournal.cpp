/*
 * Records what an import run makes and uses that record to finish the run or undo it. While the
 * run goes on, ImportJournal appends each line to the file on disk and to text_; End reads text_
 * back with ReadJournal and gives the result to RemoveJournalled. For a journal found on disk,
 * RecoverImportJournal does the same from the file, with RunWasSaved deciding whether the run's
 * files stay. In both cases the journal is deleted last, and it stays when something could not be
 * removed or put back, so that the work can be repeated.
 */
#include "catalog/import/ImportJournal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
#include "catalog/import/ImportFiles.h"
#include "catalog/import/ImportSteps.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/DiskFlush.h"
#include "platform/io/EntryRemoval.h"
#include "platform/io/FolderHandle.h"
#include "platform/io/FolderItem.h"
#include "platform/io/PathBelow.h"
#include "platform/io/RegularFile.h"

namespace catalog {
namespace {

// A journal names a run's items, a few hundred lines; anything far larger is no journal of ours.
constexpr std::size_t kJournalLimit = 64u << 20;

// Works on the text alone and does not look at the disk: "/m/Imported/a/../b.mp3" becomes
// "/m/Imported/b.mp3". RunWasSaved compares journal and catalog paths in this form, so two
// spellings of one path match.
std::string Normal(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

// Must hold every letter of JournalRecord: ReadJournal skips a line whose letter is not listed
// here, and its item would then be neither removed nor put back.
bool IsKind(char c) {
    return c == 'D' || c == 'F' || c == 'T' || c == 'R' || c == 'X' || c == 'E' || c == 'S';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The path of a line's text, false when it is not one JournalLine writes.
bool Unescape(std::string_view text, std::string& path) {
    path.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) return false;  // a zero-filled tail, or no line of ours
        if (c != '%') {
            path += static_cast<char>(c);
            continue;
        }
        // Two digits must follow the "%". "%25" gives 2 * 16 + 5 = 37, which is "%" again, while a
        // text ending in "%2" is refused as a whole.
        if (i + 2 >= text.size()) return false;
        const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        path += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

void Forget(std::vector<std::string>& names, const std::string& path) {
    // Searches from the end, so only the latest mention goes: of a, b, a the second a is erased
    // and the first stays. next(it).base() is the forward iterator to the element that the reverse
    // iterator it points at.
    auto it = std::find(names.rbegin(), names.rend(), path);
    if (it != names.rend()) names.erase(std::next(it).base());
}

std::string JournalFolderPath(const std::string& programFolderPath) {
    return programFolderPath + kCatalogFolderName + "/" + kImportJournalFolderName;
}

std::string JournalFilePath(const std::string& programFolderPath) {
    return JournalFolderPath(programFolderPath) + "/" + kImportJournalFileName;
}

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

// The folder holding the folder at path, which may end with "/".
std::string ParentFolder(const std::string& path) {
    std::filesystem::path p = std::filesystem::path(path).lexically_normal();
    // A path ending in "/" has no filename, and its parent_path only drops the slash:
    // "/m/Imported/" becomes "/m/Imported" here, and the return below then gives "/m".
    if (!p.has_filename()) p = p.parent_path();
    return p.parent_path().string();
}

// The journal's own folder, made when missing; its path. Failure: IOException.
std::string MakeJournalFolder(const std::string& programFolderPath) {
    const std::string folder = JournalFolderPath(programFolderPath);
    auto item = platform::FolderItem::FromPath(folder);
    // A link is refused even when it leads to a folder, since recovery does not read a journal
    // through one. The same test after CreateFolder decides success by what is there now.
    if (!item->IsFolder() || item->IsLink()) {
        item->CreateFolder(0700);
        if (!item->IsFolder() || item->IsLink())
            throw platform::IOException("Cannot make the folder \"" + folder + "\".",
                                        item->LastErrorCode());
        // Flushes the catalog folder, which holds the new folder's name. Without this a power cut
        // could lose the folder together with the journal in it.
        platform::SyncFolder(FolderOf(folder));
    }
    return folder;
}

// The folder a name below one of the roots is reached from: "Imported" is stepped into from
// the music folder, so that a link in its place leads nowhere; the catalog folder may be the
// owner's link to elsewhere. Nothing when the name lies below neither root.
std::optional<std::string> StepRootOf(const JournalRoots& roots, const std::string& path) {
    if (platform::ComponentsBelow(roots.imported, path)) return ParentFolder(roots.imported);
    if (platform::ComponentsBelow(roots.catalog, path)) return roots.catalog;
    return std::nullopt;
}

// Recovers what an earlier run left, then gives the path of the new run's journal.
std::string StartJournal(const std::string& programFolderPath, const std::string& musicFolderPath) {
    // A stuck journal is the only record of what the earlier run left, so no new journal may be
    // started at its path.
    if (RecoverImportJournal(programFolderPath, musicFolderPath) == JournalRecovery::Stuck)
        throw platform::IOException("What an earlier import left cannot be removed.", EBUSY);
    MakeJournalFolder(programFolderPath);
    return JournalFilePath(programFolderPath);
}

}  // namespace

std::string JournalLine(JournalRecord kind, std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string line(1, static_cast<char>(kind));
    line += ' ';
    for (const char ch : path) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Escaping control bytes keeps a line break inside a name from ending the record early,
        // and escaping "%" keeps the text reversible: the name "a%b" is written as "a%25b". Bytes
        // from 0x80 up, as in UTF-8 names, are copied as they are.
        if (c < 0x20 || c == 0x7F || c == '%') {
            line += '%';
            line += kHex[c >> 4];
            line += kHex[c & 15];
        } else {
            line += ch;
        }
    }
    line += '\n';
    return line;
}

JournalContents ReadJournal(std::string_view text) {
    JournalContents j;
    std::size_t at = 0;
    std::string path;
    for (std::size_t end; (end = text.find('\n', at)) != std::string_view::npos; at = end + 1) {
        const std::string_view line = text.substr(at, end - at);
        // Two characters are enough, because the Saving line is just "S" and a space.
        if (line.size() < 2 || !IsKind(line[0]) || line[1] != ' ') continue;
        if (!Unescape(line.substr(2), path)) continue;
        const auto kind = static_cast<JournalRecord>(line[0]);
        // Handled before the test for an empty path, which would otherwise drop this record, as it
        // carries no path.
        if (kind == JournalRecord::Saving) {
            j.saving = true;
            continue;
        }
        if (path.empty()) continue;
        switch (kind) {
            case JournalRecord::Folder:
                j.folders.push_back(path);
                break;
            case JournalRecord::File:
                j.files.push_back(path);
                break;
            case JournalRecord::Temporary:
                j.temporaries.push_back(path);
                break;
            case JournalRecord::Entry:
                j.entries.push_back(path);
                break;
            case JournalRecord::Replaced: {
                // A file path cannot contain a NUL, so the first one is the separator. A record
                // with either half empty is dropped, since it could not be put back.
                const std::size_t nul = path.find('\0');
                if (nul == std::string::npos || nul == 0 || nul + 1 == path.size()) break;
                j.replaced.emplace_back(path.substr(0, nul), path.substr(nul + 1));
                break;
            }
            // Records take effect in the order written, so a name withdrawn here counts again if a
            // later line notes it: T, X and T for one path leave one temporary. At most one
            // mention goes from each list.
            case JournalRecord::NotMade: {
                Forget(j.files, path);
                Forget(j.folders, path);
                Forget(j.temporaries, path);
                auto it = std::find_if(j.replaced.rbegin(), j.replaced.rend(),
                                       [&](const auto& r) { return r.first == path; });
                if (it != j.replaced.rend()) j.replaced.erase(std::next(it).base());
                break;
            }
            case JournalRecord::Saving:
                break;
        }
    }
    // What follows the last line break is a torn line: its item was never made.
    return j;
}

bool RunWasSaved(const JournalContents& journal, const std::set<std::string>& listed) {
    if (!journal.saving) return false;
    // One entry missing from the catalog is enough for a no: with three entries and two of them
    // listed, the run is taken back. A Saving record without any entries counts as saved.
    return std::all_of(journal.entries.begin(), journal.entries.end(),
                       [&](const std::string& e) { return listed.count(Normal(e)) > 0; });
}

std::set<std::string> ListedInCatalogFile(const std::string& path) {
    std::set<std::string> listed;
    try {
        if (!platform::FolderItem::FromPath(path)->IsRegularFile()) return listed;
        auto doc = platform::New<platform::XmlDocument>();
        doc->LoadXml(platform::FolderItem::FromPath(path));
        doc->ForEachElement(kTrackElement, "Path", kPathBytesAttribute,
                            [&](std::string_view p, std::string_view bytes) {
                                const std::string file = TrackFilePath(p, bytes);
                                if (!file.empty()) listed.insert(Normal(file));
                            });
    } catch (const std::exception&) {
        // Drops what was read before the error, so a partly read catalog cannot pass for a whole
        // one. With nothing listed, a journal that names entries counts as not saved.
        listed.clear();
    }
    return listed;
}

JournalRoots ImportRoots(const std::string& programFolderPath, const std::string& musicFolderPath) {
    return {musicFolderPath + "Imported/", programFolderPath + kCatalogFolderName + "/"};
}

JournalRemoval RemoveJournalled(const JournalContents& journal, const JournalRoots& roots,
                                bool keepMade) {
    using Outcome = platform::EntryChange::Outcome;
    JournalRemoval done;
    // A set, so a folder in which many files changed is flushed only once at the end.
    std::set<std::string> touched;
    auto passOver = [&](const std::string& path, const char* why) {
        std::fprintf(stderr, "Zelvora: import: the journal names %s, %s; passed over\n",
                     path.c_str(), why);
        ++done.passedOver;
    };
    // The folder to reach the path from; nothing (told) when it lies below neither root, or is
    // to be a run's own name and is not.
    auto rootOf = [&](const std::string& path, bool runsOwnName) -> std::optional<std::string> {
        std::optional<std::string> root = StepRootOf(roots, path);
        if (!root) {
            passOver(path, "outside the import and catalog folders");
        } else if (runsOwnName &&
                   !IsRunsOwnName(std::filesystem::path(Normal(path)).filename().string())) {
            passOver(path, "which is no name a run gives");
            root.reset();
        }
        return root;
    };
    // Counts and tells a change; true when it was made.
    auto tell = [&](const platform::EntryChange& change, const std::string& path,
                    const std::string& what) {
        switch (change.outcome) {
            case Outcome::Changed:
                touched.insert(FolderOf(Normal(path)));
                return true;
            // Neither a change nor a failure: whole stays true, so this name does not hold the
            // journal back.
            case Outcome::Left:
                break;
            case Outcome::Outside:
                passOver(path, "outside the import and catalog folders");
                break;
            case Outcome::Link:
                passOver(path, "reached only through a link");
                break;
            case Outcome::Failed:
                std::fprintf(stderr, "Zelvora: import: %s could not be %s (%s)\n", path.c_str(),
                             what.c_str(), std::system_category().message(change.error).c_str());
                // Only a failure makes the caller keep the journal for another try; a name passed
                // over is counted but does not.
                done.whole = false;
                break;
        }
        return false;
    };
    auto remove = [&](const std::string& path, platform::EntryKind kind, bool runsOwnName) {
        const std::optional<std::string> root = rootOf(path, runsOwnName);
        if (root && tell(platform::RemoveEntry(*root, path, kind), path, "removed")) ++done.removed;
    };
    // Temporaries go whether the run is kept or taken back. The list also holds those that Place
    // has since given their final names, because a successful Place writes no NotMade for them.
    for (const std::string& t : journal.temporaries) remove(t, platform::EntryKind::File, true);
    if (keepMade) {
        // The run's files stay under their names here, so the originals they replaced are no
        // longer needed.
        for (const auto& [path, backup] : journal.replaced)
            remove(backup, platform::EntryKind::File, true);
    } else {
        std::set<std::string> replaced;
        for (const auto& r : journal.replaced) replaced.insert(r.first);
        for (const std::string& f : journal.files)
            if (!replaced.count(f)) remove(f, platform::EntryKind::File, false);
        // The newest first: a name replaced twice gets its first original back.
        for (auto it = journal.replaced.rbegin(); it != journal.replaced.rend(); ++it) {
            const std::optional<std::string> root = rootOf(it->first, false);
            // Both names must qualify before anything moves: the target below a root, the backup
            // also in the run's own form. The target's root serves for both, since NewNameBeside
            // puts a backup in the target's folder.
            if (!root || !rootOf(it->second, true)) continue;
            if (tell(platform::PutBackEntry(*root, it->second, it->first), it->second,
                     "put back as " + it->first))
                ++done.putBack;
        }
        // A folder goes only while empty, so this comes after the files, and inner folders come
        // before outer ones: when "A" and then "A/B" were made, "A/B" is removed first.
        for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it)
            remove(*it, platform::EntryKind::Folder, false);
    }
    // The removals reach the disk before the journal that names them goes.
    for (const std::string& folder : touched) platform::SyncFolder(folder);
    return done;
}

JournalRecovery RecoverImportJournal(const std::string& programFolderPath,
                                     const std::string& musicFolderPath) noexcept {
    try {
        const std::string catalogPath = programFolderPath + kCatalogFolderName;
        const std::string folderPath = JournalFolderPath(programFolderPath);
        const platform::FolderHandle catalogFolder = platform::FolderHandle::Open(catalogPath);
        if (!catalogFolder.IsOpen()) return JournalRecovery::None;
        // What stands in for a journal but is a link is never read: it is taken away as a link.
        auto takeAwayLink = [](const platform::FolderHandle& holder, const std::string& name,
                               const std::string& path, const std::string& folder) {
            std::fprintf(stderr,
                         "Zelvora: import: %s is a link, not the journal; taken away "
                         "unread\n",
                         path.c_str());
            // ENOENT is as good as a deletion: the link is already gone.
            if (const int err = holder.DeleteFile(name); err != 0 && err != ENOENT) {
                std::fprintf(stderr, "Zelvora: import: %s could not be removed (%s)\n",
                             path.c_str(), std::system_category().message(err).c_str());
                return JournalRecovery::Stuck;
            }
            platform::SyncFolder(folder);
            return JournalRecovery::None;
        };
        // Opened from the catalog folder's handle rather than by its full path, so that a link in
        // its place shows up as ELOOP instead of being followed.
        const platform::FolderHandle folder = catalogFolder.Sub(kImportJournalFolderName);
        if (folder.Error() == ELOOP)
            return takeAwayLink(catalogFolder, kImportJournalFolderName, folderPath, catalogPath);
        if (!folder.IsOpen()) return JournalRecovery::None;
        const std::string path = JournalFilePath(programFolderPath);
        JournalContents journal;
        try {
            journal = ReadJournal(
                platform::ReadRegularFileIn(folder, kImportJournalFileName, kJournalLimit));
        } catch (const platform::IOException& e) {
            switch (e.ErrorNumber()) {
                case ENOENT:
                    return JournalRecovery::None;
                case ELOOP:
                    return takeAwayLink(folder, kImportJournalFileName, path, folderPath);
                // The journal stays empty, so nothing is removed or put back, and the code below
                // goes on to delete the item that stood in its place.
                case EISDIR:
                case EINVAL:
                    break;  // no file of ours: it names nothing, and goes
                // Other errors, such as EACCES, say nothing about what the journal names, so it
                // must not be deleted. The outer catch turns them into Stuck.
                default:
                    throw;
            }
        }
        // Decided once, before anything is removed, from the catalog file on disk: true keeps the
        // run's files and deletes the backups, false does the reverse.
        const bool saved =
            RunWasSaved(journal, ListedInCatalogFile(programFolderPath + kCatalogFilePath));
        const JournalRemoval done =
            RemoveJournalled(journal, ImportRoots(programFolderPath, musicFolderPath), saved);
        std::fprintf(stderr,
                     "Zelvora: import: an earlier run's journal put right (%s): %d removed, %d put "
                     "back, %d passed over%s\n",
                     saved ? "its catalog was saved" : "taken back", done.removed, done.putBack,
                     done.passedOver, done.whole ? "" : "; something stays, the journal with it");
        if (!done.whole) return JournalRecovery::Stuck;
        if (const int err = folder.Delete(kImportJournalFileName); err != 0 && err != ENOENT) {
            std::fprintf(stderr, "Zelvora: import: the journal %s could not be removed (%s)\n",
                         path.c_str(), std::system_category().message(err).c_str());
            return JournalRecovery::Stuck;
        }
        // Until this flush a power cut could bring the deleted journal back.
        platform::SyncFolder(folderPath);
        return saved ? JournalRecovery::Kept : JournalRecovery::TakenBack;
    } catch (const std::exception& e) {
        // The function is noexcept, so every standard exception ends here as Stuck. StartJournal
        // then refuses to begin a new run.
        std::fprintf(stderr, "Zelvora: import: the journal could not be put right (%s)\n",
                     e.what());
        return JournalRecovery::Stuck;
    }
}

// StartJournal runs to its end before file_ is constructed, so the earlier run's journal has been
// put right and deleted before a new one begins at the same path.
ImportJournal::ImportJournal(const std::string& programFolderPath,
                             const std::string& musicFolderPath)
    : roots_(ImportRoots(programFolderPath, musicFolderPath)),
      file_(StartJournal(programFolderPath, musicFolderPath)) {}

void ImportJournal::Write(const std::string& lines) {
    if (ended_) throw platform::IOException("The import's journal is closed.", EBADF);
    // The file comes first: when Append throws, text_ does not get the lines, and the exception
    // keeps the caller from making the item. End therefore acts only on names whose write
    // succeeded.
    file_.Append(lines);
    text_ += lines;
    ImportStep(import_step::kNoted);
}

// Runs before a name is written and starts from the same StepRootOf as RemoveJournalled, so a name
// that a take-back would pass over is refused while nothing has been made yet. The error is ELOOP
// when a link is in the way and EXDEV otherwise.
void ImportJournal::Reachable(const std::string& path) const {
    const std::optional<std::string> root = StepRootOf(roots_, path);
    const platform::ReachedEntry at =
        root ? platform::ReachBelow(*root, path) : platform::ReachedEntry{};
    if (at.reach == platform::Reach::Reached) return;
    const bool link = at.reach == platform::Reach::Link;
    throw platform::IOException("\"" + path +
                                    "\" is not reached from the import or catalog folder" +
                                    (link ? " without a link" : "") + "; it is not made.",
                                link ? ELOOP : EXDEV);
}

void ImportJournal::WillMakeFolder(const std::string& path) {
    Reachable(path);
    Write(JournalLine(JournalRecord::Folder, path));
}

void ImportJournal::WillMakeFile(const std::string& path) {
    Reachable(path);
    Write(JournalLine(JournalRecord::File, path));
}

void ImportJournal::WillMakeTemporary(const std::string& path) {
    Reachable(path);
    Write(JournalLine(JournalRecord::Temporary, path));
}

void ImportJournal::WillReplace(const std::string& path, const std::string& backup) {
    Reachable(path);
    Reachable(backup);
    // The NUL is added as a char; as a string literal "\0" it would add nothing. JournalLine
    // writes it as "%00", and ReadJournal splits the two paths there again.
    Write(JournalLine(JournalRecord::Replaced, path + '\0' + backup));
}

void ImportJournal::NotMade(const std::string& path) {
    // Needs no Reachable check, because the line only withdraws a name and never leads to a
    // removal.
    Write(JournalLine(JournalRecord::NotMade, path));
}

void ImportJournal::WillSave(const std::vector<std::string>& entries) {
    std::string lines;
    for (const std::string& e : entries) lines += JournalLine(JournalRecord::Entry, e);
    // Comes after the entries and in the same Write. If a cut loses the end of the text, the
    // Saving line is missing, and RunWasSaved says no instead of judging by a partial list.
    lines += JournalLine(JournalRecord::Saving, {});
    Write(lines);
}

bool ImportJournal::End(bool keepMade) {
    if (ended_) return true;
    // Set before any removal, so that Write refuses new names even when the work below fails or
    // throws.
    ended_ = true;
    if (keepMade) ImportStep(import_step::kFinishing);
    // Reading text_ through the parser applies the NotMade records and gives the same lists that
    // recovery would get from the file.
    const JournalContents journal = ReadJournal(text_);
    // Returning here leaves the journal file in place, and the next recovery goes through its
    // names again.
    if (!RemoveJournalled(journal, roots_, keepMade).whole) return false;
    if (keepMade) {
        ImportStep(import_step::kCleared);
        // What stays is on the disk under its names before the journal that names it goes.
        std::set<std::string> folders;
        // Collects the folders that hold the names, not the items themselves, because a new file
        // or folder is entered in its parent. Replaced names are added below, as they are in
        // neither list when the run only replaced them.
        for (const auto& names : {journal.files, journal.folders})
            for (const std::string& name : names) folders.insert(FolderOf(name));
        for (const auto& r : journal.replaced) folders.insert(FolderOf(r.first));
        for (const std::string& folder : folders) platform::SyncFolder(folder);
        ImportStep(import_step::kFlushed);
    }
    auto file = platform::New<platform::FolderItem>(file_.Path(), true);
    file->Delete();
    platform::SyncFolder(FolderOf(file_.Path()));
    return file->LastErrorCode() == 0;
}

// The result is dropped because the catalog is already saved. A journal that stays behind is
// judged again by RunWasSaved at the next recovery.
void ImportJournal::Finish() { End(true); }

bool ImportJournal::TakeBack() { return End(false); }

}  // namespace catalog
