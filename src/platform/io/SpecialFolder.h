// The per-user folders the program keeps its files in.
#pragma once

#include "platform/core/Ref.h"
#include "platform/io/FolderItem.h"

namespace platform {

class SpecialFolder {
public:
    // The user's application-data folder: $HOME, else the home folder of the user's account.
    static Ref<FolderItem> ApplicationData();
};

}  // namespace platform
