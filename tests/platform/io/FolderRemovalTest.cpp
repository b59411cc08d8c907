// Removing a folder with everything below it: every level emptied, links gone as links, the
// first error kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "platform/io/FolderItem.h"
#include "platform/io/FolderRemoval.h"
#include "support/AsNobody.h"

namespace {

namespace fs = std::filesystem;

// P gives the absolute path that the fs calls and FromPath need, while dir_.Write takes the path
// relative to the same folder.
class FolderRemoval : public ::testing::Test {
  protected:
    std::string P(const std::string& rel) { return dir_ / rel; }
    TempFolder dir_;
};

TEST_F(FolderRemoval, EmptiesEveryLevelAndRemovesTheFolder) {
    fs::create_directories(P("album/cd1/extra"));
    dir_.Write("album/a.mp3", "a");
    dir_.Write("album/cd1/b.mp3", "b");
    dir_.Write("album/cd1/extra/c.jpg", "c");
    fs::create_directories(P("album/empty"));
    // A folder can only be removed once empty, so a 0 here means that cd1/extra was emptied before
    // cd1, and cd1 before album. The flag true means carry on after a failure.
    EXPECT_EQ(platform::DeleteEntireFolder(platform::FolderItem::FromPath(P("album")), true), 0);
    EXPECT_FALSE(fs::exists(P("album")));
}

TEST_F(FolderRemoval, NilMissingAndEmpty) {
    // Nothing to remove counts as done: nil and a missing folder both return 0, not an error code.
    EXPECT_EQ(platform::DeleteEntireFolder(nullptr, true), 0);
    EXPECT_EQ(platform::DeleteEntireFolder(platform::FolderItem::FromPath(P("none")), true), 0);
    fs::create_directories(P("empty"));
    EXPECT_EQ(platform::DeleteEntireFolder(platform::FolderItem::FromPath(P("empty")), false), 0);
    EXPECT_FALSE(fs::exists(P("empty")));
}

TEST_F(FolderRemoval, LinksGoAsLinksAndTheirTargetsStay) {
    fs::create_directories(P("keep/inner"));
    dir_.Write("keep/precious.mp3", "x");
    dir_.Write("keep/inner/more.mp3", "y");
    fs::create_directories(P("album"));
    fs::create_directory_symlink(P("keep"), P("album/to-folder"));
    fs::create_symlink(P("keep/precious.mp3"), P("album/to-file.mp3"));
    // An album folder that is itself a link.
    fs::create_directory_symlink(P("keep"), P("linked-album"));

    EXPECT_EQ(platform::DeleteEntireFolder(platform::FolderItem::FromPath(P("album")), true), 0);
    // Here the argument itself is a link: the link goes, and the folder it names is not emptied.
    EXPECT_EQ(platform::DeleteEntireFolder(platform::FolderItem::FromPath(P("linked-album")), true),
              0);
    EXPECT_FALSE(fs::exists(P("album")));
    // fs::exists would follow the link and ask about "keep"; is_symlink asks about the link
    // itself.
    EXPECT_FALSE(fs::is_symlink(P("linked-album")));
    EXPECT_TRUE(fs::exists(P("keep/precious.mp3")));
    EXPECT_TRUE(fs::exists(P("keep/inner/more.mp3")));
}

TEST_F(FolderRemoval, AStubbornEntryKeepsItsFoldersAndTheFirstCodeWins) {
    // Root deletes anything: the removal runs as uid 65534 in a folder it owns.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir_.Path().c_str(), test::kNobody, test::kNobody), 0);
    }
    // Each return code names the first check that failed, spelled out in the message at the end.
    int code = test::ExitCodeAsNobody([this] {
        fs::create_directories(P("album/locked"));
        fs::create_directories(P("album/open"));
        dir_.Write("album/locked/x.mp3", "x");
        dir_.Write("album/open/y.mp3", "y");
        dir_.Write("album/z.mp3", "z");
        // Read and execute without write: the folder can be listed and entered, but removing x.mp3
        // needs write permission on it and fails.
        fs::permissions(P("album/locked"), fs::perms::owner_read | fs::perms::owner_exec);
        const int keepGoing =
            platform::DeleteEntireFolder(platform::FolderItem::FromPath(P("album")), true);
        if (keepGoing == 0) return 1;
        if (!fs::exists(P("album/locked/x.mp3"))) return 2;
        // Carrying on means the siblings of the locked folder are gone, whichever order they were
        // met in.
        if (fs::exists(P("album/open")) || fs::exists(P("album/z.mp3"))) return 3;
        if (!fs::exists(P("album"))) return 4;

        dir_.Write("album/w.mp3", "w");
        fs::create_directories(P("album/later"));
        // How much of the new content goes before the stop depends on the listing order, so only
        // the code is compared. The locked folder is the one obstacle in both runs, so the codes
        // must match.
        const int stopAtFirst =
            platform::DeleteEntireFolder(platform::FolderItem::FromPath(P("album")), false);
        // Write permission is given back so that the tree can be removed afterwards.
        fs::permissions(P("album/locked"), fs::perms::owner_all);
        return stopAtFirst == keepGoing ? 0 : 5;
    });
    EXPECT_EQ(code, 0) << "1: no failure code, 2: the locked file went, 3: the rest stayed, "
                          "4: the folder went, 5: another code when stopping at the first";
}

}  // namespace
