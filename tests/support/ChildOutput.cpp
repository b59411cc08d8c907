/*
 * Starts a program with its standard output on a pipe and collects that output under a deadline.
 * The read end from SpawnWithOutput goes to ReadUntil, which may be called again with the same
 * string to read on. Closing that descriptor and reaping the pid stay with the caller.
 */
#include "support/ChildOutput.h"

#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace support {

Child SpawnWithOutput(const std::string& program, const std::vector<std::string>& args) {
    Child child;
    int out[2];
    if (pipe(out) != 0) return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const int spawned =
        posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // This process must drop its write end, or the pipe would never report its end to the reader.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        child.pid = -1;
        return child;
    }
    child.out = out[0];
    return child;
}

bool ReadUntil(int fd, std::string& said, const std::string& until, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (until.empty() || said.find(until) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        // poll gets only what is left of the whole time, so output that trickles in cannot stretch
        // the deadline.
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return until.empty();
        said.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

}  // namespace support
