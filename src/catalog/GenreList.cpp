#include "catalog/GenreList.h"

#include <string_view>
#include <unordered_set>

#include "catalog/CatalogDocument.h"
#include "catalog/FileNames.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/Picture.h"

namespace catalog {
namespace {

using platform::FolderItem;
using platform::Picture;
using platform::Ref;

std::string StockPicturePath(int n) {
    return std::string(kGenreImagesFolder) + "/default" + std::to_string(n) + ".jpg";
}

// The first ".jpg" file in the folder holding trackPath, in listing order; Nil when none.
Ref<FolderItem> PictureBesideTrack(const std::string& trackPath) {
    if (trackPath.empty()) return nullptr;  // would name the program folder itself
    Ref<FolderItem> folder = FolderItem::FromPath(trackPath)->Parent();
    if (!folder) return nullptr;
    for (const Ref<FolderItem>& entry : folder->Children()) {
        if (platform::EndsWithIgnoreCase(entry->NativePath(), ".jpg")) return entry;
    }
    return nullptr;
}

// The picture beside a track becomes the genre's own, unless the own name is a link: one that
// leads nowhere (else the own picture would be there) is the owner's, and is not written
// through to wherever it points.
void CopyAsOwnPicture(const Ref<FolderItem>& beside, const Ref<FolderItem>& ownFile) {
    if (!ownFile->IsLink()) CopyFileAs(beside, ownFile);
}

GenrePictureChoice StockPicture(const GenrePictureSources& sources) {
    int n = platform::Random().InRange(1, kStockPictureCount);
    Ref<FolderItem> stock = sources.programFolder->Child(StockPicturePath(n));
    try {
        if (stock->Exists()) return {GenrePictureSource::Stock, Picture::OpenWhenUsed(stock)};
    } catch (const platform::IOException&) {
        // A folder, a FIFO or a device under the stock picture's name: as a missing one.
    }
    return {GenrePictureSource::Fallback, sources.fallback ? sources.fallback() : nullptr};
}

}  // namespace

std::string OwnGenrePicturePath(const std::string& genre) {
    std::string name = genre + ".jpg";
    if (platform::StartsWith(name, "/")) return {};
    for (const std::string& part : platform::Split(name, "/")) {
        if (part == "..") return {};
    }
    return std::string(kGenreImagesFolder) + "/" + name;
}

// Every picture is decoded when its genre tile is first drawn: a start shows only a screen of
// them.
GenrePictureChoice ChooseGenrePicture(const std::string& genre, const std::string& trackPath,
                                      const GenrePictureSources& sources) {
    const std::string own = OwnGenrePicturePath(genre);
    if (own.empty()) return StockPicture(sources);
    Ref<FolderItem> ownFile = sources.programFolder->Child(own);
    if (ownFile->Exists()) {
        // One far too large to decode is left as it is, and a stock picture stands in.
        if (Picture::TooLargeToDecode(ownFile)) return StockPicture(sources);
        try {
            return {GenrePictureSource::Own, Picture::OpenWhenUsed(ownFile)};
        } catch (const platform::IOException&) {
            // A folder, a FIFO or a device under the picture's name: this genre alone goes
            // without its own picture.
            return StockPicture(sources);
        }
    }
    try {
        if (Ref<FolderItem> beside = PictureBesideTrack(trackPath)) {
            CopyAsOwnPicture(beside, ownFile);
            return {GenrePictureSource::Folder, Picture::OpenWhenUsed(beside)};
        }
    } catch (...) {
        // Nothing usable beside the track: a stock picture stands in.
    }
    return StockPicture(sources);
}

void CopyNewGenrePictures(const GenreFirstTracks& genres,
                          const Ref<FolderItem>& programFolder) noexcept {
    for (const GenreFirstTrack& g : genres) {
        try {
            const std::string own = OwnGenrePicturePath(g.genre);
            if (own.empty()) continue;
            Ref<FolderItem> ownFile = programFolder->Child(own);
            if (ownFile->Exists()) continue;
            // One too large to decode is left to the build: copied, it would be passed over.
            Ref<FolderItem> beside = PictureBesideTrack(g.trackPath);
            if (beside && !Picture::TooLargeToDecode(beside)) CopyAsOwnPicture(beside, ownFile);
        } catch (...) {
            // Left to the build, which tries again.
        }
    }
}

GenreFirstTracks FirstTrackOfEachGenre(const platform::XmlDocument& doc) {
    GenreFirstTracks genres;
    // Nothing is made per track: a genre spelt exactly as before is passed over at once, and
    // only a new spelling is folded against the genres found.
    std::unordered_set<std::string_view> seen;
    platform::Dictionary folded;
    doc.ForEachElement("Track", {"Path", kPathBytesAttribute, "Genre"},
                       [&](const std::string_view* values) {
                           const std::string_view genre = values[2];
                           if (genre.empty() || !seen.insert(genre).second) return;
                           std::string name(genre);
                           if (folded.HasKey(name)) return;
                           folded.SetValue(name, true);
                           genres.push_back(
                               {std::move(name), TrackFilePath(values[0], values[1])});
                       });
    return genres;
}

Ref<platform::Dictionary> BuildGenreList(const GenreFirstTracks& genres,
                                         const GenrePictureSources& sources) noexcept {
    try {
        auto list = platform::New<platform::Dictionary>();
        for (const GenreFirstTrack& g : genres) {
            GenrePictureChoice choice = ChooseGenrePicture(g.genre, g.trackPath, sources);
            list->SetValue(g.genre, platform::Variant(choice.picture));
        }
        return list;
    } catch (...) {
        return nullptr;
    }
}

Ref<platform::Dictionary> BuildGenreList(const Ref<platform::XmlDocument>& doc,
                                         const GenrePictureSources& sources) noexcept {
    try {
        return BuildGenreList(FirstTrackOfEachGenre(*doc), sources);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace catalog
