// ID3v2 text frames that TagLib cannot decode whole: the field bytes decoded with each invalid
// sequence as U+FFFD, and files whose frames carry such texts read through the tag reader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/io/FolderItem.h"
#include "platform/tags/Id3v2Texts.h"
#include "platform/tags/TagLibFileRef.h"
#include "platform/tags/TagReader.h"
#include "support/MediaFixtures.h"

namespace {

using Texts = std::vector<std::string>;
using support::media::Id3v2Frame;
using support::media::MediaScratch;

std::string Bytes(const char* s, std::size_t n) { return std::string(s, n); }

TEST(Id3v2TextsTest, FieldsAreDecodedWithEachInvalidSequenceReplaced) {
    struct Case {
        const char* what;
        std::string fields;
        Texts texts;
    } cases[] = {
        {"UTF-8, an invalid byte", Bytes("\x03" "Caf\xC3\xA9 \xFF!", 9), {"Caf\u00e9 \uFFFD!"}},
        {"UTF-8, a cut-off sequence at the end", Bytes("\x03" "ab\xE2\x82", 5), {"ab\uFFFD\uFFFD"}},
        {"UTF-8, several texts, empty ones and the end's nulls left out",
         Bytes("\x03" "a\0\0b\xFF\0\0", 8), {"a", "b\uFFFD"}},
        {"UTF-16 little-endian, a lone high surrogate",
         Bytes("\x01\xFF\xFE" "A\0\x00\xD8" "B\0", 9), {"A\uFFFDB"}},
        {"UTF-16 big-endian mark, a pair and a lone low surrogate",
         Bytes("\x01\xFE\xFF" "\xD8\x3C\xDF\xB5" "\xDC\x00", 9), {"\U0001F3B5\uFFFD"}},
        {"UTF-16, a later text without a mark takes the first one's",
         Bytes("\x01\xFF\xFE" "A\0" "\0\0" "\x00\xDC" "\0\0" "\xFE\xFF" "\0C", 15),
         {"A", "\uFFFD", "C"}},
        {"UTF-16, no mark at all: nothing, as TagLib", Bytes("\x01" "A\0B\0", 5), {""}},
        {"UTF-16 big-endian, a reversed pair and an odd last byte",
         Bytes("\x02" "\xDC\x00\xD8\x00" "\0A" "\x42", 8), {"\uFFFD\uFFFDA"}},
        {"ISO-8859-1 is TagLib's", Bytes("\x00" "abc", 4), {}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::DecodeId3v2TextFields(c.fields), c.texts);
    }
}

// Files whose text frames TagLib blanks read with their valid parts, through both readers; a
// frame whose bytes are unsynchronised or carry a data length, or a second frame of a kind,
// is found in its place.
TEST(Id3v2TextsTest, TextsTagLibCannotDecodeKeepTheirValidParts) {
    MediaScratch scratch;
    const std::string v24 = scratch.Path("v24.mp3"), v23 = scratch.Path("v23.mp3");
    support::media::WriteMp3WithTag(
        v24, support::media::Id3v2Tag(
                 4, {
                        {"TIT2", Bytes("\x03" "Caf\xC3\xA9 \xFF bar", 12)},
                        {"TPE1", Bytes("\x03" "Band", 5)},
                        // unsynchronised: FF 00 stands for FF
                        {"TALB", Bytes("\x03" "a\xFF\x00" "b", 5), 0x02},
                        // a data length of 7 first
                        {"TCON", Bytes("\x00\x00\x00\x07" "\x02" "\xD8\x00" "\0R\0k", 11), 0x01},
                        {"TCOM", Bytes("\x03" "Good", 5)},
                        {"TCOM", Bytes("\x03" "Bad\xC0", 5)},
                    }));
    support::media::WriteMp3WithTag(
        v23, support::media::Id3v2Tag(3, {{"TIT2", Bytes("\x01\xFF\xFE" "A\0\x00\xD8" "B\0", 9)},
                                          {"TPE1", Bytes("\x01\xFF\xFE" "Z\0", 5)}}));
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "read-write");
        auto open = [&](const std::string& path) {
            auto file = platform::FolderItem::FromPath(path);
            return readOnly ? platform::TagLibFileRef::Open(file, platform::ReadOnly{})
                            : platform::TagLibFileRef::Open(file);
        };
        auto ref = open(v24);
        ASSERT_FALSE(ref->tags().IsNil());
        EXPECT_TRUE(ref->HoldsAudio());
        EXPECT_EQ(ref->tags()->Title(), "Caf\u00e9 \uFFFD bar");
        EXPECT_EQ(ref->tags()->Artist(), "Band");
        EXPECT_EQ(ref->tags()->Album(), "a\uFFFDb");
        EXPECT_EQ(ref->Properties()->Value("GENRE").TextListValue(), Texts{"\uFFFDRk"});
        EXPECT_EQ(ref->Properties()->Value("COMPOSER").TextListValue(),
                  (Texts{"Good", "Bad\uFFFD"}));
        auto old = open(v23);
        EXPECT_EQ(old->tags()->Title(), "A\uFFFDB");
        EXPECT_EQ(old->tags()->Artist(), "Z");
    }
}

}  // namespace
