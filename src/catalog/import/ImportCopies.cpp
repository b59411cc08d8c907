/*
 * Takes the drive's files into the album folder in two stages. LookAtDriveFiles sorts out what can
 * be played, and CopyIntoAlbum reserves a name for each file and copies it under a temporary one;
 * PlaceCopy later moves a copy to its final name, so that its tags can be changed in between. An
 * error with one file is caught inside the loops and the next file follows, while a full disk or a
 * stop ends the copying and keeps the copies already made. PlaceCover relies on the album folder
 * that CopyIntoAlbum reports, which is empty when nothing was copied.
 */
#include "catalog/import/ImportCopies.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "catalog/CatalogDocument.h"
#include "catalog/import/DriveDiscovery.h"
#include "catalog/import/ImportFiles.h"
#include "catalog/import/ImportSteps.h"
#include "catalog/import/ImportRules.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlNode.h"
#include "platform/io/FolderItem.h"
#include "platform/io/PlainFileCopy.h"
#include "platform/io/RegularFile.h"
#include "platform/tags/TagReader.h"
#include "platform/ui/Picture.h"

using platform::FolderItem;
using platform::Ref;

namespace catalog {
namespace {

std::string ErrorText(int code) { return std::system_category().message(code); }

// Purely textual: "." and ".." parts and doubled slashes go, links are not resolved. The listed
// paths have the same form, so the two can be compared as strings.
std::string Normal(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

struct DriveFileLook {
    enum class Kind { Playable, NoAudio, Unreadable, NotRegular } kind = Kind::NoAudio;
    std::string genre, album, why;
};

// The file is opened once, for reading only, and only when it is a regular file: the reader
// reads from that open.
DriveFileLook LookAtDriveFile(const std::string& path, const std::atomic<bool>& stop) {
    DriveFileLook look;
    std::unique_ptr<platform::TagReader> reader =
        platform::OpenTagReader(path, platform::ReadOnly{&stop});
    if (const int code = reader->OpenError()) {
        // These two codes are kept apart from real read errors because LookAtDriveFiles counts
        // such an entry without a note, whereas an unreadable file is named with its reason.
        look.kind = code == EINVAL || code == EISDIR ? DriveFileLook::Kind::NotRegular
                                                     : DriveFileLook::Kind::Unreadable;
        look.why = ErrorText(code);
        return look;
    }
    // The look starts out as NoAudio, so a file without a tag is reported the same way as one
    // without sound.
    if (!reader->HasTag() || !reader->HoldsAudio()) return look;
    look.kind = DriveFileLook::Kind::Playable;
    look.genre = reader->Genre();
    look.album = reader->Album();
    return look;
}

}  // namespace

void ImportNote(const std::string& path, const std::string& what) {
    std::fprintf(stderr, "Zelvora: import: %s %s\n", path.c_str(), what.c_str());
}

// paths and tags grow together, so tags[i] belongs to paths[i]; anything added to one must be
// added to the other. After a stop the result covers only the files looked at so far.
PlayableFiles LookAtDriveFiles(const std::vector<std::string>& found,
                               const std::atomic<bool>& stop) {
    PlayableFiles p;
    for (const std::string& path : found) {
        DriveFileLook look;
        try {
            look = LookAtDriveFile(path, stop);
        } catch (const std::exception& e) {
            // An exception from the reader costs this file only; without the catch one damaged
            // file would end the look at the whole drive.
            look.kind = DriveFileLook::Kind::Unreadable;
            look.why = e.what();
        }
        // A look cut short by a stop tells nothing.
        if (stop.load()) break;
        switch (look.kind) {
            case DriveFileLook::Kind::Playable:
                p.paths.push_back(path);
                p.tags.push_back({look.genre, look.album});
                break;
            case DriveFileLook::Kind::Unreadable:
                ImportNote(path, "could not be read (" + look.why + "); skipped");
                ++p.skipped;
                break;
            case DriveFileLook::Kind::NoAudio:
                ImportNote(path, "holds no audio; skipped");
                ++p.skipped;
                break;
            case DriveFileLook::Kind::NotRegular:
                ++p.skipped;
                break;
        }
    }
    return p;
}

std::string PendingCopy::Name() const {
    // Number 1 stands for the plain name, so a numbered name starts at 2.
    return number <= 1 ? ownName : NumberedName(ownName, number);
}

namespace {

// The name the copy of source is to have in folder: its own, or where that is taken the first
// numbered one that is free; a file there that no track lists and that holds source's bytes is
// the copy an earlier import made and could not enter, and is taken as this one. Names chosen
// for the run's earlier files are passed over.
bool ChooseName(const std::string& source, std::set<std::string>& chosen,
                const std::set<std::string>& listed, PendingCopy& copy) {
    // copy.number is left at the chosen value, and copy.Name() gives the reserved name from then
    // on. With "01.mp3" taken by a listed track, number 1 fails and number 2 tries "01 (2).mp3".
    // After 999 the file is given up.
    for (copy.number = 1; copy.number < 1000; ++copy.number) {
        const std::string name = copy.Name();
        if (!IsSingleFolderName(name)) return false;
        // Earlier files of this run still lie under temporary names, so the disk does not show
        // their claim. Two drive folders that each hold "01.mp3" would otherwise both be given
        // that name.
        if (chosen.count(name)) continue;
        const std::string there = copy.folder + name;
        struct ::stat st;
        // lstat looks at the entry itself, so even a link that leads nowhere counts as a taken
        // name.
        if (::lstat(there.c_str(), &st) != 0) {
            chosen.insert(name);
            return true;
        }
        // The cheap lookup comes first: bytes are compared only for a file the catalog does not
        // list. A listed file is never adopted, even with the same bytes, since PlaceCopy replaces
        // an adopted file and a track already uses this one.
        if (!listed.count(Normal(there)) && platform::SameFileBytes(source, there)) {
            chosen.insert(name);
            copy.adopts = true;
            return true;
        }
    }
    return false;
}

}  // namespace

CopyResult CopyIntoAlbum(const std::vector<std::string>& files, int total,
                         const std::string& importFolder, const std::string& album,
                         const std::set<std::string>& listed, ImportFiles& made,
                         const ImportProgress& progress, const std::atomic<bool>& stop) {
    CopyResult r;
    int copiedCount = 0;
    // Lives for the whole loop, as names must differ between all files of the run and not just on
    // the disk.
    std::set<std::string> chosen;
    for (size_t i = 0; i < files.size(); ++i) {
        if (stop.load()) {
            r.stopped = true;
            break;
        }
        const std::string& path = files[i];
        try {
            // The percentage rests on the copies finished so far, so a skipped file does not move
            // it forward.
            progress("Copying files %", ImportPercent(copiedCount, total));
            // The album folder stays directly inside "Imported" whatever the album tag says.
            if (!album.empty() && !IsSingleFolderName(album))
                throw platform::InvalidArgumentException("No album folder for \"" + album + "\".");
            Ref<FolderItem> folder = FolderItem::FromPath(importFolder + album);
            // Asked for again with each file; what counts is the check below that a folder is
            // there, whether it was made now or stood before.
            made.MakeFolder(folder->Path());
            if (!folder->IsFolder())
                throw platform::IOException("The album folder " + folder->Path() +
                                                " cannot be made.",
                                            ENOTDIR);
            const std::string name = FolderItem::FromPath(path)->DisplayName();
            if (!IsSingleFolderName(name))
                throw platform::InvalidArgumentException("No file name in \"" + path + "\".");
            PendingCopy copy;
            copy.source = path;
            copy.folder = folder->NativePath();
            copy.ownName = name;
            // The name is settled before the copy is made, because the temporary file is created
            // for that target.
            if (!ChooseName(path, chosen, listed, copy)) {
                ImportNote(path, "has no free name in " + copy.folder + "; skipped");
                ++r.skipped;
                continue;
            }
            platform::PlainCopyResult result;
            copy.temporary =
                made.CopyToTemporary(path, copy.folder + copy.Name(), &stop, result);
            if (result.error == 0) {
                ImportStep(import_step::kCopied);
                r.copies.push_back(copy);
                // Set only after a copy succeeded, so a run that copied nothing leaves it empty
                // and PlaceCover then does nothing.
                r.albumFolder = copy.folder;
                ++copiedCount;
            } else if (result.error == ECANCELED) {
                // A stop in the middle of a copy is no failure of the file: it is neither noted
                // nor counted as skipped.
                r.stopped = true;
                break;
            } else if (result.NotRegular()) {
                ++r.skipped;
            } else if (result.OutOfRoom()) {
                // The disk takes no more: the copies made so far are entered.
                for (size_t j = i; j < files.size(); ++j)
                    ImportNote(files[j], "not copied: no room (" + ErrorText(result.error) +
                                             "); skipped");
                // Counts the failing file and all after it: with 10 files and no room at index 7,
                // the files 7, 8 and 9 make 3.
                r.skipped += static_cast<int>(files.size() - i);
                break;
            } else {
                ImportNote(path, "could not be copied (" + ErrorText(result.error) + "); skipped");
                ++r.skipped;
            }
        } catch (const std::exception& e) {
            ImportNote(path, std::string("could not be copied (") + e.what() + "); skipped");
            ++r.skipped;
        }
    }
    return r;
}

// Takes over the temporary file: on return it either bears its final name or has been handed to
// Discard, so the caller must not use copy.temporary again.
std::string PlaceCopy(const PendingCopy& copy, std::set<std::string>& takenThisRun,
                      ImportFiles& made) {
    if (copy.adopts) {
        // The earlier copy gives way to this one: the same bytes, with the tags written back.
        const std::string target = copy.folder + copy.Name();
        // Replace is right only here, since ChooseName found the file at this name unlisted and
        // equal to the source. The other copies go through the loop below, which never overwrites.
        if (made.Place(copy.temporary, target, platform::CopyOver::Replace) != 0) {
            made.Discard(copy.temporary);
            return {};
        }
        ImportStep(import_step::kPlaced);
        takenThisRun.insert(copy.Name());
        return target;
    }
    // A name taken since the copy was made is passed over as well.
    for (PendingCopy at = copy; at.number < 1000; ++at.number) {
        const std::string name = at.Name();
        if (!IsSingleFolderName(name)) break;
        if (takenThisRun.count(name)) continue;
        const int err = made.Place(copy.temporary, copy.folder + name, platform::CopyOver::Never);
        if (err == 0) {
            ImportStep(import_step::kPlaced);
            takenThisRun.insert(name);
            return copy.folder + name;
        }
        // Only a taken name is worth another number; a different error ends the search and the
        // copy is discarded.
        if (err != EEXIST) break;
    }
    made.Discard(copy.temporary);
    return {};
}

// Returns nothing, as a missing cover does not undo the import: problems are noted and the tracks
// stay.
void PlaceCover(const std::string& firstFile, const std::string& albumFolder,
                const Ref<platform::Picture>& newAlbum, ImportFiles& made,
                const std::atomic<bool>& stop) {
    if (albumFolder.empty() || stop.load()) return;
    try {
        Ref<FolderItem> beside = FolderItem::FromPath(firstFile)->Parent();
        Ref<FolderItem> candidate;
        for (const Ref<FolderItem>& entry : beside->Children()) {
            // Only a regular file: a link named "cover.jpg" may lead anywhere.
            if (EndsWithJpg(entry->NativePath()) && !IsAppleDoubleName(entry->Name()) &&
                entry->IsRegularFile()) {
                candidate = entry;
                break;
            }
        }
        // The drive's picture keeps its own name, so another picture in the album folder does not
        // block it; only an entry of the very same name does.
        const std::string target = albumFolder + (candidate ? candidate->Name() : "New.jpg");
        struct ::stat st;
        if (::lstat(target.c_str(), &st) == 0) {
            // An album folder that was there before: its picture is the owner's.
            if (candidate)
                ImportNote(candidate->Path(), "is not copied: the album folder has its own " +
                                                  candidate->Name());
            else
                ImportNote(target, "is there already and stays; the built-in cover is not "
                                   "written");
            return;
        }
        std::string temporary;
        if (candidate) {
            platform::PlainCopyResult result;
            temporary = made.CopyToTemporary(candidate->Path(), target, &stop, result);
            if (temporary.empty()) {
                if (result.error != ECANCELED)
                    ImportNote(candidate->Path(),
                               "could not be copied as the cover (" + ErrorText(result.error) +
                                   ")");
                return;
            }
        } else {
            const std::string jpeg =
                newAlbum ? newAlbum->ToData(platform::Picture::Formats::JPEG, 100) : "";
            // Without a built-in picture, or when it encodes to nothing, no empty "New.jpg" is
            // left behind.
            if (jpeg.empty()) return;
            int error = 0;
            temporary = made.WriteTemporary(target, jpeg, error);
            if (temporary.empty()) {
                ImportNote(target, "could not be written (" + ErrorText(error) + ")");
                return;
            }
        }
        // Never overwriting here also protects a file that arrived after the lstat above.
        if (made.Place(temporary, target, platform::CopyOver::Never) != 0) {
            ImportNote(target, "was there already; kept");
            made.Discard(temporary);
        }
    } catch (const std::exception& e) {
        ImportNote(albumFolder, std::string("got no cover (") + e.what() + ")");
    }
}

AdvertCopies CopyAdvertPictures(const std::string& drive, const std::string& adverts,
                                const std::atomic<bool>& stop) {
    AdvertCopies a;
    // Goes through the drive's top level only, without descending into folders. After a stop the
    // counts cover the entries seen until then.
    for (const Ref<FolderItem>& entry : FolderItem::FromPath(drive)->Children()) {
        if (stop.load()) break;
        if (!IsPictureName(entry->NativePath()) || IsAppleDoubleName(entry->Name()) ||
            !entry->IsRegularFile())
            continue;
        // Counted before the copy is tried, so found minus copied is the number of pictures that
        // failed.
        ++a.found;
        // An advert of the same name is replaced, so bringing the same drive again renews the
        // pictures instead of numbering them.
        const platform::PlainCopyResult r = platform::CopyPlainFile(
            entry->Path(), adverts + entry->Name(), platform::CopyOver::Replace, {});
        if (r.error == 0)
            ++a.copied;
        else if (r.NotRegular())
            ImportNote(entry->Path(), "is no regular file; skipped");
        else
            ImportNote(entry->Path(), "could not be copied (Cannot copy \"" + entry->Path() +
                                          "\" to \"" + adverts + entry->Name() +
                                          "\": " + ErrorText(r.error) + "); skipped");
    }
    return a;
}

}  // namespace catalog
