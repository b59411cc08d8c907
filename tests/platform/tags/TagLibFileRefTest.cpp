// Tags, property map and cover of generated MP3 and MP4 files, the write-back of genre and
// album, files the reader cannot handle, and the fake reader.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Dictionary.h"
#include "platform/io/FolderItem.h"
#include "platform/tags/FakeTagReader.h"
#include "platform/tags/TagLibFileRef.h"
#include "platform/tags/TagReader.h"
#include "support/MediaFixtures.h"

namespace {

using platform::Dictionary;
using platform::FolderItem;
using platform::New;
using platform::Ref;
using platform::TagLibFileRef;
using platform::Variant;
using support::media::MediaScratch;
using support::media::TrackTags;
using Texts = std::vector<std::string>;

Ref<TagLibFileRef> OpenRef(const std::string& path) {
    return TagLibFileRef::Open(FolderItem::FromPath(path));
}

TrackTags SampleTags() {
    TrackTags tags;
    tags.title = "Wölfe im Schafspelz";
    tags.artist = "Die Ärzte";
    tags.album = "Live (1999)";
    tags.genre = "Rock";
    tags.year = 1999;
    tags.properties["MOOD"] = {"Loud"};
    return tags;
}

// One file of each kind, both with a cover; the cases run over both.
class TagFilesTest : public ::testing::TestWithParam<const char*> {
  protected:
    static void SetUpTestSuite() {
        scratch_ = new MediaScratch;
        cover_ = new std::string(support::media::MakeCoverJpeg(40, 30));
        support::media::MakeMp3(scratch_->Path("song.mp3"), 0.3, SampleTags(), *cover_);
        support::media::MakeMp4(scratch_->Path("clip.mp4"), 0.3, SampleTags(), *cover_);
    }
    static void TearDownTestSuite() {
        delete scratch_;
        delete cover_;
    }
    // A fresh copy per test, so write-backs do not leak between cases.
    std::string Copy() {
        std::string name = GetParam();
        std::string to = scratch_->Path("copy-" + name);
        std::filesystem::copy_file(scratch_->Path(name), to,
                                   std::filesystem::copy_options::overwrite_existing);
        return to;
    }

    static MediaScratch* scratch_;
    static std::string* cover_;
};

MediaScratch* TagFilesTest::scratch_ = nullptr;
std::string* TagFilesTest::cover_ = nullptr;

TEST_P(TagFilesTest, FieldsPropertiesAndCoverReadBack) {
    auto ref = OpenRef(Copy());
    auto tag = ref->tags();
    ASSERT_FALSE(tag.IsNil());
    EXPECT_EQ(tag->Title(), "Wölfe im Schafspelz");
    EXPECT_EQ(tag->Artist(), "Die Ärzte");
    EXPECT_EQ(tag->Album(), "Live (1999)");
    EXPECT_EQ(tag->Genre(), "Rock");
    EXPECT_EQ(tag->Year(), 1999);

    auto props = ref->Properties();
    EXPECT_EQ(props->Value("GENRE").TextListValue(), Texts{"Rock"});
    EXPECT_EQ(props->Value("title").TextListValue(), Texts{"Wölfe im Schafspelz"});
    EXPECT_EQ(props->Value("MOOD").TextListValue(), Texts{"Loud"});
    // A list is not a text.
    EXPECT_THROW(props->Value("GENRE").StringValue(), platform::TypeMismatchException);
    EXPECT_TRUE(props->Lookup("NOSUCHNAME", "").StringValue().empty());

    EXPECT_EQ(ref->CoverArt(), *cover_);
}

TEST_P(TagFilesTest, GenreAndAlbumWrittenBackReadBackAndKeepTheRest) {
    std::string path = Copy();
    auto ref = OpenRef(path);
    auto tag = ref->tags();
    auto entries = New<Dictionary>();
    entries->SetValue("GENRE", "Rock and Roll");
    entries->SetValue("ALBUM", "Live 1999");
    ref->SetProperties(entries);
    EXPECT_TRUE(ref->Save());
    // The same tag object still gives the file's own artist and title.
    EXPECT_EQ(tag->Artist(), "Die Ärzte");
    EXPECT_EQ(tag->Title(), "Wölfe im Schafspelz");
    EXPECT_EQ(tag->Genre(), "Rock and Roll");

    auto again = OpenRef(path);
    EXPECT_EQ(again->tags()->Genre(), "Rock and Roll");
    EXPECT_EQ(again->tags()->Album(), "Live 1999");
    EXPECT_EQ(again->tags()->Artist(), "Die Ärzte");
    EXPECT_EQ(again->tags()->Year(), 1999);
    auto props = again->Properties();
    EXPECT_EQ(props->Value("GENRE").TextListValue(), Texts{"Rock and Roll"});
    EXPECT_EQ(props->Value("ALBUM").TextListValue(), Texts{"Live 1999"});
    EXPECT_EQ(props->Value("MOOD").TextListValue(), Texts{"Loud"});
    EXPECT_EQ(again->CoverArt(), *cover_);  // the picture survives the write
}

// The access mode of the descriptors this process holds on path.
std::vector<int> AccessModesOpenOn(const std::string& path) {
    std::vector<int> modes;
    const std::string real = std::filesystem::canonical(path);
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(e.path(), ec) != real) continue;
        std::ifstream info("/proc/self/fdinfo/" + e.path().filename().string());
        for (std::string line; std::getline(info, line);)
            if (line.rfind("flags:", 0) == 0) modes.push_back(std::stoi(line.substr(6), nullptr, 8) & O_ACCMODE);
    }
    return modes;
}

TEST_P(TagFilesTest, AReadOnlyReaderReadsTheTagsAndNeverOpensForWriting) {
    const std::string path = Copy();
    const auto before = std::filesystem::last_write_time(path);
    std::unique_ptr<platform::TagReader> reader = platform::OpenTagReader(path, platform::ReadOnly{});
    EXPECT_EQ(AccessModesOpenOn(path), std::vector<int>{O_RDONLY});
    EXPECT_EQ(reader->Title(), "Wölfe im Schafspelz");
    EXPECT_TRUE(reader->HoldsAudio());
    EXPECT_EQ(reader->CoverArt(), *cover_);
    auto genre = New<Dictionary>();
    genre->SetValue("GENRE", "Jazz");
    reader->SetProperties(*genre);
    EXPECT_FALSE(reader->Save());
    reader.reset();
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
    EXPECT_EQ(OpenRef(path)->tags()->Genre(), "Rock");
}

// A stop asked before the reading: the reader reads nothing more of the file.
TEST_P(TagFilesTest, AReadOnlyReaderReadsNothingOnceAStopIsAsked) {
    const std::string path = Copy();
    std::atomic<bool> stop{true};
    std::unique_ptr<platform::TagReader> reader =
        platform::OpenTagReader(path, platform::ReadOnly{&stop});
    EXPECT_EQ(reader->Title(), "");
    EXPECT_EQ(reader->CoverArt(), "");
    EXPECT_FALSE(reader->HoldsAudio());
}

// Reading only, a file is looked at before it is opened: a FIFO, a device or a link to either
// is never opened (nor waited on), a folder or a missing file gives nothing, and a link to a
// regular file is read.
TEST_P(TagFilesTest, AReadOnlyReaderOpensOnlyRegularFiles) {
    MediaScratch scratch;
    ASSERT_EQ(::mkfifo(scratch.Path("fifo.mp3").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", scratch.Path("zero.mp3"));
    std::filesystem::create_symlink(scratch.Path("fifo.mp3"), scratch.Path("linked.mp3"));
    const std::string link = std::string("link-") + GetParam();
    std::filesystem::create_symlink(Copy(), scratch.Path(link));
    struct Case {
        std::string name;
        int openError;
    };
    for (const Case& c : {Case{"fifo.mp3", EINVAL}, Case{"zero.mp3", EINVAL},
                          Case{"linked.mp3", EINVAL}, Case{"", EISDIR}, Case{"gone.mp3", ENOENT},
                          Case{link, 0}}) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch.Path(c.name);
        auto ref = TagLibFileRef::Open(FolderItem::FromPath(path), platform::ReadOnly{});
        EXPECT_EQ(ref->OpenError(), c.openError);
        EXPECT_EQ(ref->tags().IsNil(), c.openError != 0);
        EXPECT_EQ(ref->HoldsAudio(), c.openError == 0);
        EXPECT_EQ(platform::FileHoldsAudio(path), c.openError == 0);
        if (c.openError == 0) {
            EXPECT_EQ(ref->tags()->Title(), "Wölfe im Schafspelz");
            EXPECT_FALSE(ref->Save());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mp3AndMp4, TagFilesTest, ::testing::Values("song.mp3", "clip.mp4"),
                         [](const auto& info) {
                             return std::string(info.param).substr(0, 4) == "song" ? "Mp3" : "Mp4";
                         });

TEST(TagLibFileRefTest, AFileWithoutCoverOrYearGivesNoneAndZero) {
    MediaScratch scratch;
    TrackTags tags;
    tags.title = "Plain";
    support::media::MakeMp3(scratch.Path("plain.mp3"), 0.2, tags);
    auto ref = OpenRef(scratch.Path("plain.mp3"));
    ASSERT_FALSE(ref->tags().IsNil());
    EXPECT_EQ(ref->tags()->Title(), "Plain");
    EXPECT_EQ(ref->tags()->Year(), 0);
    EXPECT_EQ(ref->tags()->Genre(), "");
    EXPECT_EQ(ref->CoverArt(), "");
    EXPECT_FALSE(ref->Properties()->HasKey("GENRE"));
}

// n code points of a text made of pieces (each piece one code point).
std::string CodePoints(std::size_t n, std::initializer_list<const char*> pieces) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += pieces.begin()[i % pieces.size()];
    return out;
}

// Every text read from a file's tags is cut to its first 1,024 code points, so that no stranger's
// file brings a huge text further; a shorter one comes whole.
TEST(TagLibFileRefTest, TagTextsAreCutToTheirFirst1024CodePoints) {
    MediaScratch scratch;
    TrackTags tags;
    tags.title = CodePoints(1500, {"\u00e9"});
    tags.artist = CodePoints(2200, {"a", "\u0301"});  // a mark on every letter
    tags.album = CodePoints(1024, {"\u6f22"});
    tags.genre = CodePoints(1025, {"x"});
    tags.properties["MOOD"] = {CodePoints(3000, {"\U0001F3B5"}), "short"};
    support::media::MakeMp3(scratch.Path("long.mp3"), 0.2, tags);
    support::media::MakeMp4(scratch.Path("long.mp4"), 0.2, tags);
    for (const char* name : {"long.mp3", "long.mp4"}) {
        SCOPED_TRACE(name);
        for (auto ref : {OpenRef(scratch.Path(name)),
                         TagLibFileRef::Open(FolderItem::FromPath(scratch.Path(name)),
                                             platform::ReadOnly{})}) {
            ASSERT_FALSE(ref->tags().IsNil());
            EXPECT_EQ(ref->tags()->Title(), CodePoints(1024, {"\u00e9"}));
            EXPECT_EQ(ref->tags()->Artist(), CodePoints(1024, {"a", "\u0301"}));
            EXPECT_EQ(ref->tags()->Album(), tags.album);
            EXPECT_EQ(ref->tags()->Genre(), CodePoints(1024, {"x"}));
            auto props = ref->Properties();
            EXPECT_EQ(props->Value("TITLE").TextListValue(), Texts{CodePoints(1024, {"\u00e9"})});
            EXPECT_EQ(props->Value("MOOD").TextListValue(),
                      (Texts{CodePoints(1024, {"\U0001F3B5"}), "short"}));
        }
    }
}

TEST(TagLibFileRefTest, SeveralGenresComeAsAListAndAPngCoverAsItsBytes) {
    MediaScratch scratch;
    TrackTags tags;
    tags.properties["GENRE"] = {"Rock", "Pop"};
    std::string png = support::media::MakeCoverPng(16, 16);
    support::media::MakeMp3(scratch.Path("two.mp3"), 0.2, tags, png);
    auto ref = OpenRef(scratch.Path("two.mp3"));
    EXPECT_EQ(ref->Properties()->Value("GENRE").TextListValue(), (Texts{"Rock", "Pop"}));
    EXPECT_EQ(ref->CoverArt(), png);

    // A list written back stays a list.
    auto entries = New<Dictionary>();
    entries->SetValue("GENRE", Variant(Texts{"Jazz", "Soul"}));
    ref->SetProperties(entries);
    ASSERT_TRUE(ref->Save());
    EXPECT_EQ(OpenRef(scratch.Path("two.mp3"))->Properties()->Value("GENRE").TextListValue(),
              (Texts{"Jazz", "Soul"}));
}

// With several pictures in the tag the front cover is the cover wherever it stands; without
// one, the first picture.
TEST(TagLibFileRefTest, TheCoverIsTheFrontPictureElseTheFirst) {
    MediaScratch scratch;
    const std::string red = support::media::MakeSolidPicture(8, 8, 0xFF0000, "png");
    const std::string blue = support::media::MakeSolidPicture(8, 8, 0x0000FF, "png");
    constexpr int kOther = 0, kFront = 3, kBack = 4, kArtist = 8;
    struct Case {
        std::vector<int> types;  // in tag order: red first, then blue
        const std::string& cover;
    } cases[] = {
        {{kBack, kFront}, blue},
        {{kFront, kBack}, red},
        {{kOther, kArtist}, red},
        {{kArtist, kFront}, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.types));
        const std::string path = scratch.Path("pictures.mp3");
        support::media::MakeMp3(path, 0.2, TrackTags{});
        support::media::AddMp3Picture(path, c.types[0], red);
        support::media::AddMp3Picture(path, c.types[1], blue);
        const std::string cover = OpenRef(path)->CoverArt();
        EXPECT_TRUE(cover == c.cover) << (cover == red ? "red" : cover == blue ? "blue" : "none");
    }
}

// The pictures a cover is chosen from, in order: the front covers, then the others, each in tag
// order; an empty picture is none, so an empty front cover gives way to the next picture.
TEST(TagLibFileRefTest, ThePicturesComeFrontCoversFirstAndAnEmptyOneIsNone) {
    MediaScratch scratch;
    const std::string red = support::media::MakeSolidPicture(8, 8, 0xFF0000, "png");
    const std::string blue = support::media::MakeSolidPicture(8, 8, 0x0000FF, "png");
    const std::string green = support::media::MakeSolidPicture(8, 8, 0x00FF00, "png");
    const std::string none;
    constexpr int kFront = 3, kBack = 4, kArtist = 8;
    struct Case {
        std::vector<std::pair<int, const std::string*>> pictures;  // in tag order
        std::vector<const std::string*> covers;
    } cases[] = {
        {{{kBack, &red}, {kFront, &blue}, {kArtist, &green}}, {&blue, &red, &green}},
        {{{kFront, &none}, {kBack, &red}}, {&red}},
        {{{kBack, &red}, {kFront, &blue}, {kFront, &green}}, {&blue, &green, &red}},
        {{{kFront, &none}}, {}},
    };
    for (const Case& c : cases) {
        const std::string path = scratch.Path("pictures.mp3");
        support::media::MakeMp3(path, 0.2, TrackTags{});
        for (const auto& [type, picture] : c.pictures)
            support::media::AddMp3Picture(path, type, *picture);
        Texts expected;
        for (const std::string* cover : c.covers) expected.push_back(*cover);
        SCOPED_TRACE(expected.size());
        for (auto ref : {OpenRef(path), TagLibFileRef::Open(FolderItem::FromPath(path),
                                                            platform::ReadOnly{})}) {
            EXPECT_TRUE(ref->CoverArts() == expected);
            EXPECT_TRUE(ref->CoverArt() == (expected.empty() ? "" : expected[0]));
        }
    }
}

TEST(TagLibFileRefTest, FilesTheReaderCannotHandle) {
    MediaScratch scratch;
    EXPECT_THROW(TagLibFileRef::Open(nullptr), platform::NilObjectException);

    support::media::WriteTextFile(scratch.Path("notes.txt"), "not a song");
    for (const std::string& path :
         {scratch.Path("missing.mp3"), scratch.Path("notes.txt"), scratch.Dir()}) {
        SCOPED_TRACE(path);
        auto ref = OpenRef(path);
        EXPECT_TRUE(ref->tags().IsNil());
        EXPECT_EQ(ref->Properties()->KeyCount(), 0);
        EXPECT_EQ(ref->CoverArt(), "");
        EXPECT_FALSE(ref->Save());
        EXPECT_THROW(ref->SetProperties(New<Dictionary>()), platform::IOException);
        EXPECT_THROW(ref->SetProperties(nullptr), platform::NilObjectException);
    }
}

// TagLib takes any file named .mp3 as MPEG; only one with a length or a bitrate holds audio.
TEST(TagLibFileRefTest, OnlyFilesThatHoldAudioCountAsAudio) {
    MediaScratch scratch;
    support::media::MakeMp3(scratch.Path("tone.mp3"), 0.2);
    support::media::MakeMp4(scratch.Path("clip.mp4"), 0.2);
    support::media::MakeSilentMp4(scratch.Path("silent.mp4"), 0.2);
    support::media::WriteTextFile(scratch.Path("notes.mp3"), "not a song");
    support::media::WriteTextFile(scratch.Path("empty.mp3"), "");
    // A Mac's resource twin of a track: a short AppleDouble header.
    support::media::WriteTextFile(scratch.Path("._tone.mp3"),
                                  std::string("\x00\x05\x16\x07\x00\x02\x00\x00Mac OS X", 16) +
                                      std::string(66, '\0'));
    support::media::WriteTextFile(scratch.Path("notes.mp4"), "not a clip");
    struct Case {
        const char* name;
        bool holdsAudio;
    };
    for (const Case& c : {Case{"tone.mp3", true}, Case{"clip.mp4", true}, Case{"silent.mp4", true},
                          Case{"notes.mp3", false}, Case{"empty.mp3", false},
                          Case{"._tone.mp3", false}, Case{"notes.mp4", false},
                          Case{"missing.mp3", false}, Case{"", false}}) {
        SCOPED_TRACE(c.name);
        std::string path = scratch.Path(c.name);  // "": the folder itself
        EXPECT_EQ(platform::FileHoldsAudio(path), c.holdsAudio);
        if (*c.name) {
            EXPECT_EQ(OpenRef(path)->HoldsAudio(), c.holdsAudio);
        }
    }
}

// Bytes this process has read from files so far.
std::uint64_t BytesRead() {
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);)
        if (line.rfind("rchar:", 0) == 0) return std::stoull(line.substr(6));
    return 0;
}

// Reading only, a file named .mp3 with no tag and no audio frames where they begin, or .mp4
// that does not begin as one, is given up after a look at its first bytes and named on
// standard error (TagLib would look through the whole of it for a frame); a tag with no audio
// after it is still read. Files whose tags or frames are where they begin read as before:
// a tag longer than the look, junk after the last frame.
TEST(TagLibFileRefTest, AFileWithNoTagAndNoAudioWhereTheyBeginIsGivenUpAfterALook) {
    MediaScratch scratch;
    constexpr std::uintmax_t kLarge = std::uintmax_t{256} << 20;  // sparse
    const std::string title = std::string("\x00", 1) + "Zeros";
    for (const char* name : {"zeros.mp3", "zeros.mp4"}) {
        support::media::WriteTextFile(scratch.Path(name), "");
        std::filesystem::resize_file(scratch.Path(name), kLarge);
    }
    support::media::WriteTextFile(scratch.Path("tagged zeros.mp3"),
                                  support::media::Id3v2Tag(3, {{"TIT2", title}}));
    std::filesystem::resize_file(scratch.Path("tagged zeros.mp3"), kLarge);
    support::media::WriteMp3WithTag(
        scratch.Path("long tag.mp3"),
        support::media::Id3v2Tag(4, {{"TIT2", title},
                                     {"PRIV", std::string("owner\0", 6) +
                                                  std::string(std::size_t{3} << 20, 'p')}}));
    support::media::WriteShortMp3(scratch.Path("junk after.mp3"));
    std::filesystem::resize_file(scratch.Path("junk after.mp3"),
                                 std::filesystem::file_size(scratch.Path("junk after.mp3")) +
                                     (std::uintmax_t{4} << 20));
    const struct {
        const char* name;
        bool givenUp, tagged, audio, bounded;
    } cases[] = {
        {"zeros.mp3", true, false, false, true},
        {"zeros.mp4", true, false, false, true},
        {"tagged zeros.mp3", false, true, false, true},
        {"long tag.mp3", false, true, true, false},
        {"junk after.mp3", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch.Path(c.name);
        ::testing::internal::CaptureStderr();
        const std::uint64_t before = BytesRead();
        auto ref = TagLibFileRef::Open(FolderItem::FromPath(path), platform::ReadOnly{});
        const bool audio = ref->HoldsAudio();
        const std::uint64_t read = BytesRead() - before;
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ref->OpenError(), c.givenUp ? ENODATA : 0);
        EXPECT_EQ(told.find(path) != std::string::npos, c.givenUp) << told;
        EXPECT_EQ(audio, c.audio);
        EXPECT_EQ(platform::FileHoldsAudio(path), c.audio);
        if (c.tagged) {
            ASSERT_FALSE(ref->tags().IsNil());
            EXPECT_EQ(ref->tags()->Title(), "Zeros");
        }
        if (c.givenUp) {
            EXPECT_TRUE(ref->tags().IsNil());
        }
        if (c.bounded) {
            EXPECT_LT(read, std::uint64_t{4} << 20);
        }
    }
}

TEST(TagLibFileRefTest, AFakeReaderStandsInForTagLib) {
    auto file = std::make_shared<platform::FakeTagFile>();
    file->title = "Fake";
    file->genre = "Field";
    file->properties->SetValue("GENRE", "Rock / Pop");  // one text, not a list
    std::vector<std::string> opened;
    platform::SetTagReaderOpener([&](const std::string& path) {
        opened.push_back(path);
        return std::make_unique<platform::FakeTagReader>(file);
    });
    auto ref = OpenRef("/nowhere/a.mp3");
    EXPECT_TRUE(ref->HoldsAudio());
    file->holdsAudio = false;
    EXPECT_FALSE(OpenRef("/nowhere/a.mp3")->HoldsAudio());
    file->hasTag = false;
    EXPECT_TRUE(OpenRef("/nowhere/b.mp3")->tags().IsNil());
    platform::SetTagReaderOpener(nullptr);
    OpenRef("/nowhere/c.mp3");  // TagLib again

    EXPECT_EQ(opened, (Texts{"/nowhere/a.mp3", "/nowhere/a.mp3", "/nowhere/b.mp3"}));
    EXPECT_EQ(ref->tags()->Title(), "Fake");
    EXPECT_EQ(ref->Properties()->Value("GENRE").StringValue(), "Rock / Pop");
    auto entries = New<Dictionary>();
    entries->SetValue("GENRE", "New");
    ref->SetProperties(entries);
    EXPECT_TRUE(ref->Save());
    EXPECT_EQ(file->saveCount, 1);
    EXPECT_EQ(ref->tags()->Genre(), "New");
    EXPECT_EQ(file->properties->Value("GENRE").TextListValue(), Texts{"New"});

    file->propertiesFail = true;
    EXPECT_THROW(ref->Properties(), platform::RuntimeException);
}

}  // namespace
