// The import run, on its own thread from start to end: the drive walked, its files looked at,
// the album decided, the copies made with the catalog's genre and album written back, their
// entries built, the catalog written and read again. What the window must show, ask or take
// in is handed over through the hooks; the run never touches a control or the window's
// catalog itself.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/CatalogDocument.h"
#include "catalog/GenreList.h"
#include "platform/core/Ref.h"

namespace platform {
class Picture;
class XmlDocument;
}

namespace catalog {

struct ImportSettings {
    std::string drivePath;          // the drive's folder, ending "/"
    std::string musicFolderPath;    // the preference "TrackSource": the music folder, ending "/"
    std::string importGenre;        // the preference "UpdateAlbumName"
    std::string programFolderPath;  // ends with "/"
    platform::Ref<platform::Picture> newAlbum;  // the built-in cover (Nil for none)
};

// The room question's outcome, and the catalog the run goes on with (the removal replaces it).
struct RoomAnswer {
    enum class Outcome { Removed, Declined, Failed, Unasked } outcome = Outcome::Unasked;
    platform::Ref<platform::XmlDocument> catalog{};
};

struct ImportResult;

// Called on the run's thread; each one hands its work to the window.
struct ImportHooks {
    std::function<void(const std::string& line)> progressLine;
    std::function<void(const std::string& line, int percent)> progress;
    std::function<void()> closeProgress;
    std::function<void(const std::string& text)> banner;
    // The import genre has no room for another album: asks the operator, and waits.
    std::function<RoomAnswer()> askForRoom;
    // The new entries join the window's catalog, and leave it again; both wait for the window.
    std::function<void(const platform::Ref<platform::XmlDocument>& catalog,
                       const std::vector<TrackFields>& entries)>
        enter;
    std::function<void()> takeOut;
    // The catalog written and read again, which the result carries, goes into the window
    // (waiting for it); the run then lets go of the old one, so that it is freed on the run's
    // thread.
    std::function<void(const ImportResult& result)> install;
};

// Failed and Finished tell the banner; Adverts: the drive's pictures went to the adverts (the
// window reads its advert list again); Declined: the operator answered No (or the removal for
// room failed, "Failed" told); Stopped: a stop was asked, and what the run made is gone.
enum class ImportEnd { Failed, Adverts, Declined, Finished, Stopped };

struct ImportResult {
    ImportEnd end = ImportEnd::Failed;
    // Finished: the catalog file as written, read and parsed again on the run's thread (Nil
    // when that failed: the window then reads it itself), and the first track of each genre
    // found in it.
    platform::Ref<platform::XmlDocument> catalog{};
    std::optional<GenreFirstTracks> genres{};
};

// Where the run's CPU time went, in microseconds of its thread.
struct ImportTimings {
    int64_t total = 0;
    int64_t save = 0;    // the catalog's text made and written
    int64_t reload = 0;  // the written file read and parsed again, new genre pictures copied
};

class ImportRun {
  public:
    // catalog: the window's catalog as loaded; while the run lasts nothing changes it but the
    // run's own hooks (the room question and the entries), which wait for the window.
    ImportRun(ImportSettings settings, platform::Ref<platform::XmlDocument> catalog,
              ImportHooks hooks, const std::atomic<bool>& stop);

    // The whole run; on its own thread.
    ImportResult Run();
    const ImportTimings& Timings() const noexcept { return timings_; }

  private:
    ImportResult Import(const std::vector<std::string>& found);

    ImportSettings settings_;
    platform::Ref<platform::XmlDocument> catalog_;
    ImportHooks hooks_;
    const std::atomic<bool>& stop_;
    ImportTimings timings_;
};

}  // namespace catalog
