#include "app/DamagedCopies.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"

namespace PreferencesModule {
namespace {

// Far beyond any count of damages; a longer number is no copy of ours.
constexpr int kMaxDigits = 9;

// The copy number of name, 0 when it is not a copy of fileName.
long long CopyNumber(const std::string& fileName, const std::string& name) {
    const std::string first = fileName + ".bad";
    if (name == first) return 1;
    if (name.size() <= first.size() + 1 || name.compare(0, first.size(), first) != 0 ||
        name[first.size()] != '.')
        return 0;
    const char* digits = name.data() + first.size() + 1;
    const char* end = name.data() + name.size();
    if (end - digits > kMaxDigits || *digits == '0') return 0;
    long long n = 0;
    auto [at, error] = std::from_chars(digits, end, n);
    if (error != std::errc() || at != end || n < 2) return 0;
    return n;
}

}  // namespace

std::string DamagedCopyName(const std::string& fileName, long long n) {
    return n <= 1 ? fileName + ".bad" : fileName + ".bad." + std::to_string(n);
}

DamagedCopyPlan PlanDamagedCopy(const std::string& fileName,
                                const std::vector<std::string>& namesBeside) {
    std::vector<std::pair<long long, std::string>> copies;
    for (const std::string& name : namesBeside)
        if (long long n = CopyNumber(fileName, name)) copies.emplace_back(n, name);
    long long newest = 0;
    for (const auto& copy : copies) newest = std::max(newest, copy.first);
    DamagedCopyPlan plan{newest + 1, DamagedCopyName(fileName, newest + 1), {}};
    // With the new one, the newest kDamagedCopiesKept stay; the oldest go first.
    std::sort(copies.begin(), copies.end());
    const size_t stay = kDamagedCopiesKept - 1;
    for (size_t i = 0; i + stay < copies.size(); ++i) plan.older.push_back(copies[i].second);
    return plan;
}

std::string KeepFileAs(const std::string& path, const std::string& target,
                       const std::string* bytes) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The owner's file itself: a link to the store's own file would follow its next save.
    const fs::path file = fs::canonical(path, error);
    if (!error) fs::create_hard_link(file, target, error);
    if (!error) return {};
    if (!bytes) return "Cannot link \"" + target + "\": " + error.message();
    try {
        platform::WriteFileAtomically(platform::FolderItem::FromPath(target), *bytes, 0600);
    } catch (platform::IOException& e) {
        return e.Message();
    }
    return {};
}

}  // namespace PreferencesModule
