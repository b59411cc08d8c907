/*
 * Checks a folder held open by its descriptor, whose entries are reached by single names: stepping
 * down, listing and deleting. Failures come back as errno values, through Error(), an out
 * parameter or the return value, so the tests compare codes and catch no exceptions. Each test
 * builds its own tree in a TempFolder and asks the file system afterwards what is really gone.
 * Links lie beside real folders to show that neither a step down nor a delete goes through them.
 */
#include "platform/io/FolderHandle.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "support/AsNobody.h"

using platform::FolderHandle;
namespace fs = std::filesystem;

namespace {

TEST(FolderHandle, StepsDownOnlyIntoRealFolders) {
    TempFolder tmp;
    tmp.MakeFolder("music/album");
    tmp.Write("music/file.mp3", "x");
    fs::create_directory_symlink(tmp / "music/album", tmp / "music/link");
    fs::create_directory_symlink(tmp / "nowhere", tmp / "music/dangling");
    const FolderHandle music = FolderHandle::Open(tmp / "music");
    ASSERT_TRUE(music.IsOpen());
    struct Case {
        const char* name;
        int error;
    };
    // A link gives ELOOP whether its target exists ("link") or not ("dangling"), so the entry
    // itself decides. A name must be one plain component: "album/.." is refused with EINVAL
    // although it would only lead back to music.
    for (const Case& c : {Case{"album", 0}, Case{"link", ELOOP}, Case{"dangling", ELOOP},
                          Case{"file.mp3", ENOTDIR}, Case{"none", ENOENT}, Case{"..", EINVAL},
                          Case{"album/..", EINVAL}, Case{"", EINVAL}}) {
        SCOPED_TRACE(c.name);
        const FolderHandle sub = music.Sub(c.name);
        EXPECT_EQ(sub.Error(), c.error);
        EXPECT_EQ(sub.IsOpen(), c.error == 0);
    }
    EXPECT_EQ(FolderHandle::Open("relative").Error(), EINVAL);
    // A default-made handle holds no folder, so a step down from it reports EBADF.
    EXPECT_EQ(FolderHandle().Sub("album").Error(), EBADF);
}

TEST(FolderHandle, ListsLinksAsNoFoldersAndDeletesNeitherThroughThem) {
    TempFolder tmp;
    tmp.Write("other/keep.mp3", "k");
    tmp.Write("album/a.mp3", "a");
    tmp.MakeFolder("album/empty");
    tmp.MakeFolder("album/full");
    tmp.Write("album/full/b.mp3", "b");
    fs::create_directory_symlink(tmp / "other", tmp / "album/to-folder");
    fs::create_symlink(tmp / "other/keep.mp3", tmp / "album/to-file.mp3");
    const FolderHandle album = FolderHandle::Open(tmp / "album");
    // Starts at -1 so that the 0 expected below must have been written by Entries.
    int error = -1;
    std::vector<FolderHandle::Entry> entries = album.Entries(error);
    EXPECT_EQ(error, 0);
    // A folder is listed in no promised order; sorting makes the comparison below stable.
    std::sort(entries.begin(), entries.end(),
              [](const auto& x, const auto& y) { return x.name < y.name; });
    std::vector<std::pair<std::string, bool>> seen;
    for (const auto& e : entries) seen.emplace_back(e.name, e.folder);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"a.mp3", false},
                                                                {"empty", true},
                                                                {"full", true},
                                                                {"to-file.mp3", false},
                                                                {"to-folder", false}}));

    // The two narrow deletes check the kind first: a link counts as a file even when it leads to a
    // folder, hence ENOTDIR for "to-folder".
    EXPECT_EQ(album.DeleteFile("empty"), EISDIR);
    EXPECT_EQ(album.DeleteEmptyFolder("to-folder"), ENOTDIR);
    EXPECT_EQ(album.DeleteEmptyFolder("full"), ENOTEMPTY);
    EXPECT_EQ(album.DeleteEmptyFolder("a.mp3"), ENOTDIR);
    // Delete takes files, links and empty folders alike. "full" is left out because it still holds
    // b.mp3.
    for (const char* name : {"a.mp3", "empty", "to-file.mp3", "to-folder"})
        EXPECT_EQ(album.Delete(name), 0) << name;
    EXPECT_EQ(album.Delete("a.mp3"), ENOENT);
    // The file exists, but a name with a slash is refused before anything is deleted.
    EXPECT_EQ(album.DeleteFile("full/b.mp3"), EINVAL);
    EXPECT_TRUE(fs::exists(tmp / "other/keep.mp3"));
    EXPECT_TRUE(fs::exists(tmp / "album/full/b.mp3"));
}

// Held by its descriptor, a folder stays the one that was opened: renamed, and a link to
// another folder put in its place, its entries are still its own.
TEST(FolderHandle, AFolderSwappedForALinkAfterItWasOpenedIsNotFollowed) {
    TempFolder tmp;
    tmp.Write("album/a.mp3", "a");
    tmp.Write("other/a.mp3", "o");
    const FolderHandle album = FolderHandle::Open(tmp / "album");
    fs::rename(tmp / "album", tmp / "moved");
    fs::create_directory_symlink(tmp / "other", tmp / "album");
    int error = -1;
    // Both folders hold exactly one a.mp3, so this count cannot tell them apart. The delete below
    // does: the file must go from "moved" and stay in "other".
    EXPECT_EQ(album.Entries(error).size(), 1u);
    EXPECT_EQ(album.DeleteFile("a.mp3"), 0);
    EXPECT_FALSE(fs::exists(tmp / "moved/a.mp3"));
    EXPECT_TRUE(fs::exists(tmp / "other/a.mp3"));
}

// A folder the user may pass through but not list is passed through, as a path would be.
TEST(FolderHandle, AFolderThatCanOnlyBeSearchedIsPassedThrough) {
    TempFolder tmp;
    tmp.Write("music/locked/album/a.mp3", "a");
    ASSERT_EQ(::lchown(tmp.Path().c_str(), test::kNobody, test::kNobody), 0);
    // The iterator does not yield the folder it starts from, so that one was handed over
    // separately above.
    for (const auto& e : fs::recursive_directory_iterator(tmp.Path()))
        ASSERT_EQ(::lchown(e.path().c_str(), test::kNobody, test::kNobody), 0);
    // 0311 gives the owner write and search but no read: names inside can be reached when known,
    // yet not listed.
    ASSERT_EQ(::chmod((tmp / "music/locked").c_str(), 0311), 0);
    const int code = test::ExitCodeAsNobody([&] {
        const FolderHandle album = FolderHandle::Open(tmp / "music").Sub("locked").Sub("album");
        if (!album.IsOpen()) return 1;
        int error = 0;
        // The size is evaluated before error is compared, so error already holds what Entries
        // wrote.
        if (FolderHandle::Open(tmp / "music").Sub("locked").Entries(error).size() != 0 ||
            error != EACCES)
            return 2;
        return album.DeleteFile("a.mp3") == 0 ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << "1: not passed through, 2: listed after all, 3: not deleted";
    EXPECT_FALSE(fs::exists(tmp / "music/locked/album/a.mp3"));
}

}  // namespace
