#include "browse/SearchIndex.h"

#include "browse/SearchFold.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"

namespace browse {

SearchIndex::SearchIndex(const platform::Ref<platform::XmlDocument>& doc)
    : doc_(doc), tracks_(doc->Xql("//Track")) {
    titles_.reserve(static_cast<std::size_t>(tracks_->Length()));
    artists_.reserve(static_cast<std::size_t>(tracks_->Length()));
    // Asked in the order a scan writes them (Artist before Title): one pass over each track's
    // attributes instead of a second from its first.
    doc->ForEachElement("Track", "Artist", "Title",
                        [this](std::string_view artist, std::string_view title) {
                            titles_.push_back(FoldForSearch(title));
                            artists_.push_back(FoldForSearch(artist));
                        });
}

platform::Ref<platform::XmlNodeList> SearchIndex::Find(std::string_view foldedQuery,
                                                       bool titles) const {
    const std::vector<std::string>& texts = titles ? titles_ : artists_;
    std::vector<int> found;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].compare(0, foldedQuery.size(), foldedQuery) == 0)
            found.push_back(static_cast<int>(i));
    return tracks_->Subset(found);
}

}  // namespace browse
