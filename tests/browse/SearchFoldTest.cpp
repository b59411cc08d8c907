// The search form of a text: case, accents, the letters spelt out, compatibility forms,
// apostrophes and dashes, spaces; folding a folded text changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browse/CatalogSearch.h"
#include "browse/SearchFold.h"
#include "platform/core/Utf8.h"

namespace {

using browse::FoldForSearch;

struct Case {
    std::string text;
    std::string folded;
};

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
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
        {"AC/DC  2", "ac/dc 2"},  // runs of spaces count as one
        {"", ""},
        // Greek sigma in every form, wherever it stands in a word.
        {"ΟΔΥΣ", "οδυσ"},
        {"Οδυσσέας", "οδυσσέασ"},
        {"ΕΡΩΣ ΜΟΥ", "ερωσ μου"},
        {"ερως", "ερωσ"},
        // Letters with a stroke or without a dot that no decomposition takes apart.
        {"Đà Nẵng", "da nang"},
        {"đ", "d"},
        {"ı", "i"},
        {"İstanbul", "istanbul"},
        // Compatibility forms as their plain letters.
        {"\uFB01re", "fire"},                                                // ﬁ
        {"\uFB00 \uFB06", "ff st"},                                          // ﬀ ﬆ
        {"\uFF26\uFF55\uFF4C\uFF4C \uFF2D\uFF4F\uFF4F\uFF4E", "full moon"},  // full width
        {"\uFF76\uFF9E", "ガ"},        // half-width kana and mark
        {"\u01C5ivo", "dzivo"},        // ǅ, one letter for two
        {"\u2163 \u2122", "iv tm"},    // Ⅳ ™
        {"a\u00A0b\u3000c", "a b c"},  // no-break and ideographic spaces
        // A dropped character leaves no double space, and its marks go with it.
        {"Wait \u2014 Now", "wait now"},
        {"Wait - \u2013 Now", "wait now"},
        {"L-\u0300ete", "lete"},
        {"Don'\u0301t", "dont"},
        {"a \u0301 b", "a \u0301 b"},  // a mark on a space is kept
        {"a  \u0301b", "a b"},         // the second space is dropped with its mark
        // Long runs of marks: off Latin letters, kept in canonical order on other scripts.
        {"a" + Repeat("\u0301\u0316", 2000), "a"},
        {"и" + Repeat("\u0301\u0316", 2000), "и" + Repeat("\u0316", 2000) + Repeat("\u0301", 2000)},
        {Repeat("\u0301\u0316", 3), "\u0316\u0316\u0316\u0301\u0301\u0301"},
        {"и\u0306\u0301\u0316", "й\u0316\u0301"},  // composed with the first mark of its class
    };
    return cases;
}

TEST(SearchFold, FoldsCaseAccentsLettersApostrophesDashesAndSpaces) {
    for (const Case& c : Cases())
        EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text.substr(0, 40);
}

// Folding a folded text changes nothing, or a title could fold to a text that its own
// search form no longer begins with.
TEST(SearchFold, FoldingAFoldedTextChangesNothing) {
    std::vector<std::string> texts;
    for (const Case& c : Cases()) texts.push_back(c.text);
    for (const char* t : {
             "a-\u0301-\u0301b",
             "-\u0301a",
             "\u0301\u0301a",
             " \u0301  x",
             "a \u00A8b",
             "a\u00A8",
             "\u0149",
             "\u1FBC",
             "\u0390",
             "\u0344x",
             "\u0E33",
             "\u0F77",
             "\u0958",
             "\u212B",
             "\u212A",
             "\u1E9E",
             "\u00BC",
             "\u24D0",
             "\U0001D400",
             "\uFF9E",
             "\u1112\u1161\u11AB",
             "e\u0301\u20DD",
             "\xFF\xFE",
             "\u03A3\u0308",
             "\u03C2\u0301",
             "a\u0345\u0301\u0316",
         })
        texts.push_back(t);
    // Every code point alone and between a letter and a mark.
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string s = platform::EncodeUtf8(c);
        texts.push_back(s);
        texts.push_back("a" + s + "\u0301b");
    }
    int failures = 0;
    for (const std::string& t : texts) {
        const std::string once = FoldForSearch(t);
        const std::string twice = FoldForSearch(once);
        if (twice != once && ++failures <= 20)
            ADD_FAILURE() << "\"" << t.substr(0, 40) << "\" folds to \"" << once.substr(0, 40)
                          << "\", then to \"" << twice.substr(0, 40) << "\"";
    }
    EXPECT_EQ(failures, 0);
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
