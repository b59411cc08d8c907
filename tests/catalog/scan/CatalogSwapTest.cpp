// Swapping a new catalog in: the old covers leave the catalog folder at once and are deleted
// in the background, leftovers of a cut-off run are swept, and a cover that cannot be moved in
// puts the old catalog back whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalog/MusicLibrary.h"
#include "catalog/scan/CatalogStaging.h"
#include "catalog/scan/FullScan.h"
#include "platform/core/Array.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "support/MediaFixtures.h"

namespace {

namespace fs = std::filesystem;
using support::media::WriteTextFile;
using Texts = std::vector<std::string>;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Texts Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
    return Texts(names.begin(), names.end());
}

class CatalogSwap : public ::testing::Test {
  protected:
    CatalogSwap() {
        fs::create_directories(Program("Catalog"));
        WriteTextFile(Program("Catalog/zvc.jpg"), "fallback");
    }
    std::string Program(const std::string& rel = "") const {
        return scratch_.Path("program/" + rel);
    }
    catalog::ScanResult Scan(const std::string& folder) {
        catalog::ScanSettings settings;
        settings.musicFolderPath = folder;
        settings.programFolderPath = Program();
        settings.workers = 0;
        platform::Array<std::string> tracklist;
        catalog::FullScan scan(settings, tracklist, {});
        return scan.Run();
    }
    void ExpectACoverThatCannotBeMovedInToPutTheOldCatalogBack();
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
        for (const auto& e : fs::directory_iterator(Program()))
            n += e.path().filename().string().rfind(catalog::kOldFilesPrefix, 0) == 0;
        return n;
    }
    // The background deletion has had its time.
    bool OldFilesGone() const {
        for (int i = 0; i < 500 && OldFileFolders() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return OldFileFolders() == 0;
    }

    // No folder of old files and no staging folder is left, and the trash has gone.
    void ExpectNothingLeftOver() const {
        EXPECT_TRUE(OldFilesGone());
        for (int i = 0; i < 500 && Leftovers(catalog::kTrashPrefix) > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(Leftovers(catalog::kTrashPrefix), 0);
        EXPECT_FALSE(fs::exists(Program("Catalog/") + catalog::kStagingFolderName));
    }
    int Leftovers(const char* prefix) const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(Program()))
            n += e.path().filename().string().rfind(prefix, 0) == 0;
        return n;
    }
    // Runs a scan of music in a child process that ends, as a kill would end it, right after
    // the swap's step number `step` (counted from 1). False when the swap had fewer steps.
    bool ScanStoppedAfterSwapStep(const std::string& music, int step) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            int seen = 0;
            catalog::SetSwapStepHook([&](const std::string&) {
                if (++seen == step) ::_exit(0);
            });
            Scan(music);
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
    EXPECT_TRUE(fs::exists(Program(".catalog-oldish")));
}

// Whatever instant a kill comes at, the next start finds the old catalog whole or the new one
// whole: before the document moves in the old files go back, after it they go.
TEST_F(CatalogSwap, ASwapStoppedAfterAnyStepIsPutRightAtTheNextStart) {
    const std::string music = Folder("music", 3);
    ASSERT_TRUE(Scan(music).Succeeded());
    const std::string newDocument = Slurp(Program("Catalog/Catalog.xml"));
    const std::string newCover = Slurp(Program("Catalog/1.jpg"));
    const std::string oldDocument = "<Catalog><Track TrackId='0'/></Catalog>";
    const Texts oldNames = {"0.jpg", "1.jpg", "2.jpg", "3.jpg", "4.jpg", "Catalog.xml",
                            "zvc.jpg"};
    const Texts newNames = {"0.jpg", "1.jpg", "2.jpg", "Catalog.xml", "zvc.jpg"};
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE("stopped after step " + std::to_string(step));
        for (const auto& e : fs::directory_iterator(Program("Catalog"))) fs::remove_all(e.path());
        WriteTextFile(Program("Catalog/zvc.jpg"), "fallback");
        WriteTextFile(Program("Catalog/Catalog.xml"), oldDocument);
        for (int i = 0; i < 5; ++i)
            WriteTextFile(Program("Catalog/" + std::to_string(i) + ".jpg"), "old cover");
        const bool stopped = ScanStoppedAfterSwapStep(music, step);
        catalog::RecoverInterruptedSwap(Program());
        const Texts names = Names(Program("Catalog"));
        if (Slurp(Program("Catalog/Catalog.xml")) == oldDocument) {
            EXPECT_EQ(names, oldNames);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(Slurp(Program("Catalog/" + std::to_string(i) + ".jpg")), "old cover");
        } else {
            EXPECT_EQ(Slurp(Program("Catalog/Catalog.xml")), newDocument);
            EXPECT_EQ(names, newNames);
            EXPECT_EQ(Slurp(Program("Catalog/1.jpg")), newCover);
        }
        ExpectNothingLeftOver();
        if (!stopped || HasFailure()) break;
    }
    EXPECT_GT(step, 10);  // every cover moved aside and in was a step of its own
}

// A scan killed before its swap leaves only the staging folder, which the next start removes.
TEST_F(CatalogSwap, StagingLeftByAKilledScanGoesAtTheNextStart) {
    WriteTextFile(Program("Catalog/Catalog.xml"), "<Catalog/>");
    WriteTextFile(Program("Catalog/0.jpg"), "cover");
    const std::string staging = Program("Catalog/") + catalog::kStagingFolderName + "/";
    fs::create_directories(staging);
    WriteTextFile(staging + "entry0.jpg", "staged");
    const std::string aside = Program(std::string(catalog::kOldFilesPrefix) + "999-1/");
    fs::create_directories(aside);
    WriteTextFile(aside + "0.jpg", "older");
    catalog::RecoverInterruptedSwap(Program());
    EXPECT_EQ(Names(Program("Catalog")), (Texts{"0.jpg", "Catalog.xml", "zvc.jpg"}));
    EXPECT_EQ(Slurp(Program("Catalog/0.jpg")), "cover");
    ExpectNothingLeftOver();
}

// A link where the staging folder belongs is no staging folder: the scan and the start take the
// link away, never emptying the folder it leads to.
TEST_F(CatalogSwap, ALinkAsTheStagingFolderIsRemovedAndWhatItLeadsToIsKept) {
    const std::string owners = Folder("owners", 0);
    WriteTextFile(owners + "letter.txt", "the owner's");
    WriteTextFile(owners + "Catalog.xml", "<Catalog/>");
    const std::string staging = Program("Catalog/") + catalog::kStagingFolderName;
    fs::create_directory_symlink(owners, staging);
    catalog::RecoverInterruptedSwap(Program());
    EXPECT_FALSE(fs::exists(fs::symlink_status(staging)));
    fs::create_directory_symlink(owners, staging);
    ASSERT_TRUE(Scan(Folder("music", 2)).Succeeded());
    EXPECT_EQ(Names(owners), (Texts{"Catalog.xml", "letter.txt"}));
    EXPECT_EQ(Slurp(owners + "letter.txt"), "the owner's");
    EXPECT_EQ(Names(Program("Catalog")), (Texts{"0.jpg", "1.jpg", "Catalog.xml", "zvc.jpg"}));
    ExpectNothingLeftOver();
}

// So is a link named like a folder of old files, while a cut-off swap is put right: what it
// leads to stays where it is, out of the catalog folder.
TEST_F(CatalogSwap, ALinkNamedLikeOldFilesIsRemovedAndWhatItLeadsToIsKept) {
    const std::string owners = Folder("owners", 0);
    WriteTextFile(owners + "7.jpg", "the owner's");
    const std::string staging = Program("Catalog/") + catalog::kStagingFolderName + "/";
    fs::create_directories(staging);
    WriteTextFile(staging + "Catalog.xml", "<Catalog/>");  // the swap was cut off before it
    const std::string link = Program(std::string(catalog::kOldFilesPrefix) + "999-1");
    fs::create_directory_symlink(owners, link);
    catalog::RecoverInterruptedSwap(Program());
    EXPECT_EQ(Names(owners), (Texts{"7.jpg"}));
    EXPECT_EQ(Names(Program("Catalog")), (Texts{"zvc.jpg"}));
    ExpectNothingLeftOver();
}

// An old catalog with a folder where a new cover must go: the scan fails and every old file is
// back as it was.
void CatalogSwap::ExpectACoverThatCannotBeMovedInToPutTheOldCatalogBack() {
    const std::string old = "<Catalog><Track TrackId='0'/></Catalog>";
    WriteTextFile(Program("Catalog/Catalog.xml"), old);
    WriteTextFile(Program("Catalog/0.jpg"), "old cover 0");
    WriteTextFile(Program("Catalog/5.jpg"), "old cover 5");
    fs::create_directories(Program("Catalog/1.jpg"));
    const catalog::ScanResult result = Scan(Folder("music", 3));
    EXPECT_EQ(result.outcome, catalog::ScanOutcome::Failed) << result.detail;
    EXPECT_EQ(Names(Program("Catalog")),
              (Texts{"0.jpg", "1.jpg", "5.jpg", "Catalog.xml", "zvc.jpg"}));
    EXPECT_EQ(Slurp(Program("Catalog/0.jpg")), "old cover 0");
    EXPECT_EQ(Slurp(Program("Catalog/5.jpg")), "old cover 5");
    EXPECT_EQ(Slurp(Program("Catalog/Catalog.xml")), old);
}

TEST_F(CatalogSwap, CoverThatCannotBeMovedInPutsTheOldCatalogBack) {
    ExpectACoverThatCannotBeMovedInToPutTheOldCatalogBack();
    EXPECT_TRUE(OldFilesGone());
}

// The owner's catalog folder as a link to a folder on another file system (a larger disk) is
// the catalog folder itself: a cover that cannot be moved in still puts the old catalog back.
TEST_F(CatalogSwap, ACatalogFolderLinkedToAnotherFileSystemIsPutBackWhole) {
    char dir[] = "/dev/shm/zelvora-catalog-XXXXXX";
    struct stat shm, here;
    if (!::mkdtemp(dir)) GTEST_SKIP() << "no /dev/shm to put a catalog folder on";
    const std::string elsewhere = dir;
    if (::stat(elsewhere.c_str(), &shm) != 0 || ::stat(Program().c_str(), &here) != 0 ||
        shm.st_dev == here.st_dev) {
        fs::remove_all(elsewhere);
        GTEST_SKIP() << "/dev/shm is on the program folder's file system";
    }
    fs::remove_all(Program("Catalog"));
    fs::create_directory(elsewhere + "/Catalog");
    fs::create_directory_symlink(elsewhere + "/Catalog", Program("Catalog"));
    WriteTextFile(Program("Catalog/zvc.jpg"), "fallback");
    ExpectACoverThatCannotBeMovedInToPutTheOldCatalogBack();
    EXPECT_TRUE(fs::is_symlink(Program("Catalog")));
    // A swap cut off once the old covers went aside is put right from there at the next start.
    fs::remove(Program("Catalog/1.jpg"));
    ASSERT_TRUE(ScanStoppedAfterSwapStep(Folder("music", 3), 4));  // after "moved aside"
    catalog::RecoverInterruptedSwap(Program());
    EXPECT_EQ(Names(Program("Catalog")), (Texts{"0.jpg", "5.jpg", "Catalog.xml", "zvc.jpg"}));
    EXPECT_EQ(Slurp(Program("Catalog/5.jpg")), "old cover 5");
    // Nothing is left beside the linked folder either, once the background deletion is done.
    for (int i = 0; i < 500 && Names(elsewhere).size() > 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Names(elsewhere), (Texts{"Catalog"}));
    ExpectNothingLeftOver();
    fs::remove_all(elsewhere);
}

}  // namespace
