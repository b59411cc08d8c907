// Deleting what a removal plan names, below "Imported" only: every step down from "Imported"
// is taken through folders held open, never through a link, so a file or album folder that a
// link leads to is kept (named on standard error) and a folder swapped for a link midway is
// not followed. What went is flushed to the disk before it returns.
#pragma once

namespace catalog {

struct ImportRemovalPlan;

struct PlannedDeletion {
    bool ok = true;  // every planned file and folder is gone, but for those kept
    int kept = 0;    // refused, as they lie beyond a link
};

PlannedDeletion DeletePlanned(const ImportRemovalPlan& plan);

}  // namespace catalog
