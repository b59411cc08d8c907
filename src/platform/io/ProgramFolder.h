// The folder the program runs from and its resources folder beside it.
#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace platform {

class FolderItem;

// The folder holding the running program (from /proc/self/exe), unless a test set another.
Ref<FolderItem> ProgramFolder();
// The running program's file.
Ref<FolderItem> ExecutableFile();
// Tests: take this folder as the program folder ("" goes back to the real one). Also forgets
// the resources folder found so far.
void SetProgramFolder(const std::string& path);

// "<program name without extension> Resources" in the program folder, else "Resources" there;
// looked up once. Nil when neither exists.
Ref<FolderItem> ResourcesFolder();
// Tests: look the resources folder up again on the next call.
void ResetResourcesFolder();

}  // namespace platform
