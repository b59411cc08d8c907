/*
 * Works out the popular list's data without keeping any state: each function builds its result
 * from its arguments and leaves the caller's data alone. CountPick yields the list after one pick,
 * SortPicks turns such a list into its display order and stored text, and PopularQuery joins ids
 * into a single query.
 */
#include "credits/PopularCounts.h"

#include <algorithm>

#include "credits/CreditArithmetic.h"

namespace credits {

PickCounts CountPick(PickCounts list, const std::string& id) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const PickCount& p) { return p.id == id; });
    if (it != list.end()) {
        it->count = std::min(AddCredits(it->count, 1), kMaxPickCount);
        return list;
    }
    if (static_cast<int>(list.size()) >= kPopularSize) list.pop_back();
    list.push_back({id, 1});
    return list;
}

// Picks a 2, b 1, c 2 sort to b, a, c: stored is "b,1,a,2,c,2" and list is c, a, b. Sorting that
// list again gives a, c, b, so ties swap on each call.
SortedPicks SortPicks(const PickCounts& list) {
    PickCounts ascending = list;
    std::stable_sort(ascending.begin(), ascending.end(),
                     [](const PickCount& a, const PickCount& b) { return a.count < b.count; });
    SortedPicks sorted;
    sorted.list.assign(ascending.rbegin(), ascending.rend());
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        if (i > 0) sorted.stored += ",";
        sorted.stored += ascending[i].id + "," + std::to_string(ascending[i].count);
    }
    return sorted;
}

std::string PopularQuery(const std::vector<std::string>& ids) {
    if (ids.empty() || static_cast<int>(ids.size()) > kPopularSize) return {};
    std::string query;
    for (const std::string& id : ids) {
        if (id.find('\'') != std::string::npos) continue;
        query += query.empty() ? "//Track[@TrackId='" : "' or @TrackId='";
        query += id;
    }
    // Ids 7 and 9 give //Track[@TrackId='7' or @TrackId='9']. When every id was skipped, nothing
    // was opened, so nothing is closed.
    return query.empty() ? query : query + "']";
}

}  // namespace credits
