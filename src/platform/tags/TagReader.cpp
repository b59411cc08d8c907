#include "platform/tags/TagReader.h"

#include <mutex>

namespace platform {
namespace {

std::mutex g_openerMutex;
TagReaderOpener g_opener;

}  // namespace

void SetTagReaderOpener(TagReaderOpener opener) {
    std::lock_guard lock(g_openerMutex);
    g_opener = std::move(opener);
}

std::unique_ptr<TagReader> OpenTagReader(const std::string& path) {
    TagReaderOpener opener;
    {
        std::lock_guard lock(g_openerMutex);
        opener = g_opener;
    }
    std::unique_ptr<TagReader> reader = opener ? opener(path) : OpenTagLibReader(path);
    if (!reader) reader = OpenTagLibReader(path);
    return reader;
}

}  // namespace platform
