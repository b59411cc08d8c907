// The import run: a drive's music copied into an album folder below "Imported", its cover, one
// catalog entry per copy with the genre and album written back into the copy, the catalog
// saved and reloaded. A drive with pictures and no music refreshes the advert pictures.
#include "catalog/DriveImportRun.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <utility>
#include <vector>
#include <string>

#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
#include "catalog/DriveDiscovery.h"
#include "catalog/Filter.h"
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
#include "platform/io/FolderItem.h"
#include "platform/io/PlainFileCopy.h"
#include "platform/io/ProgramFolder.h"
#include "platform/tags/TagLibFileRef.h"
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

// Copies a file of the drive to target, regular files only; a failure other than a source
// that is no regular file raises the copy's error.
bool CopyFromDrive(const Ref<FolderItem>& entry, const std::string& target) {
    platform::PlainCopyResult r =
        platform::CopyPlainFileAside(entry->Path(), target, platform::CopyOver::Replace, ServeEvents);
    if (r.NotRegular()) return false;
    if (r.error != 0)
        throw platform::IOException("Cannot copy \"" + entry->Path() + "\" to \"" + target +
                                        "\": " + std::strerror(r.error),
                                    r.error);
    return true;
}

// A drive without music: its top-level pictures go to the advert folder. A link or a FIFO
// named like a picture is no picture.
void CopyAdvertPictures(MainWindow& w, const Ref<FolderItem>& drive) {
    const std::string adverts = platform::ProgramFolder()->NativePath() + "Advertising Images/";
    for (const Ref<FolderItem>& entry : drive->Children())
        if (catalog::IsPictureName(entry->NativePath()) && entry->IsRegularFile())
            CopyFromDrive(entry, adverts + entry->Name());
    Banner(w, "Update finished");
    w.GetAdlist();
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
// skipped and takes no part in the album decision. The tag reader opens by name, so a file is
// looked at again right before, and only a regular file is handed to it.
struct PlayableFiles {
    platform::Array<std::string> paths;
    std::vector<std::pair<std::string, std::string>> genreAndAlbum;
    int skipped = 0;
};

PlayableFiles PlayableOf(const platform::Array<std::string>& found) {
    PlayableFiles p;
    for (int i = 0; i <= found.LastIndex(); ++i) {
        const std::string path = found[i];
        try {
            Ref<FolderItem> item = FolderItem::FromPath(path);
            if (!item->IsRegularFile()) {
                ++p.skipped;
                continue;
            }
            Ref<platform::TagLibFileRef> file = platform::TagLibFileRef::Open(item);
            Ref<platform::TagLibTag> tag = file->tags();
            if (!tag || !file->HoldsAudio()) {
                std::fprintf(stderr, "Zelvora: import: %s holds no audio; skipped\n",
                             path.c_str());
                ++p.skipped;
                continue;
            }
            p.paths.Add(path);
            p.genreAndAlbum.emplace_back(tag->Genre(), tag->Album());
        } catch (const std::exception&) {
            ++p.skipped;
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
                const catalog::RemovalOutcome room = catalog::AskAndRemoveImportedAlbums(w);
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

struct CopyResult {
    platform::Array<std::string> copied;
    Ref<FolderItem> albumFolder;
    int skipped = 0;  // left out for a reason the operator is told: no regular file, name taken
};

// Copies one file into the album folder under its own name; a name an earlier copy of this
// run took gets the next free number ("01 (2).mp3"), one an earlier import left is kept and
// the file skipped. Never a copy over a file.
platform::PlainCopyResult CopyIntoAlbum(const std::string& source, const std::string& folder,
                                        const std::string& name,
                                        const std::set<std::string>& takenThisRun,
                                        std::string& madeAs) {
    madeAs = name;
    platform::PlainCopyResult r =
        platform::CopyPlainFileAside(source, folder + name, platform::CopyOver::Never, ServeEvents);
    for (int n = 2; r.TargetTaken() && takenThisRun.count(name) && n < 1000; ++n) {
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
            folder->CreateFolder();
            const std::string name = source->DisplayName();
            if (!catalog::IsSingleFolderName(name))
                throw platform::InvalidArgumentException("No file name in \"" + path + "\".");
            std::string madeAs;
            platform::PlainCopyResult copy =
                CopyIntoAlbum(path, folder->NativePath(), name, takenThisRun, madeAs);
            if (copy.TargetTaken() || copy.NotRegular()) {
                ++r.skipped;
            } else if (copy.OutOfRoom()) {
                // The disk takes no more: the copies made so far are entered.
                std::fprintf(stderr, "Zelvora: import: no room for %s: %s\n", path.c_str(),
                             std::strerror(copy.error));
                break;
            } else if (copy.error == 0) {
                takenThisRun.insert(madeAs);
                r.copied.Add(folder->NativePath() + madeAs);
                r.albumFolder = folder;
                ++copiedCount;
            }
        } catch (const std::exception&) {
        }
        YieldToThreads();
    }
    return r;
}

void PlaceCover(const std::string& firstFile, const Ref<FolderItem>& albumFolder) {
    try {
        Ref<FolderItem> beside = FolderItem::FromPath(firstFile)->Parent();
        Ref<FolderItem> candidate;
        for (const Ref<FolderItem>& entry : beside->Children()) {
            DesktopApplication::DoEvents();
            // Only a regular file: a link named "cover.jpg" may lead anywhere.
            if (catalog::EndsWithJpg(entry->NativePath()) && entry->IsRegularFile()) {
                candidate = entry;
                break;
            }
            YieldToThreads();
        }
        if (!albumFolder) return;
        if (candidate && candidate->Exists()) {
            CopyFromDrive(candidate, albumFolder->NativePath() + candidate->Name());
            return;
        }
        Ref<platform::Picture> cover = Pictures::NewAlbum();
        if (cover)
            cover->Save(FolderItem::FromPath(albumFolder->NativePath() + "New.jpg"),
                        platform::Picture::Formats::JPEG, 100);
    } catch (const std::exception&) {
    }
}

std::string TagGenreOf(const Ref<platform::TagLibFileRef>& file, const std::string& plainGenre) {
    platform::Variant genre;
    try {
        Ref<Dictionary> properties = file->Properties();
        if (properties && properties->HasKey("GENRE")) genre = properties->Value("GENRE");
    } catch (const std::exception&) {
    }
    return catalog::GenreFromTags(genre, plainGenre);
}

// One copy's entry: everything is worked out (and the tags written back) before the element
// joins the catalog and before its cover is written, so a copy that fails leaves neither half
// an element nor a cover for the next copy's number.
void EnterCopy(const std::string& path, const AlbumDecision& album, int trackId,
               const std::string& programFolder) {
    Ref<platform::TagLibFileRef> file = platform::TagLibFileRef::Open(FolderItem::FromPath(path));
    Ref<platform::TagLibTag> tag = file->tags();
    if (!tag) throw platform::NilObjectException("The copy gives no tags: " + path);

    const std::string bytes = file->CoverArt();
    Ref<platform::Picture> picture;
    if (!bytes.empty()) {
        picture = platform::Picture::FromData(bytes);
        if (!picture)
            throw platform::UnsupportedOperationException("The cover is no picture: " + path);
    }

    catalog::TrackFields f;
    f.trackImage = catalog::CoverPath(programFolder, trackId);
    f.path = path;
    f.format = platform::Right(path, 3);
    f.year = catalog::Filter(std::to_string(tag->Year()));
    const std::string tagGenre = TagGenreOf(file, tag->Genre());
    if (album.sameAlbumTags) {
        f.genre = catalog::Filter(tagGenre);
        f.album = catalog::Filter(tag->Album());
    } else {
        const std::string importGenre = Pref("UpdateAlbumName");
        f.genre = catalog::Filter(importGenre);
        f.album = catalog::Filter(importGenre + " " + std::to_string(20 - album.importedAlbums));
    }
    try {
        auto map = platform::New<Dictionary>();
        map->SetValue("GENRE", f.genre);
        map->SetValue("ALBUM", f.album);
        file->SetProperties(map);
        file->Save();
    } catch (const std::exception&) {
    }
    f.artist = catalog::Filter(tag->Artist());
    f.title = catalog::Filter(tag->Title());
    f.trackId = std::to_string(trackId);

    Ref<FolderItem> thumb = FolderItem::FromPath(f.trackImage);
    if (picture) {
        picture->Save(thumb, platform::Picture::Formats::JPEG, 100);
    } else if (thumb->Exists()) {
        // A cover left by a removed track of this number is not this track's.
        thumb->Delete();
    }
    catalog::AppendTrack(*MainWindow::Doc, f, catalog::AttributeOrder::Import);
}

}  // namespace

void MainWindow::UpdateCatalog(const Ref<FolderItem>& drive) {
    // One long work at a time; the drive watch does not call while one runs.
    if (DesktopApplication::LongWorkInProgress() || DesktopApplication::Quitting() || IsClosed())
        return;
    Ref<MainWindow> keep = SelfAs<MainWindow>();
    ImportGuard guard(*this);

    const std::string source = Pref("TrackSource");
    Ref<FolderItem> importFolder = FolderItem::FromPath(source + "Imported");
    if (!importFolder->Exists() && !source.empty()) importFolder->CreateFolder();
    Banner(*this, "Update started");
    if (!importFolder->Exists() || source.empty()) return;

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
    PlaceCover(playable.paths[0], copies.albumFolder);

    int nextTrackId = catalog::FirstFreeTrackId(*Doc->DocumentElement());
    int entered = 0;
    const std::string programFolder = platform::ProgramFolder()->NativePath();
    for (int i = 0; i <= copies.copied.LastIndex(); ++i) {
        try {
            ShowProgress(*this, "Reading tags %",
                         catalog::ImportPercent(entered, Tracklist.Count()));
            EnterCopy(copies.copied[i], album, nextTrackId, programFolder);
            ++nextTrackId;
            ++entered;
        } catch (const std::exception&) {
        }
        YieldToThreads();
    }

    const int found = Tracklist.Count();
    Tracklist.RemoveAll();
    ScanDialog::CloseInstance();
    Doc->SaveXml(FolderItem::FromPath(programFolder + catalog::kCatalogFilePath));
    Banner(*this, catalog::ImportBanner(found, entered, playable.skipped + copies.skipped));
    DesktopApplication::DoEvents();
    if (!IsClosed()) LoadCatalog();
}
