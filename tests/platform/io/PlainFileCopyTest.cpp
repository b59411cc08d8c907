// Copying a file from a drive: regular files only, never a link followed or a FIFO waited on,
// in small chunks, never over a taken name unless asked, and nothing left behind on failure.
#include "platform/io/PlainFileCopy.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::CopyOver;
using platform::CopyPlainFile;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only the files a test put there: no temporary file is left.
bool OnlyNames(const std::string& folder, std::initializer_list<std::string> names) {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        ++n;
        if (std::find(names.begin(), names.end(), e.path().filename().string()) == names.end())
            return false;
    }
    return n == names.size();
}

TEST(PlainFileCopy, TakesRegularFilesOnlyAndNeverFollowsALink) {
    TempFolder tmp;
    const std::string plain = tmp.Write("drive/a.mp3", "music");
    tmp.MakeFolder("drive/dir.mp3");
    ASSERT_EQ(::mkfifo((tmp / "drive/fifo.mp3").c_str(), 0644), 0);
    fs::create_symlink(plain, tmp / "drive/link.mp3");
    fs::create_symlink("/dev/zero", tmp / "drive/zero.jpg");
    tmp.MakeFolder("ours");
    struct Case {
        std::string source;
        bool copied;
    };
    const Case cases[] = {{plain, true},
                          {tmp / "drive/link.mp3", false},
                          {tmp / "drive/zero.jpg", false},
                          {tmp / "drive/fifo.mp3", false},  // returns at once
                          {"/dev/zero", false},
                          {tmp / "drive/dir.mp3", false},
                          {tmp / "drive/missing.mp3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const std::string target = tmp / "ours/copy";
        platform::PlainCopyResult r = CopyPlainFile(c.source, target, CopyOver::Never, {});
        EXPECT_EQ(r.error == 0, c.copied) << r.error;
        if (c.copied) {
            EXPECT_EQ(Read(target), "music");
            fs::remove(target);
        } else if (c.source != tmp / "drive/missing.mp3") {
            EXPECT_TRUE(r.NotRegular()) << r.error;
        }
        EXPECT_TRUE(OnlyNames(tmp / "ours", {}));
    }
}

TEST(PlainFileCopy, ATakenNameStaysUnlessReplacingIsAsked) {
    TempFolder tmp;
    const std::string source = tmp.Write("drive/a.mp3", "new");
    const std::string target = tmp.Write("ours/a.mp3", "old");
    platform::PlainCopyResult kept = CopyPlainFile(source, target, CopyOver::Never, {});
    EXPECT_TRUE(kept.TargetTaken());
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(CopyPlainFile(source, target, CopyOver::Replace, {}).error, 0);
    EXPECT_EQ(Read(target), "new");
    EXPECT_TRUE(OnlyNames(tmp / "ours", {"a.mp3"}));
}

TEST(PlainFileCopy, CallsBackAfterEveryChunkOfAtMost64KiB) {
    TempFolder tmp;
    const std::string bytes(1000 * 1000 + 7, 'x');
    const std::string source = tmp.Write("drive/big.mp3", bytes);
    tmp.MakeFolder("ours");
    // What the temporary file holds at each call.
    std::vector<uintmax_t> sizes;
    auto look = [&] {
        for (const auto& e : fs::directory_iterator(tmp / "ours")) sizes.push_back(e.file_size());
    };
    ASSERT_EQ(CopyPlainFile(source, tmp / "ours/big.mp3", CopyOver::Never, look).error, 0);
    ASSERT_FALSE(sizes.empty());
    uintmax_t before = 0;
    for (uintmax_t s : sizes) {
        EXPECT_LE(s - before, platform::kPlainCopyChunk);
        before = s;
    }
    EXPECT_EQ(Read(tmp / "ours/big.mp3"), bytes);
}

// A copy under a name the caller chose: the same rules, never over anything there, stopped
// before its next chunk once asked, and nothing left behind unless it was made whole.
TEST(PlainFileCopy, ACopyUnderItsOwnNameKeepsTheSameRulesAndStopsWhenAsked) {
    TempFolder tmp;
    const std::string bytes(3 * 1024 * 1024 + 5, 'x');
    const std::string source = tmp.Write("drive/big.mp3", bytes);
    ASSERT_EQ(::mkfifo((tmp / "drive/fifo.mp3").c_str(), 0644), 0);
    tmp.MakeFolder("ours");
    const std::string mine = tmp / "ours/.mine.mp3";
    EXPECT_EQ(platform::CopyPlainFileAs(source, mine).error, 0);
    EXPECT_EQ(Read(mine), bytes);
    EXPECT_TRUE(platform::CopyPlainFileAs(source, mine).TargetTaken());
    EXPECT_TRUE(platform::CopyPlainFileAs(tmp / "drive/fifo.mp3", tmp / "ours/.fifo.mp3").NotRegular());
    std::atomic<bool> stop{true};
    EXPECT_EQ(platform::CopyPlainFileAs(source, tmp / "ours/.stopped.mp3", &stop).error, ECANCELED);
    EXPECT_TRUE(OnlyNames(tmp / "ours", {".mine.mp3"}));

    // Its final name: never over a file there unless replacing is asked.
    const std::string taken = tmp.Write("ours/big.mp3", "the owner's");
    EXPECT_EQ(platform::PlaceFile(mine, taken, CopyOver::Never), EEXIST);
    EXPECT_EQ(Read(taken), "the owner's");
    EXPECT_EQ(platform::PlaceFile(mine, tmp / "ours/new.mp3", CopyOver::Never), 0);
    EXPECT_TRUE(OnlyNames(tmp / "ours", {"big.mp3", "new.mp3"}));
}

// As a process with a file-size limit, as on a full disk: 0 when the write failure is told as
// out of room and nothing is left behind.
[[noreturn]] void CopyPastTheLimit(const std::string& root) {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {100 * 1024, 100 * 1024};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(10);
    platform::PlainCopyResult r =
        CopyPlainFile(root + "/drive/big.mp3", root + "/ours/big.mp3", CopyOver::Never, {});
    if (!r.OutOfRoom()) ::_exit(11);
    if (!OnlyNames(root + "/ours", {})) ::_exit(12);
    ::_exit(0);
}

TEST(PlainFileCopy, AWriteThatFailsIsToldAsOutOfRoomAndLeavesNothing) {
    TempFolder tmp;
    tmp.Write("drive/big.mp3", std::string(1024 * 1024, 'x'));
    tmp.MakeFolder("ours");
    EXPECT_EXIT(CopyPastTheLimit(tmp.Path()), ::testing::ExitedWithCode(0), "");
}

// Same bytes, not only the same size: the owner's file beside a drive's file of its name may
// be of the very same length, differing in one byte only, also past the first chunk.
TEST(PlainFileCopy, SameFileBytesComparesEveryByte) {
    TempFolder tmp;
    const std::string bytes = std::string(platform::kPlainCopyChunk + 100, 'a');
    const std::string a = tmp.Write("a.mp3", bytes);
    auto changedAt = [&](size_t at) {
        std::string other = bytes;
        other[at] = 'b';
        return other;
    };
    struct Case {
        const char* what;
        std::string other;
        bool same;
    };
    for (const Case& c : {Case{"the same bytes", bytes, true},
                          Case{"the first byte changed", changedAt(0), false},
                          Case{"a byte of the second chunk changed", changedAt(bytes.size() - 1),
                               false},
                          Case{"one byte more", bytes + "a", false}}) {
        SCOPED_TRACE(c.what);
        const std::string b = tmp.Write("b.mp3", c.other);
        EXPECT_EQ(platform::SameFileBytes(a, b), c.same);
        EXPECT_EQ(platform::SameFileBytes(b, a), c.same);
    }
    fs::create_symlink(a, tmp / "link.mp3");
    EXPECT_FALSE(platform::SameFileBytes(a, tmp / "link.mp3"));
    EXPECT_TRUE(platform::SameFileBytes(tmp.Write("e1", ""), tmp.Write("e2", "")));
}

}  // namespace
