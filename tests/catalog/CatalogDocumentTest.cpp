// The catalog document as written: root, Track elements in order, the eleven attributes in
// the order of a full scan or of an import, and the text that comes back from a saved file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/CatalogDocument.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "support/MediaFixtures.h"

namespace {

using Names = std::vector<std::string>;

Names AttributeNames(const platform::Ref<platform::XmlNode>& node) {
    Names names;
    for (int i = 0; i < node->AttributeCount(); ++i) names.push_back(node->AttributeName(i));
    return names;
}

catalog::TrackFields Sample(int id) {
    catalog::TagValues tags;
    tags.title = "Title \"" + std::to_string(id) + "\" <x> & ü";
    tags.genre = "Pop";
    return catalog::ScannedTrackFields("/music/a b/" + std::to_string(id) + ".mp3", id, "/p/",
                                       tags);
}

TEST(CatalogDocument, TracksInOrderWithAttributesInScanOrder) {
    auto doc = catalog::NewCatalogDocument();
    ASSERT_EQ(doc->DocumentElement()->Name(), "Catalog");
    EXPECT_EQ(doc->DocumentElement()->ChildCount(), 0);
    for (int id = 0; id < 3; ++id) catalog::AppendTrack(*doc, Sample(id));

    auto tracks = doc->Xql("//Track");
    ASSERT_EQ(tracks->Length(), 3);
    for (int i = 0; i < 3; ++i) {
        auto t = tracks->Item(i);
        EXPECT_EQ(AttributeNames(t),
                  (Names{"TrackImage", "Path", "Format", "Year", "SubGenre", "Genre", "AlbumArtist",
                         "Album", "Artist", "Title", "TrackId"}));
        EXPECT_EQ(t->GetAttribute("TrackId"), std::to_string(i));
        EXPECT_EQ(t->ChildCount(), 0);
    }
}

TEST(CatalogDocument, ImportOrderPutsAlbumBeforeAlbumArtist) {
    auto doc = catalog::NewCatalogDocument();
    auto t = catalog::AppendTrack(*doc, Sample(7), catalog::AttributeOrder::Import);
    EXPECT_EQ(AttributeNames(t), (Names{"TrackImage", "Path", "Format", "Year", "SubGenre", "Genre",
                                        "Album", "AlbumArtist", "Artist", "Title", "TrackId"}));
}

TEST(CatalogDocument, SavedDocumentReadsBackTheSameTexts) {
    support::media::MediaScratch scratch;
    auto doc = catalog::NewCatalogDocument();
    catalog::AppendTrack(*doc, Sample(0));
    auto file = platform::FolderItem::FromPath(scratch.Path("Catalog.xml"));
    doc->SaveXml(file);

    auto back = platform::New<platform::XmlDocument>();
    back->LoadXml(file);
    auto t = back->Xql("//Track[@TrackId='0']")->Item(0);
    EXPECT_EQ(t->GetAttribute("Title"), "Title \"0\" <x> and ü");
    EXPECT_EQ(t->GetAttribute("Path"), "/music/a b/0.mp3");
    EXPECT_EQ(t->GetAttribute("SubGenre"), "");
    EXPECT_EQ(back->Xql("//Track[@Genre='Pop']")->Length(), 1);
}

}  // namespace
