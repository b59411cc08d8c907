// Runs a check as a user the file permissions apply to: the test itself when it is not root,
// else a forked child that gives up root for uid and gid 65534 (CI runs as root).
#pragma once

#include <functional>

namespace test {

inline constexpr int kNobody = 65534;

// The body's return value as the child's exit code; 90 when root could not be given up,
// 128 + the signal number when the child was killed. The body runs in a child process in
// both cases, so it may change the process freely.
int ExitCodeAsNobody(const std::function<int()>& body);

// The body's return value as the exit code of a forked child that keeps the test's user (one
// that sets a limit or changes the process otherwise); the other codes as above.
int ExitCodeInChild(const std::function<int()>& body);

}  // namespace test
