/*
 * Opens one media file read-only and gathers its pictures and tag values into a reading, turning
 * exceptions into a failure text. The checks run in order and return early with ok still false; ok
 * is set only after the last tag value was read, so a reading with ok true is complete.
 */
#include "catalog/scan/MediaFileReading.h"

#include <cerrno>
#include <exception>

#include "catalog/GenreRule.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"
#include "platform/tags/TagLibFileRef.h"
#include "platform/tags/TagReader.h"

namespace catalog {

MediaFileReading ReadMediaFile(const std::string& path, const std::atomic<bool>* stop) noexcept {
    MediaFileReading r;
    try {
        r.path = path;
        auto file = platform::TagLibFileRef::Open(platform::FolderItem::FromPath(path),
                                                  platform::ReadOnly{stop});
        // Only this open error is told apart here, to set notRegular; any other goes on to the
        // checks below.
        if (file->OpenError() == EINVAL) {
            r.notRegular = true;
            r.failure = "no regular file";
            return r;
        }
        // A text or an empty file named .mp3 opens as MPEG all the same.
        if (!file->HoldsAudio()) {
            r.failure = "no audio";
            return r;
        }
        platform::Ref<platform::TagLibTag> tags = file->tags();
        if (!tags) {
            r.failure = "no tag";
            return r;
        }
        r.pictures = file->CoverArts();
        platform::Variant genre = file->Properties()->Lookup("GENRE", platform::Variant());
        r.tags.genre = GenreFromTags(genre, tags->Genre());
        r.tags.year = tags->Year();
        r.tags.album = tags->Album();
        r.tags.artist = tags->Artist();
        r.tags.title = tags->Title();
        r.ok = true;
    } catch (const platform::RuntimeException& e) {
        // The throw may come after the pictures or some tags were stored, so the whole reading is
        // replaced; that clears the path too, hence it is set again.
        r = MediaFileReading{};
        r.path = path;
        r.failure = std::string(e.ClassName()) + ": " + e.Message();
    } catch (const std::exception& e) {
        r = MediaFileReading{};
        r.path = path;
        r.failure = e.what();
    } catch (...) {
        r = MediaFileReading{};
        r.path = path;
        r.failure = "unknown failure";
    }
    return r;
}

}  // namespace catalog
