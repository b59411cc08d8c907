// ZELVORA_CUT_AT=STEP:N (read by the drive only): the process kills itself (SIGKILL, as kill -9
// does) when an import run passes STEP for the Nth time (catalog/ImportSteps.h), so that a cut
// test reaches each moment of a run exactly. ZELVORA_STALL_AT=STEP:N: there the process sends
// itself a TERM instead, and the run's worker never comes back from the step (a library call
// that cannot stop), so that the quit must end the program without it.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "catalog/import/ImportSteps.h"

namespace {

// "STEP:N" as the step and its count; an empty step when it is no such text.
std::pair<std::string, long> Moment(const char* at) {
    if (!at) return {};
    const std::string text = at;
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return {};
    const long n = std::strtol(text.c_str() + colon + 1, nullptr, 10);
    if (n < 1) return {};
    return {text.substr(0, colon), n};
}

struct CutAt {
    CutAt() {
        auto [cut, cutN] = Moment(std::getenv("ZELVORA_CUT_AT"));
        auto [stall, stallN] = Moment(std::getenv("ZELVORA_STALL_AT"));
        const bool stalls = cut.empty();
        const std::string step = stalls ? stall : cut;
        const long n = stalls ? stallN : cutN;
        if (step.empty()) return;
        catalog::SetImportStepHook([step, n, stalls, seen = std::make_shared<std::atomic<long>>(0)](
                                       std::string_view passed) {
            if (passed != step || ++*seen != n) return;
            if (!stalls) ::kill(::getpid(), SIGKILL);
            ::kill(::getpid(), SIGTERM);
            for (;;) ::pause();
        });
    }
} g_cutAt;

}  // namespace
