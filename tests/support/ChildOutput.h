// A program a test starts with its standard output on a pipe, and the reading of what it says:
// for tests that look at how another process ends.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

struct Child {
    pid_t pid = -1;
    int out = -1;  // the read end of its standard output; -1 when it could not start
};

// Starts program with args, its standard output on a pipe (the environment is this one's).
Child SpawnWithOutput(const std::string& program, const std::vector<std::string>& args);
// Adds what fd says to said until said holds until, or, with until empty, until fd ends;
// false when ms pass first (or fd ends before until).
bool ReadUntil(int fd, std::string& said, const std::string& until, int ms);

}  // namespace support
