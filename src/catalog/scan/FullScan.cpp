#include "catalog/scan/FullScan.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <shared_mutex>

#include "catalog/CatalogDocument.h"
#include "catalog/FileDiscovery.h"
#include "catalog/scan/CatalogStaging.h"
#include "catalog/scan/ReadAhead.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/io/FolderItem.h"

namespace catalog {
namespace {

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How long one step waits for a file being read before it serves the window's events.
constexpr std::chrono::milliseconds kTakeSlice{10};

struct Timed {
    explicit Timed(int64_t& total) : total_(total), start_(Now()) {}
    ~Timed() { total_ += Now() - start_; }
    int64_t& total_;
    int64_t start_;
};

// Why a file the walk found and the reader gave up can still not be read, as its own entry
// tells (a link not followed): nothing when the entry is gone.
std::optional<std::string> CauseOnTheDisk(const std::string& path, const std::string& failure) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        return std::string(std::strerror(errno));
    }
    if (!S_ISLNK(st.st_mode)) return std::string();
    if (::stat(path.c_str(), &st) != 0) return "a link: " + std::string(std::strerror(errno));
    return "a link: " + failure;
}

std::string Message(const char* heading, const char* explanation) {
    return std::string(heading) + platform::EndOfLine + platform::EndOfLine + explanation;
}

}  // namespace

std::string ScanWalkFailedMessage(const std::string& where) {
    // A name that is not valid UTF-8 is still shown, its odd bytes as U+FFFD.
    const std::string explanation = "Could not read " + platform::SanitizeUtf8(where) +
                                    ". The music catalog was left as it was. Check the folder "
                                    "or drive and scan again";
    return Message("Could not read the music folder", explanation.c_str());
}
const std::string kScanFailedMessage =
    Message("Could not make the music catalog", "The music catalog was left as it was");

std::string ScanClosingMessage(const ScanResult& result) {
    if (!result.Succeeded() || result.unreadableCovers == 0) return {};
    const int n = result.unreadableCovers;
    std::string explanation =
        n == 1
            ? "1 cover could not be read. Its track shows the standard cover"
            : std::to_string(n) + " covers could not be read. Their tracks show the standard cover";
    return Message("Music catalog made", explanation.c_str());
}

FullScan::FullScan(ScanSettings settings, platform::Array<std::string>& tracklist, ScanHooks hooks)
    : settings_(std::move(settings)), tracklist_(tracklist), hooks_(std::move(hooks)) {
    counted_ = hooks_;
    counted_.yield = [this] {
        Timed t(timings_.yielding);
        hooks_.Yield();
    };
}

struct FullScan::Readers {
    std::atomic<bool> stop{false};
    // Held shared while a reader stages a cover, and alone to stop: once stopped, no cover is
    // staged, so a reader that comes back late never writes into a staging folder.
    std::shared_mutex staging;
    std::unique_ptr<ScanCovers> covers;
};

FullScan::~FullScan() { CloseReaders(); }

void FullScan::CloseReaders() {
    if (!readers_) return;
    readers_->stop = true;
    // Waits for the covers being staged; the next reader to stage sees the stop.
    std::unique_lock<std::shared_mutex> guard(readers_->staging);
}

FullScan::Phase FullScan::Step() {
    try {
        if (phase_ != Phase::NotStarted && phase_ != Phase::Finished && hooks_.StopRequested()) {
            Fail(ScanOutcome::Stopped, "The scan was stopped: the program is going away.");
            return phase_;
        }
        switch (phase_) {
            case Phase::NotStarted:
                Start();
                break;
            case Phase::Discovering:
                Discover();
                break;
            case Phase::Recording:
                if (next_ < tracklist_.Items().size())
                    RecordNext();
                else
                    Finish();
                break;
            case Phase::Finished:
                break;
        }
    } catch (const platform::RuntimeException& e) {
        Fail(ScanOutcome::Failed, std::string(e.ClassName()) + ": " + e.Message());
    } catch (const std::exception& e) {
        Fail(ScanOutcome::Failed, e.what());
    }
    return phase_;
}

const ScanResult& FullScan::Run() {
    while (Step() != Phase::Finished) {
    }
    return result_;
}

void FullScan::Start() {
    staging_ = std::make_unique<CatalogStaging>(settings_.programFolderPath);
    staging_->Prepare();
    hooks_.ShowProgress();
    discovery_ = std::make_unique<FileDiscovery>(settings_.musicFolderPath, tracklist_, counted_,
                                                 /*followLinks=*/true);
    StartReading();
    phase_ = Phase::Discovering;
}

void FullScan::StartReading() {
    int workers = settings_.workers < 0 ? ReadAhead::DefaultWorkers() : settings_.workers;
    // Read a file and stage its cover on the reading thread; its number comes when it is taken.
    readers_ = std::make_shared<Readers>();
    readers_->covers = std::make_unique<ScanCovers>(*staging_, settings_.covers);
    std::shared_ptr<Readers> readers = readers_;
    auto read = [readers](std::size_t index, const std::string& path) {
        MediaFileReading r = ReadMediaFile(path, &readers->stop);
        if (!r.ok || r.pictures.empty()) return r;
        try {
            std::shared_lock<std::shared_mutex> open(readers->staging);
            if (readers->stop) {
                r.ok = false;
                r.failure = "the scan has ended";
                return r;
            }
            // A track that plays is kept without its cover: the fallback shows for it.
            StagedCover cover = readers->covers->Stage(index, std::move(r.pictures));
            r.stagedCover = std::move(cover.name);
            r.coverUnreadable = cover.unreadable;
            r.coverWaiting = cover.waiting;
        } catch (const std::exception& e) {
            r.ok = false;  // a cover that cannot be written abandons the file
            r.failure = e.what();
        }
        r.pictures.clear();
        return r;
    };
    readAhead_ = std::make_unique<ReadAhead>(
        read, workers, settings_.window > 0 ? settings_.window : kWindowPerWorker * workers);
}

void FullScan::Discover() {
    FileDiscovery::State state;
    {
        int64_t before = timings_.yielding;
        int64_t start = Now();
        state = discovery_->Step();
        timings_.discovery += Now() - start - (timings_.yielding - before);
    }
    if (discovery_->Found() != result_.found) readAhead_->Offer(tracklist_.Items());
    result_.found = discovery_->Found();
    if (state == FileDiscovery::State::Failed) {
        std::string where =
            discovery_->FailedAt().empty() ? settings_.musicFolderPath : discovery_->FailedAt();
        Fail(ScanOutcome::WalkFailed,
             "The walk failed at " + where + " (errno " +
                 std::to_string(discovery_->FailureCode()) + ").",
             where);
        return;
    }
    if (state != FileDiscovery::State::Completed) return;
    Timed t(timings_.xml);
    doc_ = NewCatalogDocument();
    phase_ = Phase::Recording;
}

void FullScan::RecordNext() {
    const std::size_t index = next_;
    MediaFileReading reading;
    {
        Timed t(timings_.reading);
        std::optional<MediaFileReading> taken =
            readAhead_->Take(index, tracklist_.Items(), kTakeSlice);
        if (!taken) {
            // Still being read (a large or slow file): the window is served, and a stop seen,
            // before the take is asked again.
            counted_.Yield();
            return;
        }
        ++next_;
        reading = std::move(*taken);
        if (reading.coverWaiting) {
            try {
                StagedCover cover = readers_->covers->Settle(index);
                reading.stagedCover = std::move(cover.name);
                reading.coverUnreadable = cover.unreadable;
            } catch (const std::exception& e) {
                reading.ok = false;
                reading.failure = e.what();
            }
        }
    }
    // The percent counts the tracks recorded before this one.
    const int percent = static_cast<int>(static_cast<double>(done_) /
                                         static_cast<double>(tracklist_.Count()) * 100.0);
    counted_.ProgressText("Reading tags %" + std::to_string(percent));
    counted_.Yield();
    counted_.ProgressBar(percent);
    counted_.Yield();
    if (reading.stalled) {
        // A share that went away: what is left must not replace the catalog, as for a file
        // that is gone. Its entry is not looked at again here, where it would stall the window.
        std::fprintf(stderr, "Zelvora: music scan: %s: %s\n", reading.path.c_str(),
                     reading.failure.c_str());
        Fail(ScanOutcome::WalkFailed, "The file " + reading.path + " did not answer.",
             reading.path);
        return;
    }
    if (!reading.ok) {
        // A file the walk found and that is gone now: the drive was pulled out or the folder
        // changed, and what is left must not replace the catalog. An entry that is still
        // there but leads nowhere (a stale link, a loop, a path too long to open) is a file
        // that cannot be read.
        const std::optional<std::string> cause = CauseOnTheDisk(reading.path, reading.failure);
        if (!cause) {
            Fail(ScanOutcome::WalkFailed,
                 "The file " + reading.path + " went away during the scan.", reading.path);
            return;
        }
        if (reading.notRegular)
            std::fprintf(stderr, "Zelvora: music scan: %s is no regular file; skipped\n",
                         reading.path.c_str());
        else if (!cause->empty())
            std::fprintf(stderr, "Zelvora: music scan: %s cannot be read (%s); skipped\n",
                         reading.path.c_str(), cause->c_str());
        return;  // nothing of the file is kept, and its number goes to the next
    }

    Timed t(timings_.xml);
    try {
        AppendTrack(*doc_, ScannedTrackFields(reading.path, done_, settings_.programFolderPath,
                                              reading.tags));
    } catch (const platform::RuntimeException&) {
        return;  // the element is appended whole or not at all, and its cover stays unused
    }
    if (!reading.stagedCover.empty()) staging_->AdoptCover(reading.stagedCover, done_);
    if (reading.coverUnreadable) ++result_.unreadableCovers;
    ++done_;
}

void FullScan::Finish() {
    // The same for the music folder itself.
    if (!platform::FolderItem::FromPath(settings_.musicFolderPath)->IsFolder()) {
        Fail(ScanOutcome::WalkFailed,
             "The music folder " + settings_.musicFolderPath + " went away during the scan.",
             settings_.musicFolderPath);
        return;
    }
    {
        Timed t(timings_.xml);
        staging_->SaveDocument(*doc_);
    }
    {
        Timed t(timings_.swap);
        staging_->SwapIn();
    }
    tracklist_.RemoveAll();
    CloseReaders();
    readAhead_.reset();
    result_.outcome = ScanOutcome::Succeeded;
    result_.recorded = done_;
    phase_ = Phase::Finished;
}

void FullScan::Fail(ScanOutcome outcome, const std::string& detail, const std::string& where) {
    // No file more is read, and the progress window goes while the reads under way finish.
    CloseReaders();
    if (readAhead_) readAhead_->Stop();
    hooks_.CloseProgress();
    readAhead_.reset();
    if (staging_) staging_->Discard();
    tracklist_.RemoveAll();
    result_.outcome = outcome;
    result_.recorded = 0;
    result_.unreadableCovers = 0;
    result_.message = outcome == ScanOutcome::Stopped      ? std::string()
                      : outcome == ScanOutcome::WalkFailed ? ScanWalkFailedMessage(where)
                                                           : kScanFailedMessage;
    result_.detail = detail;
    phase_ = Phase::Finished;
}

}  // namespace catalog
