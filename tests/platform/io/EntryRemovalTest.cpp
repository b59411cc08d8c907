// Changing one entry that outside text names: only below the root, stepping down without a
// link, only of the kind named.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/io/DiskFlush.h"
#include "platform/io/EntryRemoval.h"
#include "platform/io/FolderItem.h"
#include "platform/io/PathBelow.h"
#include "platform/io/SyncedAppendFile.h"
#include "platform/io/UnsyncedFile.h"

namespace {

namespace fs = std::filesystem;
using platform::EntryKind;
using Outcome = platform::EntryChange::Outcome;
using Parts = std::vector<std::string>;

// Works on path text alone: none of these paths is created. Dots and doubled slashes are resolved
// before the comparison, so "/m/Imported/a/../b" gives just "b", while "/m/Imported/.." has left
// the root.
TEST(PathBelow, OnlyAnAbsolutePathBelowTheRootOnceMadeNormalCounts) {
    struct Case {
        const char* root;
        const char* path;
        // Holds the names to step through from the root down, or nothing when the path does not
        // lie below it. The root itself counts as not below, so it gives no value instead of an
        // empty list.
        std::optional<Parts> parts;
    };
    const std::vector<Case> cases = {
        {"/m/Imported/", "/m/Imported/New 20/a.mp3", Parts{"New 20", "a.mp3"}},
        {"/m/Imported", "/m/Imported//New 20/./a.mp3", Parts{"New 20", "a.mp3"}},
        {"/m/./Imported/", "/m/Imported/a/../b", Parts{"b"}},
        {"/m/Imported/", "/m/Imported/New 20/", Parts{"New 20"}},
        {"/m/Imported/", "/m/Imported/", std::nullopt},  // the root itself
        {"/m/Imported/", "/m/Imported/..", std::nullopt},
        {"/m/Imported/", "/m/Imported/../Own/own.mp3", std::nullopt},
        {"/m/Imported/", "/m/Imported/../../home/x", std::nullopt},
        {"/m/Imported/", "/m/ImportedX/a.mp3", std::nullopt},
        {"/m/Imported/", "/m/Own/a.mp3", std::nullopt},
        {"/m/Imported/", "Imported/a.mp3", std::nullopt},  // relative
        {"/m/Imported/", "../m/Imported/a.mp3", std::nullopt},
        {"/m/Imported/", "", std::nullopt},
        {"Imported/", "Imported/a.mp3", std::nullopt},  // a relative root
        {"/", "/a/b", Parts{"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " | " + c.path);
        EXPECT_EQ(platform::ComponentsBelow(c.root, c.path), c.parts);
    }
}

// root/ holds what may change; outside/ what never may.
void Plant(const TempFolder& dir) {
    dir.Write("root/file", "x");
    dir.MakeFolder("root/empty");
    dir.Write("root/full/x", "x");
    dir.Write("root/a/b/deep", "d");
    dir.Write("outside/inner", "kept");
    dir.MakeFolder("outside/empty");
    // These two links are themselves the last name of a path. The two made after them are folders
    // to be stepped through on the way to something outside.
    fs::create_symlink(dir / "outside/inner", dir / "root/link-to-file");
    fs::create_directory_symlink(dir / "outside/empty", dir / "root/link-to-empty");
    fs::create_directory_symlink(dir / "outside", dir / "root/linked");
    // Sits one folder deeper than the other links, so checking only the first step below the root
    // would not be enough.
    fs::create_directory_symlink(dir / "outside", dir / "root/a/linked");
}

// Compares the content as well, so a file that was overwritten is noticed and not only one that
// was deleted.
void ExpectOutsideKept(const TempFolder& dir) {
    EXPECT_EQ(ReadFileBytes(dir / "outside/inner"), "kept");
    EXPECT_TRUE(fs::is_directory(dir / "outside/empty"));
}

TEST(EntryRemoval, OnlyWhatIsOfTheKindNamedAndReachedWithoutALinkGoes) {
    struct Case {
        std::string path;  // below the scratch folder; "=" first: taken as it is (relative)
        EntryKind kind;
        Outcome outcome;
        // Whether the path is absent afterwards, not whether the call removed it: a path that
        // never existed has the outcome Left and still counts as gone.
        bool gone;
    };
    // Left covers an entry that is missing, of another kind or a folder that is not empty. A link
    // named as a File is removed itself, but a link named as a Folder stays, even when it leads to
    // an empty folder.
    const std::vector<Case> cases = {
        {"root/file", EntryKind::File, Outcome::Changed, true},
        {"root/link-to-file", EntryKind::File, Outcome::Changed, true},  // the link only
        {"root/empty", EntryKind::Folder, Outcome::Changed, true},
        {"root/a/b/deep", EntryKind::File, Outcome::Changed, true},
        {"root/empty", EntryKind::File, Outcome::Left, false},
        {"root/full", EntryKind::Folder, Outcome::Left, false},
        {"root/link-to-empty", EntryKind::Folder, Outcome::Left, false},
        {"root/file", EntryKind::Folder, Outcome::Left, false},
        {"root/missing", EntryKind::File, Outcome::Left, true},
        {"root/missing/x", EntryKind::File, Outcome::Left, true},
        {"root/file/x", EntryKind::File, Outcome::Left, true},  // no folder on the way
        {"root/linked/inner", EntryKind::File, Outcome::Link, false},
        {"root/linked/empty", EntryKind::Folder, Outcome::Link, false},
        {"root/a/linked/inner", EntryKind::File, Outcome::Link, false},  // further down
        {"root/../outside/inner", EntryKind::File, Outcome::Outside, false},
        {"root/a/../../outside/inner", EntryKind::File, Outcome::Outside, false},
        {"outside/inner", EntryKind::File, Outcome::Outside, false},
        {"=root/file", EntryKind::File, Outcome::Outside, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new tree for every row, since the rows that succeed remove part of it.
        const TempFolder dir;
        Plant(dir);
        // The marked row passes "root/file" as a relative path, while the check afterwards looks
        // at the real file in the scratch folder to see that it stayed.
        const bool relative = c.path[0] == '=';
        const std::string path = relative ? c.path.substr(1) : dir / c.path;
        const auto change = platform::RemoveEntry(dir / "root", path, c.kind);
        EXPECT_EQ(change.outcome, c.outcome);
        // Only the two refusals count as skipped. Left does not, although nothing was changed
        // there either.
        EXPECT_EQ(change.Skipped(), c.outcome == Outcome::Outside || c.outcome == Outcome::Link);
        const std::string there = relative ? dir / c.path.substr(1) : path;
        // symlink_status looks at the link itself. A plain exists() would follow it and answer for
        // its target.
        EXPECT_EQ(!fs::exists(fs::symlink_status(there)), c.gone);
        ExpectOutsideKept(dir);
    }
}

TEST(EntryRemoval, APutBackMovesOnlyARegularFileWithinOneFolderBelowTheRoot) {
    const TempFolder dir_;
    Plant(dir_);
    const std::string root = dir_ / "root", r = root + "/";
    dir_.Write("root/a/.backup", "the original");
    dir_.Write("root/a/name", "the run's");
    // The target name is already taken here, so the call has to replace it. The backup is moved
    // and not copied, which is why it must be gone afterwards.
    EXPECT_EQ(platform::PutBackEntry(root, r + "a/.backup", r + "a/name").outcome,
              Outcome::Changed);
    EXPECT_EQ(ReadFileBytes(r + "a/name"), "the original");
    EXPECT_FALSE(fs::exists(r + "a/.backup"));

    struct Case {
        std::string from, to;
        Outcome outcome;
    };
    dir_.Write("outside/.backup", "outside's backup");
    // A link as the last name is refused here with the outcome Link, whereas RemoveEntry above
    // deletes such a link.
    fs::create_symlink(dir_ / "outside/inner", r + "a/.link");
    dir_.MakeFolder("root/a/.folder");
    // No row may change anything. Moving a/name to root/file is refused although both lie below
    // the root, because a put-back has to stay within one folder.
    const std::vector<Case> cases = {
        {r + "a/.missing", r + "a/name", Outcome::Left},
        {r + "a/.folder", r + "a/name", Outcome::Left},
        {r + "a/.link", r + "a/name", Outcome::Link},
        {r + "linked/.backup", r + "linked/inner", Outcome::Link},
        {dir_ / "outside/.backup", dir_ / "outside/inner", Outcome::Outside},
        {r + "../outside/.backup", r + "../outside/inner", Outcome::Outside},
        {r + "a/name", r + "file", Outcome::Outside},  // two folders
        {"root/a/name", "root/a/other", Outcome::Outside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(platform::PutBackEntry(root, c.from, c.to).outcome, c.outcome);
    }
    // Checked once after all the rows: the file named as target in the first three still has the
    // content from the put-back that succeeded.
    EXPECT_EQ(ReadFileBytes(r + "a/name"), "the original");
    EXPECT_EQ(ReadFileBytes(dir_ / "outside/.backup"), "outside's backup");
    ExpectOutsideKept(dir_);
}

// Every flush of a folder, a file or a whole tree is seen by the flush watch.
TEST(SyncFolder, EveryFlushIsSeenByTheFlushWatch) {
    TempFolder dir;
    std::vector<std::string> seen;
    platform::SetDiskFlushWatch([&](const std::string& path) { seen.push_back(path); });
    EXPECT_EQ(platform::SyncFolder(dir.Path()), 0);
    // A folder that cannot be flushed returns a value other than 0 and is not reported to the
    // watch, so it adds nothing to the list compared below.
    EXPECT_NE(platform::SyncFolder(dir / "missing"), 0);
    {
        platform::SyncedAppendFile f(dir / "log");  // its folder, for the new name
        f.Append("x");
    }
    // Reports only the top folder for the whole tree, although the tree also holds the log file.
    platform::SyncFolderTree(platform::FolderItem::FromPath(dir.Path()));
    // The watch is shared by the process and refers to the local list, so it has to be taken away
    // before that list is destroyed.
    platform::SetDiskFlushWatch(nullptr);
    // In order: the direct flush, the folder again because the log's name is new in it, the log
    // itself, and the tree.
    EXPECT_EQ(seen, (std::vector<std::string>{dir.Path(), dir.Path(), dir / "log", dir.Path()}));
}

TEST(SyncedAppendFile, AppendsToANewFileOnly) {
    TempFolder dir;
    {
        platform::SyncedAppendFile f(dir / "log");
        f.Append("one\n");
        f.Append("two\n");
    }
    EXPECT_EQ(ReadFileBytes(dir / "log"), "one\ntwo\n");
    // Opening a name that is already there throws instead of appending or truncating, and the next
    // line checks that the content stayed.
    EXPECT_THROW(platform::SyncedAppendFile(dir / "log"), platform::IOException);
    EXPECT_EQ(ReadFileBytes(dir / "log"), "one\ntwo\n");
    // The parent folder is not created on demand.
    EXPECT_THROW(platform::SyncedAppendFile(dir / "missing/log"), platform::IOException);
}

}  // namespace
