// The removal of imported albums after the operator's "Yes": what it came to, so that the
// import page and the import's room question can tell a removal that failed.
#pragma once

class MainWindow;

namespace catalog {

enum class RemovalOutcome { Declined, Removed, Failed };

// Asks, and on "Yes" removes the import genre's tracks below "Imported" and their files.
RemovalOutcome AskAndRemoveImportedAlbums(MainWindow& w);

}  // namespace catalog
