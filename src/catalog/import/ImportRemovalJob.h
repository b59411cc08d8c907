// The window's side of "Delete imported albums" (MainWindow::DeleteUpdates): the question on
// the main thread, then the removal on a worker of its own, which holds the program's long work
// meanwhile; the window only swaps in the catalog the removal saved and parsed, and shows the
// banner at its end. The window holds the job (RemovalJob) from the question to that end.
#pragma once

namespace catalog {

class ImportRemovalJob;

}  // namespace catalog
