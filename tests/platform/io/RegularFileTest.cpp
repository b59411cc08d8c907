// Files named by outside text: read only when regular, without waiting on a FIFO or a device,
// and only up to a limit; the text stream opens them the same way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/io/FolderHandle.h"
#include "platform/io/FolderItem.h"
#include "platform/io/RegularFile.h"
#include "platform/io/TextInputStream.h"
#include "support/WaitingFifo.h"

using namespace platform;

namespace {

// The errno of the IOException the read raised, or nothing when it gave the bytes.
std::optional<int> ReadError(const std::string& path, std::size_t limit,
                             std::string* bytes = nullptr) {
    try {
        std::string got = ReadRegularFile(path, limit);
        if (bytes) *bytes = got;
        return std::nullopt;
    } catch (const IOException& e) {
        return e.ErrorNumber();
    }
}

TEST(RegularFile, OnlyARegularFileUpToTheLimitIsRead) {
    TempFolder tmp;
    test::WaitingFifo fifo(tmp / "fifo");
    const std::string big = tmp.Write("big", std::string(2'000'000, ','));
    struct Case {
        const char* name;
        std::string path;
        std::size_t limit;
        std::optional<int> error;
    };
    const Case cases[] = {
        {"small", tmp.Write("small", "abc"), 1024, std::nullopt},
        {"empty", tmp.Write("empty", ""), 1024, std::nullopt},
        {"exactly the limit", tmp.Write("exact", std::string(1024, 'x')), 1024, std::nullopt},
        {"one byte over", tmp.Write("over", std::string(1025, 'x')), 1024, EFBIG},
        {"2 MB against 1 MiB", big, 1024 * 1024, EFBIG},
        {"FIFO", fifo.Path(), 1024, EINVAL},
        {"endless device", "/dev/zero", 1024, EINVAL},
        {"folder", tmp.Path(), 1024, EISDIR},
        {"missing", tmp / "none", 1024, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes;
        EXPECT_EQ(ReadError(c.path, c.limit, &bytes), c.error);
        if (!c.error) {
            EXPECT_EQ(bytes.size(), std::filesystem::file_size(c.path));
        }
    }
    EXPECT_FALSE(fifo.LetAReaderGo());
}

// Pictures are read whole at every start: into one buffer of the file's size (and the byte
// that meets the end), not one grown and cleared past it only to find the end.
TEST(RegularFile, AFileIsReadIntoABufferOfItsOwnSize) {
    TempFolder tmp;
    for (std::size_t size : {std::size_t{30'000}, std::size_t{300'000}}) {
        SCOPED_TRACE(size);
        const std::string bytes =
            ReadRegularFile(tmp.Write("picture", std::string(size, 'p')), 1024 * 1024);
        EXPECT_EQ(bytes.size(), size);
        EXPECT_LE(bytes.capacity(), size + 1);
    }
}

// Read from a folder held open: the entry itself is never followed when it is a link.
TEST(RegularFile, AnEntryOfAHeldFolderIsReadOnlyWhenItIsNoLink) {
    TempFolder tmp;
    tmp.Write("held/journal", "lines");
    tmp.Write("elsewhere/journal", "someone else's");
    std::filesystem::create_symlink(tmp / "elsewhere/journal", tmp / "held/link");
    const FolderHandle held = FolderHandle::Open(tmp / "held");
    EXPECT_EQ(ReadRegularFileIn(held, "journal", 1024), "lines");
    auto error = [&](const FolderHandle& folder, const std::string& name, std::size_t limit) {
        try {
            ReadRegularFileIn(folder, name, limit);
            return 0;
        } catch (const IOException& e) {
            return e.ErrorNumber();
        }
    };
    EXPECT_EQ(error(held, "link", 1024), ELOOP);
    EXPECT_EQ(error(held, "journal", 2), EFBIG);
    EXPECT_EQ(error(held, "none", 1024), ENOENT);
    EXPECT_EQ(error(held, "../elsewhere/journal", 1024), EINVAL);
    EXPECT_EQ(error(FolderHandle(), "journal", 1024), EBADF);
}

TEST(RegularFile, TheTextStreamRefusesAFifoAndADeviceWithoutWaiting) {
    TempFolder tmp;
    test::WaitingFifo fifo(tmp / "fifo");
    for (const std::string& path : {fifo.Path(), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(TextInputStream::Open(FolderItem::FromPath(path)), IOException);
    }
    EXPECT_FALSE(fifo.LetAReaderGo());
}

}  // namespace
