// Reading the language file's text: a good file gives its keys and captions; every malformed
// line makes the whole file unusable.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "keyboard/LanguageFile.h"
#include "language/LanguageLines.h"

using language::LanguageSet;
using language::ParseLanguageLines;
using language::ParseLanguageText;
using languagetest::GoodLines;

namespace {

std::vector<std::string> With(int line, const std::string& text) {
    std::vector<std::string> lines = GoodLines();
    lines[static_cast<size_t>(line - 1)] = text;
    return lines;
}

TEST(LanguageFile, GoodFileGivesEveryKeyAndCaption) {
    std::optional<LanguageSet> set = ParseLanguageLines(GoodLines());
    // ASSERT rather than EXPECT: the lines below dereference the optional, and keys[43] needs the
    // count of 44 to hold first.
    ASSERT_TRUE(set);
    ASSERT_EQ(set->keys.size(), 44u);
    EXPECT_EQ(set->keys[0].label, "k1");
    EXPECT_EQ(set->keys[0].value, "k1");
    EXPECT_EQ(set->keys[0].size, 31);
    EXPECT_EQ(set->keys[43].label, "k44");
    EXPECT_EQ(set->keys[43].size, 74);
    EXPECT_EQ(set->artist.text, "Kuenstler");
    EXPECT_EQ(set->artist.size, 18);
    EXPECT_EQ(set->title.text, "Titel");
    EXPECT_EQ(set->title.size, 19);
    EXPECT_EQ(set->nothingFound, "NICHTS GEFUNDEN");
    EXPECT_EQ(set->popular.text, "BELIEBT");
    EXPECT_EQ(set->popular.size, 21);
    EXPECT_EQ(set->reject.text, "WEITER");
    EXPECT_EQ(set->search.text, "SUCHE");
    EXPECT_EQ(set->back.text, "ZURUECK");
    EXPECT_EQ(set->pause.text, "HALT");
    EXPECT_EQ(set->pause.size, 25);
    EXPECT_EQ(set->credit, "Guthaben");
}

// One bad line is enough for the parser to return no set at all, even though the other 61 are
// good.
TEST(LanguageFile, MalformedLinesFailTheWholeFile) {
    struct Case {
        int line;
        const char* text;
    };
    // A key line needs seven fields, the fifth being the size and the seventh the action, which
    // may be empty; hence the closing comma in "a,b,X,d,37,f,". With a comma inside the label,
    // "X,Y" pushes "d" into the fifth field, and that is no number.
    const Case cases[] = {
        {2, ""},                         // an empty key line
        {30, "a,b,X,d,37,f"},            // six fields, no action field
        {10, "a,b,X,d, 37,f,"},          // blank before a key size
        {10, "a,b,X,d,37\t,f,"},         // tab after it
        {10, "a,b,X,d,+37,f,"},          // plus sign
        {10, "a,b,X,d,3.5,f,"},          // decimal point
        {10, "a,b,X,d,37pt,f,"},         // unit
        {10, "a,b,X,d,,f,"},             // empty size
        {10, "a,b,X,d,-,f,"},            // minus alone
        {10, "a,b,X,d,\xd9\xa3,f,"},     // a digit outside ASCII
        {10, "a,b,X,d,99999999999,f,"},  // beyond 32 bits
        {10, "a,b,X,Y,d,37,f,space"},    // a label with a comma shifts the size field
        {48, "c,Kuenstler,c"},           // sized caption with three fields
        {48, "c,Kuenstler"},             // and with two
        {49, "c,Titel,c,abc"},           // caption size no number
        {55, "c,BELIEBT,c,2 2"},         // blank inside a caption size
        {59, ""},                        // empty sized caption line
        {52, "NICHTS"},                  // nothing-found line without a comma
        {62, ""},                        // credit line empty
        {62, "Guthaben"},                // credit line without a comma
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        EXPECT_FALSE(ParseLanguageLines(With(c.line, c.text)));
    }
}

TEST(LanguageFile, ShortFilesFail) {
    // The counts cut the file at telling places: 0 leaves nothing, 1 only the header, 45 the
    // header and all keys but no captions, 52 ends with the nothing-found line, and 61 lacks just
    // the credit line.
    for (size_t count : {0u, 1u, 20u, 45u, 52u, 54u, 61u}) {
        SCOPED_TRACE(count);
        std::vector<std::string> lines = GoodLines();
        lines.resize(count);
        EXPECT_FALSE(ParseLanguageLines(lines));
    }
}

// The seventh field becomes the key's value, in lower case, when it is exactly an action word in
// any case; otherwise the value is the label. A blank beside the word is enough to make it no
// action. Fields after the seventh are ignored.
TEST(LanguageFile, ActionFieldSetsTheValue) {
    struct Case {
        const char* line;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {"a,b,Leer,d,35,f,space", "Leer", "space"},
        {"a,b,Loeschen,d,35,f,BackSpace", "Loeschen", "backspace"},
        {"a,b,Ende,d,35,f,EXIT", "Ende", "exit"},
        {"a,b,Suche,d,35,f,search,extra,fields", "Suche", "search"},
        {"a,b,,d,35,f,Hide", "", "hide"},
        {"a,b,Leer,d,35,f, space", "Leer", "Leer"},  // blank before the word
        {"a,b,Leer,d,35,f,space ", "Leer", "Leer"},  // and after it
        {"a,b,Q,d,35,f,", "Q", "Q"},                 // empty action
        {"a,b,Q,d,35,f,enter", "Q", "Q"},            // no action word
        {"a,b,HiDe,d,35,f,", "HiDe", "HiDe"},        // the label as written
        {"a,b, Ä b ,d,35,f,", " Ä b ", " Ä b "},     // blanks and case kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::optional<LanguageSet> set = ParseLanguageLines(With(20, c.line));
        ASSERT_TRUE(set);
        EXPECT_EQ(set->keys[18].label, c.label);
        EXPECT_EQ(set->keys[18].value, c.value);
    }
}

// Leading zeros, zero and negative numbers are accepted and stored unchanged, up to the largest
// 32-bit int. Caption sizes may have blanks around them, while a key size with a blank fails the
// file.
TEST(LanguageFile, SizesAreWholeNumbers) {
    struct Case {
        const char* key;
        int keySize;
        const char* caption;
        int captionSize;
    };
    // The no-break space is a literal of its own because a hex escape takes in all hex digits that
    // follow: written together, the 30 would become part of the escape.
    const Case cases[] = {
        {"007", 7, " \t22 ", 22},
        {"0", 0, "0", 0},
        {"-5", -5, "-12\t", -12},
        {"2147483647", 2147483647,
         "\xc2\xa0"
         "30",
         30},  // no-break space trimmed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::vector<std::string> lines = With(5, std::string("a,b,X,d,") + c.key + ",f,");
        lines[55] = std::string("c,WEITER,c,") + c.caption;
        std::optional<LanguageSet> set = ParseLanguageLines(lines);
        ASSERT_TRUE(set);
        EXPECT_EQ(set->keys[3].size, c.keySize);
        EXPECT_EQ(set->reject.size, c.captionSize);
    }
}

// The limits apply on drawing, not on reading: 0 and -20 are drawn at 1, 401 at 400. The int
// extremes show that the clamp does not overflow.
TEST(LanguageFile, SizesAreDrawnBetweenOneAndFourHundredPixels) {
    const struct {
        int stored;
        float drawn;
    } cases[] = {{INT_MIN, 1}, {-20, 1}, {0, 1}, {1, 1},         {37, 37},
                 {400, 400},   {401, 400}, {5000, 400}, {INT_MAX, 400}};
    for (const auto& c : cases) EXPECT_EQ(language::DrawnFontSize(c.stored), c.drawn) << c.stored;
}

// Blanks around a caption are kept and fields after the fourth are ignored. An empty text is valid
// as long as its comma is there: "c," gives "", whereas a line without a comma fails the file.
TEST(LanguageFile, CaptionTextsKeptAsWritten) {
    std::vector<std::string> lines = GoodLines();
    lines[47] = "c, Kuenstler ,c,18,more,fields";
    lines[51] = "c,";
    lines[61] = "c,";
    lines[56] = "c,,c,20";
    std::optional<LanguageSet> set = ParseLanguageLines(lines);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->artist.text, " Kuenstler ");
    EXPECT_EQ(set->nothingFound, "");
    EXPECT_EQ(set->credit, "");
    EXPECT_EQ(set->search.text, "");
}

TEST(LanguageFile, UnusedLinesHaveNoEffect) {
    const std::optional<LanguageSet> good = ParseLanguageLines(GoodLines());
    ASSERT_TRUE(good);
    std::vector<std::string> lines = GoodLines();
    // A byte order mark before the header does no harm, since the header's content is not used.
    lines[0] = "\xEF\xBB\xBFheader,with,commas";
    for (int n : {46, 47, 50, 51, 53, 54, 60, 61}) lines[static_cast<size_t>(n - 1)] = "";
    lines[49] = ",,,x,,";
    // Lines past the 62nd are ignored, whether empty or junk.
    for (int i = 0; i < 100; ++i) lines.push_back(i % 2 ? "" : "junk,,,");
    std::optional<LanguageSet> set = ParseLanguageLines(lines);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->artist.text, good->artist.text);
    EXPECT_EQ(set->credit, good->credit);
    EXPECT_EQ(set->keys[43].label, good->keys[43].label);
}

TEST(LanguageFile, LineEndsGiveTheSameResult) {
    std::string lf, cr, crlf;
    for (const std::string& l : GoodLines()) {
        lf += l + "\n";
        cr += l + "\r";
        crlf += l + "\r\n";
    }
    lf.pop_back();  // the last line needs no line end
    for (const std::string* text : {&lf, &cr, &crlf}) {
        std::optional<LanguageSet> set = ParseLanguageText(*text);
        ASSERT_TRUE(set);
        EXPECT_EQ(set->credit, "Guthaben");
        EXPECT_EQ(set->keys[10].label, "k11");
    }
    // A blank line made by a lone CR before a LF is a line of its own.
    EXPECT_FALSE(ParseLanguageText("header\r\r\n" + lf.substr(7)));
}

TEST(LanguageFile, BuiltInSet) {
    const LanguageSet& set = language::BuiltInLanguageSet();
    ASSERT_EQ(set.keys.size(), 44u);
    EXPECT_EQ(set.keys[10].label, "\xE2\x86\x90");
    EXPECT_EQ(set.keys[10].value, "backspace");
    EXPECT_EQ(set.keys[10].size, 52);
    // These are key numbers counted from 1, so 23 is read at keys[22]. Their label is empty while
    // the value is "hide": the two are set separately here.
    for (int hidden : {23, 34, 35, 43}) {
        EXPECT_EQ(set.keys[static_cast<size_t>(hidden - 1)].label, "");
        EXPECT_EQ(set.keys[static_cast<size_t>(hidden - 1)].value, "hide");
    }
    EXPECT_EQ(set.keys[21].label, "Space");
    EXPECT_EQ(set.keys[32].value, "search");
    EXPECT_EQ(set.keys[43].value, "exit");
    EXPECT_EQ(set.artist.text, "Artist");
    EXPECT_EQ(set.artist.size, 20);
    EXPECT_EQ(set.nothingFound, "NOTHING FOUND");
    EXPECT_EQ(set.reject.text, "NEXT");
    EXPECT_EQ(set.reject.size, 22);
    EXPECT_EQ(set.credit, "Credit");
}

}  // namespace

namespace {

// Repeats a piece of one or more bytes, so n counts pieces, not bytes; zero or less gives an empty
// string.
std::string Times(int n, const std::string& piece) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// Unlike a format error, a text over the limits costs only its own line. The limits are 256 code
// points and 16 combining marks in a row. 256 two-byte letters make 512 bytes and still pass, so
// bytes are not what is counted.
TEST(LanguageFile, ATooLongOrTooStackedTextGivesItsLineTheBuiltInText) {
    const std::string acute = "\xCC\x81";   // U+0301, a combining mark
    const std::string eAcute = "\xC3\xA9";  // U+00E9, one code point
    const LanguageSet& builtIn = language::BuiltInLanguageSet();
    struct Case {
        const char* name;
        int line;
        std::string text;
        bool builtInText;
    };
    // In the row with many marks, each "A" starts the run again: ten groups of 17 code points make
    // 170, with no run above 16.
    const Case cases[] = {
        {"key label of 256 code points", 10, "x,y," + Times(256, eAcute) + ",z,39,w,", false},
        {"key label of 257 code points", 10, "x,y," + Times(257, eAcute) + ",z,39,w,", true},
        {"16 marks in a row", 10, "x,y,A" + Times(16, acute) + ",z,39,w,", false},
        {"17 marks in a row", 10, "x,y,A" + Times(17, acute) + ",z,39,w,", true},
        {"many marks, never 17 in a row", 10,
         "x,y," + Times(10, "A" + Times(16, acute)) + ",z,39,w,", false},
        {"artist caption too long", 48, "c," + Times(257, "x") + ",c,18", true},
        {"nothing-found text stacked", 52, "c,O" + Times(17, acute), true},
        {"credit caption too long", 62, "c," + Times(257, "x"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<LanguageSet> set = ParseLanguageLines(With(c.line, c.text));
        ASSERT_TRUE(set);
        struct Got {
            std::string text, builtInText;
        } got;
        switch (c.line) {
            case 10:
                got = {set->keys[8].label, builtIn.keys[8].label};
                // A refused label takes the whole key with it: value and size also come from the
                // built-in set, not the 39 in the line.
                if (c.builtInText) {
                    EXPECT_EQ(set->keys[8].value, builtIn.keys[8].value);
                    EXPECT_EQ(set->keys[8].size, builtIn.keys[8].size);
                }
                break;
            case 48:
                got = {set->artist.text, builtIn.artist.text};
                EXPECT_EQ(set->artist.size, builtIn.artist.size);
                break;
            case 52:
                got = {set->nothingFound, builtIn.nothingFound};
                break;
            default:
                got = {set->credit, builtIn.credit};
                break;
        }
        if (c.builtInText)
            EXPECT_EQ(got.text, got.builtInText);
        else
            EXPECT_NE(got.text, got.builtInText);
        // Every other line still comes from the file.
        EXPECT_EQ(set->keys[0].label, "k1");
        EXPECT_EQ(set->title.text, "Titel");
    }
}

TEST(LanguageFile, ABadFormatStillFailsTheWholeFileAfterATooLongLabel) {
    std::vector<std::string> lines = With(10, "x,y," + Times(300, "x") + ",z,39,w,");
    lines[20] = "";
    EXPECT_FALSE(ParseLanguageLines(lines));
}

}  // namespace
