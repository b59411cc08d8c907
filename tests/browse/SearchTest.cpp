// Editing the search text with the on-screen keys, the selector colours, and the search plan.
#include <gtest/gtest.h>

#include <string>

#include "browse/CatalogSearch.h"
#include "browse/SearchInput.h"

namespace {

using namespace browse;

std::string Type(std::initializer_list<const char*> keys, std::string text = "") {
    for (const char* k : keys) text = ApplySearchKey(text, k).text;
    return text;
}

TEST(SearchInput, KeysEditTheText) {
    EXPECT_EQ(Type({"A", "B", "space", "C", "backspace"}), "AB ");
    EXPECT_EQ(Type({"A", "B", "space", "C", "backspace", "backspace"}), "AB");
    EXPECT_EQ(Type({"backspace"}), "");
    EXPECT_EQ(Type({"Space", "SPACE"}), "  ");
    EXPECT_EQ(Type({"q", "É", ""}), "qÉ");  // values appended unchanged, an empty one adds nothing
}

TEST(SearchInput, BackspaceRemovesACharacterNotAByte) {
    EXPECT_EQ(ApplySearchKey("CAFÉ", "backspace").text, "CAF");
    EXPECT_EQ(ApplySearchKey("日本", "BackSpace").text, "日");
    EXPECT_EQ(ApplySearchKey("A🎵", "backspace").text, "A");
    EXPECT_EQ(RemoveLastCharacter("é"), "");
}

TEST(SearchInput, CommandsLeaveTheText) {
    for (const char* k : {"search", "SEARCH", "Search"}) {
        SearchKeyResult r = ApplySearchKey("AB", k);
        EXPECT_EQ(r.command, SearchKeyCommand::Search);
        EXPECT_EQ(r.text, "AB");
    }
    for (const char* k : {"exit", "Exit"}) {
        SearchKeyResult r = ApplySearchKey("AB", k);
        EXPECT_EQ(r.command, SearchKeyCommand::Exit);
        EXPECT_EQ(r.text, "AB");
    }
    EXPECT_EQ(ApplySearchKey("AB", "searching").command, SearchKeyCommand::None);
}

TEST(SearchInput, SelectedSideIsRed) {
    SelectorColors title = SelectorColorsFor(true);
    EXPECT_EQ(title.title, platform::Color::RGB(222, 45, 37));
    EXPECT_EQ(title.artist, platform::Color::RGB(0, 174, 219));
    SelectorColors artist = SelectorColorsFor(false);
    EXPECT_EQ(artist.artist, platform::Color::RGB(222, 45, 37));
    EXPECT_EQ(artist.title, platform::Color::RGB(0, 174, 219));
}

SearchPlan Plan(const std::string& text, bool catalog = true, const std::string& pin = "",
                bool titles = true) {
    SearchRequest r;
    r.text = text;
    r.pinDigest = pin;
    r.haveCatalog = catalog;
    r.searchForTitle = titles;
    return PlanSearch(r);
}

TEST(CatalogSearch, PinDigestIsUpperCaseHexMd5) {
    EXPECT_EQ(PinDigest("12345"), "827CCB0EEA8A706C4C34A16891F84E7B");
    EXPECT_EQ(PinDigest(""), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(CatalogSearch, ShortTextsAreErrors) {
    EXPECT_EQ(Plan("").outcome, SearchOutcome::Error);
    EXPECT_EQ(Plan("A").outcome, SearchOutcome::Error);
    EXPECT_EQ(Plan("é").outcome, SearchOutcome::Error);  // one character, two bytes
    EXPECT_EQ(Plan("AB", false).outcome, SearchOutcome::Error);  // no catalog
}

// The catalog stores titles and artists filtered, so the typed text is filtered the same way
// before it is searched; the length rule counts what is left.
TEST(CatalogSearch, TypedTextIsFilteredLikeTheCatalog) {
    struct Case {
        const char* typed;
        const char* query;  // "": the error path
    } cases[] = {
        {"DON'T", "dont"}, {"Hello,", "hello"}, {"svefn-", "svefn"}, {"O'B", "ob"},
        {"(Live)", "live"}, {"R&B", "randb"},   {"[AC]", "ac"},       {"日本", "日本"},
        {"()", ""},         {"'A", ""},         {"''''", ""},         {"A-", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SearchPlan p = Plan(c.typed);
        if (!*c.query) {
            EXPECT_EQ(p.outcome, SearchOutcome::Error);
            continue;
        }
        ASSERT_EQ(p.outcome, SearchOutcome::Query);
        EXPECT_EQ(p.query, c.query);
        EXPECT_EQ(p.clickPath, c.query);
    }
    // The PIN is checked on the text as typed, before any filtering.
    EXPECT_EQ(Plan("1-2,3", true, PinDigest("1-2,3")).outcome, SearchOutcome::OpenMenu);
    EXPECT_EQ(Plan("1-2,3", true, PinDigest("123")).outcome, SearchOutcome::Query);
}

TEST(CatalogSearch, QueryOnFoldedTrimmedText) {
    SearchPlan p = Plan(" Ab ");
    ASSERT_EQ(p.outcome, SearchOutcome::Query);
    EXPECT_EQ(p.clickPath, " ab ");
    EXPECT_EQ(p.query, "ab");
    p = Plan("ÉL", true, "", false);
    EXPECT_EQ(p.query, "el");
    EXPECT_EQ(p.clickPath, "él");
    // Two spaces pass the length test and find every track.
    p = Plan("  ");
    ASSERT_EQ(p.outcome, SearchOutcome::Query);
    EXPECT_EQ(p.query, "");
}

TEST(CatalogSearch, PinOpensTheMenuEvenWithoutACatalog) {
    const std::string pin = PinDigest("12345");
    EXPECT_EQ(Plan("12345", true, pin).outcome, SearchOutcome::OpenMenu);
    EXPECT_EQ(Plan("12345", false, pin).outcome, SearchOutcome::OpenMenu);
    // The stored digest may be in either case.
    EXPECT_EQ(Plan("12345", false, "827ccb0eea8a706c4c34a16891f84e7b").outcome,
              SearchOutcome::OpenMenu);
    // Other five-character texts, and the PIN with a blank, are searched as text.
    EXPECT_EQ(Plan("12346", true, pin).outcome, SearchOutcome::Query);
    EXPECT_EQ(Plan(" 12345", true, pin).outcome, SearchOutcome::Query);
    EXPECT_EQ(Plan("12345", false, pin + "0").outcome, SearchOutcome::Error);
    // No PIN stored: every five-character text is a search.
    EXPECT_EQ(Plan("12345", true, "").outcome, SearchOutcome::Query);
}

}  // namespace
