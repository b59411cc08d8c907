// The catalog search of the search page as a plan: a text too short is an error, the
// settings-menu PIN opens the menu (checked on the text as typed, before a catalog is needed),
// anything else is filtered as the catalog's texts are and folded (SearchFold) into the prefix
// that the folded titles or artists must begin with.
#pragma once

#include <string>
#include <string_view>

namespace browse {

inline constexpr char kNothingFoundText[] = "NOTHING FOUND";
// The search page returns home after this long without an on-screen key.
inline constexpr int kSearchTimeOutMs = 45000;
// A failed search's error text and the search text are wiped after this long.
inline constexpr int kSearchErrorWipeMs = 800;

// The 32 upper-case hexadecimal digits of the MD5 digest of the text's UTF-8 bytes.
std::string PinDigest(std::string_view text);

enum class SearchOutcome { Error, OpenMenu, Query };

struct SearchPlan {
    SearchOutcome outcome = SearchOutcome::Error;
    std::string query;       // Query: the folded, trimmed prefix
    std::string clickPath;   // Query: the filtered text in lower case, untrimmed
};

struct SearchRequest {
    std::string_view text;       // the search field
    std::string_view pinDigest;  // the preference "Pin"
    bool haveCatalog = false;
    bool searchForTitle = true;
};

SearchPlan PlanSearch(const SearchRequest& request);

}  // namespace browse
