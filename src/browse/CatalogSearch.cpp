#include "browse/CatalogSearch.h"

#include "platform/core/Crypto.h"
#include "platform/core/Text.h"

namespace browse {

std::string PinDigest(std::string_view text) {
    return platform::EncodeHex(platform::Crypto::MD5(text));
}

std::string SearchExpression(std::string_view query, bool searchForTitle) {
    std::string e = "//Track[starts-with(translate(";
    e += searchForTitle ? "@Title" : "@Artist";
    e += ", 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz'), '";
    e += query;
    e += "')]";
    return e;
}

SearchPlan PlanSearch(const SearchRequest& r) {
    SearchPlan plan;
    const int length = platform::Len(r.text);
    if (length < 2) return plan;
    // The operator's way to the menu must work before any catalog exists (first scan).
    if (length == 5 && platform::EqualsIgnoreCase(PinDigest(r.text), r.pinDigest)) {
        plan.outcome = SearchOutcome::OpenMenu;
        return plan;
    }
    if (!r.haveCatalog) return plan;
    if (r.text.find('\'') != std::string_view::npos) return plan;
    const std::string lower = platform::Lowercase(r.text);
    plan.outcome = SearchOutcome::Query;
    plan.expression = SearchExpression(platform::Trim(lower), r.searchForTitle);
    plan.clickPath = lower;
    return plan;
}

}  // namespace browse
