// The full scan of a music folder into a new catalog: discovery of the media files, then one
// file after another their tags and covers, then the document; each step serves the event
// loop so the window keeps painting. Covers and the document are staged and replace the old
// catalog only when the whole scan succeeded. Files may be read ahead on worker threads, from
// the moment the walk finds them; the catalog and covers come out exactly as when every file
// is read in its turn.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/scan/ScanCovers.h"
#include "catalog/ScanHooks.h"
#include "platform/core/Array.h"
#include "platform/core/Ref.h"

namespace platform {
class XmlDocument;
}

namespace catalog {

class CatalogStaging;
class FileDiscovery;
class ReadAhead;
class ScanCovers;

// Files read ahead a worker: the walk finds files much faster than they are read, so the
// workers may read this many while it goes on. A reading waiting to be taken is a few hundred
// bytes (its cover is staged on disk).
inline constexpr int kWindowPerWorker = 512;

struct ScanSettings {
    std::string musicFolderPath;    // the folder to scan (as its path is shown, ending "/")
    std::string programFolderPath;  // ends with "/"; holds the folder "Catalog"
    int workers = -1;               // threads reading ahead; 0: none; -1: as the machine allows
    int window = 0;                 // files read ahead at most; 0: kWindowPerWorker a worker
    CoverSteps covers;              // empty steps: the scan's own
};

// Stopped: the program is going away (a quit, a close, a signal); nothing is told.
enum class ScanOutcome { Succeeded, WalkFailed, Failed, Stopped };

struct ScanResult {
    ScanOutcome outcome = ScanOutcome::Succeeded;
    int found = 0;     // media files discovered
    int recorded = 0;  // tracks in the new catalog
    int unreadableCovers = 0;  // recorded tracks whose tag picture could not be decoded
    // For the operator when the scan failed (heading, blank line, explanation).
    std::string message;
    std::string detail;  // what failed, for the log
    bool Succeeded() const noexcept { return outcome == ScanOutcome::Succeeded; }
};

// Where the time of a scan went, in microseconds of the scanning thread.
struct ScanTimings {
    int64_t discovery = 0;  // the walk (yields excluded)
    int64_t reading = 0;    // tags, covers and staging them, or the wait for that
    int64_t xml = 0;        // building and saving the document
    int64_t yielding = 0;   // inside the yield hook
    int64_t swap = 0;       // moving the staged catalog in
};

// What the operator is told when the music folder or a part of it could not be read; where:
// the folder or file.
std::string ScanWalkFailedMessage(const std::string& where);
extern const std::string kScanFailedMessage;
// What a scan that succeeded tells the operator; empty when there is nothing to tell.
std::string ScanClosingMessage(const ScanResult& result);

class FullScan {
  public:
    enum class Phase { NotStarted, Discovering, Recording, Finished };

    // tracklist: the window's work list; the scan appends to it and empties it at the end,
    // whatever the outcome. It must outlive the scan.
    FullScan(ScanSettings settings, platform::Array<std::string>& tracklist, ScanHooks hooks);
    ~FullScan();
    FullScan(const FullScan&) = delete;
    FullScan& operator=(const FullScan&) = delete;

    // One step: the start (staging place, progress window), one walked entry, one file
    // recorded (or, while it is still being read, a short wait and the events served), or the
    // end (document saved, catalog swapped in). Returns the phase after it.
    // A stop asked for through the hooks ends the scan before the next walked entry or file,
    // and before the end; a swap once begun is finished.
    Phase Step();
    // Steps to the end.
    const ScanResult& Run();

    Phase CurrentPhase() const noexcept { return phase_; }
    // Final once the phase is Finished.
    const ScanResult& Result() const noexcept { return result_; }
    int Recorded() const noexcept { return done_; }
    // The document being built (Nil before recording starts).
    const platform::Ref<platform::XmlDocument>& Document() const noexcept { return doc_; }
    const ScanTimings& Timings() const noexcept { return timings_; }

  private:
    void Start();
    void StartReading();
    void Discover();
    void RecordNext();
    void Finish();
    void Fail(ScanOutcome outcome, const std::string& detail, const std::string& where = {});

    ScanSettings settings_;
    platform::Array<std::string>& tracklist_;
    ScanHooks hooks_;    // what the scan calls
    ScanHooks counted_;  // the same, with the yield timed
    Phase phase_ = Phase::NotStarted;
    ScanResult result_;
    ScanTimings timings_;
    std::unique_ptr<CatalogStaging> staging_;
    std::unique_ptr<FileDiscovery> discovery_;
    // What the readers use, shared with them: a reader whose file stalled is let go and may
    // come back after the scan has ended. Before the readers, so it outlives them.
    struct Readers;
    std::shared_ptr<Readers> readers_;
    std::unique_ptr<ReadAhead> readAhead_;
    void CloseReaders();  // the readings under way read no further and stage no cover
    platform::Ref<platform::XmlDocument> doc_;
    std::size_t next_ = 0;  // the work list's entry recorded next
    int done_ = 0;          // tracks recorded: the next TrackId
};

}  // namespace catalog
