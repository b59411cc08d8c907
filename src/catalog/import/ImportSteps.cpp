#include "catalog/import/ImportSteps.h"

#include <mutex>
#include <utility>

namespace catalog {
namespace {

// Function-local: a hook may be installed while statics of other files are still being made.
std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}
std::function<void(std::string_view)>& Hook() {
    static std::function<void(std::string_view)> hook;
    return hook;
}

}  // namespace

void ImportStep(std::string_view step) {
    std::function<void(std::string_view)> hook;
    {
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    if (hook) hook(step);
}

void SetImportStepHook(std::function<void(std::string_view step)> hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

}  // namespace catalog
