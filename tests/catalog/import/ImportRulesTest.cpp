// The import's plain rules: album folder names, album naming, progress, the drive list from
// the block-device listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/import/ImportRules.h"

namespace {

// A name passes only if joining it to a folder names an entry directly inside, so even the
// trailing slash of "x/" fails it.
TEST(ImportRules, OnlyASingleFolderNameStaysInsideItsFolder) {
    struct Case {
        // A std::string keeps all three bytes of "a\0b"; a C string would end at the zero byte and
        // be tested as plain "a".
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

TEST(ImportRules, AlbumNameOfAnImport) {
    EXPECT_EQ(catalog::ImportAlbumName(true, "  Live  ", "New", 5), "Live");
    EXPECT_EQ(catalog::ImportAlbumName(true, "Rock & Roll", "New", 0), "Rock & Roll");
    // With the first argument true the album text decides alone: an empty one stays empty and does
    // not fall back to "New".
    EXPECT_EQ(catalog::ImportAlbumName(true, "", "New", 0), "");
    // Otherwise the number is 20 minus the last argument, so 0 gives 20 and 19 gives 1.
    EXPECT_EQ(catalog::ImportAlbumName(false, "Live", "New", 0), "New 20");
    EXPECT_EQ(catalog::ImportAlbumName(false, "Live", "New", 19), "New 1");
    EXPECT_EQ(catalog::ImportAlbumName(false, "", "New", 20), "New 0");
    // 20 - 21 is -1; without its minus this is the same name that 19 gives.
    EXPECT_EQ(catalog::ImportAlbumName(false, "", "New", 21), "New 1");  // the minus filtered
    EXPECT_EQ(catalog::ImportAlbumName(false, "", "Hits & More", 0), "Hits and More 20");
    EXPECT_EQ(catalog::ImportAlbumName(false, "", "", 0), " 20");
}

TEST(ImportRules, PercentTruncatesAfterTheDivision) {
    EXPECT_EQ(catalog::ImportPercent(0, 4), 0);
    EXPECT_EQ(catalog::ImportPercent(3, 4), 75);
    EXPECT_EQ(catalog::ImportPercent(2, 3), 66);
    // 29 / 100 has no exact double, and times 100 it comes just under 29, so truncation gives 28.
    // Multiplying first would give 29.
    EXPECT_EQ(catalog::ImportPercent(29, 100), 28);
    EXPECT_EQ(catalog::ImportPercent(0, 0), 0);
}

TEST(ImportRules, ATakenNameIsNumberedBeforeItsExtension) {
    // The number goes before the last dot, but a leading dot starts no extension. A number already
    // in the name is not counted up: "01 (2)" gets a second one.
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

TEST(ImportRules, TheBannerTellsWhatCameOfTheFilesFound) {
    const struct {
        // The counts need not add up: of 5 found, 3 imported and 1 skipped leave one that the
        // banner does not mention.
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
    // Repeated mount points are kept, in listing order.
    EXPECT_EQ(catalog::DriveListRows("MOUNTPOINT\n/\n\n/BOOT\n/media/usb\n[SWAP]\n/media/usb\n"),
              (Rows{"/media/usb", "/media/usb"}));
    // A leading blank makes a row no full path, while a trailing one is kept as part of it.
    // "/boot/efi" goes in any case, but "/bootstick" only shares its first letters and stays.
    EXPECT_EQ(catalog::DriveListRows("MOUNTPOINT\n /media/x \n/boot/efi\n/Boot/EFI\nmedia/y\n"
                                     "/bootstick\n/media/x "),
              (Rows{"/bootstick", "/media/x "}));
    EXPECT_TRUE(catalog::DriveListRows("bash: lsblk: command not found\n").empty());
    // The tool's escapes of a blank and other bytes are read back; anything else stays as is.
    EXPECT_EQ(catalog::DriveListRows("MOUNTPOINT\n/media/MY\\x20STICK\n/media/a\\x5Cb\\x2\n"
                                     "/media/\\xZZ\\x\n/media/\\xc3\\xa9t\\xC3\\xA9\n\\x2f\n"),
              (Rows{"/media/MY STICK", "/media/a\\b\\x2", "/media/\\xZZ\\x", "/media/\xc3\xa9t\xc3\xa9"}));
    EXPECT_TRUE(catalog::DriveListRows("").empty());
}

TEST(ImportRules, PictureNamesByTheirEndInAnyCase) {
    EXPECT_TRUE(catalog::EndsWithJpg("/d/a.JPG"));
    EXPECT_FALSE(catalog::EndsWithJpg("/d/a.jpeg"));
    // The slash after ".jpg" makes the text end differently, so it does not count.
    EXPECT_FALSE(catalog::EndsWithJpg("/d/a.jpg/"));
    EXPECT_TRUE(catalog::IsPictureName("/d/b.Png"));
    EXPECT_FALSE(catalog::IsPictureName("/d/c.gif"));
}

}  // namespace
