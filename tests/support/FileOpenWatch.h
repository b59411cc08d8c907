// What a folder watch (a media server's, a sync client's) sees of the files below a folder
// being opened: each close tells whether that open was for writing. The kernel reports every
// open of the process and its threads, also those that end before a test could look.
#pragma once

#include <map>
#include <string>

namespace support {

class FileOpenWatch {
  public:
    // Watches folder and the folders below it as they are now; failure: std::runtime_error.
    explicit FileOpenWatch(const std::string& folder);
    ~FileOpenWatch();
    FileOpenWatch(const FileOpenWatch&) = delete;
    FileOpenWatch& operator=(const FileOpenWatch&) = delete;

    // Closes seen; the kernel merges a close into the same one just before it, so a count
    // tells only whether there were any.
    struct Opens {
        int readOnly = 0;
        int forWriting = 0;
    };
    // The files (absolute paths) closed since the last call, with how each had been opened.
    std::map<std::string, Opens> Take();

  private:
    int fd_;
    std::map<int, std::string> folders_;  // watch to folder path, ending "/"
};

}  // namespace support
