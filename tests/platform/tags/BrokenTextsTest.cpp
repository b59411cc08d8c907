// Tag texts whose bytes are not all valid, in each kind of tag the scan reads (ID3v2, the APE
// tag of an MP3, MP4 atoms): read with their valid parts and each invalid sequence as U+FFFD,
// never blanked. The files are written byte by byte, or patched where a tagger wrote them.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/io/FolderItem.h"
#include "platform/tags/ApeTexts.h"
#include "platform/tags/Mp4Texts.h"
#include "platform/tags/TagLibFileRef.h"
#include "platform/tags/TagReader.h"
#include "support/MediaFixtures.h"

namespace {

using Texts = std::vector<std::string>;
using support::media::MediaScratch;

// The length is passed because these texts hold zero bytes, at which a plain C string would end:
// Bytes("a\0\0b", 4) keeps all four. It must not be larger than the literal.
std::string Bytes(const char* s, std::size_t n) { return std::string(s, n); }

// The lowest byte goes first, so 2000 (0x7D0) becomes D0 07 00 00. Only the low 32 bits of n are
// kept.
std::string LittleEndian32(std::size_t n) {
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i, n >>= 8) b[i] = static_cast<char>(n & 0xFF);
    return b;
}
// Filled from the last byte back, so that the highest byte comes first, the order MP4 atoms use
// for their sizes.
std::string BigEndian32(std::size_t n) {
    std::string b(4, '\0');
    for (int i = 3; i >= 0; --i, n >>= 8) b[i] = static_cast<char>(n & 0xFF);
    return b;
}

// An APEv2 tag of UTF-8 text items: the items, then a footer (no header).
std::string ApeTag(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string body;
    // An item is its value's size, its flags (0 for UTF-8 text), the key ended by a zero byte,
    // then the value, which has no end mark. Artist with Band takes 4 + 4 + 6 + 1 + 4 = 19 bytes.
    for (const auto& [key, value] : items)
        body += LittleEndian32(value.size()) + LittleEndian32(0) + key + '\0' + value;
    // The size in the footer counts the items and the footer's own 32 bytes: 8 for the mark, four
    // numbers of 4 and 8 reserved. A reader steps back by it from the tag's end to find the first
    // item.
    return body + "APETAGEX" + LittleEndian32(2000) + LittleEndian32(body.size() + 32) +
           LittleEndian32(items.size()) + LittleEndian32(0) + std::string(8, '\0');
}

// An ID3v2.4 tag of these frames with an extended header (its size, one flag byte, no flags)
// before them.
std::string Id3v24WithExtendedHeader(const std::vector<support::media::Id3v2Frame>& frames) {
    std::string tag = support::media::Id3v2Tag(4, frames);
    // In ID3v2.4 the extended header's size counts its own four bytes too, hence 6 for the whole
    // of it.
    const std::string extended = Bytes("\x00\x00\x00\x06\x01\x00", 6);
    // The tag's size leaves out the 10-byte header but takes in the extended one, so it has to
    // grow by 6 or the last frame would run past the tag's end.
    std::size_t size = tag.size() - 10 + extended.size();
    tag[5] = '\x40';
    // The size is stored with seven bits to a byte, lowest last: 200 becomes 00 00 01 48.
    for (int i = 9; i >= 6; --i, size >>= 7) tag[i] = static_cast<char>(size & 0x7F);
    return tag.insert(10, extended);
}

// A file that cannot be opened gives an empty string, which Patch then reports as a text not
// found.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes each text, which stands once in the file, over with bytes of the same length.
void Patch(const std::string& path, const std::vector<std::pair<std::string, std::string>>& edits) {
    std::string bytes = ReadAll(path);
    for (const auto& [from, to] : edits) {
        // The length has to stay the same because the sizes and offsets stored in the MP4 around
        // the text are not rewritten. A failed check here leaves Patch before anything is written,
        // but does not end the calling test.
        ASSERT_EQ(from.size(), to.size());
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        // With a second match it would be unclear which one the reader takes its text from.
        ASSERT_EQ(bytes.find(from, at + 1), std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    }
    support::media::WriteTextFile(path, bytes);
}

TEST(BrokenTextsTest, EveryKindOfTagKeepsTheValidPartsOfAText) {
    MediaScratch scratch;
    struct Row {
        const char* what;
        std::function<void(const std::string&)> write;
        std::string title, artist, genre;
        Texts genres;  // the GENRE property
    };
    const std::vector<Row> rows = {
        {"ID3v2.3, a genre frame", [](const std::string& path) {
             // The frame's first byte, 3, says UTF-8. The literal is split after it because the B,
             // a and d that follow are hex digits and would be read as part of the escape.
             support::media::WriteMp3WithTag(
                 path, support::media::Id3v2Tag(3, {{"TIT2", Bytes("\x03" "Song", 5)},
                                                    {"TCON", Bytes("\x03" "Bad\xFFGenre", 10)}}));
         }, "Song", "", "Bad\uFFFDGenre", {"Bad\uFFFDGenre"}},
        {"ID3v2.4, a genre frame", [](const std::string& path) {
             support::media::WriteMp3WithTag(
                 path, support::media::Id3v2Tag(4, {{"TCON", Bytes("\x03" "Bad\xFFGenre", 10)},
                                                    {"TPE1", Bytes("\x03" "Band", 5)}}));
         }, "", "Band", "Bad\uFFFDGenre", {"Bad\uFFFDGenre"}},
        {"ID3v2.4, a genre frame with a genre's number, as TagLib reads one", [](const std::string& path) {
             // 13 is Pop in the ID3v1 genre list. The property holds the number's name and the
             // rest as two texts, while Genre() joins them with a space.
             support::media::WriteMp3WithTag(
                 path, support::media::Id3v2Tag(4, {{"TCON", Bytes("\x03" "(13)Bad\xFF", 9)}}));
         }, "", "", "Pop Bad\uFFFD", {"Pop", "Bad\uFFFD"}},
        {"ID3v2.4 with an extended header", [](const std::string& path) {
             support::media::WriteMp3WithTag(
                 path, Id3v24WithExtendedHeader({{"TPE1", Bytes("\x03" "Band", 5)},
                                                 {"TIT2", Bytes("\x03" "Caf\xC3\xA9 \xFF", 8)}}));
         }, "Caf\u00e9 \uFFFD", "Band", "", {}},
        {"APEv2 in an MP3", [](const std::string& path) {
             // No ID3v2 tag is written, so the texts can come only from the APE tag appended at
             // the file's end.
             support::media::WriteMp3WithTag(path, "");
             std::ofstream(path, std::ios::binary | std::ios::app)
                 << ApeTag({{"Title", Bytes("Caf\xFF\xFE bar", 9)},
                            {"Artist", "Band"},
                            {"Genre", Bytes("Jazz\xE2\x82", 6)}});
         }, "Caf\uFFFD\uFFFD bar", "Band", "Jazz\uFFFD\uFFFD", {"Jazz\uFFFD\uFFFD"}},
        {"APEv2 after an ID3v2 tag without the title, before an ID3v1 tag", [](const std::string& path) {
             support::media::WriteMp3WithTag(
                 path, support::media::Id3v2Tag(4, {{"TPE1", Bytes("\x03" "Band", 5)}}));
             // An ID3v1 tag is 128 bytes, its last one the genre. Left at zero that byte would
             // mean Blues, and this row expects no genre.
             std::string id3v1 = "TAG" + std::string(125, '\0');
             id3v1[127] = '\xFF';  // no genre
             std::ofstream(path, std::ios::binary | std::ios::app)
                 << ApeTag({{"TITLE", Bytes("Old\xFF", 4)}, {"Title", Bytes("New\xFE", 4)}})
                 << id3v1;
         }, "New\uFFFD", "Band", "", {}},
        {"MP4 atoms", [](const std::string& path) {
             support::media::TrackTags tags;
             // The odd characters hold the place of the invalid bytes, one for one, and make each
             // text unique in the file, as Patch needs.
             tags.title = "Caf\xC3\xA9 #~ bar";
             tags.artist = "Band @@!";
             tags.genre = "Rock%";
             support::media::MakeMp4(path, 0.3, tags);
             Patch(path, {{"Caf\xC3\xA9 #~ bar", Bytes("Caf\xC3\xA9 \xFF\xFE bar", 12)},
                          {"Band @@!", Bytes("Band \xE2\x82!", 8)},
                          {"Rock%", Bytes("Rock\xFF", 5)}});
         }, "Caf\u00e9 \uFFFD\uFFFD bar", "Band \uFFFD\uFFFD!", "Rock\uFFFD", {"Rock\uFFFD"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The row's description also picks the file type: only the MP4 row begins with an M.
        const std::string path = scratch.Path(row.what[0] == 'M' ? "t.mp4" : "t.mp3");
        row.write(path);
        for (bool readOnly : {false, true}) {
            SCOPED_TRACE(readOnly ? "read-only" : "read-write");
            auto file = platform::FolderItem::FromPath(path);
            auto ref = readOnly ? platform::TagLibFileRef::Open(file, platform::ReadOnly{})
                                : platform::TagLibFileRef::Open(file);
            // A failure here ends the whole test, as the checks below go through tags().
            ASSERT_FALSE(ref->tags().IsNil());
            EXPECT_TRUE(ref->HoldsAudio());
            EXPECT_EQ(ref->tags()->Title(), row.title);
            EXPECT_EQ(ref->tags()->Artist(), row.artist);
            EXPECT_EQ(ref->tags()->Genre(), row.genre);
            // The empty list as default lets a file without a GENRE property match the rows that
            // expect no genres.
            const platform::Variant genres =
                ref->Properties()->Lookup("GENRE", platform::Variant(Texts{}));
            EXPECT_EQ(genres.TextListValue(), row.genres);
        }
        // Rows of the same type use the same path, so each one starts without the file of the row
        // before.
        platform::FolderItem::FromPath(path)->Delete();
    }
}

// The texts of an item's bytes, split and taken as TagLib takes them.
TEST(BrokenTextsTest, ItemBytesAreDecodedAsTagLibSplitsThem) {
    auto atom = [](const std::string& name, unsigned type, const std::string& payload,
                   bool header = false) {
        // A data atom has its type and a locale before the payload, 8 bytes; mean and name atoms
        // have 4 zero bytes, and the type passed for them is ignored. A data atom of "abc" is thus
        // 8 + 8 + 3 = 19 bytes, and cut to 18 it still claims 19 but holds only "ab".
        const std::string head = header ? BigEndian32(0) : BigEndian32(type) + BigEndian32(0);
        return BigEndian32(8 + head.size() + payload.size()) + name + head + payload;
    };
    struct Mp4Case {
        const char* what;
        std::string body;
        bool freeForm;
        Texts texts;
    } mp4[] = {
        {"two texts, one cut off", atom("data", 1, "a") + atom("data", 1, Bytes("b\xE2\x82", 3)),
         false, {"a", "b\uFFFD\uFFFD"}},
        {"a value of another type is no text", atom("data", 21, "x") + atom("data", 1, "y"),
         false, {"y"}},
        {"the walk stops at an atom that is no data atom",
         atom("data", 1, "a") + atom("name", 1, "b") + atom("data", 1, "c"), false, {"a"}},
        {"a last atom cut short by the item's end", (atom("data", 1, "abc")).substr(0, 18),
         false, {"ab"}},
        {"free form: the mean and name atoms are none of its texts",
         atom("mean", 0, "com.apple.iTunes", true) + atom("name", 0, "MOOD", true) +
             atom("data", 1, Bytes("Calm\xFF", 5)),
         true, {"Calm\uFFFD"}},
        {"free form, binary", atom("mean", 0, "m", true) + atom("name", 0, "n", true) +
             atom("data", 0, "\x01"), true, {}},
    };
    for (const Mp4Case& c : mp4) {
        SCOPED_TRACE(c.what);
        // Only data atoms of type 1, UTF-8, give texts here; types 0 and 21 are passed over
        // without ending the walk, which an atom of another name does end.
        EXPECT_EQ(platform::DecodeMp4TextItem(c.body, c.freeForm), c.texts);
    }
    struct ApeCase {
        std::string value;
        Texts texts;
    } ape[] = {
        {Bytes("a\0b\xFF", 4), {"a", "b\uFFFD"}},
        {Bytes("a\0\0b", 4), {"a", "", "b"}},
        {"", {}},
    };
    // Zero bytes separate the texts, and an empty one between two others is kept, but an empty
    // value gives no text at all, not one empty text.
    for (const ApeCase& c : ape) EXPECT_EQ(platform::DecodeApeTextValue(c.value), c.texts);
}

}  // namespace
