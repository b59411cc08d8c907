// The named pictures of the interface: one accessor per picture, loading "<name>.png" from the
// resources folder on first use and keeping it for the rest of the run. A picture that cannot
// be loaded gives Nil and is tried again at the next call.
#pragma once

#include "app/PictureNames.h"
#include "platform/core/Ref.h"
#include "platform/ui/Picture.h"

namespace Pictures {

#define ZELVORA_DECLARE_PICTURE(name) platform::Ref<platform::Picture> name();
ZELVORA_PICTURE_NAMES(ZELVORA_DECLARE_PICTURE)
#undef ZELVORA_DECLARE_PICTURE

// Tests: forget every kept picture.
void ForgetAll();

}  // namespace Pictures
