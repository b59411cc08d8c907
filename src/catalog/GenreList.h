// The genre list: every genre of the catalog once, in the order genres first occur, each with
// its picture: the operator's own one in "Genre Images", else a ".jpg" beside the genre's first
// track (copied there under the genre's name for later loads), else a random stock picture,
// else the built-in fallback.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class Dictionary;
class FolderItem;
class Picture;
class XmlDocument;
}  // namespace platform

namespace catalog {

inline constexpr char kGenreImagesFolder[] = "Genre Images";
inline constexpr int kStockPictureCount = 22;

struct GenrePictureSources {
    platform::Ref<platform::FolderItem> programFolder;
    // The built-in picture for genres without any other (the named picture zvc).
    std::function<platform::Ref<platform::Picture>()> fallback;
};

enum class GenrePictureSource { Own, Folder, Stock, Fallback };

struct GenrePictureChoice {
    GenrePictureSource source = GenrePictureSource::Fallback;
    platform::Ref<platform::Picture> picture;  // Nil when the file is no picture
};

// "Genre Images/<genre>.jpg" relative to the program folder, or "" when that name would lead
// out of "Genre Images" (an absolute name or ".." components): such a genre gets no picture
// of its own and none is copied for it.
std::string OwnGenrePicturePath(const std::string& genre);

// The picture of a genre whose first track is trackPath. A failure while looking beside the
// track (or copying) gives a stock picture; other failures are raised.
GenrePictureChoice ChooseGenrePicture(const std::string& genre, const std::string& trackPath,
                                      const GenrePictureSources& sources);

// A genre as its first track spells it, and that track's file.
struct GenreFirstTrack {
    std::string genre;
    std::string trackPath;
    bool operator==(const GenreFirstTrack&) const = default;
};
using GenreFirstTracks = std::vector<GenreFirstTrack>;

// The copies the list's build would make: every genre without a picture of its own gets the
// ".jpg" beside its first track, so that a build after it has only to open them. Touches no
// document, so that it can run on any thread; a copy that fails is left to the build.
void CopyNewGenrePictures(const GenreFirstTracks& genres,
                          const platform::Ref<platform::FolderItem>& programFolder) noexcept;

// Every genre of the Tracks of doc once (folded on a-z as the list's keys are), in the order
// genres first occur, with its first track: one walk that touches no file, so that it can be
// made on any thread. XmlException when the document cannot be walked.
GenreFirstTracks FirstTrackOfEachGenre(const platform::XmlDocument& doc);

// Genre name to picture for every Track of doc (a Variant holding the picture, Nil for a file
// that is no picture). Nil when the build failed: the caller keeps its previous list.
platform::Ref<platform::Dictionary> BuildGenreList(const platform::Ref<platform::XmlDocument>& doc,
                                                   const GenrePictureSources& sources) noexcept;
// The same from the genres' first tracks found already.
platform::Ref<platform::Dictionary> BuildGenreList(const GenreFirstTracks& genres,
                                                   const GenrePictureSources& sources) noexcept;

}  // namespace catalog
