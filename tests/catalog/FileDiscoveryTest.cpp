// Discovery of the media files: what is found and in which order, the progress it reports,
// and a walk that fails told apart from one that finds nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MusicLibrary.h"
#include "catalog/FileDiscovery.h"
#include "support/AsNobody.h"
#include "support/MediaFixtures.h"

namespace {

namespace fs = std::filesystem;
using catalog::FileDiscovery;
using support::media::MediaScratch;
using support::media::WriteTextFile;
using Texts = std::vector<std::string>;

class Discovery : public ::testing::Test {
  protected:
    Discovery() {
        hooks_.yield = [this] { log_.push_back("yield"); };
        hooks_.closeProgress = [this] { log_.push_back("close"); };
        hooks_.progressText = [this](const std::string& t) { log_.push_back(t); };
    }
    std::string Make(const std::string& rel) {
        fs::create_directories(fs::path(scratch_.Path(rel)).parent_path());
        WriteTextFile(scratch_.Path(rel), "x");
        return scratch_.Path(rel);
    }

    MediaScratch scratch_;
    catalog::ScanHooks hooks_;
    Texts log_;
    platform::Array<std::string> list_;
};

TEST_F(Discovery, FindsMediaFilesAtAnyDepthInWalkOrderAndAppends) {
    list_.Add("/earlier/entry.mp3");  // nothing empties the list before a walk
    for (const char* rel : {"m/SONG.MP3", "m/a/clip.Mp4", "m/a/b/c/deep.mp3", "m/x.mp3/in.mp3",
                            "m/song.mp3.txt", "m/song.m4a", "m/it's é.mp3", "m/a/cover.jpg", "m/._SONG.MP3",
                            "m/a/._clip.Mp4"})
        Make(rel);
    FileDiscovery walk(scratch_.Path("m"), list_, hooks_);
    EXPECT_EQ(walk.Run(), FileDiscovery::State::Completed);
    EXPECT_EQ(walk.Found(), 5);
    Texts expected = {"/earlier/entry.mp3"};
    for (const std::string& p : catalogtest::WalkOrder(scratch_.Path("m"))) expected.push_back(p);
    EXPECT_EQ(list_.Items(), expected);
    // Once per entry a yield (14 entries: 10 files and 4 folders), a text per file found, and
    // the progress window closed at the end.
    int yields = 0;
    Texts texts;
    for (const std::string& e : log_) {
        if (e == "yield")
            ++yields;
        else if (e != "close")
            texts.push_back(e);
    }
    EXPECT_EQ(yields, 14);
    EXPECT_EQ(texts, (Texts{"Discovering files 1", "Discovering files 2", "Discovering files 3",
                            "Discovering files 4", "Discovering files 5"}));
    EXPECT_EQ(log_.back(), "close");
}

TEST_F(Discovery, EmptyFolderCompletesAtOnceAndClosesTheProgressWindow) {
    fs::create_directory(scratch_.Path("empty"));
    FileDiscovery walk(scratch_.Path("empty"), list_, hooks_);
    EXPECT_EQ(walk.Step(), FileDiscovery::State::Completed);
    EXPECT_EQ(log_, (Texts{"close"}));
    EXPECT_EQ(list_.Count(), 0);
}

TEST_F(Discovery, BaseThatCannotBeOpenedFailsWithoutTouchingTheProgressWindow) {
    for (const std::string& base : {scratch_.Path("missing"), Make("file.mp3"), std::string()}) {
        FileDiscovery walk(base, list_, hooks_);
        EXPECT_EQ(walk.Run(), FileDiscovery::State::Failed) << base;
        EXPECT_NE(walk.FailureCode(), 0);
    }
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(list_.Count(), 0);
}

// Folders without read permission, seen by a user the permissions apply to (a child given
// uid 65534 when the test runs as root): 3 when the walk fails, 4 when it completes.
int WalkAsUnprivileged(const std::string& base) {
    return test::ExitCodeAsNobody([&] {
        platform::Array<std::string> list;
        catalog::ScanHooks hooks;
        FileDiscovery walk(base, list, hooks);
        FileDiscovery::State state = walk.Run();
        return state == FileDiscovery::State::Failed      ? 3
               : state == FileDiscovery::State::Completed ? 4
                                                          : 5;
    });
}

TEST_F(Discovery, UnreadableFolderAtTheBaseOrBelowFailsTheWalk) {
    Make("locked/ok/a.mp3");
    Make("locked/closed/b.mp3");
    fs::permissions(scratch_.Dir(), fs::perms(0755));
    fs::permissions(scratch_.Path("locked"), fs::perms(0755));
    fs::permissions(scratch_.Path("locked/ok"), fs::perms(0755));
    fs::permissions(scratch_.Path("locked/closed"), fs::perms::none);
    // A forked child, not a death test: a death test's child makes a scratch folder of its own
    // and never removes it.
    EXPECT_EQ(WalkAsUnprivileged(scratch_.Path("locked")), 3);
    EXPECT_EQ(WalkAsUnprivileged(scratch_.Path("locked/closed")), 3);
    EXPECT_EQ(WalkAsUnprivileged(scratch_.Path("locked/ok")), 4);
    fs::permissions(scratch_.Path("locked/closed"), fs::perms(0755));
}

}  // namespace
