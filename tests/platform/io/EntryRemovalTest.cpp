// Removing one entry a program made: only of the kind named, never through a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/io/EntryRemoval.h"
#include "platform/io/SyncedAppendFile.h"

namespace {

namespace fs = std::filesystem;
using platform::EntryKind;

TEST(EntryRemoval, OnlyWhatIsOfTheKindNamedAndReachedWithoutALinkGoes) {
    struct Case {
        const char* name;
        EntryKind kind;
        bool gone;
    };
    const std::vector<Case> cases = {
        {"file", EntryKind::File, true},
        {"link-to-file", EntryKind::File, true},  // the link only
        {"empty", EntryKind::Folder, true},
        {"empty", EntryKind::File, false},
        {"full", EntryKind::Folder, false},
        {"link-to-empty", EntryKind::Folder, false},
        {"file", EntryKind::Folder, false},
        {"linked-folder/inner", EntryKind::File, false},  // its folder is a link
        {"missing", EntryKind::File, true},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.Write("file", "x");
        dir.Write("real/inner", "kept");
        dir.MakeFolder("empty");
        dir.Write("full/x", "x");
        fs::create_symlink(dir / "real/inner", dir / "link-to-file");
        fs::create_directory_symlink(dir / "empty", dir / "link-to-empty");
        fs::create_directory_symlink(dir / "real", dir / "linked-folder");
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::RemoveEntry(dir / c.name, c.kind), 0);
        EXPECT_EQ(!fs::exists(fs::symlink_status(dir / c.name)), c.gone);
        EXPECT_EQ(ReadFileBytes(dir / "real/inner"), "kept");
        EXPECT_TRUE(fs::is_directory(dir / "empty") || std::string(c.name) == "empty");
    }
}

TEST(SyncedAppendFile, AppendsToANewFileOnly) {
    TempFolder dir;
    {
        platform::SyncedAppendFile f(dir / "log");
        f.Append("one\n");
        f.Append("two\n");
    }
    EXPECT_EQ(ReadFileBytes(dir / "log"), "one\ntwo\n");
    EXPECT_THROW(platform::SyncedAppendFile(dir / "log"), platform::IOException);
    EXPECT_EQ(ReadFileBytes(dir / "log"), "one\ntwo\n");
    EXPECT_THROW(platform::SyncedAppendFile(dir / "missing/log"), platform::IOException);
}

}  // namespace
