#include "catalog/ImportFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace catalog {
namespace {
constexpr int kTries = 20;
}  // namespace

ImportFiles::ImportFiles(Announce announce) : announce_(std::move(announce)) {}

std::string ImportFiles::TemporaryNameFor(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string folder = target.substr(0, slash + 1);
    const std::string name = target.substr(slash + 1);
    // The tag reader knows a file by its extension, so the copy keeps the target's.
    const size_t dot = name.rfind('.');
    const std::string extension =
        dot != std::string::npos && dot > 0 && name.size() - dot <= 5 ? name.substr(dot) : "";
    // Short and hidden whatever the target's name: the name's limit is never reached.
    char tail[48];
    std::snprintf(tail, sizeof tail, ".zelvora-import-%ld-%u", static_cast<long>(::getpid()),
                  ++serial_);
    return folder + tail + extension;
}

void ImportFiles::Forget(const std::string& path) {
    auto it = std::find(made_.rbegin(), made_.rend(), path);
    if (it != made_.rend()) made_.erase(std::next(it).base());
}

int ImportFiles::MakeFolder(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0) return EEXIST;
    if (announce_) announce_(path);
    made_.push_back(path);
    if (::mkdir(path.c_str(), 0777) == 0) return 0;
    const int err = errno;
    Forget(path);
    return err;
}

std::string ImportFiles::CopyToTemporary(const std::string& source, const std::string& target,
                                         const std::atomic<bool>* stop,
                                         platform::PlainCopyResult& result) {
    // A name left by an earlier process of the same number is passed over.
    for (int tries = 0; tries < kTries; ++tries) {
        const std::string tmp = TemporaryNameFor(target);
        if (announce_) announce_(tmp);
        made_.push_back(tmp);
        result = platform::CopyPlainFileAs(source, tmp, stop);
        if (result.error == 0) return tmp;
        Forget(tmp);
        if (!result.TargetTaken()) break;
    }
    return {};
}

std::string ImportFiles::WriteTemporary(const std::string& target, std::string_view bytes,
                                        int& error) {
    for (int tries = 0; tries < kTries; ++tries) {
        const std::string tmp = TemporaryNameFor(target);
        if (announce_) announce_(tmp);
        made_.push_back(tmp);
        error = platform::WriteNewFile(tmp, bytes);
        if (error == 0) return tmp;
        Forget(tmp);
        if (error != EEXIST) break;
    }
    return {};
}

int ImportFiles::Place(const std::string& temporary, const std::string& target,
                       platform::CopyOver over) {
    if (announce_) announce_(target);
    if (const int err = platform::PlaceFile(temporary, target, over)) return err;
    // The temporary's name is gone; the file is now the one at target.
    auto it = std::find(made_.rbegin(), made_.rend(), temporary);
    if (it != made_.rend()) *it = target;
    return 0;
}

void ImportFiles::Discard(const std::string& temporary) {
    ::unlink(temporary.c_str());
    Forget(temporary);
}

void ImportFiles::TakeBack() {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
        struct stat st;
        if (::lstat(it->c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            ::rmdir(it->c_str());  // only when nothing else went in meanwhile
        else
            ::unlink(it->c_str());
    }
    made_.clear();
}

}  // namespace catalog
