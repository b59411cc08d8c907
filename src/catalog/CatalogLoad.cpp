#include "catalog/CatalogLoad.h"

#include <cstdio>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>

#include "catalog/CatalogDocument.h"
#include "catalog/CatalogFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FolderItem.h"
#include "platform/io/RegularFile.h"

namespace catalog {

const std::string kCatalogNotFoundMessage = std::string("Music catalog not found") +
                                            platform::EndOfLine + platform::EndOfLine +
                                            "Scan your music files to create a new catalog";
const std::string kCatalogUnreadableMessage = std::string("Could not read the music catalog") +
                                              platform::EndOfLine + platform::EndOfLine +
                                              "Re-scan your music files to create a new catalog";

namespace {

std::mutex gParseWatchMutex;
std::function<void()> gParseWatch;

void ParseWatched(platform::XmlDocument& doc, const platform::Ref<platform::FolderItem>& file) {
    std::function<void()> watch;
    {
        std::lock_guard<std::mutex> lock(gParseWatchMutex);
        watch = gParseWatch;
    }
    if (watch) watch();
    doc.LoadXml(file);
    CutTagTexts(doc);
}

struct ReadDocument {
    platform::Ref<platform::XmlDocument> doc;  // Nil when not read and parsed whole
    platform::FileVersion version;             // of the file it was parsed from
    std::optional<GenreFirstTracks> genres;    // found while the document was fresh in memory
};

// The document of the file at path, known to be of one version from before the read until
// after it: the catalog is only ever replaced by rename, which changes the version.
ReadDocument ReadWhole(const std::string& path) noexcept {
    try {
        const std::optional<platform::FileVersion> before = platform::VersionOfFile(path);
        if (!before) return {};
        auto doc = platform::New<platform::XmlDocument>();
        ParseWatched(*doc, platform::FolderItem::FromPath(path));
        if (platform::VersionOfFile(path) != before) return {};
        ReadDocument read{doc, *before, std::nullopt};
        try {
            read.genres = FirstTrackOfEachGenre(*doc);
        } catch (...) {
            // The load's own walk finds out what is wrong.
        }
        return read;
    } catch (...) {
        return {};
    }
}

// The one reading ahead of a load: started by ReadCatalogAhead on the main thread and taken by
// the next load of its file, on the main thread.
struct ReadAhead {
    std::string path;
    std::future<ReadDocument> reading;
    std::optional<ReadDocument> read;

    const ReadDocument& Wait() {
        if (!read) read = reading.get();
        return *read;
    }
};
std::mutex gReadAheadMutex;
std::optional<ReadAhead> gReadAhead;

// What was read ahead of the file at path while that is still the version read; no document
// otherwise. Handed over once.
ReadDocument TakeReadAhead(const std::string& path) {
    std::optional<ReadAhead> ahead;
    {
        std::lock_guard<std::mutex> lock(gReadAheadMutex);
        if (!gReadAhead || gReadAhead->path != path) return {};
        ahead.swap(gReadAhead);
    }
    ahead->Wait();
    if (!ahead->read->doc || platform::VersionOfFile(path) != ahead->read->version) return {};
    return std::move(*ahead->read);
}

// The message box says only that the catalog could not be read; the cause goes to standard
// error for whoever looks after the jukebox.
LoadOutcome Unreadable(const std::string& cause) {
    std::fprintf(stderr, "Zelvora: music catalog: %s\n", cause.c_str());
    return {LoadStatus::Unreadable, kCatalogUnreadableMessage, cause};
}

}  // namespace

void ReadCatalogAhead(const platform::Ref<platform::FolderItem>& programFolder) {
    std::string path = programFolder->Child(kCatalogFilePath)->Path();
    ReadAhead ahead;
    try {
        ahead.reading = std::async(std::launch::async, ReadWhole, path);
    } catch (const std::system_error&) {
        return;  // no thread to be had: the load reads it as ever
    }
    ahead.path = std::move(path);
    std::optional<ReadAhead> earlier;
    std::lock_guard<std::mutex> lock(gReadAheadMutex);
    earlier.swap(gReadAhead);
    gReadAhead.emplace(std::move(ahead));
}

void SetCatalogParseWatch(std::function<void()> watch) {
    std::lock_guard<std::mutex> lock(gParseWatchMutex);
    gParseWatch = std::move(watch);
}

bool CatalogReadAheadHeld() {
    std::lock_guard<std::mutex> lock(gReadAheadMutex);
    return gReadAhead && gReadAhead->Wait().doc;
}


LoadOutcome LoadCatalogDocument(
    const platform::Ref<platform::FolderItem>& programFolder,
    const std::function<void(platform::Ref<platform::XmlDocument>)>& install) {
    return LoadCatalogDocument(
        programFolder,
        [&install](platform::Ref<platform::XmlDocument> doc, const GenreFirstTracks*) {
            install(std::move(doc));
        });
}

LoadOutcome LoadCatalogDocument(
    const platform::Ref<platform::FolderItem>& programFolder,
    const std::function<void(platform::Ref<platform::XmlDocument>, const GenreFirstTracks*)>&
        install) {
    platform::Ref<platform::FolderItem> file = programFolder->Child(kCatalogFilePath);
    if (!file->Exists()) return {LoadStatus::NotFound, kCatalogNotFoundMessage, {}};
    ReadDocument ahead = TakeReadAhead(file->Path());
    platform::Ref<platform::XmlDocument> doc = ahead.doc;
    try {
        try {
            if (!doc) {
                doc = platform::New<platform::XmlDocument>();
                ParseWatched(*doc, file);
            }
        } catch (const platform::IOException& e) {
            // A file there that cannot be read (a folder, no permission, far too large) is
            // unreadable too.
            return Unreadable(e.Message());
        }
        install(doc, ahead.doc && ahead.genres ? &*ahead.genres : nullptr);
    } catch (const platform::XmlException& e) {
        return Unreadable(e.Message());
    }
    return {};
}

}  // namespace catalog
