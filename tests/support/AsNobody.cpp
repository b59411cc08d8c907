/*
 * Forks, runs the body in the child and turns the way the child ended into one number; both public
 * calls share this path.
 */
#include "support/AsNobody.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

namespace {

int ExitCodeOfChild(const std::function<int()>& body, bool asNobody) {
    pid_t child = ::fork();
    if (child < 0) return 91;
    if (child == 0) {
        // Groups go first, then gid, then uid: once the uid is no longer root, the kernel would
        // refuse the other two.
        if (asNobody && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(90);
        int code = 92;
        try {
            code = body();
        } catch (...) {
            code = 93;
        }
        ::_exit(code);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return 94;
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 95;
}

}  // namespace

int ExitCodeAsNobody(const std::function<int()>& body) { return ExitCodeOfChild(body, true); }

int ExitCodeInChild(const std::function<int()>& body) { return ExitCodeOfChild(body, false); }

}  // namespace test
