// The genre list: genres in first-occurrence order folded on a-z, and the picture of each from
// the genre's own file, the first track's folder (copied), a random stock picture or the
// built-in fallback; a genre name never leads a lookup or a copy out of "Genre Images".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalog/GenreList.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Random.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/MediaFixtures.h"
#include "support/WaitingFifo.h"

namespace {

namespace fs = std::filesystem;
using catalog::GenrePictureSource;
using platform::Dictionary;
using platform::Picture;
using platform::Ref;
using support::media::MakeCoverJpeg;
using support::media::MediaScratch;
using support::media::WriteTextFile;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class GenreList : public ::testing::Test {
  protected:
    GenreList() {
        fs::create_directory(scratch_.Path("Genre Images"));
        fs::create_directory(scratch_.Path("music"));
        sources_.programFolder = platform::FolderItem::FromPath(scratch_.Dir());
        sources_.fallback = [this] { return fallback_; };
    }
    ~GenreList() override { platform::SetRandomSource(nullptr); }

    // Stock picture n is (20 + n) x 5, so its size tells which one was drawn.
    void WithStockPictures() {
        for (int n = 1; n <= 22; ++n)
            WriteTextFile(scratch_.Path("Genre Images/default" + std::to_string(n) + ".jpg"),
                          MakeCoverJpeg(20 + n, 5));
    }
    std::string Track(const std::string& genre, const std::string& path) {
        return "<Track Genre=\"" + genre + "\" Path=\"" + path + "\"/>";
    }
    Ref<platform::XmlDocument> Doc(const std::string& tracks) {
        auto doc = platform::New<platform::XmlDocument>();
        doc->LoadXml("<Catalog>" + tracks + "</Catalog>");
        return doc;
    }
    Ref<Dictionary> Build(const std::string& tracks) {
        return catalog::BuildGenreList(Doc(tracks), sources_);
    }
    static Ref<Picture> PictureOf(const Ref<Dictionary>& list, const std::string& genre) {
        return list->Value(genre).ObjectValue<Picture>();
    }
    // A track file in its own folder under music/, with the given files beside it.
    std::string TrackIn(const std::string& folder, const std::vector<std::string>& beside = {}) {
        fs::create_directories(scratch_.Path("music/" + folder));
        std::string track = scratch_.Path("music/" + folder + "/a.mp3");
        WriteTextFile(track, "mp3");
        for (const std::string& name : beside)
            WriteTextFile(scratch_.Path("music/" + folder + "/" + name), MakeCoverJpeg(13, 7));
        return track;
    }

    MediaScratch scratch_;
    catalog::GenrePictureSources sources_;
    Ref<Picture> fallback_ = platform::New<Picture>(3, 3);
};

TEST_F(GenreList, GenresInFirstOccurrenceOrderFoldedOnAsciiLetters) {
    auto list = Build(Track("Pop", "") + Track("Rock", "") + Track("Pop", "") + Track("", "") +
                      Track("Jazz", "") + Track("ROCK", "") + Track("rock", "") + Track("été", "") +
                      Track("ÉTÉ", ""));
    ASSERT_TRUE(list);
    std::vector<std::string> keys;
    for (int i = 0; i < list->KeyCount(); ++i) keys.push_back(list->Key(i).StringValue());
    // É is not folded with é.
    EXPECT_EQ(keys, (std::vector<std::string>{"Pop", "Rock", "Jazz", "été", "ÉTÉ"}));
}

TEST_F(GenreList, OwnPictureComesFirstEvenWithAPictureBesideTheTrack) {
    WriteTextFile(scratch_.Path("Genre Images/Jazz.jpg"), MakeCoverJpeg(11, 11));
    auto choice = catalog::ChooseGenrePicture("Jazz", TrackIn("jazz", {"cover.jpg"}), sources_);
    EXPECT_EQ(choice.source, GenrePictureSource::Own);
    ASSERT_TRUE(choice.picture);
    EXPECT_EQ(choice.picture->Width(), 11);
}

TEST_F(GenreList, PictureBesideTheFirstTrackIsCopiedAndThenIsTheGenresOwn) {
    std::string track = TrackIn("blues", {"cover.JPG", "back.jpg", "notes.txt"});
    // The first ".jpg" in the folder's listing order, whatever the letter case.
    std::string first;
    for (const auto& item : platform::FolderItem::FromPath(track)->Parent()->Children())
        if (item->Name() != "a.mp3" && item->Name() != "notes.txt") {
            first = item->NativePath();
            break;
        }
    auto choice = catalog::ChooseGenrePicture("Blues", track, sources_);
    EXPECT_EQ(choice.source, GenrePictureSource::Folder);
    ASSERT_TRUE(choice.picture);
    EXPECT_EQ(choice.picture->Width(), 13);
    EXPECT_EQ(Slurp(scratch_.Path("Genre Images/Blues.jpg")), Slurp(first));

    EXPECT_EQ(catalog::ChooseGenrePicture("Blues", track, sources_).source,
              GenrePictureSource::Own);
}

// A start shows a screen of genre tiles: the genres' own pictures and those found beside a
// track are read then, and decoded only when their tile is first drawn.
TEST_F(GenreList, OwnAndBesideTrackPicturesAreDecodedWhenFirstDrawn) {
    WriteTextFile(scratch_.Path("Genre Images/Jazz.jpg"), MakeCoverJpeg(11, 11));
    auto list = Build(Track("Jazz", "") + Track("Blues", TrackIn("blues", {"cover.jpg"})));
    ASSERT_TRUE(list);
    for (const char* genre : {"Jazz", "Blues"}) {
        SCOPED_TRACE(genre);
        Ref<Picture> picture = PictureOf(list, genre);
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture->Decoded());
        auto canvas = platform::New<Picture>(20, 20);
        canvas->Graphics()->DrawPicture(picture, 0, 0);
        EXPECT_TRUE(picture->Decoded());
        EXPECT_EQ(canvas->PixelAt(5, 5) >> 24, 0xFFu);  // opaque: the picture's own pixels
    }
    EXPECT_EQ(PictureOf(list, "Blues")->Width(), 13);
}

TEST_F(GenreList, StockPicturesAreDrawnFromOneToTwentyTwo) {
    WithStockPictures();
    std::string track = TrackIn("none");
    std::set<int> drawn;
    for (int i = 0; i < 400; ++i) {
        auto choice = catalog::ChooseGenrePicture("Funk", track, sources_);
        ASSERT_EQ(choice.source, GenrePictureSource::Stock);
        drawn.insert(choice.picture->Width() - 20);
    }
    EXPECT_EQ(drawn.size(), 22u);
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 22);
    EXPECT_FALSE(fs::exists(scratch_.Path("Genre Images/Funk.jpg")));
}

TEST_F(GenreList, MissingStockPictureGivesTheSharedFallback) {
    platform::SetRandomSource(
        std::make_shared<platform::ScriptedRandomSource>(std::vector<int64_t>{3, 9}));
    WriteTextFile(scratch_.Path("Genre Images/default9.jpg"), MakeCoverJpeg(29, 5));
    auto list = Build(Track("Soul", TrackIn("soul")) + Track("Funk", TrackIn("funk")) +
                      Track("Rap", TrackIn("rap")));
    ASSERT_TRUE(list);
    EXPECT_EQ(PictureOf(list, "Soul"), fallback_);  // default3.jpg is missing
    EXPECT_EQ(PictureOf(list, "Funk")->Width(), 29);
    EXPECT_EQ(PictureOf(list, "Rap")->Width(), 29);  // the script repeats its last number
}

// A stock picture that is a FIFO (never waited on), a folder or a link to a device is as one
// that is missing: the shared fallback, and the other genres are listed.
TEST_F(GenreList, AStockPictureThatIsNoFileGivesTheSharedFallback) {
    platform::SetRandomSource(
        std::make_shared<platform::ScriptedRandomSource>(std::vector<int64_t>{3, 4, 5, 9}));
    test::WaitingFifo fifo(scratch_.Path("Genre Images/default3.jpg"));
    fs::create_directory(scratch_.Path("Genre Images/default4.jpg"));
    fs::create_symlink("/dev/zero", scratch_.Path("Genre Images/default5.jpg"));
    WriteTextFile(scratch_.Path("Genre Images/default9.jpg"), MakeCoverJpeg(29, 5));
    auto list = Build(Track("Soul", TrackIn("soul")) + Track("Funk", TrackIn("funk")) +
                      Track("Rap", TrackIn("rap")) + Track("Folk", TrackIn("folk")));
    ASSERT_TRUE(list);
    for (const char* genre : {"Soul", "Funk", "Rap"})
        EXPECT_EQ(PictureOf(list, genre), fallback_) << genre;
    EXPECT_EQ(PictureOf(list, "Folk")->Width(), 29);
    EXPECT_FALSE(fifo.LetAReaderGo());
}

TEST_F(GenreList, GenreWithoutImagesFolderStillListedWithFallback) {
    fs::remove_all(scratch_.Path("Genre Images"));
    std::string track = TrackIn("folk", {"cover.jpg"});
    auto list = Build(Track("Folk", track));
    ASSERT_TRUE(list);
    EXPECT_EQ(PictureOf(list, "Folk"), fallback_);  // the copy failed, no stock pictures
}

TEST_F(GenreList, AFileThatIsNoPictureListsTheGenreWithoutPicture) {
    WriteTextFile(scratch_.Path("Genre Images/Jazz.jpg"), "not a picture");
    auto list = Build(Track("Jazz", ""));
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->HasKey("Jazz"));
    EXPECT_TRUE(list->Value("Jazz").IsNil());
}

// A FIFO named like a picture beside the first track is never waited on (the list is built on
// the main loop) and nothing is copied from it: the genre gets a stock picture, as for any
// picture there that cannot be copied.
TEST_F(GenreList, AFifoBesideTheTrackIsNotWaitedOnAndGivesAStockPicture) {
    WithStockPictures();
    std::string track = TrackIn("soul");
    test::WaitingFifo beside(scratch_.Path("music/soul/cover.jpg"));
    EXPECT_EQ(catalog::ChooseGenrePicture("Soul", track, sources_).source,
              GenrePictureSource::Stock);
    catalog::CopyNewGenrePictures({{"Soul", track}}, sources_.programFolder);
    EXPECT_FALSE(fs::exists(scratch_.Path("Genre Images/Soul.jpg")));
    EXPECT_FALSE(beside.LetAReaderGo());
}

// The owner's link as the genre's own picture: one to a real picture is that picture; one that
// leads nowhere (to a missing file, round a loop) is left as it is, and the picture beside the
// first track is shown without being written through it to where it points.
TEST_F(GenreList, AnOwnPictureLinkIsFollowedAndOneLeadingNowhereIsNotWrittenThrough) {
    fs::create_directory(scratch_.Path("elsewhere"));
    WriteTextFile(scratch_.Path("elsewhere/real.jpg"), MakeCoverJpeg(11, 11));
    fs::create_symlink(scratch_.Path("elsewhere/real.jpg"),
                       scratch_.Path("Genre Images/Jazz.jpg"));
    auto followed = catalog::ChooseGenrePicture("Jazz", TrackIn("jazz", {"cover.jpg"}), sources_);
    EXPECT_EQ(followed.source, GenrePictureSource::Own);
    EXPECT_EQ(followed.picture->Width(), 11);

    const std::string gone = scratch_.Path("elsewhere/gone.jpg");
    const std::string round = scratch_.Path("elsewhere/round");
    fs::create_symlink(gone, scratch_.Path("Genre Images/Soul.jpg"));
    // A loop of three: following it forty times ends on a link outside "Genre Images".
    fs::create_symlink(round + "1", scratch_.Path("Genre Images/Funk.jpg"));
    fs::create_symlink(round + "2", round + "1");
    fs::create_symlink(scratch_.Path("Genre Images/Funk.jpg"), round + "2");
    for (const std::string genre : {"Soul", "Funk"}) {
        SCOPED_TRACE(genre);
        const std::string own = scratch_.Path("Genre Images/" + genre + ".jpg");
        const fs::path pointsAt = fs::read_symlink(own);
        const std::string track = TrackIn(genre, {"cover.jpg"});
        auto choice = catalog::ChooseGenrePicture(genre, track, sources_);
        EXPECT_EQ(choice.source, GenrePictureSource::Folder);
        EXPECT_EQ(choice.picture->Width(), 13);
        catalog::CopyNewGenrePictures({{genre, track}}, sources_.programFolder);
        EXPECT_TRUE(fs::is_symlink(own));
        EXPECT_EQ(fs::read_symlink(own), pointsAt);
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(gone)));
    for (const char* n : {"1", "2"}) EXPECT_TRUE(fs::is_symlink(round + n)) << n;
}

TEST_F(GenreList, AnOwnPictureTooLargeToDecodeGivesAStockPicture) {
    WithStockPictures();
    WriteTextFile(scratch_.Path("Genre Images/Jazz.jpg"), support::media::MakeBlackPng(7000, 7000));
    auto list = Build(Track("Jazz", ""));
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->Value("Jazz").IsNil());
    EXPECT_NE(PictureOf(list, "Jazz"), fallback_);
}

TEST_F(GenreList, SlashInAGenreNamesAFolderInsideGenreImages) {
    WithStockPictures();
    std::string track = TrackIn("rockpop", {"cover.jpg"});
    // No folder "Rock": the copy fails and a stock picture stands in.
    EXPECT_EQ(catalog::ChooseGenrePicture("Rock/Pop", track, sources_).source,
              GenrePictureSource::Stock);
    fs::create_directory(scratch_.Path("Genre Images/Rock"));
    WriteTextFile(scratch_.Path("Genre Images/Rock/Pop.jpg"), MakeCoverJpeg(17, 17));
    auto choice = catalog::ChooseGenrePicture("Rock/Pop", track, sources_);
    EXPECT_EQ(choice.source, GenrePictureSource::Own);
    EXPECT_EQ(choice.picture->Width(), 17);
}

TEST_F(GenreList, GenreNamesLeadingOutOfGenreImagesGetAStockPicture) {
    WithStockPictures();
    std::string track = TrackIn("escape", {"cover.jpg"});
    // Pictures at the places the names would reach; "Rock" is a real folder, so a name that
    // climbs out through it would resolve.
    fs::create_directory(scratch_.Path("Genre Images/Rock"));
    WriteTextFile(scratch_.Path("outside.jpg"), MakeCoverJpeg(19, 19));
    const std::string absolute = scratch_.Path("absolute");
    WriteTextFile(absolute + ".jpg", MakeCoverJpeg(19, 19));
    for (const std::string& genre : {std::string("../outside"), std::string("Rock/../../outside"),
                                     absolute, std::string("../new")}) {
        auto choice = catalog::ChooseGenrePicture(genre, track, sources_);
        EXPECT_EQ(choice.source, GenrePictureSource::Stock) << genre;
        EXPECT_NE(choice.picture->Width(), 19) << genre;
    }
    EXPECT_FALSE(fs::exists(scratch_.Path("new.jpg")));  // nothing was copied out
    EXPECT_EQ(catalog::OwnGenrePicturePath("../x"), "");
    EXPECT_EQ(catalog::OwnGenrePicturePath("/x"), "");
    // Dots that stay inside are names like any other.
    EXPECT_EQ(catalog::OwnGenrePicturePath(".."), "Genre Images/...jpg");
    EXPECT_EQ(catalog::OwnGenrePicturePath("R..B"), "Genre Images/R..B.jpg");
    EXPECT_EQ(catalog::OwnGenrePicturePath("Rock/Pop"), "Genre Images/Rock/Pop.jpg");
}

// An own "picture" that is a folder, a FIFO (never waited on) or a link to a device cannot be
// opened: that genre gets a stock picture, and the other genres keep theirs.
TEST_F(GenreList, AnOwnPictureThatIsNoFileGivesAStockPictureAndTheRestAreListed) {
    WithStockPictures();
    WriteTextFile(scratch_.Path("Genre Images/Rock.jpg"), MakeCoverJpeg(11, 11));
    fs::create_directory(scratch_.Path("Genre Images/Pop.jpg"));
    test::WaitingFifo fifo(scratch_.Path("Genre Images/Jazz.jpg"));
    fs::create_symlink("/dev/zero", scratch_.Path("Genre Images/Soul.jpg"));
    auto list =
        Build(Track("Rock", "") + Track("Pop", "") + Track("Jazz", "") + Track("Soul", ""));
    ASSERT_TRUE(list);
    EXPECT_EQ(PictureOf(list, "Rock")->Width(), 11);
    for (const char* genre : {"Pop", "Jazz", "Soul"}) {
        SCOPED_TRACE(genre);
        ASSERT_TRUE(PictureOf(list, genre));
        EXPECT_GT(PictureOf(list, genre)->Width(), 20);  // stock pictures are 21 to 42 wide
    }
    EXPECT_FALSE(fifo.LetAReaderGo());
}

TEST_F(GenreList, NoDocumentOrAnUnexpectedFailureGivesNoList) {
    EXPECT_FALSE(catalog::BuildGenreList(nullptr, sources_));
    auto empty = Build("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->KeyCount(), 0);
}

}  // namespace
