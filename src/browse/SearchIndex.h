// The catalog's titles and artists in their search form (SearchFold), made once per loaded
// document, so a search compares folded text on both sides without folding the catalog again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class XmlDocument;
class XmlNodeList;
}  // namespace platform

namespace browse {

class SearchIndex {
  public:
    explicit SearchIndex(const platform::Ref<platform::XmlDocument>& doc);

    // Made from this document object.
    bool IsFor(const platform::Ref<platform::XmlDocument>& doc) const noexcept {
        return doc == doc_;
    }
    // The tracks whose folded title (or artist) begins with the folded query, in catalog order.
    platform::Ref<platform::XmlNodeList> Find(std::string_view foldedQuery, bool titles) const;

  private:
    platform::Ref<platform::XmlDocument> doc_;
    platform::Ref<platform::XmlNodeList> tracks_;  // every Track, in document order
    std::vector<std::string> titles_, artists_;
};

}  // namespace browse
