#include "browse/CatalogSearch.h"

#include "browse/SearchFold.h"
#include "catalog/Filter.h"
#include "platform/core/Crypto.h"
#include "platform/core/Text.h"

namespace browse {

std::string PinDigest(std::string_view text) {
    return platform::EncodeHex(platform::Crypto::MD5(text));
}

SearchPlan PlanSearch(const SearchRequest& r) {
    SearchPlan plan;
    if (platform::Len(r.text) < 2) return plan;
    // The operator's way to the menu must work before any catalog exists (first scan).
    if (platform::Len(r.text) == 5 && platform::EqualsIgnoreCase(PinDigest(r.text), r.pinDigest)) {
        plan.outcome = SearchOutcome::OpenMenu;
        return plan;
    }
    if (!r.haveCatalog) return plan;
    // Titles and artists are stored filtered, so "Don't" must look for "Dont"; the filter also
    // takes out the apostrophe that would end the query's quoted text.
    const std::string filtered = catalog::Filter(r.text);
    if (platform::Len(filtered) < 2) return plan;
    const std::string lower = platform::Lowercase(filtered);
    plan.outcome = SearchOutcome::Query;
    plan.query = platform::Trim(FoldForSearch(filtered));
    plan.clickPath = lower;
    return plan;
}

}  // namespace browse
