// Swapping a new catalog in: the old covers leave the catalog folder at once and are deleted
// in the background, leftovers of a cut-off run are swept, and a cover that cannot be moved in
// puts the old catalog back whole.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "MusicLibrary.h"
#include "catalog/CatalogStaging.h"
#include "catalog/FullScan.h"
#include "platform/core/Array.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "support/MediaFixtures.h"

namespace {

namespace fs = std::filesystem;
using support::media::WriteTextFile;
using Texts = std::vector<std::string>;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty text, so a
// missing cover fails a comparison with non-empty text instead of throwing.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Directory iteration has no set order, so the names pass through a set. Expected lists must
// therefore be in byte order: digits, then "Catalog.xml", then lower case. Subfolders are listed
// by name but not entered.
Texts Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
    return Texts(names.begin(), names.end());
}

// Each test gets its own scratch folder, with the program folder in "program/" and the music
// folders beside it, so a scan of the music never walks the catalog.
class CatalogSwap : public ::testing::Test {
  protected:
    CatalogSwap() {
        fs::create_directories(Program("Catalog"));
        WriteTextFile(Program("Catalog/zvc.jpg"), "fallback");
    }
    std::string Program(const std::string& rel = "") const {
        return scratch_.Path("program/" + rel);
    }
    // The track list is new for each call, so a second scan in the same test starts without the
    // files of the first.
    catalog::ScanResult Scan(const std::string& folder) {
        catalog::ScanSettings settings;
        settings.musicFolderPath = folder;
        settings.programFolderPath = Program();
        settings.workers = 0;
        platform::Array<std::string> tracklist;
        catalog::FullScan scan(settings, tracklist, {});
        return scan.Run();
    }
    // Each file carries a cover of its own, so a scan of n files should leave covers 0.jpg to
    // n-1.jpg: five files give 0.jpg to 4.jpg.
    std::string Folder(const std::string& name, int files) {
        std::string folder = scratch_.Path(name);
        fs::create_directories(folder);
        for (int i = 0; i < files; ++i) {
            support::media::TrackTags t;
            t.title = name + " " + std::to_string(i);
            catalogtest::WriteMp3(folder + "/" + std::to_string(i) + ".mp3", t,
                                  support::media::MakeCoverJpeg(30, 30));
        }
        return folder + "/";
    }
    // Folders of old files in the program folder.
    int OldFileFolders() const {
        int n = 0;
        // Searching backwards from position 0 can match only at the start of the name, so this
        // counts the names that begin with the prefix.
        for (const auto& e : fs::directory_iterator(Program()))
            n += e.path().filename().string().rfind(catalog::kOldFilesPrefix, 0) == 0;
        return n;
    }
    // The background deletion has had its time.
    bool OldFilesGone() const {
        // Polls up to 500 times, 20 ms apart, so about 10 seconds at worst, and stops as soon as
        // no such folder is left.
        for (int i = 0; i < 500 && OldFileFolders() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return OldFileFolders() == 0;
    }

    support::media::MediaScratch scratch_;
};

TEST_F(CatalogSwap, OldCoversLeaveAtOnceAndAreDeletedInTheBackground) {
    ASSERT_TRUE(Scan(Folder("first", 5)).Succeeded());
    WriteTextFile(Program("Catalog/stray.txt"), "x");
    fs::create_directories(Program("Catalog/sub"));
    WriteTextFile(Program("Catalog/sub/kept.jpg"), "operator's");
    const std::string oldCover = Slurp(Program("Catalog/4.jpg"));
    ASSERT_TRUE(Scan(Folder("second", 2)).Succeeded());
    // Checked before any waiting: 2.jpg to 4.jpg and stray.txt must be out of the folder when the
    // scan returns, while the subfolder and the fallback picture stay.
    EXPECT_EQ(Names(Program("Catalog")),
              (Texts{"0.jpg", "1.jpg", "Catalog.xml", "sub", "zvc.jpg"}));
    EXPECT_EQ(Slurp(Program("Catalog/sub/kept.jpg")), "operator's");
    EXPECT_EQ(Slurp(Program("Catalog/zvc.jpg")), "fallback");
    EXPECT_TRUE(OldFilesGone());
}

TEST_F(CatalogSwap, OldFilesLeftByACutOffRunAreSweptByTheNextScan) {
    const std::string left = Program(std::string(catalog::kOldFilesPrefix) + "999-1/");
    fs::create_directories(left);
    WriteTextFile(left + "7.jpg", "old");
    WriteTextFile(Program(".catalog-oldish"), "not ours");
    ASSERT_TRUE(Scan(Folder("music", 1)).Succeeded());
    EXPECT_TRUE(OldFilesGone());
    // Looked at only after the sweep has finished; earlier, the file might merely not have been
    // reached yet.
    EXPECT_TRUE(fs::exists(Program(".catalog-oldish")));
}

TEST_F(CatalogSwap, CoverThatCannotBeMovedInPutsTheOldCatalogBack) {
    WriteTextFile(Program("Catalog/Catalog.xml"), "<Catalog><Track TrackId='0'/></Catalog>");
    WriteTextFile(Program("Catalog/0.jpg"), "old cover 0");
    // Three tracks bring covers 0 to 2, so old cover 0 shares its name with a new one and old
    // cover 5 does not. Both must come back.
    WriteTextFile(Program("Catalog/5.jpg"), "old cover 5");
    fs::create_directories(Program("Catalog/1.jpg"));  // a folder where a new cover must go
    const catalog::ScanResult result = Scan(Folder("music", 3));
    EXPECT_EQ(result.outcome, catalog::ScanOutcome::Failed) << result.detail;
    // No 2.jpg may remain from the new set, and 1.jpg is still the blocking folder.
    EXPECT_EQ(Names(Program("Catalog")),
              (Texts{"0.jpg", "1.jpg", "5.jpg", "Catalog.xml", "zvc.jpg"}));
    EXPECT_EQ(Slurp(Program("Catalog/0.jpg")), "old cover 0");
    EXPECT_EQ(Slurp(Program("Catalog/5.jpg")), "old cover 5");
    EXPECT_EQ(Slurp(Program("Catalog/Catalog.xml")), "<Catalog><Track TrackId='0'/></Catalog>");
    EXPECT_TRUE(OldFilesGone());
}

}  // namespace
