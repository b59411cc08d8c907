// The operator's pictures stay decoded while their file is unchanged, and the cache gives what
// opening the file anew gives, failures included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "mainwindow/OperatorPictureCache.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

namespace fs = std::filesystem;
using platform::FolderItem;
using platform::Picture;
using platform::Ref;

namespace {

class OperatorPictureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zelvora-opcache-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    Ref<FolderItem> Write(const std::string& name, int w, int h) {
        Picture p(w, h);
        p.Graphics()->FillRectangle(0, 0, w, h);
        Ref<FolderItem> f = FolderItem::FromPath((dir_ / name).string());
        EXPECT_TRUE(p.Save(f, Picture::Formats::PNG));
        return f;
    }
    fs::path dir_;
};

TEST_F(OperatorPictureCacheTest, KeepsThePictureWhileTheFileIsUnchanged) {
    mainwindow::OperatorPictureCache cache;
    Ref<FolderItem> f = Write("bg.png", 8, 6);
    Ref<Picture> a = cache.Open(f);
    Ref<Picture> b = cache.Open(FolderItem::FromPath(f->NativePath()));
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(cache.Decodes(), 1);
}

TEST_F(OperatorPictureCacheTest, ReplacedFileOrOtherPathIsDecodedAgain) {
    mainwindow::OperatorPictureCache cache;
    Ref<FolderItem> f = Write("bg.png", 8, 6);
    EXPECT_EQ(cache.Open(f)->Width(), 8);
    Write("bg.png", 12, 5);
    fs::last_write_time(dir_ / "bg.png",
                        fs::last_write_time(dir_ / "bg.png") + std::chrono::seconds(5));
    EXPECT_EQ(cache.Open(f)->Width(), 12);
    Ref<FolderItem> g = Write("logo.png", 3, 3);
    EXPECT_EQ(cache.Open(g)->Width(), 3);
    EXPECT_EQ(cache.Decodes(), 3);
}

TEST_F(OperatorPictureCacheTest, FailuresAreThoseOfOpeningTheFile) {
    mainwindow::OperatorPictureCache cache;
    EXPECT_THROW(cache.Open(nullptr), platform::NilObjectException);
    EXPECT_THROW(cache.Open(FolderItem::FromPath((dir_ / "missing.png").string())),
                 platform::IOException);
    EXPECT_THROW(cache.Open(FolderItem::FromPath(dir_.string())), platform::IOException);
    { std::ofstream(dir_ / "notes.png") << "not a picture"; }
    Ref<FolderItem> text = FolderItem::FromPath((dir_ / "notes.png").string());
    EXPECT_FALSE(cache.Open(text));
    EXPECT_FALSE(cache.Open(text));
    // A picture that was cached and then deleted fails as a missing file.
    Ref<FolderItem> f = Write("bg.png", 4, 4);
    ASSERT_TRUE(cache.Open(f));
    fs::remove(dir_ / "bg.png");
    EXPECT_THROW(cache.Open(f), platform::IOException);
}

}  // namespace
