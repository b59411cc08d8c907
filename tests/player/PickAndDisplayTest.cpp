// Queuing a pick against the player's state, the pick whose file is gone, and the now-playing
// lookup with its cover fallbacks.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "PlayerCoreRig.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/Picture.h"
#include "player/NowPlaying.h"
#include "player/PickQueuing.h"
#include "support/FileOpenWatch.h"

namespace {

using platform::FolderItem;
using platform::New;
using platform::Picture;
using platform::Ref;
using player::PickResult;
using playertest::FakeRig;

// The pick's check (a worker's) and its queuing, one after the other.
PickResult QueuePick(player::PlayerCore& core, const std::string& path, const std::string& title,
                     const std::string& artist, const std::string& id) {
    return player::QueuePick(core, player::PickFileHoldsAudio(path), path, title, artist, id);
}

std::string HeadRight(FakeRig& r) { return player::EntryRight(*r.core.TrackList()[0]); }

TEST(QueuePick, IdleAppendsBehindEverythingQueued) {
    FakeRig r;
    EXPECT_EQ(QueuePick(r.core, r.Path("a.mp3"), "Song, Live", "Band", "4"), PickResult::Queued);
    ASSERT_EQ(r.core.TrackList().Count(), 1);
    EXPECT_EQ(HeadRight(r), "Song, Live,Band,4");

    FakeRig s;
    s.Bgm("b.mp3");
    QueuePick(s.core, s.Path("a.mp3"), "t", "a", "1");
    ASSERT_EQ(s.core.TrackList().Count(), 2);
    EXPECT_EQ(HeadRight(s), "bgm");  // a waiting background entry stays ahead while idle
}

// Background music plays: a background entry waiting alone is dropped and the track is cut.
TEST(QueuePick, CutsPlayingBackgroundMusicForThePick) {
    FakeRig r;
    r.Bgm("a.mp3");
    r.core.QueueTick();
    r.core.MovieStarted(0);
    r.core.QueueTick();
    ASSERT_TRUE(r.core.TrackIsBgm());
    r.core.TrackList().Add(New<platform::Pair>(r.Path("b.mp3"), std::string("BGM")));
    QueuePick(r.core, r.Path("c.mp3"), "t", "a", "9");
    EXPECT_EQ(r.core.TrackList().Count(), 0);
    EXPECT_EQ(FakeRig::Loaded(*r.e2), r.Path("c.mp3"));
    EXPECT_EQ(r.core.TrackId(), "9");
    EXPECT_TRUE(r.core.Fading());
}

TEST(QueuePick, NothingIsCutWithoutAWaitingBackgroundEntry) {
    FakeRig r;
    r.Bgm("a.mp3");
    r.core.QueueTick();
    r.core.MovieStarted(0);
    r.core.QueueTick();
    QueuePick(r.core, r.Path("b.mp3"), "t", "a", "1");
    QueuePick(r.core, r.Path("c.mp3"), "t", "a", "2");
    EXPECT_EQ(r.core.TrackList().Count(), 2);
    EXPECT_FALSE(r.core.Fading());
}

TEST(QueuePick, APlayingPickIsNotCutButTheWaitingBackgroundGoes) {
    FakeRig r;
    r.PlayingA();
    r.core.QueueTick();
    r.Bgm("b.mp3");
    QueuePick(r.core, r.Path("c.mp3"), "t", "a", "2");
    ASSERT_EQ(r.core.TrackList().Count(), 1);
    EXPECT_EQ(HeadRight(r), "t,a,2");
    EXPECT_FALSE(r.core.Fading());
}

// A pick whose file is gone or holds no audio is never queued (the caller then takes no credit).
TEST(QueuePick, AGoneFileIsNotQueued) {
    FakeRig r;
    r.Bgm("b.mp3");
    support::media::WriteTextFile(r.Path("text.mp3"), "not a song");
    support::media::WriteTextFile(r.Path("empty.mp3"), "");
    for (const std::string& path :
         {r.Path("gone.mp3"), std::string(), r.Path("text.mp3"), r.Path("empty.mp3"), r.Path("")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(QueuePick(r.core, path, "t", "a", "1"), PickResult::TrackNotFound);
    }
    EXPECT_EQ(r.core.TrackList().Count(), 1);
    EXPECT_STREQ(player::kTrackNotFoundMessage, "Track not found");
}

// The check at each pick reads the file and never opens it for writing, so a folder watch
// sees nothing written; a FIFO, a device or a link to either is never waited on.
TEST(QueuePick, ThePicksCheckOpensTheFileForReadingOnlyAndNoSpecialFile) {
    FakeRig r;
    ASSERT_EQ(::mkfifo(r.Path("fifo.mp3").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", r.Path("zero.mp3"));
    std::filesystem::create_symlink(r.Path("fifo.mp3"), r.Path("linked.mp3"));
    std::filesystem::create_symlink(r.Path("a.mp3"), r.Path("good-link.mp3"));
    support::FileOpenWatch watch(r.scratch.Dir());
    for (const char* name : {"fifo.mp3", "zero.mp3", "linked.mp3"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(QueuePick(r.core, r.Path(name), "t", "a", "1"), PickResult::TrackNotFound);
    }
    EXPECT_EQ(QueuePick(r.core, r.Path("a.mp3"), "t", "a", "1"), PickResult::Queued);
    EXPECT_EQ(QueuePick(r.core, r.Path("good-link.mp3"), "t", "a", "2"), PickResult::Queued);
    const auto opens = watch.Take();
    EXPECT_EQ(opens.count(r.Path("fifo.mp3")), 0u);
    ASSERT_EQ(opens.count(r.Path("a.mp3")), 1u);
    EXPECT_GT(opens.at(r.Path("a.mp3")).readOnly, 0);
    EXPECT_EQ(opens.at(r.Path("a.mp3")).forWriting, 0);
}

class NowPlayingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Write(Path("7.jpg"), support::media::MakeCoverJpeg(20, 10));
        Write(Path("8.jpg"), support::media::MakeCoverJpeg(30, 10));
        Write(Path("zvc.jpg"), support::media::MakeCoverJpeg(40, 10));
        // Ids as a later scan may have given them: the path decides, never the id.
        doc_ = New<platform::XmlDocument>();
        doc_->LoadXml("<Catalog><Track TrackId='1' Path='/m/a.mp3' TrackImage='" + Path("7.jpg") +
                      "'/><Track TrackId='2' Path=\"/m/it's, (live).mp3\" TrackImage='" +
                      Path("8.jpg") + "'/><Track TrackId='3' Path='/m/a.mp3' TrackImage='" +
                      Path("8.jpg") + "'/><Track TrackId='4' Path='/m/c.mp3' TrackImage='" +
                      Path("9.jpg") + "'/><Track TrackId='5' TrackImage='" + Path("8.jpg") +
                      "'/></Catalog>");
        builtIn_ = New<Picture>(8, 8);
    }
    std::string Path(const std::string& n) const { return scratch_.Path(n); }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    player::NowPlaying Look(const Ref<platform::XmlDocument>& doc, const std::string& path,
                            const std::string& fallback) {
        return player::LookUpNowPlaying(doc, path, "Title", "Artist",
                                        FolderItem::FromPath(fallback), [this] { return builtIn_; });
    }

    support::media::MediaScratch scratch_;
    Ref<platform::XmlDocument> doc_;
    Ref<Picture> builtIn_;
};

// The playing file's own cover, else the catalog's fallback file, else the built-in picture;
// the player's title and artist stay in every case, so the CD's back face is never blank.
TEST_F(NowPlayingTest, CoverOfThePlayingFileAndThePlayersTitlesAlways) {
    struct Case {
        const char* path;
        int coverWidth;  // 8: the built-in picture
    } cases[] = {
        {"/m/a.mp3", 20},               // the first track of that path
        {"/m/it's, (live).mp3", 30},    // a path is never put into a query
        {"/m/c.mp3", 40},               // its cover file is missing
        {"/m/gone.mp3", 40},            // no longer catalogued
        {"", 40},                       // nothing picked yet
        {"/m/a.mp3' or '1'='1", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        player::NowPlaying n = Look(doc_, c.path, Path("zvc.jpg"));
        ASSERT_TRUE(n.cover);
        EXPECT_EQ(n.cover->Width(), c.coverWidth);
        EXPECT_EQ(n.title, "Title");
        EXPECT_EQ(n.artist, "Artist");
    }
    // No fallback file: the built-in picture.
    EXPECT_EQ(Look(doc_, "/m/gone.mp3", Path("none.jpg")).cover, builtIn_);
    // A fallback file that is no picture gives none.
    Write(Path("bad.jpg"), "not a picture");
    EXPECT_FALSE(Look(doc_, "/m/c.mp3", Path("bad.jpg")).cover);
}

TEST_F(NowPlayingTest, NoCatalogGivesTheBuiltInPicture) {
    player::NowPlaying n = Look(nullptr, "/m/a.mp3", Path("zvc.jpg"));
    EXPECT_EQ(n.cover, builtIn_);
    EXPECT_EQ(n.title, "Title");
    EXPECT_EQ(n.artist, "Artist");
    // A built-in picture that cannot be had: no cover, no error.
    n = player::LookUpNowPlaying(nullptr, "/m/a.mp3", "t", "a", nullptr,
                                 []() -> Ref<Picture> { throw platform::IOException("none"); });
    EXPECT_FALSE(n.cover);
}

}  // namespace
