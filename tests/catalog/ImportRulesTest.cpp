// The import's plain rules: album folder names, album naming, progress, the drive list from
// the block-device listing, the first free track number, and the folder removal that never
// follows a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/FolderRemoval.h"
#include "catalog/ImportRules.h"
#include "platform/io/FolderItem.h"
#include "support/AsNobody.h"
#include "support/MediaFixtures.h"

namespace {

namespace fs = std::filesystem;
using support::media::WriteTextFile;

// A name passes only as one plain path component: not empty, not "." or "..", with no slash
// anywhere, even at the end, and no NUL byte. The NUL case is built with an explicit length of 3,
// since the bare literal would stop at the NUL and become "a", which is a valid name.
TEST(ImportRules, OnlyASingleFolderNameStaysInsideItsFolder) {
    struct Case {
        std::string name;
        bool single;
    } cases[] = {{"New 20", true},
                 {"Live 1999", true},
                 {".hidden", true},
                 {"", false},
                 {".", false},
                 {"..", false},
                 {"a/b", false},
                 {"/etc", false},
                 {"../up", false},
                 {"x/", false},
                 {std::string("a\0b", 3), false}};
    for (const Case& c : cases) EXPECT_EQ(catalog::IsSingleFolderName(c.name), c.single) << c.name;
}

// With true the given name is used, trimmed but otherwise as it is, so its "&" and even an empty
// text stay. With false that name is ignored and the genre gets 20 minus the last number: 0 gives
// "New 20", 19 gives "New 1". For 21 the result -1 loses its minus, so it gives the same name as
// 19.
TEST(ImportRules, AlbumNameOfAnImport) {
    EXPECT_EQ(catalog::ImportAlbumName(true, "  Live  ", "New", 5), "Live");
    EXPECT_EQ(catalog::ImportAlbumName(true, "Rock & Roll", "New", 0), "Rock & Roll");
    EXPECT_EQ(catalog::ImportAlbumName(true, "", "New", 0), "");
    EXPECT_EQ(catalog::ImportAlbumName(false, "Live", "New", 0), "New 20");
    EXPECT_EQ(catalog::ImportAlbumName(false, "Live", "New", 19), "New 1");
    EXPECT_EQ(catalog::ImportAlbumName(false, "", "New", 20), "New 0");
    EXPECT_EQ(catalog::ImportAlbumName(false, "", "New", 21), "New 1");  // the minus filtered
    EXPECT_EQ(catalog::ImportAlbumName(false, "", "Hits & More", 0), "Hits and More 20");
    // The made-up name is not trimmed: an empty genre leaves the blank before the number.
    EXPECT_EQ(catalog::ImportAlbumName(false, "", "", 0), " 20");
}

TEST(ImportRules, PercentTruncatesAfterTheDivision) {
    EXPECT_EQ(catalog::ImportPercent(0, 4), 0);
    EXPECT_EQ(catalog::ImportPercent(3, 4), 75);
    EXPECT_EQ(catalog::ImportPercent(2, 3), 66);
    // 29 / 100 * 100 comes to just under 29 in floating point, and truncation makes it 28.
    // Multiplying first would give 29, so this case pins the order of the two steps.
    EXPECT_EQ(catalog::ImportPercent(29, 100), 28);
    // A total of zero yields 0 instead of a division by zero.
    EXPECT_EQ(catalog::ImportPercent(0, 0), 0);
}

// The number goes before the last dot only, so "a.b.mp4" becomes "a.b (2).mp4". A dot at the very
// start opens no extension, and a number already in the name is not counted up but gets a second
// one beside it.
TEST(ImportRules, ATakenNameIsNumberedBeforeItsExtension) {
    const struct {
        const char* name;
        int number;
        const char* numbered;
    } cases[] = {{"01.mp3", 2, "01 (2).mp3"},   {"01.mp3", 3, "01 (3).mp3"},
                 {"a.b.mp4", 2, "a.b (2).mp4"}, {"README", 2, "README (2)"},
                 {".mp3", 2, ".mp3 (2)"},       {"01 (2).mp3", 2, "01 (2) (2).mp3"}};
    for (const auto& c : cases)
        EXPECT_EQ(catalog::NumberedName(c.name, c.number), c.numbered) << c.name;
}

// All imported gives the plain text, none imported is a failure whether or not files were skipped,
// and anything between names the counts. They need not add up: of 5 found, 3 imported and 1
// skipped, one file is in neither count.
TEST(ImportRules, TheBannerTellsWhatCameOfTheFilesFound) {
    const struct {
        int found, imported, skipped;
        const char* banner;
    } cases[] = {{3, 3, 0, "Update finished"},
                 {3, 0, 3, "Update failed"},
                 {3, 0, 0, "Update failed"},
                 {5, 3, 1, "Update finished: 3 of 5 imported, 1 skipped"},
                 {2, 1, 1, "Update finished: 1 of 2 imported, 1 skipped"}};
    for (const auto& c : cases)
        EXPECT_EQ(catalog::ImportBanner(c.found, c.imported, c.skipped), c.banner) << c.banner;
}

TEST(ImportRules, DriveListKeepsOnlyFullPathsOutsideRootAndBoot) {
    using Rows = std::vector<std::string>;
    // The heading, "/", the empty row, "/BOOT" and "[SWAP]" all drop out, while a path listed
    // twice stays twice.
    EXPECT_EQ(catalog::DriveListRows("MOUNTPOINT\n/\n\n/BOOT\n/media/usb\n[SWAP]\n/media/usb\n"),
              (Rows{"/media/usb", "/media/usb"}));
    // Rows are not trimmed: the leading blank makes " /media/x " no full path, and the trailing
    // blank of the last row is kept. Boot is matched in any case and with all below it, but
    // "/bootstick" only shares its first letters and stays.
    EXPECT_EQ(catalog::DriveListRows("MOUNTPOINT\n /media/x \n/boot/efi\n/Boot/EFI\nmedia/y\n"
                                     "/bootstick\n/media/x "),
              (Rows{"/bootstick", "/media/x "}));
    // An error text from the shell holds no row that starts with a slash, so it yields an empty
    // list.
    EXPECT_TRUE(catalog::DriveListRows("bash: lsblk: command not found\n").empty());
    // The tool's escapes of a blank and other bytes are read back; anything else stays as is.
    EXPECT_EQ(catalog::DriveListRows("MOUNTPOINT\n/media/MY\\x20STICK\n/media/a\\x5Cb\\x2\n"
                                     "/media/\\xZZ\\x\n/media/\\xc3\\xa9t\\xC3\\xA9\n\\x2f\n"),
              (Rows{"/media/MY STICK", "/media/a\\b\\x2", "/media/\\xZZ\\x", "/media/\xc3\xa9t\xc3\xa9"}));
    EXPECT_TRUE(catalog::DriveListRows("").empty());
}

// Only the end of the whole text counts, so a trailing slash spoils the match.
TEST(ImportRules, PictureNamesByTheirEndInAnyCase) {
    EXPECT_TRUE(catalog::EndsWithJpg("/d/a.JPG"));
    EXPECT_FALSE(catalog::EndsWithJpg("/d/a.jpeg"));
    EXPECT_FALSE(catalog::EndsWithJpg("/d/a.jpg/"));
    EXPECT_TRUE(catalog::IsPictureName("/d/b.Png"));
    EXPECT_FALSE(catalog::IsPictureName("/d/c.gif"));
}

class FolderRemoval : public ::testing::Test {
  protected:
    std::string P(const std::string& rel) { return scratch_.Path(rel); }
    support::media::MediaScratch scratch_;
};

// A folder can be removed only once it is empty, so the deepest level has to go first: "extra"
// before "cd1", and "cd1" before "album".
TEST_F(FolderRemoval, EmptiesEveryLevelAndRemovesTheFolder) {
    fs::create_directories(P("album/cd1/extra"));
    WriteTextFile(P("album/a.mp3"), "a");
    WriteTextFile(P("album/cd1/b.mp3"), "b");
    WriteTextFile(P("album/cd1/extra/c.jpg"), "c");
    fs::create_directories(P("album/empty"));
    EXPECT_EQ(catalog::DeleteEntireFolder(platform::FolderItem::FromPath(P("album")), true), 0);
    EXPECT_FALSE(fs::exists(P("album")));
}

// Nothing to delete counts as success: a null item and a missing path both return 0.
TEST_F(FolderRemoval, NilMissingAndEmpty) {
    EXPECT_EQ(catalog::DeleteEntireFolder(nullptr, true), 0);
    EXPECT_EQ(catalog::DeleteEntireFolder(platform::FolderItem::FromPath(P("none")), true), 0);
    fs::create_directories(P("empty"));
    EXPECT_EQ(catalog::DeleteEntireFolder(platform::FolderItem::FromPath(P("empty")), false), 0);
    EXPECT_FALSE(fs::exists(P("empty")));
}

TEST_F(FolderRemoval, LinksGoAsLinksAndTheirTargetsStay) {
    fs::create_directories(P("keep/inner"));
    WriteTextFile(P("keep/precious.mp3"), "x");
    WriteTextFile(P("keep/inner/more.mp3"), "y");
    fs::create_directories(P("album"));
    fs::create_directory_symlink(P("keep"), P("album/to-folder"));
    fs::create_symlink(P("keep/precious.mp3"), P("album/to-file.mp3"));
    // An album folder that is itself a link.
    fs::create_directory_symlink(P("keep"), P("linked-album"));

    // The two calls meet links in different places: first as entries inside the folder, then as
    // the very folder passed in.
    EXPECT_EQ(catalog::DeleteEntireFolder(platform::FolderItem::FromPath(P("album")), true), 0);
    EXPECT_EQ(catalog::DeleteEntireFolder(platform::FolderItem::FromPath(P("linked-album")), true),
              0);
    EXPECT_FALSE(fs::exists(P("album")));
    // Asks about the link itself. exists() follows links and would also be false for a link left
    // behind whose target had been deleted.
    EXPECT_FALSE(fs::is_symlink(P("linked-album")));
    EXPECT_TRUE(fs::exists(P("keep/precious.mp3")));
    EXPECT_TRUE(fs::exists(P("keep/inner/more.mp3")));
}

TEST_F(FolderRemoval, AStubbornEntryKeepsItsFoldersAndTheFirstCodeWins) {
    // Root deletes anything: the removal runs as uid 65534 in a folder it owns.
    if (::geteuid() == 0) { ASSERT_EQ(::chown(scratch_.Dir().c_str(), test::kNobody, test::kNobody), 0); }
    // Each failed check returns its own number, which the message of the final EXPECT_EQ explains.
    int code = test::ExitCodeAsNobody([this] {
        fs::create_directories(P("album/locked"));
        fs::create_directories(P("album/open"));
        WriteTextFile(P("album/locked/x.mp3"), "x");
        WriteTextFile(P("album/open/y.mp3"), "y");
        WriteTextFile(P("album/z.mp3"), "z");
        // Without write permission on "locked" its entries cannot be unlinked, though they can
        // still be listed. So x.mp3 stays, and "locked" and "album" stay because they are not
        // empty.
        fs::permissions(P("album/locked"), fs::perms::owner_read | fs::perms::owner_exec);
        const int keepGoing =
            catalog::DeleteEntireFolder(platform::FolderItem::FromPath(P("album")), true);
        if (keepGoing == 0) return 1;
        if (!fs::exists(P("album/locked/x.mp3"))) return 2;
        if (fs::exists(P("album/open")) || fs::exists(P("album/z.mp3"))) return 3;
        if (!fs::exists(P("album"))) return 4;

        // Gives the second run other work beside the locked file. What becomes of these two is not
        // checked, as it depends on the order in which the folder is listed.
        WriteTextFile(P("album/w.mp3"), "w");
        fs::create_directories(P("album/later"));
        const int stopAtFirst =
            catalog::DeleteEntireFolder(platform::FolderItem::FromPath(P("album")), false);
        fs::permissions(P("album/locked"), fs::perms::owner_all);
        // The run that went on also fails on folders that are not empty, yet must return the same
        // code as the run that stopped at once.
        return stopAtFirst == keepGoing ? 0 : 5;
    });
    EXPECT_EQ(code, 0) << "1: no failure code, 2: the locked file went, 3: the rest stayed, "
                          "4: the folder went, 5: another code when stopping at the first";
}

}  // namespace
