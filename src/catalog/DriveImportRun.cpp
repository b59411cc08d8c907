// The import run: a drive's music copied into an album folder below "Imported", its cover, one
// catalog entry per copy with the genre and album written back into the copy, the catalog
// saved and reloaded. A drive with pictures and no music refreshes the advert pictures.
#include "catalog/DriveImportRun.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
#include "catalog/CatalogLoad.h"
#include "catalog/DriveDiscovery.h"
#include "catalog/Filter.h"
#include "catalog/GenreList.h"
#include "catalog/GenreRule.h"
#include "catalog/ImportRemoval.h"
#include "catalog/ImportRules.h"
#include "catalog/ScanDialog.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Array.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"
#include "platform/io/PlainFileCopy.h"
#include "platform/io/ProgramFolder.h"
#include "platform/io/RegularFile.h"
#include "platform/tags/TagReader.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Thread.h"

using platform::DesktopApplication;
using platform::Dictionary;
using platform::FolderItem;
using platform::Ref;

namespace catalog {
namespace {
bool g_importRunning = false;
}
bool ImportRunning() noexcept { return g_importRunning; }
}  // namespace catalog

namespace {

std::string Pref(const char* key) { return (*PreferencesModule::Preferences())[key].StringValue(); }

// Holds the long work for the run and leaves the window as it was between runs however the run
// ends: work list empty, progress window closed.
class ImportGuard {
  public:
    explicit ImportGuard(MainWindow& w) : w_(w) {
        DesktopApplication::BeginLongWork();
        catalog::g_importRunning = true;
    }
    ~ImportGuard() {
        w_.Tracklist.RemoveAll();
        ScanDialog::CloseInstance();
        catalog::g_importRunning = false;
        DesktopApplication::EndLongWork();
    }
    ImportGuard(const ImportGuard&) = delete;
    ImportGuard& operator=(const ImportGuard&) = delete;

  private:
    MainWindow& w_;
};

void Banner(MainWindow& w, const std::string& text) {
    Ref<MessageContainer> banner = w.MessageContainer1();
    banner->SetMessage(text);
    banner->ShowMessage();
}

bool ProgressWanted(const MainWindow& w) {
    return !DesktopApplication::Quitting() && !w.IsClosed();
}

// One progress line and bar position, with the event-loop passes between them.
void ShowProgress(const MainWindow& w, const std::string& text, int percent) {
    if (ProgressWanted(w))
        ScanDialog::Instance()->ScanLabel()->SetText(text + std::to_string(percent));
    DesktopApplication::DoEvents();
    if (ProgressWanted(w)) {
        auto bar = ScanDialog::Instance()->ScanProgressBar();
        bar->SetIndeterminate(false);
        bar->SetMaximumValue(100);
        bar->SetValue(percent);
    }
    DesktopApplication::DoEvents();
}

void YieldToThreads() { platform::Thread::YieldToNextThread(); }

// The drive walk's progress: "Discovering files N" brings the progress window up at the
// first music file; it closes when the walk is done.
catalog::ScanHooks DriveWalkHooks(const MainWindow& w) {
    catalog::ScanHooks hooks;
    hooks.yield = [] { DesktopApplication::DoEvents(); };
    hooks.closeProgress = [] { ScanDialog::CloseInstance(); };
    hooks.progressText = [&w](const std::string& text) {
        if (ProgressWanted(w)) ScanDialog::Instance()->ScanLabel()->SetText(text);
    };
    return hooks;
}

// The import's copies run aside, the window served meanwhile.
void ServeEvents() { DesktopApplication::DoEvents(); }

// Work that opens a file runs on a worker thread, the window served every few milliseconds
// until it is done: reading a stranger's file takes as long as the file is large.
constexpr auto kServeEvery = std::chrono::milliseconds(2);
template <class Work>
auto Aside(Work work) -> decltype(work()) {
    auto done = std::async(std::launch::async, std::move(work));
    while (done.wait_for(kServeEvery) != std::future_status::ready) ServeEvents();
    return done.get();
}

void Note(const std::string& path, const std::string& what) {
    std::fprintf(stderr, "Zelvora: import: %s %s\n", path.c_str(), what.c_str());
}

std::string ErrorText(int code) { return std::system_category().message(code); }

// Copies a file of the drive to target, regular files only; a failure other than a source
// that is no regular file raises the copy's error.
bool CopyFromDrive(const Ref<FolderItem>& entry, const std::string& target) {
    platform::PlainCopyResult r =
        platform::CopyPlainFileAside(entry->Path(), target, platform::CopyOver::Replace, ServeEvents);
    if (r.NotRegular()) return false;
    if (r.error != 0)
        throw platform::IOException("Cannot copy \"" + entry->Path() + "\" to \"" + target +
                                        "\": " + ErrorText(r.error),
                                    r.error);
    return true;
}

// A drive without music: its top-level pictures go to the advert folder, every one that can
// be copied. A link or a FIFO named like a picture is no picture, nor is a "._" twin.
void CopyAdvertPictures(MainWindow& w, const Ref<FolderItem>& drive) {
    const std::string adverts = platform::ProgramFolder()->NativePath() + "Advertising Images/";
    int found = 0, copied = 0;
    for (const Ref<FolderItem>& entry : drive->Children()) {
        if (!catalog::IsPictureName(entry->NativePath()) ||
            catalog::IsAppleDoubleName(entry->Name()) || !entry->IsRegularFile())
            continue;
        ++found;
        try {
            if (CopyFromDrive(entry, adverts + entry->Name()))
                ++copied;
            else
                Note(entry->Path(), "is no regular file; skipped");
        } catch (const std::exception& e) {
            Note(entry->Path(), std::string("could not be copied (") + e.what() + "); skipped");
        }
    }
    w.GetAdlist();
    Banner(w, catalog::ImportBanner(found, copied, found - copied));
}

struct AlbumDecision {
    bool sameAlbumTags = false;
    int importedAlbums = 0;
    std::string name;
    bool proceed = true;
    bool removalFailed = false;
};

// The drive's files that hold something to play, with their genre and album tags. A file the
// tag reader cannot open, or one without audio (a text or an empty file named ".mp3"), is
// skipped and takes no part in the album decision.
struct PlayableFiles {
    platform::Array<std::string> paths;
    std::vector<std::pair<std::string, std::string>> genreAndAlbum;
    int skipped = 0;
};

struct DriveFileLook {
    enum class Kind { Playable, NoAudio, Unreadable, NotRegular } kind = Kind::NoAudio;
    std::string genre, album, why;
};

// On a worker thread: the file is opened for reading only, and only when it is a regular file.
DriveFileLook LookAtDriveFile(const std::string& path) {
    DriveFileLook look;
    try {
        platform::OpenRegularFile(path);
    } catch (const platform::IOException& e) {
        const int code = e.ErrorNumber();
        look.kind = code == EINVAL || code == EISDIR ? DriveFileLook::Kind::NotRegular
                                                     : DriveFileLook::Kind::Unreadable;
        look.why = ErrorText(code);
        return look;
    }
    std::unique_ptr<platform::TagReader> reader =
        platform::OpenTagReader(path, platform::ReadOnly{});
    if (!reader->HasTag() || !reader->HoldsAudio()) return look;
    look.kind = DriveFileLook::Kind::Playable;
    look.genre = reader->Genre();
    look.album = reader->Album();
    return look;
}

PlayableFiles PlayableOf(const platform::Array<std::string>& found) {
    PlayableFiles p;
    for (int i = 0; i <= found.LastIndex(); ++i) {
        const std::string path = found[i];
        DriveFileLook look;
        try {
            look = Aside([path] { return LookAtDriveFile(path); });
        } catch (const std::exception& e) {
            look.kind = DriveFileLook::Kind::Unreadable;
            look.why = e.what();
        }
        switch (look.kind) {
            case DriveFileLook::Kind::Playable:
                p.paths.Add(path);
                p.genreAndAlbum.emplace_back(look.genre, look.album);
                break;
            case DriveFileLook::Kind::Unreadable:
                Note(path, "could not be read (" + look.why + "); skipped");
                ++p.skipped;
                break;
            case DriveFileLook::Kind::NoAudio:
                Note(path, "holds no audio; skipped");
                ++p.skipped;
                break;
            case DriveFileLook::Kind::NotRegular:
                ++p.skipped;
                break;
        }
        YieldToThreads();
    }
    return p;
}

AlbumDecision DecideAlbum(MainWindow& w, const PlayableFiles& files) {
    AlbumDecision d;
    const std::string firstGenre = files.genreAndAlbum[0].first;
    const std::string firstAlbum = files.genreAndAlbum[0].second;
    if (files.genreAndAlbum.size() > 1) {
        d.sameAlbumTags = true;
        for (size_t i = 1; i < files.genreAndAlbum.size(); ++i) {
            if (!platform::EqualsIgnoreCase(files.genreAndAlbum[i].first, firstGenre) ||
                !platform::EqualsIgnoreCase(files.genreAndAlbum[i].second, firstAlbum)) {
                d.sameAlbumTags = false;
                break;
            }
        }
    }
    const std::string importGenre = Pref("UpdateAlbumName");
    if (!d.sameAlbumTags) {
        if (!MainWindow::Doc) throw platform::NilObjectException("No catalog is loaded.");
        Ref<platform::XmlNode> root = MainWindow::Doc->DocumentElement();
        auto albums = platform::New<Dictionary>();
        // The same tracks as the query on @Genre, compared exactly, without building an XPath
        // expression from the preference's text.
        for (int i = 0; root && i < root->ChildCount(); ++i) {
            Ref<platform::XmlNode> track = root->Child(i);
            if (track->Name() != catalog::kTrackElement) continue;
            if (track->GetAttribute("Genre") != importGenre) continue;
            const std::string album = track->GetAttribute("Album");
            if (!albums->HasKey(album)) albums->SetValue(album, 1);
            YieldToThreads();
        }
        if (albums->KeyCount() > 19) {
            try {
                const catalog::RemovalOutcome room =
                    catalog::AskAndRemoveImportedAlbums(w).outcome;
                // A removal that failed leaves albums and files behind: nothing is copied in
                // beside them.
                if (room != catalog::RemovalOutcome::Removed) {
                    d.proceed = false;
                    d.removalFailed = room == catalog::RemovalOutcome::Failed;
                    return d;
                }
                albums->RemoveAll();
            } catch (const std::exception&) {
            }
        }
        d.importedAlbums = albums->KeyCount();
    }
    d.name = catalog::ImportAlbumName(d.sameAlbumTags, firstAlbum, importGenre, d.importedAlbums);
    return d;
}

// What this run put on disk, so that a run whose catalog cannot be saved takes it all back.
struct CopyResult {
    platform::Array<std::string> copied;
    Ref<FolderItem> albumFolder;
    std::vector<std::string> madeFolders;  // album folders that were not there before
    std::string madeCover;                 // the album cover, when there was none of its name
    std::vector<std::string> madeThumbs;   // the entries' cover thumbnails
    int skipped = 0;  // left out for a reason the operator is told
};

// The lexically normal paths of the catalog's tracks.
std::set<std::string> ListedPaths(const platform::XmlDocument& doc) {
    std::set<std::string> listed;
    Ref<platform::XmlNode> root = doc.DocumentElement();
    for (int i = 0; root && i < root->ChildCount(); ++i) {
        const std::string path = root->Child(i)->GetAttribute("Path");
        if (!path.empty()) listed.insert(std::filesystem::path(path).lexically_normal().string());
    }
    return listed;
}

// Copies one file into the album folder under its own name, never over a file. A file there
// that no track lists and that holds the drive file's bytes is the copy an earlier import made
// and could not enter: it is taken as this one. Any other name taken gets the next free number
// ("01 (2).mp3").
platform::PlainCopyResult CopyIntoAlbum(const std::string& source, const std::string& folder,
                                        const std::string& name,
                                        const std::set<std::string>& takenThisRun,
                                        const std::set<std::string>& listed,
                                        std::string& madeAs) {
    madeAs = name;
    platform::PlainCopyResult r =
        platform::CopyPlainFileAside(source, folder + name, platform::CopyOver::Never, ServeEvents);
    for (int n = 2; r.TargetTaken() && n < 1000; ++n) {
        const std::string there = folder + madeAs;
        if (!takenThisRun.count(madeAs) &&
            !listed.count(std::filesystem::path(there).lexically_normal().string()) &&
            Aside([&] { return platform::SameFileBytes(source, there); })) {
            r.error = 0;
            return r;
        }
        madeAs = catalog::NumberedName(name, n);
        if (!catalog::IsSingleFolderName(madeAs)) break;
        r = platform::CopyPlainFileAside(source, folder + madeAs, platform::CopyOver::Never,
                                    ServeEvents);
    }
    return r;
}

CopyResult CopyFiles(MainWindow& w, const platform::Array<std::string>& files,
                     const Ref<FolderItem>& importFolder, const std::string& album) {
    CopyResult r;
    int copiedCount = 0;
    std::set<std::string> takenThisRun;
    const std::set<std::string> listed = ListedPaths(*MainWindow::Doc);
    for (int i = 0; i <= files.LastIndex(); ++i) {
        const std::string path = files[i];
        try {
            ShowProgress(w, "Copying files %",
                         catalog::ImportPercent(copiedCount, w.Tracklist.Count()));
            Ref<FolderItem> source = FolderItem::FromPath(path);
            // The album folder stays directly inside "Imported" whatever the album tag says.
            if (!album.empty() && !catalog::IsSingleFolderName(album))
                throw platform::InvalidArgumentException("No album folder for \"" + album + "\".");
            Ref<FolderItem> folder = FolderItem::FromPath(importFolder->NativePath() + album);
            const bool there = folder->Exists();
            folder->CreateFolder();
            if (!there && folder->IsFolder()) r.madeFolders.push_back(folder->NativePath());
            const std::string name = source->DisplayName();
            if (!catalog::IsSingleFolderName(name))
                throw platform::InvalidArgumentException("No file name in \"" + path + "\".");
            std::string madeAs;
            platform::PlainCopyResult copy =
                CopyIntoAlbum(path, folder->NativePath(), name, takenThisRun, listed, madeAs);
            if (copy.error == 0) {
                takenThisRun.insert(madeAs);
                r.copied.Add(folder->NativePath() + madeAs);
                r.albumFolder = folder;
                ++copiedCount;
            } else if (copy.TargetTaken()) {
                Note(path, "has no free name in " + folder->NativePath() + "; skipped");
                ++r.skipped;
            } else if (copy.NotRegular()) {
                ++r.skipped;
            } else if (copy.OutOfRoom()) {
                // The disk takes no more: the copies made so far are entered.
                for (int j = i; j <= files.LastIndex(); ++j)
                    Note(files[j], "not copied: no room (" + ErrorText(copy.error) + "); skipped");
                r.skipped += files.LastIndex() - i + 1;
                break;
            } else {
                Note(path, "could not be copied (" + ErrorText(copy.error) + "); skipped");
                ++r.skipped;
            }
        } catch (const std::exception& e) {
            Note(path, std::string("could not be copied (") + e.what() + "); skipped");
            ++r.skipped;
        }
        YieldToThreads();
    }
    return r;
}

// The album cover: the first ".jpg" beside the drive's first music file, or the built-in one.
// Gives the cover's path when this run made it, "" otherwise.
std::string PlaceCover(const std::string& firstFile, const Ref<FolderItem>& albumFolder) {
    try {
        Ref<FolderItem> beside = FolderItem::FromPath(firstFile)->Parent();
        Ref<FolderItem> candidate;
        for (const Ref<FolderItem>& entry : beside->Children()) {
            DesktopApplication::DoEvents();
            // Only a regular file: a link named "cover.jpg" may lead anywhere.
            if (catalog::EndsWithJpg(entry->NativePath()) &&
                !catalog::IsAppleDoubleName(entry->Name()) && entry->IsRegularFile()) {
                candidate = entry;
                break;
            }
            YieldToThreads();
        }
        if (!albumFolder) return {};
        const std::string target = albumFolder->NativePath() +
                                   (candidate && candidate->Exists() ? candidate->Name() : "New.jpg");
        const bool there = FolderItem::FromPath(target)->Exists();
        if (candidate && candidate->Exists()) {
            CopyFromDrive(candidate, target);
        } else if (Ref<platform::Picture> cover = Pictures::NewAlbum()) {
            Aside([&] {
                cover->Save(FolderItem::FromPath(target), platform::Picture::Formats::JPEG, 100);
            });
        }
        return there ? std::string() : target;
    } catch (const std::exception&) {
        return {};
    }
}

// What one copy's tags hold, read on a worker thread.
struct CopyTags {
    bool hasTag = false;
    std::string title, artist, album, genre;
    std::vector<std::string> covers;  // the first that can be decoded is the cover
    int year = 0;
};

CopyTags ReadCopyTags(const platform::TagReader& reader) {
    CopyTags t;
    if (!reader.HasTag()) return t;
    t.hasTag = true;
    t.title = reader.Title();
    t.artist = reader.Artist();
    t.album = reader.Album();
    t.year = reader.Year();
    t.covers = reader.CoverArts();
    platform::Variant genre;
    try {
        Ref<Dictionary> properties = reader.Properties();
        if (properties && properties->HasKey("GENRE")) genre = properties->Value("GENRE");
    } catch (const std::exception&) {
    }
    t.genre = catalog::GenreFromTags(genre, reader.Genre());
    return t;
}

// One copy's entry: everything is worked out (and the tags written back) before the element
// joins the catalog and before its cover is written, so a copy that fails leaves neither half
// an element nor a cover for the next copy's number. The copy's file, its cover's decoding and
// the thumbnail's writing (each waits on the disk or takes as long as the picture is large)
// are done on a worker thread; the catalog is touched here.
Ref<platform::XmlNode> EnterCopy(const std::string& path, const AlbumDecision& album,
                                 int trackId, const std::string& programFolder,
                                 std::vector<std::string>& madeThumbs) {
    std::unique_ptr<platform::TagReader> reader;
    Ref<platform::Picture> picture;
    const CopyTags tag = Aside([&] {
        reader = platform::OpenTagReader(path);
        const CopyTags t = ReadCopyTags(*reader);
        for (const std::string& cover : t.covers)
            if ((picture = platform::Picture::FromData(cover))) break;
        return t;
    });
    if (!tag.hasTag) throw platform::NilObjectException("The copy gives no tags: " + path);
    if (!tag.covers.empty() && !picture)
        throw platform::UnsupportedOperationException("The cover is no picture: " + path);

    catalog::TrackFields f;
    f.trackImage = catalog::CoverPath(programFolder, trackId);
    f.path = path;
    f.format = platform::Right(path, 3);
    f.year = catalog::Filter(std::to_string(tag.year));
    if (album.sameAlbumTags) {
        f.genre = catalog::Filter(tag.genre);
        f.album = catalog::Filter(tag.album);
    } else {
        const std::string importGenre = Pref("UpdateAlbumName");
        f.genre = catalog::Filter(importGenre);
        f.album = catalog::Filter(importGenre + " " + std::to_string(20 - album.importedAlbums));
    }
    auto map = platform::New<Dictionary>();
    map->SetValue("GENRE", f.genre);
    map->SetValue("ALBUM", f.album);
    f.artist = catalog::Filter(tag.artist);
    f.title = catalog::Filter(tag.title);
    f.trackId = std::to_string(trackId);
    Aside([&] {
        try {
            reader->SetProperties(*map);
            reader->Save();
        } catch (const std::exception&) {
        }
        reader.reset();
        // Written in place: on the disk before the catalog lists it.
        platform::SyncFileToDisk(path);
        Ref<FolderItem> thumb = FolderItem::FromPath(f.trackImage);
        if (picture) {
            picture->Save(thumb, platform::Picture::Formats::JPEG, 100);
        } else if (thumb->Exists()) {
            // A cover left by a removed track of this number is not this track's.
            thumb->Delete();
        }
    });
    if (picture) madeThumbs.push_back(f.trackImage);
    return catalog::AppendTrack(*MainWindow::Doc, f, catalog::AttributeOrder::Import);
}

// The catalog could not be saved: the entries leave the catalog in memory and what the run
// put on disk goes, so that memory, disk and file agree and the stick can be imported again.
void TakeBack(const std::vector<Ref<platform::XmlNode>>& entries, const CopyResult& copies) {
    if (Ref<platform::XmlNode> root = MainWindow::Doc->DocumentElement())
        for (const Ref<platform::XmlNode>& entry : entries) root->RemoveChild(entry);
    auto remove = [](const std::string& path) {
        auto item = platform::New<FolderItem>(path, true);
        item->Delete();
    };
    for (int i = 0; i <= copies.copied.LastIndex(); ++i) remove(copies.copied[i]);
    for (const std::string& thumb : copies.madeThumbs) remove(thumb);
    if (!copies.madeCover.empty()) remove(copies.madeCover);
    for (const std::string& folder : copies.madeFolders) remove(folder);
}

}  // namespace

void MainWindow::UpdateCatalog(const Ref<FolderItem>& drive) {
    // One long work at a time; the drive watch does not call while one runs.
    if (DesktopApplication::LongWorkInProgress() || DesktopApplication::Quitting() || IsClosed())
        return;
    Ref<MainWindow> keep = SelfAs<MainWindow>();
    ImportGuard guard(*this);

    const std::string source = Pref("TrackSource");
    Ref<FolderItem> music = source.empty() ? nullptr : FolderItem::TryFromPath(source);
    Ref<FolderItem> importFolder = FolderItem::TryFromPath(source + "Imported");
    if (music && music->IsFolder() && importFolder && !importFolder->Exists())
        importFolder->CreateFolder();
    Banner(*this, "Update started");
    if (!music || !music->IsFolder() || !importFolder || !importFolder->IsFolder()) {
        std::fprintf(stderr,
                     "Zelvora: import: no music folder to import into (\"TrackSource\" is \"%s\"); "
                     "a full scan of the music folder comes first\n",
                     source.c_str());
        Banner(*this, "Update failed");
        return;
    }

    Tracklist.RemoveAll();
    const catalog::DriveWalk walk = catalog::WalkDrive(drive->NativePath(), Tracklist,
                                                       DriveWalkHooks(*this));
    if (!walk.walked) {
        // A drive that cannot be read at all (taken out meanwhile) is no empty drive.
        std::fprintf(stderr, "Zelvora: import: the drive %s could not be read\n",
                     drive->NativePath().c_str());
        Banner(*this, "Update failed");
        return;
    }
    for (const std::string& folder : walk.skippedFolders)
        std::fprintf(stderr, "Zelvora: import: the folder %s could not be read; skipped\n",
                     folder.c_str());
    if (Tracklist.Count() == 0) {
        CopyAdvertPictures(*this, drive);
        return;
    }

    const PlayableFiles playable = PlayableOf(Tracklist);
    if (playable.paths.Count() == 0) {
        // Named like music, holding none: nothing to decide or copy.
        Tracklist.RemoveAll();
        ScanDialog::CloseInstance();
        Banner(*this, "Update failed");
        return;
    }
    AlbumDecision album = DecideAlbum(*this, playable);
    if (!album.proceed) {
        if (album.removalFailed) Banner(*this, "Failed");
        return;
    }
    // No catalog to enter the copies into: nothing is copied.
    if (!Doc || !Doc->DocumentElement())
        throw platform::NilObjectException("No catalog is loaded.");

    CopyResult copies = CopyFiles(*this, playable.paths, importFolder, album.name);
    copies.madeCover = PlaceCover(playable.paths[0], copies.albumFolder);

    int nextTrackId = catalog::FirstFreeTrackId(*Doc->DocumentElement());
    int entered = 0, notEntered = 0;
    std::vector<Ref<platform::XmlNode>> entries;
    const std::string programFolder = platform::ProgramFolder()->NativePath();
    for (int i = 0; i <= copies.copied.LastIndex(); ++i) {
        try {
            ShowProgress(*this, "Reading tags %",
                         catalog::ImportPercent(entered, Tracklist.Count()));
            entries.push_back(EnterCopy(copies.copied[i], album, nextTrackId, programFolder,
                                        copies.madeThumbs));
            ++nextTrackId;
            ++entered;
        } catch (const std::exception& e) {
            Note(copies.copied[i], std::string("could not be entered (") + e.what() + "); skipped");
            ++notEntered;
        }
        YieldToThreads();
    }

    const int found = Tracklist.Count();
    Tracklist.RemoveAll();
    ScanDialog::CloseInstance();
    try {
        // Made here, where the document lives; written aside, as it waits on the disk.
        const std::string text = Doc->ToString();
        Aside([&] {
            platform::WriteFileAtomically(
                FolderItem::FromPath(programFolder + catalog::kCatalogFilePath), text);
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr,
                     "Zelvora: import: the catalog could not be saved (%s); the copies are "
                     "taken back\n",
                     e.what());
        TakeBack(entries, copies);
        Banner(*this, "Update failed");
        return;
    }
    // The catalog grows with every import: the reload below takes it read and parsed aside, as
    // at the start. A new genre's picture, which the reload would copy into place, is copied
    // meanwhile from the genres that reading found, so that the reload only opens it.
    // The banner's fonts are loaded there too: the first fit of a text at a new size costs them
    // on this thread.
    const Ref<FolderItem> program = platform::ProgramFolder();
    const std::string finished =
        catalog::ImportBanner(found, entered, playable.skipped + copies.skipped + notEntered);
    catalog::ReadCatalogAhead(program);
    Aside([&] {
        try {
            if (const auto genres = catalog::CatalogReadAheadGenres())
                catalog::CopyNewGenrePictures(*genres, program);
        } catch (const std::exception&) {
            // Left to the reload.
        }
        try {
            MessageContainer::PrepareMessage(finished);
        } catch (const std::exception&) {
            // The fit then loads them itself.
        }
    });
    Banner(*this, finished);
    DesktopApplication::DoEvents();
    if (!IsClosed()) LoadCatalog();
}
