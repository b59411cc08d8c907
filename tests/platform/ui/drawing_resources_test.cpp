// Named pictures from the resources folder, and the report when there is no such folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "drawing_support.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/Picture.h"

namespace {

using namespace drawing_test;
namespace fs = std::filesystem;

// Checks how pictures are found by name in a resources folder and what happens when there is none.
// For each test the fixture makes an empty temporary folder, names it as the program's folder and
// counts reports in reports_. Tests then place PNG files of differing widths through Put, so that
// the width of a loaded picture tells which file was opened. The resources folder has to be put in
// place before the first OpenResource call, because a failed search for it is remembered.
class DrawingResources : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zelvora-resources-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        platform::SetProgramFolder(dir_);
        Picture::SetMissingResourcesReporter([this](const std::string& m) {
            ++reports_;
            message_ = m;
        });
    }
    void TearDown() override {
        // The reporter captures this, so it is taken out before the fixture is destroyed.
        Picture::SetMissingResourcesReporter(nullptr);
        platform::SetProgramFolder("");
        fs::remove_all(dir_);
    }
    // A picture file of the given width in a folder beside the program.
    void Put(const std::string& folder, const std::string& name, int width) {
        fs::create_directories(dir_ + "/" + folder);
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and a test can open it straight after Put.
        std::ofstream(dir_ + "/" + folder + "/" + name, std::ios::binary)
            << Filled(width, 2, Color::RGB(0, 128, 255))->ToData(Picture::Formats::PNG);
    }
    std::string dir_;
    std::atomic<int> reports_{0};
    std::string message_;
};

TEST_F(DrawingResources, OpensTheFirstNameThatExists) {
    Put("Resources", "Back1.png", 3);
    Put("Resources", "Back800.png", 5);
    auto p = Picture::OpenResource({"missing.png", "Back1.png", "Back800.png"});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Width(), 3);
    EXPECT_EQ(Picture::OpenResource("Back800.png")->Width(), 5);
    // Names match exactly, letter case included.
    EXPECT_FALSE(Picture::OpenResource("back1.png"));
    // An empty list of names gives nil, and like a name that is not found it is no reason for a
    // report.
    EXPECT_FALSE(Picture::OpenResource(std::vector<std::string>{}));
    EXPECT_EQ(reports_, 0);
}

TEST_F(DrawingResources, EveryFileFailureGivesNil) {
    fs::create_directories(dir_ + "/Resources/dir.png");
    std::ofstream(dir_ + "/Resources/empty.png");
    // The eight signature bytes are those of a real PNG, so a check of the signature alone would
    // accept this file; decoding has to fail.
    std::ofstream(dir_ + "/Resources/corrupt.png") << "\x89PNG\r\n\x1a\n garbage";
    for (const char* name : {"absent.png", "dir.png", "empty.png", "corrupt.png"}) {
        EXPECT_FALSE(Picture::OpenResource(name)) << name;
        EXPECT_FALSE(Picture::ResourceLookup(name)) << name;
    }
    // A file added later is found at the next call.
    Put("Resources", "absent.png", 4);
    EXPECT_TRUE(Picture::OpenResource("absent.png"));
    EXPECT_EQ(reports_, 0);
}

TEST_F(DrawingResources, TheProgramsOwnResourcesFolderComesFirst) {
    std::string exe = fs::read_symlink("/proc/self/exe").filename().string();
    Put(exe + " Resources", "Pin.png", 6);
    Put("Resources", "Pin.png", 7);
    Put("Resources", "Only.png", 8);
    platform::ResetResourcesFolder();
    EXPECT_EQ(Picture::OpenResource("Pin.png")->Width(), 6);
    // The two folders are not merged: Only.png lies in the plain Resources folder, which is passed
    // over once the program's own folder exists.
    EXPECT_FALSE(Picture::OpenResource("Only.png"));
}

TEST_F(DrawingResources, NoResourcesFolderIsReportedOnceAndGivesNil) {
    EXPECT_FALSE(Picture::ResourceLookup("folder.png"));  // the lookup reports nothing
    EXPECT_EQ(reports_, 0);
    EXPECT_FALSE(Picture::OpenResource("Back1.png"));
    EXPECT_FALSE(Picture::OpenResource("Home.png"));
    EXPECT_EQ(reports_, 1);
    EXPECT_NE(message_.find("resources folder"), std::string::npos);
    // The folder made later is not used before the next start.
    Put("Resources", "Home.png", 2);
    // Home.png exists by now, yet the earlier failed search still stands, and it adds no second
    // report.
    EXPECT_FALSE(Picture::OpenResource("Home.png"));
    EXPECT_EQ(reports_, 1);
}

TEST_F(DrawingResources, LoadsFromManyThreadsAtOnce) {
    Put("Resources", "folder.png", 9);
    Put("Resources", "Back1.png", 3);
    std::atomic<int> loaded{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                auto p = t % 2 ? Picture::ResourceLookup("folder.png")
                               : Picture::OpenResource("Back1.png");
                // Odd threads look up the picture 9 wide and even ones open the picture 3 wide, so
                // a mix-up between threads would show as a wrong width. Eight threads of 20 rounds
                // give the 160 expected below.
                if (p && p->Width() == (t % 2 ? 9 : 3)) ++loaded;
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(loaded, 160);
}

}  // namespace
