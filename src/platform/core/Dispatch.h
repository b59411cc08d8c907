// The one barrier between the framework and program code: events, paints, timer actions,
// thread work and player events all run inside Dispatch. An exception that escapes is
// offered to the application's unhandled-exception handler and never crosses a C callback.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Exceptions.h"

namespace platform {

// Returns True when the exception is handled and the program goes on.
using UnhandledExceptionHandler = std::function<bool(RuntimeException& e, const char* where)>;
void SetUnhandledExceptionHandler(UnhandledExceptionHandler handler);

// What happens when an exception is not handled: by default the class and message go to
// standard error and the process exits with status 1. The user-interface layer replaces it
// to end its loops first.
using FatalExceptionHandler = std::function<void(RuntimeException& e, const char* where)>;
void SetFatalExceptionHandler(FatalExceptionHandler handler);

// Runs f inside the barrier. True when f returned normally, False when it threw.
bool Dispatch(const char* where, const std::function<void()>& f) noexcept;

// Runs a Boolean handler inside the barrier: a throw counts as False.
bool DispatchBool(const char* where, const std::function<bool()>& f) noexcept;

// How many exceptions of a class were absorbed at a place (only the first is logged).
long AbsorbedExceptionCount(const char* where, const char* className);

// Offers an exception caught elsewhere (for example on another thread, marshalled back).
void OfferUnhandled(RuntimeException& e, const char* where) noexcept;

}  // namespace platform
