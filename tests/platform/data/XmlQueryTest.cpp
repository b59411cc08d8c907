/*
 * Checks XPath queries, element visits and node lists against small documents held in memory. The
 * catalogue queries run from a table: each row pairs an expression with the ids it must yield, and
 * a freshly loaded document answers it both directly and through its root element. The other tests
 * build their own documents for nesting, rejected expressions, index bounds, visits that hand
 * attribute values to a callback, and lists cut from other lists. Ids are compared as ordered
 * vectors, so a result in the wrong order fails just as a missing one does.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"

using namespace platform;

namespace {

// Tracks as a scan writes them (the attributes readers use), deliberately not in id order.
const char* const kCatalog = R"(<?xml version="1.0" encoding="UTF-8"?>
<Catalog>
	<Track Path="/m/1.mp3" Genre="Rock" Album="Gold" Artist="ABBA" Title="Dancing Queen" TrackId="4"/>
	<Track Path="/m/2.mp3" Genre="rock" Album="Gold" Artist="AC/DC" Title="Back in Black" TrackId="0"/>
	<Track Path="/m/3.mp3" Genre=" Rock" Album="New 20" Artist="abba" Title="DANCE tonight" TrackId="7"/>
	<Track Path="/m/4.mp3" Genre="Rock" Album="New 20" Artist="Édith Piaf" Title="Éclair" TrackId="2"/>
	<Track Path="/m/5.mp3" Genre="Pop" Album="" Artist="Blur" Title="dancing days" TrackId="11"/>
	<Track Path="/m/6.mp3" Genre="" Album="Gold" Artist="" Title="" TrackId="1"/>
</Catalog>
)";

// Lowercases the attribute's value inside the query, but not the prefix, so A-Z in the prefix can
// never match: "danc" finds "Dancing Queen" and "DANCE tonight", while "Danc" would find neither.
// The prefix is pasted between single quotes and must not contain one itself.
std::string SearchBy(const std::string& attribute, const std::string& prefix) {
    return "//Track[starts-with(translate(@" + attribute +
           ", 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz'), '" + prefix + "')]";
}

// Keeps list order and duplicates, so comparing the result with a vector checks order and count
// together with the ids.
std::vector<std::string> Ids(const Ref<XmlNodeList>& list) {
    std::vector<std::string> ids;
    for (int i = 0; i < list->Length(); ++i) ids.push_back(list->Item(i)->GetAttribute("TrackId"));
    return ids;
}

struct QueryCase {
    // Becomes the last part of the generated test name, so it must be unique among the rows and
    // use only characters GoogleTest allows there.
    const char* name;
    std::string expression;
    std::vector<std::string> ids;  // in document order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QueryCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.name << ", tracks";
    for (const std::string& id : c.ids) *os << " " << id;
    if (c.ids.empty()) *os << " none";
}

class CatalogQuery : public ::testing::TestWithParam<QueryCase> {
protected:
    // GoogleTest makes a new fixture for each row, so no case sees a document that another one has
    // used.
    void SetUp() override { doc_->LoadXml(std::string(kCatalog)); }
    Ref<XmlDocument> doc_ = New<XmlDocument>();
};

// Both calls must agree because the expressions in the table start with "//", which searches from
// the document whatever node the query is asked of.
TEST_P(CatalogQuery, SelectsTracksInDocumentOrder) {
    const QueryCase& c = GetParam();
    EXPECT_EQ(Ids(doc_->Xql(c.expression)), c.ids) << c.expression;
    // The same from the root element.
    EXPECT_EQ(Ids(doc_->DocumentElement()->Xql(c.expression)), c.ids) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Catalog, CatalogQuery,
    ::testing::Values(
        QueryCase{"AllTracks", "//Track", {"4", "0", "7", "2", "11", "1"}},
        // Exact, whole-value, case-sensitive comparison.
        QueryCase{"GenreExact", "//Track[@Genre='Rock']", {"4", "2"}},
        QueryCase{"GenreOtherCase", "//Track[@Genre='ROCK']", {}},
        QueryCase{"GenreEmpty", "//Track[@Genre='']", {"1"}},
        QueryCase{"AlbumWithBlank", "//Track[@Album='New 20']", {"7", "2"}},
        QueryCase{"AlbumPrefixIsNotEqual", "//Track[@Album='New']", {}},
        // Ids joined by "or" come back in document order, not in the order asked.
        QueryCase{"IdsJoinedByOr",
                  "//Track[@TrackId='1' or @TrackId='11' or @TrackId='4' or @TrackId='99']",
                  {"4", "11", "1"}},
        QueryCase{"IdIsText", "//Track[@TrackId='04']", {}},
        // The search folds A-Z only.
        QueryCase{"TitleSearchFoldsCapitals", SearchBy("Title", "danc"), {"4", "7", "11"}},
        QueryCase{"TitleSearchWholeWord", SearchBy("Title", "dancing "), {"4", "11"}},
        QueryCase{"ArtistSearch", SearchBy("Artist", "abba"), {"4", "7"}},
        QueryCase{"NonAsciiCapitalNotFolded", SearchBy("Artist", "é"), {}},
        QueryCase{"NonAsciiAsStored", SearchBy("Artist", "Éd"), {"2"}},
        QueryCase{"EmptyPrefixMatchesAll", SearchBy("Title", ""), {"4", "0", "7", "2", "11", "1"}},
        QueryCase{"SlashInValue", "//Track[contains(@Artist, 'C/D')]", {"0"}},
        // XPath: an absent attribute is an empty node set, which equals no text.
        QueryCase{"MissingAttributeEqualsNothing", "//Track[@Rating='']", {}},
        QueryCase{"NoMatch", "//Track[@Genre='Jazz']", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Genres holding albums holding tracks: results come in document order whatever the
// expression's own order.
TEST(XmlQuery, NestedResultsComeInDocumentOrder) {
    auto doc = New<XmlDocument>();
    doc->LoadXml(std::string(R"(
        <Library>
          <Genre Name="Rock">
            <Album Name="A1"><Track Id="t1"/><Track Id="t2"/></Album>
            <Album Name="A2"><Track Id="t3"/></Album>
          </Genre>
          <Genre Name="Pop">
            <Album Name="A3"><Track Id="t4"/></Album>
          </Genre>
        </Library>)"));

    // Joins both attributes without asking which one an element has, relying on an absent
    // attribute reading as "". An album gives "Album:A1 ", a track "Track:t1 ", and the library,
    // having neither, "Library: ".
    auto names = [](const Ref<XmlNodeList>& list) {
        std::string s;
        for (int i = 0; i < list->Length(); ++i) {
            auto n = list->Item(i);
            s += n->Name() + ":" + n->GetAttribute("Name") + n->GetAttribute("Id") + " ";
        }
        return s;
    };
    // The union names tracks first, then albums, then one genre, yet A1 comes out before its own
    // tracks t1 and t2. The Rock genre is missing because only the Pop one passes the predicate.
    EXPECT_EQ(names(doc->Xql("//Track | //Album | //Genre[@Name='Pop']")),
              "Album:A1 Track:t1 Track:t2 Album:A2 Track:t3 Genre:Pop Album:A3 Track:t4 ");
    // Reverse axes still give document order.
    EXPECT_EQ(names(doc->Xql("//Track[@Id='t4']/ancestor::*")),
              "Library: Genre:Pop Album:A3 ");
    // The preceding axis crosses album borders: t3 stands in A2, and t1 and t2 are found in A1.
    EXPECT_EQ(names(doc->Xql("//Track[@Id='t3']/preceding::Track")), "Track:t1 Track:t2 ");

    // A query from a node is relative to it.
    auto pop = doc->Xql("//Genre[@Name='Pop']")->Item(0);
    // Plain child steps start at the Pop genre, so the albums under Rock are out of reach. The
    // next line finds the same track through ".//", which searches below the current node only.
    EXPECT_EQ(names(pop->Xql("Album/Track")), "Track:t4 ");
    EXPECT_EQ(names(pop->Xql(".//Track")), "Track:t4 ");
    EXPECT_EQ(pop->Xql("//Track")->Length(), 4);  // "//" starts at the document
}

TEST(XmlQuery, BadExpressionsRaiseXmlException) {
    auto doc = New<XmlDocument>();
    doc->LoadXml(std::string(kCatalog));
    // Two sorts of expression must fail alike. Some cannot be parsed, such as an unclosed bracket
    // or quote, an empty text or a bare "//". Others parse but give no list of elements: count()
    // yields a number, 'text' a string and @Genre attribute nodes.
    for (const char* expression :
         {"//Track[", "//Track[@Genre='Rock]", "", "//", "count(//Track)", "'text'",
          "//Track[@Genre=\"Rock\"", "//Track/@Genre", "unknown-function(//Track)"}) {
        EXPECT_THROW(doc->Xql(expression), XmlException) << expression;
    }
}

TEST(XmlQuery, ListIndexOutsideRaisesOutOfBounds) {
    auto doc = New<XmlDocument>();
    doc->LoadXml(std::string(kCatalog));
    auto list = doc->Xql("//Track[@Genre='Rock']");
    // Two matches make 0 and 1 the valid indexes, so the 2 tried next is the first one past the
    // end. The test stops here if the count differs, as the checks after it would then mean
    // nothing.
    ASSERT_EQ(list->Length(), 2);
    EXPECT_THROW(list->Item(2), OutOfBoundsException);
    EXPECT_THROW(list->Item(-1), OutOfBoundsException);
    // A query that matches nothing returns an empty list to work with, neither null nor an
    // exception.
    auto empty = doc->Xql("//Nothing");
    EXPECT_EQ(empty->Length(), 0);
    EXPECT_THROW(empty->Item(0), OutOfBoundsException);
}

}  // namespace

// The one-walk visit gives what "//Track" selects, in the same order, with the two attributes'
// values ("" when absent).
TEST(XmlQuery, ForEachElementVisitsWhatTheDescendantQuerySelects) {
    auto doc = New<XmlDocument>();
    // The Box puts one track a level deeper, and the Tracks element checks that names are compared
    // whole and not by their beginning.
    doc->LoadXml(std::string(R"(<Catalog><Track Genre="Rock" Path="/a"/><Box><Track Path="/b"/>)"
                             R"(<Tracks/></Box><Track Genre="Pop"/></Catalog>)"));
    std::vector<std::string> visited;
    // The values arrive as views, so the callback copies them into strings before keeping them.
    doc->ForEachElement("Track", "Genre", "Path", [&](std::string_view genre, std::string_view path) {
        visited.push_back(std::string(genre) + "|" + std::string(path));
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"Rock|/a", "|/b", "Pop|"}));
    std::vector<std::string> queried;
    auto nodes = doc->Xql("//Track");
    for (int i = 0; i < nodes->Length(); ++i)
        queried.push_back(nodes->Item(i)->GetAttribute("Genre") + "|" +
                          nodes->Item(i)->GetAttribute("Path"));
    EXPECT_EQ(visited, queried);

    visited.clear();
    // Children count from 0, so Child(1) is the Box. The tracks with "/a" and "Pop" are its
    // siblings and must not be visited.
    doc->DocumentElement()->Child(1)->ForEachElement(
        "Track", "Genre", "Path",
        [&](std::string_view, std::string_view path) { visited.emplace_back(path); });
    EXPECT_EQ(visited, (std::vector<std::string>{"/b"})) << "below the node only";
}

// The many-attribute visit reads each element's attributes in one walk: any order, absent ones
// "", the first of a name asked twice, and names that came into the document only after it was
// loaded (set on a track, or on an element made and then appended).
TEST(XmlQuery, ForEachElementFindsEveryAttributeWhereverItStands) {
    auto doc = New<XmlDocument>();
    doc->LoadXml(std::string(R"(<Catalog><Track Path="/a" Genre="Rock" Year="1"/>)"
                             R"(<Track Genre="Pop" Title="t" Path="/b"/><Track/></Catalog>)"));
    auto visit = [&] {
        std::vector<std::string> seen;
        // The callback gets one value for each name asked, in the order asked and not in the order
        // of the element's text. Path is asked at positions 1 and 3 and must fill both, so the
        // first track gives "Rock|/a||/a|".
        doc->ForEachElement("Track", {"Genre", "Path", "Extra", "Path", "Never"},
                            [&](const std::string_view* v) {
                                seen.push_back(std::string(v[0]) + "|" + std::string(v[1]) + "|" +
                                               std::string(v[2]) + "|" + std::string(v[3]) + "|" +
                                               std::string(v[4]));
                            });
        return seen;
    };
    EXPECT_EQ(visit(), (std::vector<std::string>{"Rock|/a||/a|", "Pop|/b||/b|", "||||"}));

    // Child(2) is the track that was loaded with no attributes, so its line turns from "||||" into
    // "||x||".
    doc->DocumentElement()->Child(2)->SetAttribute("Extra", "x");
    auto made = doc->CreateElement("Track");
    made->SetAttribute("Path", "/c");
    // An attribute set to "" reads the same as an absent one, so the last field stays empty for
    // the new track too.
    made->SetAttribute("Never", "");
    doc->DocumentElement()->AppendChild(made);
    EXPECT_EQ(visit(), (std::vector<std::string>{"Rock|/a||/a|", "Pop|/b||/b|", "||x||",
                                                 "|/c||/c|"}));
    // Setting Never on the appended track must not make a value appear on the three loaded ones.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(doc->Xql("//Track")->Item(i)->GetAttribute("Never"), "");

    // A later load starts again from what its own text holds.
    doc->LoadXml(std::string(R"(<Catalog><Track Extra="e" Path="/d"/></Catalog>)"));
    // Only the one new track is visited: the appended element is gone, and Extra now gets its
    // value from the loaded text.
    EXPECT_EQ(visit(), (std::vector<std::string>{"|/d|e|/d|"}));
}

TEST(XmlQuery, SubsetPicksNodesOfTheListAndChecksRemovalsLikeIt) {
    auto doc = New<XmlDocument>();
    doc->LoadXml(std::string(kCatalog));
    Ref<XmlNodeList> all = doc->Xql("//Track");
    // The numbers are positions in the list, not track ids, and the result keeps the order given
    // instead of document order: positions 4, 0 and 5 hold the ids 11, 4 and 1.
    EXPECT_EQ(Ids(all->Subset({4, 0, 5})), (std::vector<std::string>{"11", "4", "1"}));
    EXPECT_EQ(all->Subset({})->Length(), 0);
    EXPECT_THROW(all->Subset({6}), OutOfBoundsException);
    // Takes positions 1 and 2, which hold the ids 0 and 7. The removal below hits the first of
    // them after this list has been made.
    Ref<XmlNodeList> some = all->Subset({1, 2});
    doc->DocumentElement()->RemoveChild(all->Item(1));
    // The removal shows only when the entry is read. Positions do not close up afterwards: Item(1)
    // is still the track with id 7.
    EXPECT_THROW(some->Item(0), XmlException);
    EXPECT_EQ(some->Item(1)->GetAttribute("TrackId"), "7");
}
