/*
 * Builds the catalog's Track elements and keeps their texts within what XML and a tag text's
 * length limit allow. Values gathered in a TrackFields pass through XmlSafeText on their way into
 * AppendTrack, which hangs the finished element below the root that NewCatalogDocument makes. A
 * path altered on that way also keeps its exact bytes as hex, and TrackFilePath turns them back
 * into the real path. CutTagTexts works on a document already loaded and changes it in place.
 */
#include "catalog/CatalogDocument.h"

#include <cctype>
#include <optional>
#include <vector>

#include "catalog/CatalogFolder.h"
#include "catalog/Filter.h"
#include "platform/core/Crypto.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/tags/TagReader.h"

namespace catalog {

TrackFields ScannedTrackFields(const std::string& path, int trackId,
                               const std::string& programFolderPath, const TagValues& tags) {
    TrackFields f;
    f.trackImage = CoverPath(programFolderPath, trackId);
    f.path = path;
    // Three characters whatever the extension's length: "song.mp3" gives "mp3", "song.flac" gives
    // "lac".
    f.format = platform::Right(path, 3);
    f.year = Filter(std::to_string(tags.year));
    f.genre = Filter(tags.genre);
    f.album = Filter(tags.album);
    f.artist = Filter(tags.artist);
    f.title = Filter(tags.title);
    f.trackId = std::to_string(trackId);
    return f;
}

namespace {

bool XmlCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

std::string LowerHex(std::string_view bytes) {
    std::string hex = platform::EncodeHex(bytes);
    // The cast matters because tolower is undefined for a negative char.
    for (char& c : hex) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return hex;
}

}  // namespace

// Text with nothing to replace comes back byte for byte; AppendTrack relies on this when it
// compares a path with its result. The result can outgrow the input: the three bytes 'a', FF, 'b'
// become five.
std::string XmlSafeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t c = platform::NextCodePoint(text, pos);
        // A genuine U+FFFD takes three bytes, so one reached by a single-byte step marks a byte
        // that did not decode. XmlCharacter accepts U+FFFD, so without this test the bad byte
        // itself would be copied.
        const bool invalid = c == platform::kReplacementCharacter && pos - start == 1;
        if (invalid || !XmlCharacter(c))
            out += "\xEF\xBF\xBD";
        else
            out.append(text.substr(start, pos - start));
    }
    return out;
}

std::string TrackFilePath(std::string_view path, std::string_view pathBytes) {
    // Hex that does not decode is passed over, and the reader gets Path with its U+FFFD marks
    // instead of an error.
    if (!pathBytes.empty())
        if (std::optional<std::string> bytes = platform::DecodeHex(pathBytes)) return *bytes;
    return std::string(path);
}

std::string TrackFilePath(const platform::XmlNode& track) {
    return TrackFilePath(track.GetAttribute("Path"), track.GetAttribute(kPathBytesAttribute));
}

namespace {

// In the order a scan sets them, which makes the walk quickest.
const std::vector<std::string> kTagTextAttributes = {"SubGenre", "Genre",  "AlbumArtist",
                                                     "Album",    "Artist", "Title"};

bool LongerThanATagText(std::string_view text) {
    if (text.size() <= platform::kTagTextLimit) return false;  // a code point is a byte or more
    std::size_t pos = 0;
    for (std::size_t n = 0; pos < text.size(); ++n) {
        // Bytes are left after kTagTextLimit code points, so there is at least one more. A text of
        // exactly the limit ends the loop first and is not longer, and a huge text is never walked
        // past the limit.
        if (n == platform::kTagTextLimit) return true;
        platform::NextCodePoint(text, pos);
    }
    return false;
}

}  // namespace

void CutTagTexts(platform::XmlDocument& doc) {
    // One walk without nodes finds the few tracks to cut, if any: most catalogs hold none.
    std::vector<int> longer;
    // Counts every Track, cut or not, because the numbers in longer are used as positions in the
    // "//Track" list below.
    int index = 0;
    doc.ForEachElement(kTrackElement, kTagTextAttributes, [&](const std::string_view* values) {
        for (std::size_t i = 0; i < kTagTextAttributes.size(); ++i) {
            if (LongerThanATagText(values[i])) {
                longer.push_back(index);
                // One long text is enough: each track is listed once.
                break;
            }
        }
        ++index;
    });
    if (longer.empty()) return;
    platform::Ref<platform::XmlNodeList> tracks =
        doc.Xql(std::string("//") + kTrackElement)->Subset(longer);
    for (int i = 0; i < tracks->Length(); ++i) {
        platform::Ref<platform::XmlNode> track = tracks->Item(i);
        for (const std::string& name : kTagTextAttributes) {
            // The walk noted only which track, not which attribute, so each is measured again and
            // the short ones stay untouched.
            const std::string value = track->GetAttribute(name);
            if (LongerThanATagText(value))
                track->SetAttribute(name,
                                    platform::FirstCodePoints(value, platform::kTagTextLimit));
        }
    }
}

platform::Ref<platform::XmlDocument> NewCatalogDocument() {
    auto doc = platform::New<platform::XmlDocument>();
    doc->AppendChild(doc->CreateElement(kRootElement));
    return doc;
}

// The document must already have its root element.
platform::Ref<platform::XmlNode> AppendTrack(platform::XmlDocument& doc, const TrackFields& f,
                                             AttributeOrder order) {
    platform::Ref<platform::XmlNode> track = doc.CreateElement(kTrackElement);
    auto set = [&track](const char* name, const std::string& value) {
        track->SetAttribute(name, XmlSafeText(value));
    };
    set("TrackImage", f.trackImage);
    const std::string path = XmlSafeText(f.path);
    track->SetAttribute("Path", path);
    // The hex is of the original bytes, not of the cleaned path: 'a', FF, ".mp3" is stored as
    // "61ff2e6d7033".
    if (path != f.path) track->SetAttribute(kPathBytesAttribute, LowerHex(f.path));
    set("Format", f.format);
    set("Year", f.year);
    set("SubGenre", f.subGenre);
    set("Genre", f.genre);
    if (order == AttributeOrder::FullScan) {
        set("AlbumArtist", f.albumArtist);
        set("Album", f.album);
    } else {
        set("Album", f.album);
        set("AlbumArtist", f.albumArtist);
    }
    set("Artist", f.artist);
    set("Title", f.title);
    set("TrackId", f.trackId);
    // Set in full before it joins the tree, so the document never holds half a track.
    return doc.DocumentElement()->AppendChild(track);
}

}  // namespace catalog
