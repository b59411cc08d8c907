/*
 * Chooses the reader for a media file: an installed opener is asked first, and TagLib's reader
 * steps in when there is none or it returns null.
 */
#include "platform/tags/TagReader.h"

#include <mutex>

namespace platform {
namespace {

std::mutex g_openerMutex;
TagReaderOpener g_opener;

// Gives a copy, so the opener runs with the mutex released and a slow open holds up no other
// thread.
TagReaderOpener CurrentOpener() {
    std::lock_guard lock(g_openerMutex);
    return g_opener;
}

}  // namespace

void SetTagReaderOpener(TagReaderOpener opener) {
    std::lock_guard lock(g_openerMutex);
    g_opener = std::move(opener);
}

std::unique_ptr<TagReader> OpenTagReader(const std::string& path) {
    TagReaderOpener opener = CurrentOpener();
    std::unique_ptr<TagReader> reader = opener ? opener(path) : nullptr;
    if (!reader) reader = OpenTagLibReader(path);
    return reader;
}

std::unique_ptr<TagReader> OpenTagReader(const std::string& path, ReadOnly readOnly) {
    TagReaderOpener opener = CurrentOpener();
    // The opener takes only a path, so readOnly and its stop flag reach TagLib's reader alone.
    std::unique_ptr<TagReader> reader = opener ? opener(path) : nullptr;
    if (!reader) reader = OpenTagLibReader(path, readOnly);
    return reader;
}

bool FileHoldsAudio(const std::string& path) noexcept {
    try {
        if (path.empty()) return false;
        return OpenTagReader(path, ReadOnly{})->HoldsAudio();
    } catch (...) {
        return false;
    }
}

}  // namespace platform
