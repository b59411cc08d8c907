// The text rules of the catalog: the filter, the genre rule, which walked entries are media
// files, and the stored values of a scanned track.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/CatalogDocument.h"
#include "catalog/FileDiscovery.h"
#include "catalog/Filter.h"
#include "catalog/GenreRule.h"
#include "platform/core/Variant.h"

namespace {

using platform::Variant;

// A removed character leaves no space behind and the spaces around it are not joined, so taking
// the dash out of "(Live) - Part" leaves two. An ampersand becomes the bare word "and", so "&&"
// gives "andand". Slashes, double quotes and angle brackets pass through.
TEST(Filter, RemovesQuoteBracketsDashCommaAndSpellsAmpersand) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Rock & Roll (Live) - Part 1, 'Best'", "Rock and Roll Live  Part 1 Best"},
        {"AC/DC", "AC/DC"},
        {"Ça va", "Ça va"},
        {"", ""},
        {"[Remix]&&", "Remixandand"},
        {"a  \"b\" <c>", "a  \"b\" <c>"},
        {"Don't-Stop", "DontStop"},
        {"日本語 – ok", "日本語 – ok"},  // an en dash is not a hyphen
    };
    for (const Case& c : cases) EXPECT_EQ(catalog::Filter(c.in), c.out) << c.in;
}

// The type of the property picks the rule. A list with entries gives its first one untouched. A
// single text is cut before the slash and trimmed, so "Rock / Pop" gives "Rock"; if nothing is
// left, as with "/Pop" or blanks, the plain field stands in.
TEST(GenreRule, TakesListHeadThenTextBeforeSlashThenPlainField) {
    using Texts = std::vector<std::string>;
    struct Case {
        Variant property;
        const char* plain;
        const char* genre;
    } cases[] = {
        {Variant(Texts{"Rock/Pop", "Jazz"}), "Plain", "Rock/Pop"},  // first text, not split
        {Variant(Texts{"  Spaced  "}), "Plain", "  Spaced  "},      // nor trimmed
        {Variant(Texts{""}), "Plain", ""},                          // used even when empty
        {Variant(Texts{}), "Plain", "Plain"},                       // empty list
        {Variant("Rock / Pop"), "Plain", "Rock"},
        {Variant("/Pop"), "Plain", "Plain"},
        {Variant("  "), "Plain", "Plain"},
        {Variant("Blues"), "Plain", "Blues"},
        {Variant(), "Plain", "Plain"},    // no entry
        {Variant(42), "Plain", "Plain"},  // neither list nor text
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalog::GenreFromTags(c.property, c.plain), c.genre) << c.genre;
}

// The dot belongs to the ending, so a file named just "mp3" does not count. The second argument
// marks a folder, refused even when its name fits.
TEST(FileDiscovery, MediaFilesByEndingInAnyCase) {
    EXPECT_TRUE(catalog::IsMediaFile("/m/SONG.MP3", false));
    EXPECT_TRUE(catalog::IsMediaFile("/m/clip.Mp4", false));
    EXPECT_TRUE(catalog::IsMediaFile("/m/a.mp3", false));
    EXPECT_FALSE(catalog::IsMediaFile("/m/song.mp3.txt", false));
    EXPECT_FALSE(catalog::IsMediaFile("/m/song.m4a", false));
    EXPECT_FALSE(catalog::IsMediaFile("/m/x.mp3", true));  // a folder
    EXPECT_FALSE(catalog::IsMediaFile("/m/mp3", false));
}

TEST(ScannedTrackFields, StoresFilteredTagsWithCoverPathAndNumber) {
    catalog::TagValues tags;
    tags.title = "Don't Stop (Live)";
    tags.artist = "Fleetwood Mac";
    tags.album = "Rumours [Deluxe]";
    tags.genre = "Rock & Roll";
    tags.year = 1977;
    catalog::TrackFields f =
        catalog::ScannedTrackFields("/music/A/SONG.MP3", 1234, "/opt/zelvora/", tags);
    // The path comes from the program folder and the track number, so it is filled in even for the
    // untagged track below.
    EXPECT_EQ(f.trackImage, "/opt/zelvora/Catalog/1234.jpg");
    EXPECT_EQ(f.path, "/music/A/SONG.MP3");
    EXPECT_EQ(f.format, "MP3");
    EXPECT_EQ(f.year, "1977");
    EXPECT_EQ(f.subGenre, "");
    EXPECT_EQ(f.genre, "Rock and Roll");
    EXPECT_EQ(f.albumArtist, "");
    EXPECT_EQ(f.album, "Rumours Deluxe");
    EXPECT_EQ(f.artist, "Fleetwood Mac");
    EXPECT_EQ(f.title, "Dont Stop Live");
    EXPECT_EQ(f.trackId, "1234");

    // With default tags the year is stored as "0", not as empty text, and 0 is a track number like
    // another. The format keeps the letter case of the path: "mp4" here, "MP3" above.
    catalog::TrackFields bare = catalog::ScannedTrackFields("/m/é.mp4", 0, "/p/", {});
    EXPECT_EQ(bare.year, "0");
    EXPECT_EQ(bare.format, "mp4");
    EXPECT_EQ(bare.title, "");
    EXPECT_EQ(bare.trackImage, "/p/Catalog/0.jpg");
    // Three characters, not three bytes.
    EXPECT_EQ(catalog::ScannedTrackFields("/m/x.mé3", 0, "/p/", {}).format, "mé3");
}

}  // namespace
