// QuitSignals: TERM, INT and HUP reach the main loop through a thread of their own, and a way
// out that nothing can hold for ever. The main loop is given the signal first; when the
// process has not ended 3 s later (the main thread inside a library call that does not
// return), the thread ends it with status 0. What matters is on disk already: the credit at
// each coin, an import's journal before each step.
#pragma once

namespace platform::internal {

// How long a quit signal may wait for the main loop, and a held quit for a worker's step.
constexpr int kSignalEndMs = 3000;
constexpr int kHeldQuitEndMs = 2000;

// From now on the three signals run onLoop on the main loop (once per signal) and arm the
// end. Idempotent; onLoop is kept from the first call.
void TakeQuitSignals(void (*onLoop)());
// The signals' default actions back (a loop that took them for itself has ended).
void ReleaseQuitSignals();
bool QuitSignalsTaken();
// The program's loop has answered and ended: an armed end is let go.
void QuitSignalAnswered();

// Ends the process now with status: the standard streams flushed, no exit handler and no
// static destructor run (a worker may still be inside the objects they would destroy).
[[noreturn]] void EndProcessNow(int status);

}  // namespace platform::internal
