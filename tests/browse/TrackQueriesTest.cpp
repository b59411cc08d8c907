// The genre and album queries run on a small catalog: keys compared without regard to A to Z,
// an album held to its genre, and keys with quotes kept whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browse/TrackQueries.h"
#include "platform/data/XPathLiteral.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"

namespace {

using namespace browse;

// A new document for each call, so no test sees another's changes. Title serves as a plain number
// for each track, which lets a query's result be compared as a list. The two Café genres differ
// only in é and É, letters outside A to Z.
platform::Ref<platform::XmlDocument> Catalog() {
    auto doc = platform::New<platform::XmlDocument>();
    doc->LoadXml(R"(<Catalog>
      <Track Genre="Jazz" Album="Blue Sky" Title="1"/>
      <Track Genre="jazz" Album="BLUE SKY" Title="2"/>
      <Track Genre="JAZZ" Album="Live" Title="3"/>
      <Track Genre="Pop" Album="Live" Title="4"/>
      <Track Genre="Café" Album="Ça" Title="5"/>
      <Track Genre="CAFÉ" Album="ÇA" Title="6"/>
      <Track Genre="Rock &quot;n&quot; Roll" Album="Don't &quot;Stop&quot;" Title="7"/>
      <Track Genre="" Album="" Title="8"/>
    </Catalog>)");
    return doc;
}

// The default document is built anew at each call, as C++ evaluates default arguments every time.
// Titles come back in the order of the result, so the comparisons check order as well as content.
std::vector<std::string> Titles(const std::string& query,
                                platform::Ref<platform::XmlDocument> doc = Catalog()) {
    std::vector<std::string> out;
    auto found = doc->Xql(query);
    for (int i = 0; i < found->Length(); ++i) out.push_back(found->Item(i)->GetAttribute("Title"));
    return out;
}

using Titles_ = std::vector<std::string>;

TEST(TrackQueries, GenreMatchesWithoutRegardToAToZ) {
    struct Case {
        const char* genre;
        Titles_ titles;
    } cases[] = {
        {"Jazz", {"1", "2", "3"}}, {"jAZZ", {"1", "2", "3"}},   {"Pop", {"4"}},
        {"Café", {"5"}},           {"CAFÉ", {"6"}},             {"", {"8"}},
        {"Rock \"n\" Roll", {"7"}}, {"Jaz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.genre);
        EXPECT_EQ(Titles(GenreTracksQuery(c.genre)), c.titles);
    }
}

TEST(TrackQueries, AlbumIsTheAlbumOfItsGenre) {
    struct Case {
        const char *album, *genre;
        // Album and genre must both match, each folded from A to Z. Don't "Stop" holds both kinds
        // of quote, which an XPath 1.0 literal cannot escape, so such a key must be put together
        // from pieces.
        Titles_ titles;
    } cases[] = {
        {"Blue Sky", "Jazz", {"1", "2"}},
        {"blue sky", "JAZZ", {"1", "2"}},
        {"Live", "Jazz", {"3"}},  // not the Pop album of the same name
        {"Live", "Pop", {"4"}},
        {"Ça", "Café", {"5"}},
        {"Don't \"Stop\"", "Rock \"n\" Roll", {"7"}},
        {"Blue Sky", "Pop", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.album);
        EXPECT_EQ(Titles(AlbumTracksQuery(c.album, c.genre)), c.titles);
    }
}

// The album tile of a genre's tracks without an album bears the genre's name.
TEST(TrackQueries, AnAlbumNamedAsItsGenreTakesInTheTracksWithoutAnAlbum) {
    auto doc = platform::New<platform::XmlDocument>();
    doc->LoadXml(R"(<Catalog>
      <Track Genre="Pop" Album="" Title="1"/>
      <Track Genre="Pop" Album="Blue" Title="2"/>
      <Track Genre="pop" Album="POP" Title="3"/>
      <Track Genre="Rock" Album="" Title="4"/>
    </Catalog>)");
    // Track 1 has no album and track 3 is POP, and both belong to the tile Pop. This has to agree
    // with CollectAlbums, which merges the same tracks into one album; otherwise the tile would
    // open with tracks lacking.
    EXPECT_EQ(Titles(AlbumTracksQuery("Pop", "Pop"), doc), (Titles_{"1", "3"}));
    // An album with any other name does not take in the tracks without one.
    EXPECT_EQ(Titles(AlbumTracksQuery("Blue", "Pop"), doc), (Titles_{"2"}));
    // Only the Rock track is found: the empty album is still held to its genre.
    EXPECT_EQ(Titles(AlbumTracksQuery("Rock", "Rock"), doc), (Titles_{"4"}));
}

TEST(TrackQueries, LiteralHoldsAnyText) {
    for (const std::string text : {"plain", "it's", "say \"hi\"", "it's \"hi\"", "'", "''\"\""}) {
        SCOPED_TRACE(text);
        auto doc = platform::New<platform::XmlDocument>();
        doc->LoadXml("<c><x/><x/></c>");
        // The value is set through the node and not written in the XML, so only the XPath literal
        // has to deal with the quotes. The first x stays without the attribute, so a condition
        // that let everything through would find two.
        doc->Xql("//x")->Item(1)->SetAttribute("v", text);
        auto found = doc->Xql("//x[@v=" + platform::XPathLiteral(text) + "]");
        ASSERT_EQ(found->Length(), 1);
        EXPECT_EQ(found->Item(0)->GetAttribute("v"), text);
    }
}

}  // namespace
