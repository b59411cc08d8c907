// The popular list: pick counts of at most twenty tracks, in the list's own sequence, their
// ordering and stored text ("id,count,id,count..."), and the query for their tiles.
// A much-picked track's count stays at the highest a stored count may hold, never wrapping.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace credits {

inline constexpr int kPopularSize = 20;
// A count is stored as a 32-bit number; counting stops there, so what is written reads back.
inline constexpr int64_t kMaxPickCount = 2147483647;

struct PickCount {
    std::string id;
    int64_t count = 0;
    bool operator==(const PickCount&) const = default;
};

using PickCounts = std::vector<PickCount>;

// One pick of id: a listed id counts one more in its place, up to kMaxPickCount; a new id
// takes the last place's entry out when the list is full and enters last with 1.
PickCounts CountPick(PickCounts list, const std::string& id);

struct SortedPicks {
    PickCounts list;     // descending by count; equal counts reversed from before
    std::string stored;  // ascending by count; equal counts as before
    bool operator==(const SortedPicks&) const = default;
};

SortedPicks SortPicks(const PickCounts& list);

// The query of the Track elements of the ids; "" for no ids or more than twenty. An id that
// cannot stand between apostrophes names no track and is left out.
std::string PopularQuery(const std::vector<std::string>& ids);

}  // namespace credits
