// The window's side of "Delete imported albums": the question on the main thread, then the
// removal on a worker of its own, which holds the program's long work meanwhile; the window
// only swaps in the catalog the removal saved and parsed, and shows the banner.
#pragma once

#include <memory>

class MainWindow;

namespace catalog {

class ImportRemovalJob;

// Asks, and on "Yes" starts the removal (its end shows the banner). False when nothing was
// asked (other long work runs) or the answer was not "Yes".
bool AskAndStartImportRemoval(MainWindow& w);

}  // namespace catalog
