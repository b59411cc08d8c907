/*
 * Runs commands through Shell, first against the real system and then against a scripted fake. A
 * synchronous Execute comes back with the finished result. An asynchronous one is followed by
 * polling, or by asking IsRunning, until the command has ended and its output can be read. Mode
 * and time limit are set before Execute. The fixture near the end installs the fake through
 * SetShellRunner and resets it after the test, so the tests with real commands are not affected.
 */
#include "platform/io/Shell.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/io/FakeShellRunner.h"
#include "platform/io/ShellRunner.h"

using namespace platform;

namespace {

// Polls an asynchronous command as the drive list does, until it has ended.
std::string RunToEnd(Shell& sh) {
    // Polls before asking, so a command that has already ended is still polled once. The loop has
    // no limit of its own, so callers set a time limit on the Shell first.
    do {
        sh.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (sh.IsRunning());
    return sh.ReadAll();
}

// Every real command gets a generous limit, so a broken test fails instead of hanging.
constexpr int kSafety = 20000;

}  // namespace

TEST(Shell, SynchronousMergesOutputAndGivesTheExitCode) {
    Shell sh;
    sh.SetTimeOut(kSafety);
    sh.Execute("echo out; echo err >&2; exit 3");
    EXPECT_FALSE(sh.IsRunning());
    EXPECT_EQ(sh.Result(), "out\nerr\n");
    // Result does not use the output up: ReadAll still gives the same text.
    EXPECT_EQ(sh.ReadAll(), "out\nerr\n");
    EXPECT_EQ(sh.ExitCode(), 3);
    EXPECT_FALSE(sh.TimedOut());
    sh.Close();
    EXPECT_EQ(sh.ExitCode(), 3);  // still known after Close
}

TEST(Shell, InputIsEmptyAndThereIsNoTerminal) {
    Shell sh;
    sh.SetTimeOut(kSafety);
    // At end of input read fails with 1, while cat copies nothing and ends with 0. With an
    // inherited input either could wait until the limit.
    sh.Execute("read -r line; echo \"read=$?\"; cat; echo cat=$?");
    EXPECT_EQ(sh.Result(), "read=1\ncat=0\n");
    EXPECT_FALSE(sh.TimedOut());

    // A session of its own: no terminal a password prompt could open.
    sh.Execute(
        "read -r _ _ _ _ _ sid _ < /proc/$$/stat; [ \"$sid\" = \"$$\" ] && echo leader;"
        "{ exec 3</dev/tty; } 2>/dev/null && echo tty || echo no-tty");
    // The sixth field of /proc/PID/stat is the session ID, which equals the shell's own PID only
    // when the shell leads its session.
    EXPECT_EQ(sh.Result(), "leader\nno-tty\n");
}

TEST(Shell, AsynchronousReturnsAtOnceAndCollectsEverything) {
    TempFolder tmp;
    Shell sh;
    sh.SetMode(ShellMode::Asynchronous);
    sh.SetTimeOut(kSafety);
    std::string go = tmp / "go";
    // The command cannot end before the test makes the file, so the two checks below do not race
    // with it.
    sh.Execute("echo start; while [ ! -e " + Shell::Quote(go) +
               " ]; do sleep 0.01; done; echo end >&2; exit 7");
    EXPECT_TRUE(sh.IsRunning());  // it waits for the file
    EXPECT_EQ(sh.ExitCode(), -1);
    tmp.Write("go", "");
    EXPECT_EQ(RunToEnd(sh), "start\nend\n");
    EXPECT_EQ(sh.ExitCode(), 7);
    EXPECT_FALSE(sh.IsRunning());
}

TEST(Shell, LargeOutputNeverStallsTheCommand) {
    // A million bytes is far more than a pipe holds, so the command would block in its write if
    // nobody drained the output meanwhile.
    const std::string cmd = "head -c 1000000 /dev/zero | tr '\\0' x";
    Shell sync;
    sync.SetTimeOut(kSafety);
    sync.Execute(cmd);
    EXPECT_EQ(sync.Result(), std::string(1000000, 'x'));

    Shell async;  // only IsRunning is asked, never Poll
    async.SetMode(ShellMode::Asynchronous);
    async.SetTimeOut(kSafety);
    async.Execute(cmd);
    while (async.IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(async.ReadAll().size(), 1000000u);
    EXPECT_FALSE(async.TimedOut());
}

TEST(Shell, AHungCommandIsEndedAtTheTimeLimit) {
    Shell sh;
    sh.SetTimeOut(300);
    // The background subshell inherits the output and could hold it open for 60 seconds if only
    // the outer shell were killed.
    sh.Execute("echo begun; (sleep 60; echo late) & wait; echo never");
    EXPECT_TRUE(sh.TimedOut());
    // Death by a signal is given as 128 plus its number, as shells do: SIGKILL is 9, so 137.
    EXPECT_EQ(sh.ExitCode(), 128 + SIGKILL);
    EXPECT_EQ(sh.Result(), "begun\n");

    Shell async;
    async.SetMode(ShellMode::Asynchronous);
    async.SetTimeOut(300);
    async.Execute("sleep 60");
    RunToEnd(async);
    EXPECT_TRUE(async.TimedOut());
}

TEST(Shell, NoTimeLimitByDefault) {
    Shell sh;
    EXPECT_EQ(sh.TimeOut(), 0);
    EXPECT_EQ(sh.Mode(), ShellMode::Synchronous);
    sh.Execute("sleep 0.5; echo done");
    EXPECT_EQ(sh.Result(), "done\n");
    EXPECT_FALSE(sh.TimedOut());
}

TEST(Shell, ReleasingAShellEndsItsCommand) {
    TempFolder tmp;
    std::string pidFile = tmp / "pid";
    {
        Shell sh;
        sh.SetMode(ShellMode::Asynchronous);
        sh.Execute("sleep 60 & echo $! > " + Shell::Quote(pidFile) + "; wait");
        // The redirection creates the file before echo fills it, so wait for the newline that
        // shows the number is complete. Emptiness is tested first because back() needs a
        // character.
        while (ReadFileBytes(pidFile).empty() || ReadFileBytes(pidFile).back() != '\n')
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pid_t child = std::stoi(ReadFileBytes(pidFile));
    // The background sleep went with its shell (the whole group is killed). It may linger as
    // a zombie of init for a moment, so wait until it is gone or a zombie.
    bool gone = false;
    for (int i = 0; i < 500 && !gone; ++i) {
        std::string stat = ReadFileBytes("/proc/" + std::to_string(child) + "/stat");
        // A file that cannot be opened reads as empty, so an empty stat means the process is gone.
        // The state letter follows the command name's closing bracket.
        gone = stat.empty() || stat.find(") Z") != std::string::npos;
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone);
}

TEST(Shell, QuoteMakesOneLiteralWord) {
    // A quote inside the word closes the quoted part, adds an escaped quote and opens a new part.
    // An empty word still needs its two quotes, or the argument would vanish.
    struct Case {
        std::string in, quoted;
    } cases[] = {
        {"", "''"},
        {"plain", "'plain'"},
        {"it's", "'it'\\''s'"},
        {"''", "''\\'''\\'''"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shell::Quote(c.in), c.quoted);

    for (std::string tricky : {std::string("a b\tc\nd"), std::string("$(echo hacked) `id` $HOME"),
                               std::string("x'; echo hacked; '"), std::string("\\ \" ! * ?"),
                               std::string("-n"), std::string("caf\xC3\xA9")}) {
        Shell sh;
        sh.SetTimeOut(kSafety);
        // printf %s adds no newline and prints -n as text, where echo could take it as an option.
        sh.Execute("printf %s " + Shell::Quote(tricky));
        EXPECT_EQ(sh.Result(), tricky);
    }
    EXPECT_THROW(Shell::Quote(std::string("a\0b", 3)), InvalidArgumentException);
}

TEST(Shell, ACommandWithANulIsRefused) {
    Shell sh;
    // The explicit length of 13 keeps the text behind the NUL, which the bare literal would lose.
    EXPECT_THROW(sh.Execute(std::string("echo a\0; rm x", 13)), IOException);
}

class FakeShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake = std::make_shared<FakeShellRunner>();
        SetShellRunner(fake);
    }
    void TearDown() override { SetShellRunner(nullptr); }
    std::shared_ptr<FakeShellRunner> fake;
};

TEST_F(FakeShellTest, RecordsCommandLinesAndAnswers) {
    fake->SetResponse("lsblk -o MOUNTPOINT", {"MOUNTPOINT\n/\n/media/usb\n", 0, 3});
    Shell sh;
    sh.SetMode(ShellMode::Asynchronous);
    sh.Execute("lsblk -o MOUNTPOINT");
    int turns = 0;
    do {
        sh.Poll();
        ++turns;
    } while (sh.IsRunning());
    // The 3 in the response keeps the command running through three polls; the fourth finds it
    // ended.
    EXPECT_EQ(turns, 4);
    EXPECT_EQ(sh.ReadAll(), "MOUNTPOINT\n/\n/media/usb\n");

    Shell sync;
    sync.SetTimeOut(500);
    sync.Execute("sudo shutdown now");  // answered by the default: nothing is run
    EXPECT_EQ(sync.Result(), "");
    EXPECT_EQ(sync.ExitCode(), 0);
    EXPECT_EQ(fake->Commands(), (std::vector<std::string>{"lsblk -o MOUNTPOINT", "sudo shutdown now"}));
    EXPECT_EQ(fake->TimeLimits(), (std::vector<int>{0, 500}));
}

TEST_F(FakeShellTest, AStartFailureRaises) {
    fake->SetDefaultResponse({"", 0, 0, true});
    Shell sh;
    EXPECT_THROW(sh.Execute("lsblk -o MOUNTPOINT"), IOException);
    EXPECT_FALSE(sh.IsRunning());
    EXPECT_EQ(sh.ReadAll(), "");

    // The same Shell now runs a real command, so the runner must not be fixed when a Shell is
    // made.
    SetShellRunner(nullptr);  // the system runner again
    sh.SetTimeOut(kSafety);
    sh.Execute("echo real");
    EXPECT_EQ(sh.Result(), "real\n");
}
