#include "platform/ui/internal/QuitSignals.h"

#include <fcntl.h>
#include <glib.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <thread>

namespace platform::internal {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Plain values only: the watch thread runs on while main returns and the statics go.
int g_pipe[2] = {-1, -1};
std::atomic<bool> g_taken{false};
std::atomic<void (*)()> g_onLoop{nullptr};
// Bumped by each answer: an end armed before it is let go.
std::atomic<unsigned> g_answers{0};

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a signal the thread has not read.
    [[maybe_unused]] ssize_t n = write(g_pipe[1], &byte, 1);
    errno = saved;
}

gboolean RunOnLoop(gpointer) {
    if (void (*onLoop)() = g_onLoop.load()) onLoop();
    return G_SOURCE_REMOVE;
}

long long NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void Drain() {
    char buffer[64];
    while (read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
}

// Waits for a signal, hands it to the main loop, and ends the process when no answer came
// within the bound. Further signals meanwhile change nothing.
void Watch() {
    for (;;) {
        pollfd p{g_pipe[0], POLLIN, 0};
        if (poll(&p, 1, -1) <= 0) continue;
        Drain();
        const unsigned armedAt = g_answers.load();
        g_idle_add_full(G_PRIORITY_HIGH, &RunOnLoop, nullptr, nullptr);
        const long long end = NowMs() + kSignalEndMs;
        for (long long left = kSignalEndMs; left > 0; left = end - NowMs()) {
            pollfd q{g_pipe[0], POLLIN, 0};
            if (poll(&q, 1, static_cast<int>(left)) > 0) Drain();
            if (g_answers.load() != armedAt) break;
        }
        if (g_answers.load() != armedAt) continue;
        // Not with EndProcessNow's flush: the main thread may hold a stream's lock for ever.
        static const char said[] = "Zelvora: the main loop did not answer a quit signal; ending\n";
        [[maybe_unused]] ssize_t n = write(STDERR_FILENO, said, sizeof said - 1);
        _exit(0);
    }
}

void Install(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
}

}  // namespace

void TakeQuitSignals(void (*onLoop)()) {
    if (g_taken.load()) return;
    if (g_pipe[0] < 0) {
        if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        void (*expected)() = nullptr;
        g_onLoop.compare_exchange_strong(expected, onLoop);
        std::thread(Watch).detach();
    }
    g_taken = true;
    Install(&OnSignal);
}

void ReleaseQuitSignals() {
    if (!g_taken.exchange(false)) return;
    Install(SIG_DFL);
}

bool QuitSignalsTaken() { return g_taken.load(); }

void QuitSignalAnswered() { ++g_answers; }

void EndProcessNow(int status) {
    std::fflush(nullptr);
    _exit(status);
}

}  // namespace platform::internal
