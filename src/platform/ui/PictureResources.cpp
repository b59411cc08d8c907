// Named pictures: files of the resources folder opened by name, and the one report made when
// there is no resources folder at all.
#include <cstdio>
#include <mutex>

#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/Picture.h"

namespace platform {
namespace {

std::mutex gReportMutex;
std::function<void(const std::string&)> gReporter;
bool gReported = false;

void ReportMissingResources() {
    std::function<void(const std::string&)> reporter;
    {
        std::lock_guard<std::mutex> lock(gReportMutex);
        if (gReported) return;
        gReported = true;
        reporter = gReporter;
    }
    std::string message =
        "RuntimeException: the resources folder is missing, so the program's pictures cannot "
        "be loaded.";
    std::fprintf(stderr, "%s\n", message.c_str());
    if (reporter) reporter(message);  // outside the lock: it may show a modal message
}

// Nil for any failure: the caller only wants a picture or none.
Ref<Picture> TryOpen(const Ref<FolderItem>& file) {
    try {
        if (!file->Exists() || file->IsFolder()) return nullptr;
        return Picture::OpenWhenUsed(file);  // decoded when first drawn
    } catch (const RuntimeException&) {
        return nullptr;
    }
}

}  // namespace

Ref<Picture> Picture::OpenResource(const std::vector<std::string>& names) {
    Ref<FolderItem> folder = ResourcesFolder();
    if (!folder) {
        ReportMissingResources();
        return nullptr;
    }
    for (const std::string& name : names) {
        Ref<FolderItem> file = folder->Child(name);
        if (file->Exists()) return TryOpen(file);
    }
    return nullptr;
}

Ref<Picture> Picture::ResourceLookup(const std::string& name) {
    Ref<FolderItem> folder = ResourcesFolder();
    if (!folder) return nullptr;
    return TryOpen(folder->Child(name));
}

void Picture::SetMissingResourcesReporter(std::function<void(const std::string&)> reporter) {
    std::lock_guard<std::mutex> lock(gReportMutex);
    gReporter = std::move(reporter);
    gReported = false;
}

}  // namespace platform
