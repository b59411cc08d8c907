// The two file types the program's dialogs filter by: plain text (the language file) and PNG
// (background and logo pictures).
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/FileType.h"

namespace TextFileType {
void _Initialize();
platform::Ref<platform::FileType> Text();
}  // namespace TextFileType

namespace PngFiletype {
void _Initialize();
platform::Ref<platform::FileType> Png();
}  // namespace PngFiletype
