// The removal of imported albums after the operator's "Yes": what it came to, so that the
// import page and the import's room question can tell a removal that failed.
#pragma once

#include <string>

class MainWindow;

namespace catalog {

enum class RemovalOutcome { Declined, Removed, Failed };

struct RemovalResult {
    RemovalOutcome outcome = RemovalOutcome::Declined;
    int kept = 0;  // files and folders left where they are: they lie beyond a link
};

// Asks, and on "Yes" removes the import genre's tracks below "Imported" and their files. A file
// is deleted only when no folder from "Imported" down to it is a link.
RemovalResult AskAndRemoveImportedAlbums(MainWindow& w);

// The banner after a removal that went through: "Finished", or how many were kept.
std::string RemovalBanner(int kept);

}  // namespace catalog
