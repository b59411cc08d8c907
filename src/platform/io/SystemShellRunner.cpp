// Commands through posix_spawn: bash in a session of its own (so no terminal can be opened
// for a password prompt), stdin from /dev/null, stdout and stderr into one pipe. At the time
// limit the command's whole process group is killed, so a hung child does not outlive it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/Exceptions.h"
#include "platform/io/ShellRunner.h"

extern char** environ;

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Owns one child and the read end of its output pipe. Once ended_ is set the child has been reaped
// and its pid may belong to another process, so it is neither signalled nor waited for again.
class SpawnedProcess final : public ShellProcess {
public:
    SpawnedProcess(pid_t pid, int pipe, int timeLimitMs) : pid_(pid), pipe_(pipe) {
        if (timeLimitMs > 0) deadline_ = SteadyClock::now() + std::chrono::milliseconds(timeLimitMs);
    }
    ~SpawnedProcess() override {
        // Kill also reaps, so no zombie is left behind.
        if (!ended_) Kill();
        ClosePipe();
    }

    // Reads until the pipe is empty or at its end. This relies on the O_NONBLOCK set in Start;
    // with a blocking pipe the loop would wait for more output.
    void ReadAvailable(std::string& out) override {
        char buf[16384];
        while (pipe_ >= 0) {
            ssize_t n = ::read(pipe_, buf, sizeof buf);
            if (n > 0) {
                out.append(buf, static_cast<size_t>(n));
            } else if (n == 0) {
                ClosePipe();
            } else if (errno == EINTR) {
                continue;
            } else {
                // EAGAIN only means nothing is there now, so the pipe stays open; another error
                // gives it up.
                if (errno != EAGAIN && errno != EWOULDBLOCK) ClosePipe();
                break;
            }
        }
    }

    bool IsRunning() override {
        // Reaping first lets a command that ended by itself keep its own exit status, even when it
        // is first looked at after the deadline.
        Reap(false);
        if (!ended_ && PastDeadline()) Kill();
        return !ended_;
    }

    void Wait(std::string& out) override {
        for (;;) {
            ReadAvailable(out);
            if (!IsRunning()) break;
            // The exit does not wake poll while a background child still holds the pipe open, so
            // the wait is cut into slices of at most 100 ms with a check of the exit between them.
            int wait = pipe_ >= 0 ? 100 : 5;  // after end of output only the exit is awaited
            if (deadline_) {
                // Rounded up, so 0.4 ms left waits 1 ms instead of spinning on 0. With 30 ms left
                // the slice shrinks from 100 to 30; past the deadline it is 0.
                auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline_ -
                                                                         SteadyClock::now());
                wait = static_cast<int>(std::clamp<long long>(left.count(), 0, wait));
            }
            if (pipe_ >= 0) {
                struct pollfd p = {pipe_, POLLIN, 0};
                ::poll(&p, 1, wait);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(wait));
            }
        }
        // This does not wait for the end of the pipe, so a background child that keeps it open
        // cannot hold up the return.
        ReadAvailable(out);  // what the command wrote just before it ended
    }

    int ExitCode() const override { return exitCode_; }
    bool TimedOut() const override { return timedOut_; }

private:
    bool PastDeadline() const { return deadline_ && SteadyClock::now() >= *deadline_; }

    // Without block, a child that still runs gives r == 0 and nothing changes. Blocking is used
    // only after SIGKILL.
    void Reap(bool block) {
        if (ended_) return;
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
        } while (r < 0 && errno == EINTR);
        if (r == 0) return;
        ended_ = true;
        // A normal exit keeps its status; a death by signal adds 128, so SIGKILL (9) reads 137.
        if (r < 0)
            exitCode_ = -1;  // reaped elsewhere; the status is lost
        else if (WIFEXITED(status))
            exitCode_ = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            exitCode_ = 128 + WTERMSIG(status);
    }

    void Kill() {
        // Ending a command early, as the destructor may, does not count as a timeout.
        timedOut_ = PastDeadline();
        // POSIX_SPAWN_SETSID makes the child leader of a group whose id is its pid, so the
        // negative pid reaches its children too. The child alone is the fallback.
        if (::kill(-pid_, SIGKILL) != 0) ::kill(pid_, SIGKILL);
        Reap(true);
    }

    void ClosePipe() {
        if (pipe_ >= 0) ::close(pipe_);
        pipe_ = -1;
    }

    pid_t pid_;
    int pipe_;
    std::optional<SteadyClock::time_point> deadline_;
    bool ended_ = false;
    bool timedOut_ = false;
    int exitCode_ = -1;
};

class SpawnRunner final : public ShellRunner {
public:
    std::unique_ptr<ShellProcess> Start(const std::string& command, int timeLimitMs) override {
        // argv strings end at the first NUL, so bash would run only the part before it.
        if (command.find('\0') != std::string::npos)
            throw IOException("A command line may not contain a NUL character.", EINVAL);
        int fds[2];
        // Close-on-exec keeps both ends out of other programs started meanwhile; the copies made
        // by dup2 below lack the flag and survive into bash.
        if (::pipe2(fds, O_CLOEXEC) != 0) Fail(errno);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);

        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        // Ignored signals stay ignored across exec, and the blocked mask is inherited, so both are
        // reset for the command.
        for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD, SIGXFSZ, SIGTSTP,
                        SIGTTIN, SIGTTOU})
            sigaddset(&defaults, sig);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setflags(&attr,
                                 POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        // argv takes pointers to non-const char, hence the local copies.
        std::string bash = "/bin/bash", dashC = "-c", text = command;
        char* argv[] = {bash.data(), dashC.data(), text.data(), nullptr};
        pid_t pid = 0;
        int err = ::posix_spawn(&pid, argv[0], &actions, &attr, argv, environ);
        // The write end is closed here as well: while this process held it, read would never
        // report the end of the output.
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
        ::close(fds[1]);
        if (err != 0) {
            ::close(fds[0]);
            Fail(err);
        }
        ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
        // Only the read end is made non-blocking; the command still writes to an ordinary blocking
        // pipe. The process object now owns that end.
        return std::make_unique<SpawnedProcess>(pid, fds[0], timeLimitMs);
    }

private:
    [[noreturn]] static void Fail(int err) {
        throw IOException(std::string("Cannot start the shell: ") + std::strerror(err), err);
    }
};

std::mutex gMutex;
std::shared_ptr<ShellRunner> gRunner;

}  // namespace

std::shared_ptr<ShellRunner> SystemShellRunner() {
    static const std::shared_ptr<ShellRunner> runner = std::make_shared<SpawnRunner>();
    return runner;
}

std::shared_ptr<ShellRunner> CurrentShellRunner() {
    // The caller gets a shared pointer of its own, so a runner replaced meanwhile lives on until
    // that caller is done with it.
    std::lock_guard<std::mutex> lock(gMutex);
    return gRunner ? gRunner : SystemShellRunner();
}

void SetShellRunner(std::shared_ptr<ShellRunner> runner) {
    std::lock_guard<std::mutex> lock(gMutex);
    gRunner = std::move(runner);
}

}  // namespace platform
