// A scratch root for one test of the real window: home/ (HOME points there) and program/ with
// its Resources folder (the program folder). The destructor puts the process-wide settings back
// and removes the root.
#pragma once

#include <filesystem>
#include <string>

namespace test {

class TempProgramHome {
  public:
    // <tmp>/zelvora-<tag>-<pid>-<suite>-<test>, emptied first.
    explicit TempProgramHome(const std::string& tag);
    ~TempProgramHome();
    TempProgramHome(const TempProgramHome&) = delete;
    TempProgramHome& operator=(const TempProgramHome&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Home() const { return root_ / "home"; }
    std::filesystem::path Program() const { return root_ / "program"; }
    std::filesystem::path Resources() const { return Program() / "Resources"; }

  private:
    std::filesystem::path root_;
};

}  // namespace test
