// Where a damaged preference file is kept aside: each damage a copy of its own beside the file
// ("NAME.bad", "NAME.bad.2", "NAME.bad.3", ...), numbered on from the newest, the newest five
// kept, so that a later damage never replaces what an earlier one kept.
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

}  // namespace PreferencesModule
