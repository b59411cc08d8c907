/*
 * Makes the folders and points HOME and the program folder at them on construction, and resets the
 * random source and program folder before removing the root.
 */
#include "support/TempProgramHome.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/Random.h"
#include "platform/io/ProgramFolder.h"

namespace fs = std::filesystem;

namespace test {

TempProgramHome::TempProgramHome(const std::string& tag) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "zelvora-" + tag + "-" + std::to_string(::getpid());
    // Outside a running test there is no info, and the name ends at the process id.
    if (info) name += std::string("-") + info->test_suite_name() + "-" + info->name();
    root_ = fs::temp_directory_path() / name;
    fs::remove_all(root_);
    fs::create_directories(Home());
    fs::create_directories(Resources());
    ::setenv("HOME", Home().c_str(), 1);
    platform::SetProgramFolder(Program().string());
}

TempProgramHome::~TempProgramHome() {
    platform::SetRandomSource(nullptr);
    platform::SetProgramFolder("");
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ignored);
}

}  // namespace test
