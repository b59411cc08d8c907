// The moments of an import run, and of a removal of imported albums, that a cut test stops the
// process at: each one is told to a
// hook the test installs, on the thread that passes it. Without a hook nothing happens.
#pragma once

#include <functional>
#include <string_view>

namespace catalog {

// The steps, in the order a run passes them (most of them once for each file).
namespace import_step {
inline constexpr char kNoted[] = "noted";          // a name is on the disk in the journal
inline constexpr char kCopied[] = "copied";        // a copy stands whole under its temporary name
inline constexpr char kPlaced[] = "placed";        // a copy has its own name
inline constexpr char kTagged[] = "tagged";        // the genre and album are written into a copy
inline constexpr char kSaved[] = "saved";          // the catalog file lists the run
inline constexpr char kFinishing[] = "finishing";  // the journal's end has begun
inline constexpr char kCleared[] = "cleared";      // the journal's temporaries are gone
inline constexpr char kFlushed[] = "flushed";      // what the run made is on the disk: the
                                                   // journal goes next
// A removal of imported albums, in the order it passes them.
inline constexpr char kRemovalNoted[] = "removal-noted";      // its journal is on the disk
inline constexpr char kRemovalSaved[] = "removal-saved";      // the catalog file lists the
                                                              // removed tracks no more
inline constexpr char kRemovalDeleted[] = "removal-deleted";  // a file or folder is gone
inline constexpr char kRemovalDone[] = "removal-done";        // all gone, the journal goes next
}  // namespace import_step

void ImportStep(std::string_view step);
// An empty hook removes it.
void SetImportStepHook(std::function<void(std::string_view step)> hook);

}  // namespace catalog
