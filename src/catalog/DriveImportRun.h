// The window's side of the import from drives: the run (catalog/ImportRun.h) goes on its own
// worker, and the window shows its progress, asks its room question and takes in its end.
#pragma once

#include <functional>

#include "catalog/ImportRun.h"

namespace catalog {

class DriveImport;

// Where the CPU time of the last import that ended went, on its worker (benchmarks).
ImportTimings LastImportTimings();

// True while an import asks for room: the removal it asks for runs inside the import's long
// work and must not be refused for that.
bool ImportRunning() noexcept;

// Tests and the script driver: called on the main thread after each progress line an import
// shows, while the import's worker waits for it to return, so a look at the window (or a step
// taken in it) sees the import exactly there. An empty watch ends the watching; without one the
// worker does not wait.
void SetImportProgressWatch(std::function<void()> watch);

}  // namespace catalog
