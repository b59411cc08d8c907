// Each cache is guarded: the spinning CD's render thread reaches `folder` and `Back1` while the
// main thread paints.
#include "app/NamedPictures.h"

#include <array>
#include <mutex>

namespace Pictures {
namespace {

enum Index {
#define ZELVORA_PICTURE_INDEX(name) k_##name,
    ZELVORA_PICTURE_NAMES(ZELVORA_PICTURE_INDEX)
#undef ZELVORA_PICTURE_INDEX
        kCount
};

struct Slot {
    std::mutex lock;
    platform::Ref<platform::Picture> picture;
};

std::array<Slot, kCount>& Slots() {
    static std::array<Slot, kCount> slots;
    return slots;
}

// Loads under the slot's lock so one thread at a time loads a given picture; an exception
// from the load leaves the cache as it was. `folder` asks the resource lookup directly: with
// no resources folder it gives Nil without the missing-resources report.
platform::Ref<platform::Picture> Cached(Index index, const char* file) {
    Slot& slot = Slots()[index];
    std::lock_guard<std::mutex> guard(slot.lock);
    if (!slot.picture) {
        slot.picture = index == k_folder
                           ? platform::Picture::ResourceLookup(file)
                           : platform::Picture::OpenResource(std::vector<std::string>{file});
    }
    return slot.picture;
}

}  // namespace

#define ZELVORA_DEFINE_PICTURE(name) \
    platform::Ref<platform::Picture> name() { return Cached(k_##name, #name ".png"); }
ZELVORA_PICTURE_NAMES(ZELVORA_DEFINE_PICTURE)
#undef ZELVORA_DEFINE_PICTURE

void ForgetAll() {
    for (Slot& slot : Slots()) {
        std::lock_guard<std::mutex> guard(slot.lock);
        slot.picture = nullptr;
    }
}

}  // namespace Pictures
