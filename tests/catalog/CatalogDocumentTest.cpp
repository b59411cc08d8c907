// The catalog document as written: root, Track elements in order, the eleven attributes in
// the order of a full scan or of an import, and the text that comes back from a saved file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalog/CatalogDocument.h"
#include "platform/core/Utf8.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "support/MediaFixtures.h"

namespace {

using Names = std::vector<std::string>;

// Lists the names in the order the node holds them, so the tests can compare order and
// completeness at once.
Names AttributeNames(const platform::Ref<platform::XmlNode>& node) {
    Names names;
    for (int i = 0; i < node->AttributeCount(); ++i) names.push_back(node->AttributeName(i));
    return names;
}

// The title holds quotes, angle brackets, an ampersand and a letter outside ASCII, and the path a
// space, to try what XML has to escape. Only title and genre are set, so the other tags stay
// empty.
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
        // Attributes for empty tags are written too, so each track has all eleven. PathBytes is
        // not among them, as this path can be stored as it is.
        EXPECT_EQ(AttributeNames(t),
                  (Names{"TrackImage", "Path", "Format", "Year", "SubGenre", "Genre", "AlbumArtist",
                         "Album", "Artist", "Title", "TrackId"}));
        EXPECT_EQ(t->GetAttribute("TrackId"), std::to_string(i));
        // Everything about a track is in its attributes; the element has no children.
        EXPECT_EQ(t->ChildCount(), 0);
    }
}

TEST(CatalogDocument, ImportOrderPutsAlbumBeforeAlbumArtist) {
    auto doc = catalog::NewCatalogDocument();
    auto t = catalog::AppendTrack(*doc, Sample(7), catalog::AttributeOrder::Import);
    // Only Album and AlbumArtist change places compared with the scan order, which AppendTrack
    // uses when no order is given.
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
    // Quotes and angle brackets come back unchanged, but the ampersand is expected as the word
    // "and". A title compared with the file's own tag can therefore differ.
    EXPECT_EQ(t->GetAttribute("Title"), "Title \"0\" <x> and ü");
    EXPECT_EQ(t->GetAttribute("Path"), "/music/a b/0.mp3");
    EXPECT_EQ(t->GetAttribute("SubGenre"), "");
    EXPECT_EQ(back->Xql("//Track[@Genre='Pop']")->Length(), 1);
}

// A file name the document cannot hold as it is keeps its exact bytes beside a readable Path,
// and every reader gets the name back through one accessor.
TEST(CatalogDocument, ANameThatIsNotUtf8KeepsItsBytesAndTheDocumentStaysWellFormed) {
    struct Case {
        std::string path, stored, bytes;
    };
    // PathBytes is the whole path in lower-case hex, not just the bad part: in caf\xE9 the byte
    // appears as e9 between 636166 and 2e. The second path already contains a replacement
    // character but is valid, so it gets no bytes; a reader must go by PathBytes, not by that
    // character.
    const std::vector<Case> cases = {
        {"/m/a b.mp3", "/m/a b.mp3", ""},
        {"/m/\xEF\xBF\xBD \xC3\xA9.mp3", "/m/\xEF\xBF\xBD \xC3\xA9.mp3", ""},  // valid as it is
        {"/m/caf\xE9.mp3", "/m/caf\xEF\xBF\xBD.mp3", "2f6d2f636166e92e6d7033"},
        {"/m/x\x01y.mp3", "/m/x\xEF\xBF\xBDy.mp3", "2f6d2f7801792e6d7033"},  // no XML character
        {"/m/\xC3.mp3", "/m/\xEF\xBF\xBD.mp3", "2f6d2fc32e6d7033"},          // cut short
    };
    support::media::MediaScratch scratch;
    auto doc = catalog::NewCatalogDocument();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        catalog::TagValues tags;
        // The title has a bad byte as well. It is only made readable, and its original bytes are
        // not kept.
        tags.title = "T\xFF";
        catalog::AppendTrack(*doc, catalog::ScannedTrackFields(cases[i].path, int(i), "/p/", tags));
    }
    auto file = platform::FolderItem::FromPath(scratch.Path("Catalog.xml"));
    doc->SaveXml(file);
    // Read in binary, so the checks see the bytes as they were saved, with no line ends changed.
    std::ifstream in(file->Path(), std::ios::binary);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(platform::IsValidUtf8(xml));
    // No numeric character references are allowed: writing the control character 01 as one would
    // still not be well-formed XML 1.0.
    EXPECT_EQ(xml.find("&#"), std::string::npos);
    // The unsigned type matters: as signed chars, the bytes of é and other letters beyond ASCII
    // would be negative and fail the comparison.
    for (unsigned char c : xml) EXPECT_TRUE(c >= 0x20 || c == '\t' || c == '\n' || c == '\r');

    auto back = platform::New<platform::XmlDocument>();
    back->LoadXml(file);
    auto tracks = back->Xql("//Track");
    ASSERT_EQ(tracks->Length(), static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].stored);
        auto t = tracks->Item(int(i));
        EXPECT_EQ(t->GetAttribute("Path"), cases[i].stored);
        EXPECT_EQ(t->GetAttribute("PathBytes"), cases[i].bytes);
        EXPECT_EQ(t->GetAttribute("Title"), "T\xEF\xBF\xBD");
        // The accessor gives the original name for all five, whether it comes from Path or from
        // the decoded bytes.
        EXPECT_EQ(catalog::TrackFilePath(*t), cases[i].path);
        // When present, PathBytes comes third, directly after TrackImage and Path.
        if (!cases[i].bytes.empty()) { EXPECT_EQ(AttributeNames(t)[2], "PathBytes"); }
    }
}

TEST(CatalogDocument, CatalogsWithoutPathBytesReadAsBefore) {
    auto doc = platform::New<platform::XmlDocument>();
    doc->LoadXml(std::string(
        "<Catalog><Track Path='/m/a.mp3'/><Track Path='/m/b.mp3' PathBytes='zz'/>"
        "<Track Path='/m/c.mp3' PathBytes='2f6d2f63'/><Track/></Catalog>"));
    auto tracks = doc->Xql("//Track");
    // Bytes that are not hex, such as zz, are ignored and Path is used. Valid bytes win over Path
    // even when the two disagree: 2f6d2f63 gives /m/c, not /m/c.mp3. A track with neither gives an
    // empty path.
    const Names expected = {"/m/a.mp3", "/m/b.mp3", "/m/c", ""};
    for (int i = 0; i < tracks->Length(); ++i)
        EXPECT_EQ(catalog::TrackFilePath(*tracks->Item(i)), expected[std::size_t(i)]);
}

}  // namespace
