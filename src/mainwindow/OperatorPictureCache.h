// OperatorPictureCache: the operator's background or logo picture, decoded once and kept while
// its file stays the same (path, modification time and length), so a paint does not decode the
// file again. What it gives, and every failure it raises, are those of opening the file anew.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"

namespace platform {
class FolderItem;
class Picture;
}  // namespace platform

namespace mainwindow {

class OperatorPictureCache {
  public:
    // As Picture::Open(file): Nil item, missing file or folder raise; an undecodable file gives
    // Nil.
    platform::Ref<platform::Picture> Open(const platform::Ref<platform::FolderItem>& file);
    // How many times a file was decoded (for tests).
    int Decodes() const noexcept { return decodes_; }

  private:
    std::string path_;
    int64_t modified_ = 0;
    int64_t length_ = -1;
    bool held_ = false;
    platform::Ref<platform::Picture> picture_;
    int decodes_ = 0;
};

}  // namespace mainwindow
