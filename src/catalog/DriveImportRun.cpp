// The import run: a drive's music copied into an album folder below "Imported", its cover, one
// catalog entry per copy with the genre and album written back into the copy, the catalog
// saved and reloaded. A drive with pictures and no music refreshes the advert pictures.
#include "catalog/DriveImportRun.h"

#include <cstdio>
#include <string>

#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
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

// A drive without music: its top-level pictures go to the advert folder.
void CopyAdvertPictures(MainWindow& w, const Ref<FolderItem>& drive) {
    Ref<FolderItem> adverts =
        FolderItem::FromPath(platform::ProgramFolder()->NativePath() + "Advertising Images");
    for (const Ref<FolderItem>& entry : drive->Children())
        if (catalog::IsPictureName(entry->NativePath())) entry->CopyTo(adverts);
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

Ref<platform::TagLibTag> TagsOf(const std::string& path) {
    Ref<platform::TagLibTag> tag =
        platform::TagLibFileRef::Open(FolderItem::FromPath(path))->tags();
    if (!tag) throw platform::NilObjectException("The file gives no tags: " + path);
    return tag;
}

AlbumDecision DecideAlbum(MainWindow& w) {
    AlbumDecision d;
    Ref<platform::TagLibTag> first = TagsOf(w.Tracklist[0]);
    const std::string firstGenre = first->Genre(), firstAlbum = first->Album();
    if (w.Tracklist.Count() > 1) {
        d.sameAlbumTags = true;
        for (int i = 1; i <= w.Tracklist.LastIndex(); ++i) {
            Ref<platform::TagLibTag> tag = TagsOf(w.Tracklist[i]);
            if (!platform::EqualsIgnoreCase(tag->Genre(), firstGenre) ||
                !platform::EqualsIgnoreCase(tag->Album(), firstAlbum)) {
                d.sameAlbumTags = false;
                break;
            }
            YieldToThreads();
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
};

CopyResult CopyFiles(MainWindow& w, const Ref<FolderItem>& importFolder, const std::string& album) {
    CopyResult r;
    int copiedCount = 0;
    for (int i = 0; i <= w.Tracklist.LastIndex(); ++i) {
        const std::string path = w.Tracklist[i];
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
            // A file of that name from another drive folder or an earlier import stays: this
            // one is left out rather than copied over it.
            if (FolderItem::FromPath(folder->NativePath() + name)->Exists())
                throw platform::IOException("\"" + name + "\" is in the album folder already.");
            source->CopyTo(folder);
            r.copied.Add(folder->NativePath() + name);
            r.albumFolder = folder;
            ++copiedCount;
        } catch (const std::exception&) {
        }
        YieldToThreads();
    }
    return r;
}

void PlaceCover(MainWindow& w, const Ref<FolderItem>& albumFolder) {
    try {
        Ref<FolderItem> beside = FolderItem::FromPath(w.Tracklist[0])->Parent();
        Ref<FolderItem> candidate;
        for (const Ref<FolderItem>& entry : beside->Children()) {
            DesktopApplication::DoEvents();
            if (catalog::EndsWithJpg(entry->NativePath())) {
                candidate = entry;
                break;
            }
            YieldToThreads();
        }
        if (!albumFolder) return;
        if (candidate && candidate->Exists()) {
            candidate->CopyTo(albumFolder);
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
    if (!GetAllFiles(drive->NativePath())) {
        // A drive that cannot be read through (taken out mid-way) is neither an empty drive
        // nor its first few files.
        std::fprintf(stderr, "Zelvora: import: the drive %s could not be read\n",
                     drive->NativePath().c_str());
        return;
    }
    if (Tracklist.Count() == 0) {
        CopyAdvertPictures(*this, drive);
        return;
    }

    AlbumDecision album = DecideAlbum(*this);
    if (!album.proceed) {
        if (album.removalFailed) Banner(*this, "Failed");
        return;
    }
    // No catalog to enter the copies into: nothing is copied.
    if (!Doc || !Doc->DocumentElement())
        throw platform::NilObjectException("No catalog is loaded.");

    CopyResult copies = CopyFiles(*this, importFolder, album.name);
    PlaceCover(*this, copies.albumFolder);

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

    Tracklist.RemoveAll();
    ScanDialog::CloseInstance();
    Doc->SaveXml(FolderItem::FromPath(programFolder + catalog::kCatalogFilePath));
    Banner(*this, "Update finished");
    DesktopApplication::DoEvents();
    if (!IsClosed()) LoadCatalog();
}
