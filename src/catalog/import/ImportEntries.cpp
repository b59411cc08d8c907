/*
 * Turns one temporary copy into a catalog entry. EnterCopy reads the copy's tags and cover, fills
 * the track's fields, writes the catalog's genre and album back into the file, and only then has
 * PlaceCopy give it its final name, so a half-tagged file does not show up under that name. The
 * thumbnail comes last, once the track is sure to exist. Each way of giving up before that
 * discards what is left of the copy and returns an entry without entered set.
 */
#include "catalog/import/ImportEntries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <memory>
#include <system_error>
#include <vector>

#include "catalog/CatalogFolder.h"
#include "catalog/Filter.h"
#include "catalog/GenreRule.h"
#include "catalog/import/ImportFiles.h"
#include "catalog/import/ImportSteps.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/io/PlainFileCopy.h"
#include "platform/tags/TagReader.h"
#include "platform/ui/Picture.h"

using platform::Dictionary;
using platform::Ref;

namespace catalog {
namespace {

std::string ErrorText(int code) { return std::system_category().message(code); }

// What one copy's tags hold.
struct CopyTags {
    bool hasTag = false;
    std::string title, artist, album, genre;
    std::vector<std::string> covers;  // the first that can be decoded is the cover
    int year = 0;
};

CopyTags ReadCopyTags(const platform::TagReader& reader) {
    CopyTags t;
    // hasTag stays false, which EnterCopy takes as a reason to skip the file.
    if (!reader.HasTag()) return t;
    t.hasTag = true;
    t.title = reader.Title();
    t.artist = reader.Artist();
    t.album = reader.Album();
    t.year = reader.Year();
    t.covers = reader.CoverArts();
    // Stays empty when there is no GENRE property or reading the properties throws; GenreFromTags
    // then still has the reader's own genre to go by.
    platform::Variant genre;
    try {
        Ref<Dictionary> properties = reader.Properties();
        if (properties && properties->HasKey("GENRE")) genre = properties->Value("GENRE");
    } catch (const std::exception&) {
    }
    t.genre = GenreFromTags(genre, reader.Genre());
    return t;
}

// The catalog's genre and album written into the copy; false when the file may be left cut.
bool WriteBack(platform::TagReader& reader, const std::string& genre, const std::string& album,
               std::string& why) {
    auto map = platform::New<Dictionary>();
    map->SetValue("GENRE", genre);
    map->SetValue("ALBUM", album);
    try {
        // Changes the properties in the reader first; Save writes them to the file. A failure of
        // either is reported through why, and the caller must then treat the file as damaged.
        reader.SetProperties(*map);
        if (reader.Save()) return true;
        why = "the tags could not be saved";
    } catch (const std::exception& e) {
        why = e.what();
    }
    return false;
}

// The thumbnail of the copy's cover at the track's number; on any failure there is none, so
// that the fallback cover shows.
void WriteThumbnail(const Ref<platform::Picture>& picture, const std::string& thumb,
                    ImportFiles& made) {
    struct ::stat st;
    const bool there = ::lstat(thumb.c_str(), &st) == 0;
    if (!picture) {
        // A cover left by a removed track of this number is not this track's.
        if (there) ::unlink(thumb.c_str());
        return;
    }
    std::string bytes;
    try {
        bytes = picture->ToData(platform::Picture::Formats::JPEG, 100);
    } catch (const std::exception&) {
    }
    // The reason reported when the picture gives no JPEG bytes; WriteTemporary or Place sets its
    // own code otherwise.
    int error = EINVAL;
    std::string temporary;
    if (!bytes.empty()) temporary = made.WriteTemporary(thumb, bytes, error);
    if (!temporary.empty()) {
        error = made.Place(temporary, thumb, platform::CopyOver::Replace);
        if (error == 0) return;
        made.Discard(temporary);
    }
    // The old thumbnail goes on failure too, or the track would show another one's cover.
    if (there) ::unlink(thumb.c_str());
    ImportNote(thumb, "could not be written (" + ErrorText(error) + "); the track shows the "
                      "standard cover");
}

}  // namespace

Entry EnterCopy(const PendingCopy& copy, const EntrySettings& settings, int trackId,
                std::set<std::string>& takenThisRun, ImportFiles& made,
                const std::atomic<bool>& stop) {
    Entry entry;
    std::string temporary = copy.temporary;
    // Captures by reference, so it discards whatever temporary names at that moment and nothing
    // when it is empty. The entry it returns may have some fields filled; entered tells whether
    // they count.
    auto giveUp = [&](const std::string& why) {
        if (!temporary.empty()) made.Discard(temporary);
        ImportNote(copy.source, "could not be entered (" + why + "); skipped");
        return entry;
    };
    std::unique_ptr<platform::TagReader> reader;
    CopyTags tag;
    Ref<platform::Picture> picture;
    try {
        reader = platform::OpenTagReader(temporary);
        tag = ReadCopyTags(*reader);
        // Covers that give no picture are passed over until one does: with a bad first and a good
        // second, the second is used.
        for (const std::string& cover : tag.covers)
            if ((picture = platform::Picture::FromData(cover))) break;
    } catch (const std::exception& e) {
        return giveUp(e.what());
    }
    if (!tag.hasTag) return giveUp("The copy gives no tags: " + copy.folder + copy.Name());
    // A file with no cover at all is accepted and gets no thumbnail; only one whose covers all
    // fail to decode is given up.
    if (!tag.covers.empty() && !picture)
        return giveUp("The cover is no picture: " + copy.folder + copy.Name());

    TrackFields& f = entry.fields;
    f.trackImage = CoverPath(settings.programFolderPath, trackId);
    f.year = Filter(std::to_string(tag.year));
    // A one-album drive keeps each file's own genre and album; otherwise all files share the
    // import genre and the decided album.
    if (settings.album.sameAlbumTags) {
        f.genre = Filter(tag.genre);
        f.album = Filter(tag.album);
    } else {
        f.genre = Filter(settings.importGenre);
        f.album = settings.album.name;  // the import genre's numbered album, filtered
    }
    f.artist = Filter(tag.artist);
    f.title = Filter(tag.title);
    f.trackId = std::to_string(trackId);

    std::string why;
    const bool written = WriteBack(*reader, f.genre, f.album, why);
    // The reader is let go before the file is synced, discarded or renamed, so nothing holds it
    // open any more.
    reader.reset();
    if (!written) {
        // The copy goes back to the drive's bytes: a write cut part-way may have left it
        // unplayable.
        ImportNote(copy.folder + copy.Name(),
                   "keeps the drive's tags: the catalog's genre and album could not be written (" +
                       why + ")");
        made.Discard(temporary);
        platform::PlainCopyResult again;
        // The new copy may have another temporary name, which is why placed below takes temporary
        // and not copy.temporary. On failure it is empty, and giveUp has nothing to discard.
        temporary = made.CopyToTemporary(copy.source, copy.folder + copy.Name(), &stop, again);
        if (temporary.empty()) return giveUp("it could not be copied again: " + ErrorText(again.error));
    } else if (!platform::SyncFileToDisk(temporary)) {
        return giveUp("it could not be written to the disk");
    }
    ImportStep(import_step::kTagged);
    PendingCopy placed = copy;
    placed.temporary = temporary;
    f.path = PlaceCopy(placed, takenThisRun, made);
    // Without this, giveUp would discard the same file a second time.
    temporary.clear();  // placed, or discarded
    if (f.path.empty()) return giveUp("no free name in " + copy.folder);
    f.format = platform::Right(f.path, 3);
    // Written only after the copy has its place, so a skipped file leaves the thumbnail at this
    // number untouched. A failure here does not undo the entry.
    WriteThumbnail(picture, f.trackImage, made);
    entry.entered = true;
    return entry;
}

}  // namespace catalog
