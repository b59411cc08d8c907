// Named pictures: kept after the first load, retried while missing, exact file names, and the
// resources folder chosen once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/NamedPictures.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/Graphics.h"

namespace fs = std::filesystem;
using platform::Picture;

namespace {

// Checks how named pictures are found and kept, using small PNG files written below a temporary
// program folder. The accessors share state across the whole process: the pictures already loaded
// and the resources folder chosen. Setup therefore points the program folder at a fresh directory
// and then forgets that state, and teardown forgets it again before the directory goes.
class NamedPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("zelvora-pictures-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        platform::SetProgramFolder(root_.string());
        Pictures::ForgetAll();
    }
    void TearDown() override {
        Pictures::ForgetAll();
        platform::SetProgramFolder("");
        fs::remove_all(root_);
    }
    // A small opaque PNG at folder/name.
    void WritePicture(const fs::path& folder, const std::string& name, int size = 4) {
        fs::create_directories(folder);
        Picture p(size, size);
        p.Graphics()->FillRectangle(0, 0, size, size);
        // A failed ASSERT returns only from this helper, not from the test that called it, which
        // carries on without the file.
        ASSERT_TRUE(p.Save(platform::FolderItem::FromPath((folder / name).string()),
                           Picture::Formats::PNG));
    }
    // "<program name> Resources": the test program's own name here.
    fs::path Resources() const {
        return root_ / (platform::ExecutableFile()->Name() + " Resources");
    }

    fs::path root_;
};

TEST_F(NamedPicturesTest, SecondCallGivesTheSameObject) {
    WritePicture(Resources(), "Back800.png");
    auto first = Pictures::Back800();
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), Pictures::Back800().get());
    // With the file gone, a reload could not succeed, so the check that follows shows the picture
    // comes from memory.
    fs::remove(Resources() / "Back800.png");
    EXPECT_EQ(first.get(), Pictures::Back800().get()) << "a kept picture is never reloaded";
}

TEST_F(NamedPicturesTest, MissingFileIsPickedUpWhenItAppears) {
    fs::create_directories(Resources());
    EXPECT_FALSE(Pictures::zvc());
    // ForgetAll is deliberately not called between the two lookups: the earlier miss must not be
    // remembered.
    WritePicture(Resources(), "zvc.png");
    auto later = Pictures::zvc();
    ASSERT_TRUE(later);
    EXPECT_EQ(later.get(), Pictures::zvc().get());
}

TEST_F(NamedPicturesTest, CorruptFileGivesNilEveryTime) {
    fs::create_directories(Resources());
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // accessor reads it.
    std::ofstream(Resources() / "Garbage.png") << "not a picture";
    EXPECT_FALSE(Pictures::Garbage());
    EXPECT_FALSE(Pictures::Garbage());
    std::ofstream(Resources() / "Pin.png");  // zero bytes
    EXPECT_FALSE(Pictures::Pin());
}

TEST_F(NamedPicturesTest, FileNamesMatchExactly) {
    // A row pairs the one file written with the accessor asked for it; a null accessor means the
    // row makes no lookup, and that name is checked after the loop.
    struct Case {
        const char* file;
        platform::Ref<Picture> (*accessor)();
        bool found;
    };
    const Case cases[] = {
        {"RejectButtonimage.png", Pictures::RejectButtonimage, true},
        {"popularbuttonimage.png", Pictures::popularbuttonimage, true},
        {"titlecards800.png", Pictures::titlecards800, true},
        {"time7.png", Pictures::time7, true},
        {"RejectButtonImage.png", nullptr, false},
        {"Power800.png", Pictures::power800, false},
        {"time07.png", Pictures::time7, false},
    };
    for (const Case& c : cases) {
        // Both the kept pictures and the files must go between rows. The fourth row loads
        // time7.png; without this reset, the last row would get that picture back although only
        // time07.png exists, and its expected miss would fail.
        Pictures::ForgetAll();
        fs::remove_all(Resources());
        WritePicture(Resources(), c.file);
        if (c.accessor) { EXPECT_EQ(bool(c.accessor()), c.found) << c.file; }
    }
    Pictures::ForgetAll();
    fs::remove_all(Resources());
    WritePicture(Resources(), "RejectButtonImage.png");
    EXPECT_FALSE(Pictures::RejectButtonimage()) << "letter case must match";
}

TEST_F(NamedPicturesTest, OwnResourcesFolderWinsOverResources) {
    fs::create_directories(Resources());
    WritePicture(root_ / "Resources", "Home.png");
    // The program's own resources folder exists but is empty, so it is chosen, and Home.png in the
    // plain "Resources" folder stays unseen.
    EXPECT_FALSE(Pictures::Home()) << "only the first choice is looked in";
}

TEST_F(NamedPicturesTest, ResourcesFolderAsFallbackAndFolderWithoutAnyFolder) {
    WritePicture(root_ / "Resources", "Home.png");
    // Here the program's own folder was never created, so the choice falls to "Resources".
    EXPECT_TRUE(Pictures::Home());

    platform::SetProgramFolder((root_ / "empty").string());
    fs::create_directories(root_ / "empty");
    // The folder chosen above is kept until forgotten, so changing the program folder alone would
    // not bring a new search.
    Pictures::ForgetAll();
    EXPECT_FALSE(Pictures::folder());
}

}  // namespace
