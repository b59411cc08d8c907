// The window's side of the import from drives: the run (catalog/ImportRun.h) goes on its own
// worker, and the window shows its progress, asks its room question and takes in its end.
#pragma once

#include <functional>

#include "catalog/GenreList.h"
#include "catalog/import/ImportRun.h"
#include "platform/core/Ref.h"

class MainWindow;

namespace platform {
class XmlDocument;
}

namespace catalog {

class DriveImport;

// Where the CPU time of the last import that ended went, on its worker (benchmarks).
ImportTimings LastImportTimings();

// Main thread: doc, parsed elsewhere, becomes the window's catalog (Doc); the genre list (from
// genres when they were found), the background-music list and the genre tiles are made anew.
void SwapInCatalog(MainWindow& w, const platform::Ref<platform::XmlDocument>& doc,
                   const GenreFirstTracks* genres);

// Tests and the script driver: called on the main thread after each progress line an import
// shows, while the import's worker waits for it to return, so a look at the window (or a step
// taken in it) sees the import exactly there. An empty watch ends the watching; without one the
// worker does not wait.
void SetImportProgressWatch(std::function<void()> watch);

}  // namespace catalog
