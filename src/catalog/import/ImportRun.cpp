#include "catalog/import/ImportRun.h"

#include <time.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <set>

#include "catalog/CatalogFolder.h"
#include "catalog/import/DriveDiscovery.h"
#include "catalog/import/DriveImportCatalog.h"
#include "catalog/import/ImportAlbum.h"
#include "catalog/import/ImportCopies.h"
#include "catalog/import/ImportEntries.h"
#include "catalog/import/ImportFiles.h"
#include "catalog/import/ImportJournal.h"
#include "catalog/import/ImportRules.h"
#include "catalog/import/ImportSteps.h"
#include "catalog/import/ImportSurvey.h"
#include "platform/core/Array.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"

using platform::FolderItem;
using platform::Ref;

namespace catalog {
namespace {

int64_t ThreadMicroseconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return int64_t(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

struct Timed {
    explicit Timed(int64_t& total) : total_(total), start_(ThreadMicroseconds()) {}
    ~Timed() { total_ += ThreadMicroseconds() - start_; }
    int64_t& total_;
    int64_t start_;
};

}  // namespace

ImportRun::ImportRun(ImportSettings settings, Ref<platform::XmlDocument> catalog,
                     ImportHooks hooks, const std::atomic<bool>& stop)
    : settings_(std::move(settings)), catalog_(std::move(catalog)), hooks_(std::move(hooks)),
      stop_(stop) {}

ImportResult ImportRun::Run() {
    Timed total(timings_.total);
    const std::string& source = settings_.musicFolderPath;
    // Only a full path: the journal counts what the run makes only below it.
    Ref<FolderItem> music = source.empty() || source.front() != '/'
                                ? nullptr
                                : FolderItem::TryFromPath(source);
    Ref<FolderItem> importFolder = FolderItem::TryFromPath(source + "Imported");
    if (music && music->IsFolder() && importFolder && !importFolder->Exists())
        importFolder->CreateFolder();
    hooks_.banner("Update started");
    if (importFolder && importFolder->IsLink()) {
        // What it leads to is not the import folder: the journal would not take back there.
        std::fprintf(stderr, "Zelvora: import: %s is a link; nothing is imported through it\n",
                     importFolder->Path().c_str());
        hooks_.banner("Update failed");
        return {};
    }
    if (!music || !music->IsFolder() || !importFolder || !importFolder->IsFolder()) {
        std::fprintf(stderr,
                     "Zelvora: import: no music folder to import into (\"TrackSource\" is \"%s\"); "
                     "a full scan of the music folder comes first\n",
                     source.c_str());
        hooks_.banner("Update failed");
        return {};
    }

    platform::Array<std::string> found;
    ScanHooks walkHooks;
    walkHooks.progressText = hooks_.progressLine;
    walkHooks.closeProgress = hooks_.closeProgress;
    walkHooks.stopRequested = [this] { return stop_.load(); };
    const DriveWalk walk = WalkDrive(settings_.drivePath, found, walkHooks);
    if (stop_.load()) return {ImportEnd::Stopped};
    if (!walk.walked) {
        // A drive that cannot be read at all (taken out meanwhile) is no empty drive.
        std::fprintf(stderr, "Zelvora: import: the drive %s could not be read\n",
                     settings_.drivePath.c_str());
        hooks_.banner("Update failed");
        return {};
    }
    for (const std::string& folder : walk.skippedFolders)
        std::fprintf(stderr, "Zelvora: import: the folder %s could not be read; skipped\n",
                     folder.c_str());
    if (found.Count() == 0) {
        const AdvertCopies adverts = CopyAdvertPictures(
            settings_.drivePath, settings_.programFolderPath + "Advertising Images/", stop_);
        if (stop_.load()) return {ImportEnd::Stopped};
        hooks_.banner(ImportBanner(adverts.found, adverts.copied, adverts.found - adverts.copied));
        return {ImportEnd::Adverts};
    }
    return Import(found.Items());
}

ImportResult ImportRun::Import(const std::vector<std::string>& found) {
    const int total = static_cast<int>(found.size());
    const PlayableFiles playable = LookAtDriveFiles(found, stop_);
    if (stop_.load()) return {ImportEnd::Stopped};
    if (playable.paths.empty()) {
        // Named like music, holding none: nothing to decide or copy.
        hooks_.closeProgress();
        hooks_.banner("Update failed");
        return {};
    }
    const std::string& genre = settings_.importGenre;
    const std::string importFolder = settings_.musicFolderPath + "Imported/";
    // What the run needs of the catalog, in one walk (again after room was made).
    auto survey = [&] {
        Ref<platform::XmlNode> root = catalog_ ? catalog_->DocumentElement() : nullptr;
        if (!root) throw platform::NilObjectException("No catalog is loaded.");
        return SurveyCatalog(*root, genre, importFolder);
    };
    AlbumDecision album = DecideAlbum(playable.tags, 0, genre);
    std::optional<CatalogSurvey> known;
    if (!album.sameAlbumTags) {
        known = survey();
        album = DecideAlbum(playable.tags, known->importAlbums, genre);
    }
    if (album.needsRoom) {
        try {
            const RoomAnswer room = hooks_.askForRoom();
            // A removal that failed leaves albums and files behind: nothing is copied in
            // beside them.
            if (room.outcome == RoomAnswer::Outcome::Failed) hooks_.banner("Failed");
            if (room.outcome != RoomAnswer::Outcome::Removed)
                return {ImportEnd::Declined};
            catalog_ = room.catalog;
            known.reset();
            album = DecideAlbum(playable.tags, 0, genre);
        } catch (const std::exception&) {
            // The question failed: the run goes on with the albums as counted.
        }
    }
    if (stop_.load()) return {ImportEnd::Stopped};
    // No catalog to enter the copies into: nothing is copied.
    if (!known) known = survey();

    // Each file and folder the run makes is noted here first: the run is either wholly in the
    // catalog or wholly gone, also after a cut. Without a journal nothing is made.
    std::unique_ptr<ImportJournal> journal;
    try {
        journal =
            std::make_unique<ImportJournal>(settings_.programFolderPath, settings_.musicFolderPath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Zelvora: import: no journal for the run (%s); nothing is copied\n",
                     e.what());
        hooks_.closeProgress();
        hooks_.banner("Update failed");
        return {};
    }
    ImportFiles made(*journal);
    const CopyResult copies = CopyIntoAlbum(playable.paths, total, importFolder, album.name,
                                            known->listedBelow, made, hooks_.progress, stop_);
    auto stopped = [&] {
        made.TakeBack();
        hooks_.closeProgress();
        return ImportResult{ImportEnd::Stopped};
    };
    if (copies.stopped) return stopped();
    PlaceCover(playable.paths[0], copies.albumFolder, settings_.newAlbum, made, stop_);

    EntrySettings entrySettings{album, genre, settings_.programFolderPath};
    int nextTrackId = known->firstFreeTrackId;
    int entered = 0, notEntered = 0;
    std::vector<TrackFields> entries;
    std::set<std::string> takenThisRun;
    for (const PendingCopy& copy : copies.copies) {
        if (stop_.load()) return stopped();
        hooks_.progress("Reading tags %", ImportPercent(entered, total));
        Entry entry = EnterCopy(copy, entrySettings, nextTrackId, takenThisRun, made, stop_);
        if (!entry.entered) {
            ++notEntered;
            continue;
        }
        entries.push_back(std::move(entry.fields));
        ++nextTrackId;
        ++entered;
    }
    hooks_.closeProgress();
    if (stop_.load()) return stopped();

    hooks_.enter(catalog_, entries);
    if (stop_.load()) {
        hooks_.takeOut();
        return stopped();
    }
    try {
        Timed t(timings_.save);
        // The window's catalog is only read meanwhile: its entries went in through the hook.
        const std::string text = catalog_->ToString();
        std::vector<std::string> listed;
        for (const TrackFields& f : entries) listed.push_back(f.path);
        journal->WillSave(listed);
        platform::WriteFileAtomically(
            FolderItem::FromPath(settings_.programFolderPath + kCatalogFilePath), text);
    } catch (const std::exception& e) {
        std::fprintf(stderr,
                     "Zelvora: import: the catalog could not be saved (%s); the copies are "
                     "taken back\n",
                     e.what());
        hooks_.takeOut();
        made.TakeBack();
        hooks_.banner("Update failed");
        return {};
    }
    ImportStep(import_step::kSaved);
    made.Keep();
    hooks_.banner(ImportBanner(total, entered, playable.skipped + copies.skipped + notEntered));

    // The catalog read again here, as at the start: the window only swaps it in. A new genre's
    // picture, which the window's genre list would copy into place, is copied here too.
    // The program is going away: nothing to show it in.
    if (stop_.load()) return {ImportEnd::Finished};
    Timed t(timings_.reload);
    const Ref<FolderItem> program = FolderItem::FromPath(settings_.programFolderPath);
    ParsedCatalog read = ReadCatalogForSwap(program);
    if (read.genres) CopyNewGenrePictures(*read.genres, program);
    ImportResult result{ImportEnd::Finished, std::move(read.doc), std::move(read.genres)};
    hooks_.install(result);
    catalog_ = nullptr;
    return result;
}

}  // namespace catalog
