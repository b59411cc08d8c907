/*
 * Checks reading text line by line, and writing it either directly or as an atomic replacement.
 * The fixture gives a test its own folder, and written files are compared as raw bytes, without
 * the input stream. In an atomic write the old content must stay in place until Close succeeds,
 * and a count of the folder's entries shows whether a temporary file was left. The write that
 * fails half-way runs in a child process, because its file size limit and ignored signal would
 * otherwise stay with the test program.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"
#include "platform/io/TextInputStream.h"
#include "platform/io/TextOutputStream.h"

using namespace platform;

namespace {

class TextStreamTest : public ::testing::Test {
protected:
    Ref<FolderItem> At(const std::string& name) { return FolderItem::FromPath(tmp / name); }
    // Collects lines until EndOfFile, which must turn true right after the last line end;
    // otherwise "a\nb\n" would give a third, empty line.
    std::vector<std::string> Lines(const std::string& bytes) {
        tmp.Write("lines.txt", bytes);
        Ref<TextInputStream> in = TextInputStream::Open(At("lines.txt"));
        std::vector<std::string> lines;
        while (!in->EndOfFile()) lines.push_back(in->ReadLine());
        EXPECT_EQ(in->ReadLine(), "");  // past the end: empty, no error
        EXPECT_TRUE(in->EndOfFile());
        return lines;
    }
    // Names in the folder, so a test can see that no temporary file was left behind.
    int Entries() { return FolderItem::FromPath(tmp.Path())->Count(); }
    mode_t Mode(const std::string& name) {
        struct stat st{};
        ::stat((tmp / name).c_str(), &st);
        // Keeps the permission bits and drops the file type. If stat fails, the zeroed struct
        // gives 0, which matches no mode expected here.
        return st.st_mode & 0777;
    }
    TempFolder tmp;
};

// Runs in a child that may write files of at most 4 KiB, so the write fails half-way with
// EFBIG. Exits 0 when the failure was reported and the stream could not be committed after it.
[[noreturn]] void WriteWithSmallFileLimit(const Ref<FolderItem>& file) {
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error instead of the signal ending
    // the child.
    struct rlimit limit = {4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Ref<TextOutputStream> out = TextOutputStream::CreateAtomic(file);
    // Stays 1 if nothing is thrown, and becomes 0 for EFBIG or 2 for another error. A second Close
    // that does not throw overwrites any of these with 3.
    int code = 1;
    try {
        out->Write(std::string(100000, 'x'));
        out->Close();
    } catch (const IOException& e) {
        code = e.ErrorNumber() == EFBIG ? 0 : 2;
    }
    try {
        // Close has to fail again here, or a half-written file could still replace the target.
        out->Close();
        code = 3;
    } catch (const IOException&) {
    }
    ::_exit(code);
}

using V = std::vector<std::string>;

}  // namespace

TEST_F(TextStreamTest, EachLineEndCountsOnce) {
    // In "a\n\rb\r\n\nc" the LF ends "a", the CR ends an empty line, CR LF ends "b", the next LF
    // ends another empty line, and "c" is left: five lines.
    struct Case {
        std::string bytes;
        V lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\rb\r\n\nc", {"a", "", "b", "", "c"}},  // LF then CR is two line ends
        {"last line without end", {"last line without end"}},
        {"\n", {""}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST_F(TextStreamTest, CrLfAcrossTheReadBufferIsOneLineEnd) {
    // The CR sits at offset 65535 and the LF at 65536. A reader that forgot the CR between reads
    // would add an empty line before "second".
    std::string first(64 * 1024 - 1, 'x');  // the CR is the last byte of the first read
    EXPECT_EQ(Lines(first + "\r\nsecond"), (V{first, "second"}));
    // Here the reader looks for an LF after the CR and meets the end of the file, which must not
    // add a line.
    EXPECT_EQ(Lines(first + "\r"), (V{first}));
}

TEST_F(TextStreamTest, InvalidBytesReadAsReplacementCharacters) {
    // FF never occurs in UTF-8, and C3 starts a two-byte sequence that the line end cuts short.
    // Each becomes one U+FFFD (EF BF BD), and the LF still ends the line.
    EXPECT_EQ(Lines("caf\xC3\xA9\nbad\xFF\xC3\n"), (V{"caf\xC3\xA9", "bad\xEF\xBF\xBD\xEF\xBF\xBD"}));
    tmp.Write("all.txt", "ok\n\xFE");
    EXPECT_EQ(TextInputStream::Open(At("all.txt"))->ReadAll(), "ok\n\xEF\xBF\xBD");
}

TEST_F(TextStreamTest, ReadAllGivesWhatIsLeft) {
    // Longer than several 64 KiB reads, so ReadAll has to join what ReadLine left buffered with
    // the rest of the file.
    std::string big(200000, 'b');
    tmp.Write("f.txt", "header\r\n" + big + "\nend");
    Ref<TextInputStream> in = TextInputStream::Open(At("f.txt"));
    EXPECT_EQ(in->Encoding(), TextEncoding::UTF8);
    in->SetEncoding(Encodings::UTF8);
    EXPECT_EQ(in->ReadLine(), "header");
    EXPECT_EQ(in->ReadAll(), big + "\nend");
    EXPECT_TRUE(in->EndOfFile());
    EXPECT_EQ(in->ReadAll(), "");
    in->Close();
    EXPECT_EQ(in->ReadLine(), "");
}

TEST_F(TextStreamTest, OpenFailures) {
    EXPECT_THROW(TextInputStream::Open(nullptr), NilObjectException);
    try {
        TextInputStream::Open(At("missing"));
        FAIL();
    } catch (const IOException& e) {
        EXPECT_EQ(e.ErrorNumber(), ENOENT);
    }
    tmp.MakeFolder("folder");
    try {
        // On Linux a folder can be opened for reading and only the read fails, so Open has to find
        // this out itself.
        TextInputStream::Open(At("folder"));
        FAIL();
    } catch (const IOException& e) {
        EXPECT_EQ(e.ErrorNumber(), EISDIR);
    }
}

TEST_F(TextStreamTest, CreateWritesAndTruncates) {
    // The old text has 25 bytes and the new one 15, so without truncation 10 old bytes would
    // remain at the end.
    tmp.Write("out.txt", "a much longer old content");
    Ref<TextOutputStream> out = TextOutputStream::Create(At("out.txt"));
    out->Write("{");
    out->WriteLine();
    out->WriteLine("    \"k\": 1");
    out->Write("}\n");
    out->Close();
    out->Close();  // twice is harmless
    EXPECT_EQ(ReadFileBytes(tmp / "out.txt"), "{\n    \"k\": 1\n}\n");
    EXPECT_THROW(out->Write("x"), IOException);

    {
        Ref<TextOutputStream> dropped = TextOutputStream::Create(At("dropped.txt"));
        dropped->Write("kept");
    }  // released without Close: still written
    EXPECT_EQ(ReadFileBytes(tmp / "dropped.txt"), "kept");

    EXPECT_THROW(TextOutputStream::Create(At("no/folder.txt")), IOException);
    EXPECT_THROW(TextOutputStream::Create(nullptr), NilObjectException);
}

TEST_F(TextStreamTest, AtomicWriteReplacesOnCloseOnly) {
    tmp.Write("Zelvora.pref", "old");
    Ref<TextOutputStream> out = TextOutputStream::CreateAtomic(At("Zelvora.pref"), 0600);
    out->Write(std::string(100000, 'n'));  // more than one buffer's worth reaches the disk
    EXPECT_EQ(ReadFileBytes(tmp / "Zelvora.pref"), "old");
    out->Close();
    EXPECT_EQ(ReadFileBytes(tmp / "Zelvora.pref"), std::string(100000, 'n'));
    EXPECT_EQ(Mode("Zelvora.pref"), 0600u);
    EXPECT_EQ(Entries(), 1);
}

TEST_F(TextStreamTest, AtomicWriteKeepsTheOldModeUnlessOneIsGiven) {
    tmp.Write("cat.xml", "old");
    ::chmod((tmp / "cat.xml").c_str(), 0640);
    WriteFileAtomically(At("cat.xml"), "new");
    EXPECT_EQ(ReadFileBytes(tmp / "cat.xml"), "new");
    EXPECT_EQ(Mode("cat.xml"), 0640u);

    mode_t mask = ::umask(027);
    // No mode is given and there is no old file, so the umask decides: 0666 without 027 is 0640.
    WriteFileAtomically(At("fresh.xml"), "x");
    ::umask(mask);
    EXPECT_EQ(Mode("fresh.xml"), 0640u);
}

TEST_F(TextStreamTest, AnAbandonedAtomicWriteLeavesTheOldFile) {
    tmp.Write("Zelvora.pref", "{\"old\": true}\n");
    try {
        Ref<TextOutputStream> out = TextOutputStream::CreateAtomic(At("Zelvora.pref"));
        out->Write(std::string(70000, 'x'));
        // Unwinding releases the stream without Close. Unlike a stream from Create, which still
        // writes its text then, an atomic one must drop it.
        throw std::runtime_error("stopped half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadFileBytes(tmp / "Zelvora.pref"), "{\"old\": true}\n");
    EXPECT_EQ(Entries(), 1);
}

TEST_F(TextStreamTest, AFailedAtomicWriteLeavesTheOldFile) {
    std::string target = tmp.Write("Zelvora.pref", "{\"old\": true}\n");
    EXPECT_EXIT(WriteWithSmallFileLimit(At("Zelvora.pref")), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFileBytes(target), "{\"old\": true}\n");
    // The child leaves through _exit, which runs no destructors, so the temporary file must
    // already have been removed after the failure.
    EXPECT_EQ(Entries(), 1);
}

TEST_F(TextStreamTest, AtomicWriteRefusesAFolderAndAMissingFolder) {
    tmp.MakeFolder("Catalog.xml");
    EXPECT_THROW(TextOutputStream::CreateAtomic(At("Catalog.xml")), IOException);
    try {
        WriteFileAtomically(At("missing/Catalog.xml"), "x");
        FAIL();
    } catch (const IOException& e) {
        EXPECT_EQ(e.ErrorNumber(), ENOENT);
    }
    EXPECT_THROW(WriteFileAtomically(nullptr, "x"), NilObjectException);
    // Only Catalog.xml is there: the refused writes left no temporary file and did not create the
    // missing folder.
    EXPECT_EQ(Entries(), 1);
}
