// Files written without a flush each, and the one flush of a folder tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TempFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"
#include "platform/io/UnsyncedFile.h"

namespace {

using platform::FolderItem;

// Gives an empty string for a missing file too, so a test of an empty file must check separately
// that it exists.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(UnsyncedFile, CreatesAndReplacesWholeFiles) {
    TempFolder dir;
    const std::string path = dir / "cover.jpg";
    std::string big(300000, '\0');
    // Steps of 7 cut to one byte pass through all 256 values, as 7 and 256 share no factor. A
    // write that stopped at a NUL or changed line ends would show.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    platform::WriteFileUnsynced(FolderItem::FromPath(path), big);
    EXPECT_EQ(Slurp(path), big);
    // Far shorter than the 300000 bytes before it, so any old bytes left behind would be seen.
    platform::WriteFileUnsynced(FolderItem::FromPath(path), "short");
    EXPECT_EQ(Slurp(path), "short");
    platform::WriteFileUnsynced(FolderItem::FromPath(path), "");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(UnsyncedFile, FailuresAreIOExceptionsAndLeaveNoFile) {
    TempFolder dir;
    EXPECT_THROW(platform::WriteFileUnsynced(FolderItem::FromPath(dir / "missing/a.jpg"), "x"),
                 platform::IOException);
    EXPECT_THROW(platform::WriteFileUnsynced(FolderItem::FromPath(dir.MakeFolder("sub")), "x"),
                 platform::IOException);
    // The refused write must not have replaced the folder with a file.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
    EXPECT_THROW(platform::WriteFileUnsynced(nullptr, "x"), platform::NilObjectException);
}

TEST(UnsyncedFile, SyncOfAFolderTreeAndOfOneThatIsMissing) {
    TempFolder dir;
    dir.Write("staging/a.jpg", "a");
    // The nested folder makes the walk go below the first level.
    dir.Write("staging/deeper/b.jpg", "b");
    EXPECT_NO_THROW(platform::SyncFolderTree(FolderItem::FromPath(dir / "staging")));
    EXPECT_EQ(Slurp(dir / "staging/deeper/b.jpg"), "b");
    EXPECT_THROW(platform::SyncFolderTree(FolderItem::FromPath(dir / "gone")),
                 platform::IOException);
    // A plain file is refused as the root of a tree.
    EXPECT_THROW(platform::SyncFolderTree(FolderItem::FromPath(dir / "staging/a.jpg")),
                 platform::IOException);
}

}  // namespace
