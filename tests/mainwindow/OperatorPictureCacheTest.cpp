// The operator's pictures are looked at and decoded on a worker: a paint gets what the last
// look gave without waiting, the file is decoded again only when it changed, and whatever
// cannot be drawn gives no picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "mainwindow/OperatorPictureCache.h"
#include "platform/io/FolderItem.h"
#include "platform/media/FileWork.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/LoopPass.h"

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
    std::string Write(const std::string& name, int w, int h) {
        Picture p(w, h);
        p.Graphics()->FillRectangle(0, 0, w, h);
        EXPECT_TRUE(p.Save(FolderItem::FromPath((dir_ / name).string()), Picture::Formats::PNG));
        return (dir_ / name).string();
    }
    // The picture once the look a paint starts has answered (and the look the next paint
    // starts too, so that none is under way when the file is changed).
    Ref<Picture> Looked(mainwindow::OperatorPictureCache& cache, const std::string& path) {
        auto settle = [] {
            test::RunMainLoopUntil(
                [] { return platform::FreshFileWork(std::chrono::minutes(1)) == 0; });
        };
        cache.Held(path);
        settle();
        Ref<Picture> p = cache.Held(path);
        settle();
        return p;
    }
    fs::path dir_;
    int changes_ = 0;
};

TEST_F(OperatorPictureCacheTest, APaintGetsNothingUntilTheLookAnswersThenItsPicture) {
    mainwindow::OperatorPictureCache cache([this] { ++changes_; }, 0);
    const std::string path = Write("bg.png", 8, 6);
    EXPECT_FALSE(cache.Held(path)) << "the paint never waits for the file";
    test::RunMainLoopUntil([this] { return changes_ == 1; });
    Ref<Picture> a = cache.Held(path);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Width(), 8);
    // Looked at again, unchanged: the same picture, not decoded again, no repaint asked.
    EXPECT_EQ(Looked(cache, path).get(), a.get());
    EXPECT_EQ(cache.Decodes(), 1);
    EXPECT_EQ(changes_, 1);
}

TEST_F(OperatorPictureCacheTest, AReplacedFileOrAnotherPathIsDecodedAgain) {
    mainwindow::OperatorPictureCache cache([this] { ++changes_; }, 0);
    const std::string path = Write("bg.png", 8, 6);
    EXPECT_EQ(Looked(cache, path)->Width(), 8);
    Write("bg.png", 12, 5);
    fs::last_write_time(dir_ / "bg.png",
                        fs::last_write_time(dir_ / "bg.png") + std::chrono::seconds(5));
    EXPECT_EQ(Looked(cache, path)->Width(), 12);
    EXPECT_EQ(Looked(cache, Write("logo.png", 3, 3))->Width(), 3);
    EXPECT_EQ(cache.Decodes(), 3);
    EXPECT_EQ(changes_, 3);
}

TEST_F(OperatorPictureCacheTest, WhatCannotBeDrawnGivesNoPicture) {
    mainwindow::OperatorPictureCache cache([this] { ++changes_; }, 0);
    { std::ofstream(dir_ / "notes.png") << "not a picture"; }
    for (const fs::path& p : {dir_ / "missing.png", dir_, dir_ / "notes.png", fs::path("/dev/zero")})
        EXPECT_FALSE(Looked(cache, p.string())) << p;
    // A picture that was held and then deleted is gone at the next look.
    const std::string path = Write("bg.png", 4, 4);
    ASSERT_TRUE(Looked(cache, path));
    fs::remove(path);
    EXPECT_FALSE(Looked(cache, path));
}

TEST_F(OperatorPictureCacheTest, NoSecondLookStartsWithinTheRecheckInterval) {
    mainwindow::OperatorPictureCache cache([this] { ++changes_; }, 3600LL * 1000 * 1000);
    const std::string path = Write("bg.png", 8, 6);
    ASSERT_TRUE(Looked(cache, path));
    fs::remove(path);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Looked(cache, path)) << "held until the recheck";
    EXPECT_EQ(cache.Decodes(), 1);
}

}  // namespace
