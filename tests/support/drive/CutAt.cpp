// ZELVORA_CUT_AT=STEP:N (read by the drive only): the process kills itself (SIGKILL, as kill -9
// does) when an import run passes STEP for the Nth time (catalog/ImportSteps.h), so that a cut
// test reaches each moment of a run exactly.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

#include "catalog/ImportSteps.h"

namespace {

struct CutAt {
    CutAt() {
        const char* at = std::getenv("ZELVORA_CUT_AT");
        if (!at) return;
        const std::string text = at;
        const auto colon = text.rfind(':');
        if (colon == std::string::npos) return;
        const std::string step = text.substr(0, colon);
        const long n = std::strtol(text.c_str() + colon + 1, nullptr, 10);
        if (step.empty() || n < 1) return;
        catalog::SetImportStepHook(
            [step, n, seen = std::make_shared<std::atomic<long>>(0)](std::string_view passed) {
                if (passed == step && ++*seen == n) ::kill(::getpid(), SIGKILL);
            });
    }
} g_cutAt;

}  // namespace
