// A fresh folder under /tmp for one test, removed with what is in it afterwards.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp fills in the X's in place, so it needs a writable string; the result is copied
        // into path_ before tmpl goes.
        std::string tmpl = (std::filesystem::temp_directory_path() / "zelvora-data-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~ScratchFolder() {
        // With ec a failed removal is not thrown, as an exception leaving a destructor would end
        // the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would share path_, and the first object to go would remove the folder under the
    // other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    std::string Write(const std::string& name, const std::string& bytes) const {
        std::string full = *this / name;
        // The unnamed stream closes at the end of this statement, so the bytes are written before
        // the path is returned.
        std::ofstream(full, std::ios::binary) << bytes;
        return full;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(*this / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names of the entries, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};
