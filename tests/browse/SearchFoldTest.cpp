// The search form of a text: case, accents, the letters spelt out, compatibility forms,
// apostrophes and dashes, spaces; folding a folded text changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browse/CatalogSearch.h"
#include "browse/SearchFold.h"
#include "platform/core/Normalization.h"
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
        {"Οδυσσέας", "οδυσσεασ"},
        {"ΕΡΩΣ ΜΟΥ", "ερωσ μου"},
        {"ερως", "ερωσ"},
        // Greek written without its accents and breathings, as its capitals are.
        {"Άλφα Βήτα", "αλφα βητα"},
        {"Ἀθῆναι ᾠδή", "αθηναι ωδη"},       // breathings, perispomeni, iota subscript
        {"ΐ Ϋ", "ι υ"},                     // dialytika with and without tonos
        {"\u03B1\u0301\u20DD", "α\u20DD"},  // a mark from elsewhere stays
        // Cyrillic ё as е; й and ї keep their marks.
        {"Ёлка", "елка"},
        {"е\u0308ж", "еж"},
        {"Київ", "київ"},
        // Arabic without harakat, Hebrew without points; the hamza makes another letter.
        {"مَرْحَبًا", "مرحبا"},
        {"مُحَمَّد", "محمد"},
        {"أحمد", "أحمد"},
        {"שָׁלוֹם", "שלום"},
        {"\uFB2C", "ש"},  // שּׁ, a presentation form
        // Variation selectors, on emoji or anywhere.
        {"\u2764\uFE0F Love", "\u2764 love"},
        {"a\uFE0E\U000E0100b", "ab"},
        {"1\uFE0F\u20E3 One", "1 one"},  // a keycap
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
        // Decomposed titles whose letters and marks meet in the fold's kept parts.
        {"Cafe\u0301 A\u0301frica", "cafe africa"},
        {"Franc\u0327oise's Song", "francoises song"},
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

// What a guest types finds the title as it is written, where the two differ by what the fold
// leaves out; where a mark makes another letter, the letter without it finds nothing.
TEST(SearchFold, TypedTextsFindTheTitlesTheyStartOnlyWhereTheFoldAllows) {
    struct Typed {
        const char* typed;
        const char* title;
        bool found;
    } cases[] = {
        {"ΣΟΦ", "Σοφία", true},
        {"ΣΟΦΙ", "Σοφία", true},
        {"ΟΔΥΣΣΕΑΣ", "Οδυσσέας", true},
        {"ΑΛΦΑ", "Άλφα Βήτα", true},
        {"ΑΛΦΑ ΒΗΤ", "Άλφα Βήτα", true},
        {"ЕЛКА", "Ёлка", true},
        {"Ёлк", "Елка", true},
        {"مرحبا", "مَرْحَبًا", true},
        {"שלום", "שָׁלוֹם", true},
        {"❤ LOVE", "❤️ Love", true},
        {"❤️ LOVE", "❤ Love", true},
        {"1 ONE", "1️⃣ One", true},
        {"Cafe", "Cafe\u0301", true},
        // Kept: kana voicing marks, й, ї, the hamza, the marks of Thai and Devanagari.
        {"カ", "ガラス", false},
        {"ハ", "パン", false},
        {"ИОГУРТ", "Йогурт", false},
        {"КИIВ", "Київ", false},
        {"احمد", "أحمد", false},
        {"กน", "กิน", false},
        {"हनद", "हिन्दी", false},
        {"ガ", "ガラス", true},
        {"Й", "Йогурт", true},
        {"กิ", "กิน", true},
        {"हि", "हिन्दी", true},
    };
    for (const Typed& c : cases) {
        const std::string typed = FoldForSearch(c.typed), title = FoldForSearch(c.title);
        EXPECT_EQ(title.compare(0, typed.size(), typed) == 0, c.found)
            << c.typed << " / " << c.title << ": \"" << typed << "\" / \"" << title << "\"";
    }
}

// A title folds the same whether its letters come composed or decomposed, however long it is
// and however often its letters and marks come back.
TEST(SearchFold, ComposedAndDecomposedTitlesFoldAlike) {
    auto decomposed = [](const std::string& text) {
        std::u32string out;
        for (char32_t c : platform::DecodeUtf8(text))
            platform::AppendCompatibilityDecomposition(c, out);
        return platform::EncodeUtf8(out);
    };
    for (const char* title : {
             "Ça ira, ça ira — Françoise's Café Éclair à l'Opéra de Zürich (Señor Müller)",
             "Tiếng Việt: Đà Nẵng, Hội An, Huế, Phở bò, Nước mắm, Cà phê sữa đá",
             "Ἀθῆναι ᾠδή Ὀδυσσεύς Ἥρα Ἑλλάς ὑπέρ Ἀφροδίτη",
             "Ёлка, Ёжик и Йогурт: Мой ёлочный хоровод",
             "ガンダム パズル ジャズ ブルース ポップ ヴァイオリン プリン",
             "한국어 노래 사랑해요 아리랑",
             "שָׁלוֹם עֲלֵיכֶם מַה נִּשְׁמַע",
             "اَلسَّلَامُ عَلَيْكُمْ مَرْحَبًا",
         }) {
        const std::string once = FoldForSearch(title);
        EXPECT_EQ(FoldForSearch(decomposed(title)), once) << title;
        EXPECT_EQ(FoldForSearch(decomposed(title) + " " + decomposed(title)), once + " " + once)
            << title;
    }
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
