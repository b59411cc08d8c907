// Where a damaged preference file is kept aside: each damage a copy of its own beside the file
// ("NAME.bad", "NAME.bad.2", "NAME.bad.3", ...), numbered on from the newest, the newest five
// kept, so that a later damage never replaces what an earlier one kept; and how: byte for
// byte, a second name of the file where one can be given.
#pragma once

#include <string>
#include <vector>

namespace PreferencesModule {

inline constexpr int kDamagedCopiesKept = 5;

struct DamagedCopyPlan {
    long long number = 1;            // the new copy's number
    std::string name;                // and its name
    std::vector<std::string> older;  // the copies to remove once it is kept
};

// The plan for the copies of the file fileName, from the names now beside it (in any order).
DamagedCopyPlan PlanDamagedCopy(const std::string& fileName,
                                const std::vector<std::string>& namesBeside);

// The name of copy number n (1 is "NAME.bad").
std::string DamagedCopyName(const std::string& fileName, long long n);

// Keeps the file at path (through a link, the file it leads to) also under target, a free name
// in its folder: as a second name of the same file, so that every byte stays and none is
// written again; where none can be given (another file system, one without them), as a new
// file holding bytes, the file's contents (nullptr: not read, so it is only linked). "" when it
// is kept, else why not.
std::string KeepFileAs(const std::string& path, const std::string& target,
                       const std::string* bytes);

}  // namespace PreferencesModule
