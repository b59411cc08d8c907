/*
 * Runs callbacks behind a catch-all and decides what becomes of an exception that escapes them.
 * Dispatch passes it on as a RuntimeException to OfferUnhandled, which asks the
 * unhandled-exception handler first. If that returns true, LogAbsorbed counts it; otherwise it is
 * written to standard error and goes to the fatal handler, or the process exits. One mutex guards
 * both handlers and the counts.
 */
#include "platform/core/Dispatch.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace platform {
namespace {

std::mutex g_mutex;
UnhandledExceptionHandler g_unhandled;
FatalExceptionHandler g_fatal;
// Absorbed exceptions per place and class: the first is written out, repeats only counted, so
// a paint that fails at frame rate does not flood the log.
std::map<std::string, long> g_absorbed;

void LogAbsorbed(const RuntimeException& e, const char* where) {
    // AbsorbedExceptionCount must build its key in the same way, or it finds nothing.
    std::string key = std::string(where) + "\n" + e.ClassName();
    long count;
    {
        std::lock_guard lock(g_mutex);
        count = ++g_absorbed[key];
    }
    if (count != 1) return;
    std::fprintf(stderr, "Zelvora: %s in %s: %s\n", e.ClassName(), where, e.Message().c_str());
    std::fflush(stderr);
}

}  // namespace

void SetUnhandledExceptionHandler(UnhandledExceptionHandler handler) {
    std::lock_guard lock(g_mutex);
    g_unhandled = std::move(handler);
}

void SetFatalExceptionHandler(FatalExceptionHandler handler) {
    std::lock_guard lock(g_mutex);
    g_fatal = std::move(handler);
}

void OfferUnhandled(RuntimeException& e, const char* where) noexcept {
    // Copied under the lock and called after its release, so a handler can set handlers or call
    // Dispatch itself without deadlocking on g_mutex.
    UnhandledExceptionHandler handler;
    FatalExceptionHandler fatal;
    {
        std::lock_guard lock(g_mutex);
        handler = g_unhandled;
        fatal = g_fatal;
    }
    bool handled = false;
    if (handler) {
        try {
            handled = handler(e, where ? where : "");
        } catch (...) {
            // A handler that throws counts as one that did not handle the exception.
            handled = false;
        }
    }
    if (handled) {
        LogAbsorbed(e, where ? where : "?");
        return;
    }
    std::fprintf(stderr, "Zelvora: unhandled %s in %s: %s\n", e.ClassName(), where ? where : "?",
                 e.Message().c_str());
    std::fflush(stderr);
    if (fatal) {
        try {
            fatal(e, where ? where : "");
            // When the fatal handler returns, control goes back to the caller and the program is
            // still running. The exit below is reached only when there is no such handler or it
            // throws.
            return;
        } catch (...) {
        }
    }
    std::exit(1);
}

long AbsorbedExceptionCount(const char* where, const char* className) {
    std::lock_guard lock(g_mutex);
    auto it = g_absorbed.find(std::string(where) + "\n" + className);
    return it == g_absorbed.end() ? 0 : it->second;
}

bool Dispatch(const char* where, const std::function<void()>& f) noexcept {
    try {
        f();
        return true;
    } catch (RuntimeException& e) {
        // This catch must stay ahead of the std::exception one, which would also match and lose
        // the class name.
        OfferUnhandled(e, where);
    } catch (std::exception& e) {
        RuntimeException wrapped(e.what());
        OfferUnhandled(wrapped, where);
    } catch (...) {
        RuntimeException wrapped("An unknown exception.");
        OfferUnhandled(wrapped, where);
    }
    return false;
}

bool DispatchBool(const char* where, const std::function<bool()>& f) noexcept {
    bool result = false;
    if (!Dispatch(where, [&] { result = f(); })) return false;
    return result;
}

}  // namespace platform
