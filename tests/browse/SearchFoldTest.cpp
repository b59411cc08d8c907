// The search form of a text: case, accents, the letters spelt out, apostrophes and dashes.
#include <gtest/gtest.h>

#include <string>

#include "browse/CatalogSearch.h"
#include "browse/SearchFold.h"

namespace {

using browse::FoldForSearch;

TEST(SearchFold, FoldsCaseAccentsLettersApostrophesAndDashes) {
    struct Case {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Café", "cafe"},
        {"Cafe\u0301", "cafe"},  // the accent as a mark of its own
        {"CAFÉ", "cafe"},
        {"Élan Vital", "elan vital"},
        {"Ösel", "osel"},
        {"Ünïcødé", "unicode"},
        {"Straße", "strasse"},
        {"Æther", "aether"},
        {"Œuvre", "oeuvre"},
        {"Ørsted", "orsted"},
        {"Łódź", "lodz"},
        {"Ñu", "nu"},
        {"Don't", "dont"},
        {"Don\u2018t", "dont"},
        {"Don\u2019t", "dont"},
        {"Don\u02BCt", "dont"},
        {"Don`t", "dont"},
        {"a-b", "ab"},
        {"a\u2010b\u2011c\u2012d\u2013e\u2014f\u2015g\u2212h", "abcdefgh"},
        // Other scripts keep their marks, composed as they came or not.
        {"ガパ", "ガパ"},
        {"\u30AB\u3099\u30CF\u309A", "ガパ"},
        {"한국어", "한국어"},
        {"हिन्दी", "हिन्दी"},
        {"Йогурт", "йогурт"},
        {"и\u0306", "й"},
        {"AC/DC  2", "ac/dc  2"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

// The length and the PIN are judged on the text as typed, before folding.
TEST(SearchFold, LengthAndPinRulesSeeTheTypedText) {
    browse::SearchRequest r;
    r.haveCatalog = true;
    r.text = "ß";  // folds to two letters, typed as one
    EXPECT_EQ(browse::PlanSearch(r).outcome, browse::SearchOutcome::Error);
    r.text = "ßa";
    EXPECT_EQ(browse::PlanSearch(r).query, "ssa");
    const std::string pin = browse::PinDigest("1-2–3");
    r.text = "1-2–3";
    r.pinDigest = pin;
    EXPECT_EQ(browse::PlanSearch(r).outcome, browse::SearchOutcome::OpenMenu);
}

}  // namespace
