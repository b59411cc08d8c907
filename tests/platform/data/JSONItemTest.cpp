/*
 * Exercises JSONItem as a JSON object or array: loading, typed reading, editing and writing.
 * Unlike Variant, its typed reads don't convert between text, numbers and Booleans but throw, and
 * a failed load leaves the old content in place. Members keep the order in which their names first
 * appeared, and nested items go in and out as copies. LoadScalarMembers is a second way to load,
 * which keeps the scalar members of an object and skips nested values however deep they are.
 */
#include "platform/data/JSONItem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"

using namespace platform;
using Type = JSONItem::Type;

namespace {

// One text for Load with the outcome expected of it. The count isn't looked at when the text is to
// be refused.
struct LoadCase {
    const char* name;
    std::string text;
    bool valid;
    int count;  // members or elements after a valid load
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of LoadCase;
// otherwise failures would show the parameter as raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name << (c.valid ? ", loads with " + std::to_string(c.count) + " items" : ", refused");
}

class JSONLoad : public ::testing::TestWithParam<LoadCase> {};

// The item holds a member before the load. A good load must replace it, so "{}" ends with a count
// of 0 and not 1, while a refused load must leave it alone. Empty and blank texts are also
// accepted and give an empty item.
TEST_P(JSONLoad, AcceptsObjectsAndArraysOnly) {
    const LoadCase& c = GetParam();
    auto item = New<JSONItem>();
    item->SetValue("kept", 1);
    if (c.valid) {
        ASSERT_NO_THROW(item->Load(c.text));
        EXPECT_EQ(item->Count(), c.count);
    } else {
        EXPECT_THROW(item->Load(c.text), JSONException);
        // A failed load leaves the content as it was.
        ASSERT_TRUE(item->IsObject());
        EXPECT_EQ(item->Count(), 1);
        EXPECT_EQ(item->IntegerValue("kept"), 1);
    }
}

// The name of each case becomes part of the test name, so names must be unique and have no spaces
// or hyphens. 1e400 is refused because the largest double is about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Texts, JSONLoad,
    ::testing::Values(LoadCase{"Empty", "", true, 0},
                      LoadCase{"WhiteSpaceOnly", " \n\t\r\n  ", true, 0},
                      LoadCase{"EmptyObject", "{}", true, 0},
                      LoadCase{"PaddedObject", "\n\n  {\"a\": 1, \"b\": [1, 2]}  \n", true, 2},
                      LoadCase{"TopLevelArray", "[1, \"x\", null]", true, 3},
                      LoadCase{"Truncated", "{\"a\": 1,", false, 0},
                      LoadCase{"TrailingGarbage", "{\"a\": 1} x", false, 0},
                      LoadCase{"TwoObjects", "{} {}", false, 0},
                      LoadCase{"SingleQuotes", "{'a': 1}", false, 0},
                      LoadCase{"TopLevelNumber", "42", false, 0},
                      LoadCase{"TopLevelString", "\"text\"", false, 0},
                      LoadCase{"TopLevelNull", "null", false, 0},
                      LoadCase{"TopLevelTrue", "true", false, 0},
                      LoadCase{"NumberOutOfRange", "{\"a\": 1e400}", false, 0},
                      LoadCase{"InvalidUtf8", "{\"a\": \"\xff\"}", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The kind follows from how a number is written and from its size: with a fraction it is a Double,
// within 32 bits an Integer, and otherwise an Int64.
TEST(JSONItem, ValuesKeepTheirKindWhenLoaded) {
    auto item = New<JSONItem>();
    item->Load(R"({"b": true, "i": 42, "neg": -2147483648, "big": 4294967296,
                   "huge": 12345678901234567890, "f": 2.5, "whole": 254.0, "s": "Rock",
                   "n": null, "o": {"x": 1}, "a": [1]})");

    EXPECT_EQ(item->TypeOf("b"), Type::Boolean);
    EXPECT_TRUE(item->BooleanValue("b"));
    EXPECT_EQ(item->TypeOf("i"), Type::Integer);
    EXPECT_EQ(item->IntegerValue("i"), 42);
    EXPECT_EQ(item->TypeOf("neg"), Type::Integer);
    // The lowest 32-bit value still counts as an Integer.
    EXPECT_EQ(item->IntegerValue("neg"), std::numeric_limits<int32_t>::min());
    // 4294967296 is 2 to the power of 32, too large for an Integer.
    EXPECT_EQ(item->TypeOf("big"), Type::Int64);
    EXPECT_EQ(item->Int64Value("big"), 4294967296LL);
    EXPECT_EQ(item->IntegerValue("big"), std::numeric_limits<int32_t>::max());  // clamped
    // The number is above INT64_MAX, 9223372036854775807, so the load clamps it and doesn't refuse
    // the text or turn it into a Double.
    EXPECT_EQ(item->TypeOf("huge"), Type::Int64);
    EXPECT_EQ(item->Int64Value("huge"), std::numeric_limits<int64_t>::max());  // clamped
    EXPECT_EQ(item->TypeOf("f"), Type::Double);
    EXPECT_DOUBLE_EQ(item->DoubleValue("f"), 2.5);
    EXPECT_EQ(item->IntegerValue("f"), 2);  // truncated
    // 254.0 stays a Double although its value is whole.
    EXPECT_EQ(item->TypeOf("whole"), Type::Double);
    EXPECT_EQ(item->TypeOf("s"), Type::String);
    EXPECT_EQ(item->StringValue("s"), "Rock");
    EXPECT_EQ(item->TypeOf("n"), Type::Nil);
    EXPECT_EQ(item->TypeOf("o"), Type::Object);
    EXPECT_EQ(item->Child("o")->IntegerValue("x"), 1);
    EXPECT_EQ(item->TypeOf("a"), Type::Array);
    EXPECT_EQ(item->Child("a")->IntegerAt(0), 1);
}

// A null member exists for HasName, yet Lookup gives the default as if it were absent. A typed
// read fails for its kind and not for a missing name.
TEST(JSONItem, NullIsPresentButLooksUpAsAbsent) {
    auto item = New<JSONItem>();
    item->Load(R"({"n": null})");
    EXPECT_TRUE(item->HasName("n"));
    EXPECT_EQ(item->Lookup("n", 7), 7);
    EXPECT_EQ(item->Lookup("n", "dflt"), "dflt");
    EXPECT_THROW(item->IntegerValue("n"), TypeMismatchException);
}

// Two errors are kept apart: KeyNotFoundException for a name that isn't there, and
// TypeMismatchException for a value of another kind.
TEST(JSONItem, MissingNamesAndWrongKinds) {
    auto item = New<JSONItem>();
    item->Load(R"({"s": "12", "b": false, "i": 3})");
    EXPECT_FALSE(item->HasName("S"));  // names are exact
    EXPECT_THROW(item->TypeOf("S"), KeyNotFoundException);
    EXPECT_THROW(item->StringValue("absent"), KeyNotFoundException);
    EXPECT_THROW(item->Remove("absent"), KeyNotFoundException);
    // The text "12" isn't read as a number here, as a Variant would do.
    EXPECT_THROW(item->IntegerValue("s"), TypeMismatchException);
    EXPECT_THROW(item->BooleanValue("i"), TypeMismatchException);
    EXPECT_THROW(item->StringValue("b"), TypeMismatchException);
    EXPECT_THROW(item->Child("i"), TypeMismatchException);
    // The default covers a missing member and doesn't hide one of the wrong kind.
    EXPECT_THROW(item->Lookup("s", 0), TypeMismatchException);
    EXPECT_EQ(item->Lookup("absent", true), true);
    EXPECT_EQ(item->Lookup("absent", std::string("d")), "d");
    // An Integer may be read as a Double, since the type of the default decides the type of the
    // result.
    EXPECT_DOUBLE_EQ(item->Lookup("i", 0.5), 3.0);
}

TEST(JSONItem, PrettyFormIndentsFourSpacesAndEndsWithALineBreak) {
    auto item = New<JSONItem>();
    item->SetCompact(false);
    item->SetValue("GameState", true);
    item->SetValue("Volume", 254);
    item->SetValue("Name", "Zelvora");
    item->SetValue("Ratio", 0.5);
    item->SetValue("Off", false);
    // The whole text is compared, so indentation, spacing, member order and the final line break
    // are all fixed by this test.
    EXPECT_EQ(item->ToString(),
              "{\n"
              "    \"GameState\": true,\n"
              "    \"Volume\": 254,\n"
              "    \"Name\": \"Zelvora\",\n"
              "    \"Ratio\": 0.5,\n"
              "    \"Off\": false\n"
              "}\n");

    // The setting affects how the item is written and not its content, so the same item can be
    // written both ways. The compact form has no final line break.
    item->SetCompact(true);
    EXPECT_EQ(item->ToString(),
              R"({"GameState":true,"Volume":254,"Name":"Zelvora","Ratio":0.5,"Off":false})");

    auto empty = New<JSONItem>();
    empty->SetCompact(false);
    // An empty object has no line break between its braces, only the one at the end.
    EXPECT_EQ(empty->ToString(), "{}\n");
}

// Writes the members out and loads them into a second item, which must give the same names, kinds
// and values.
TEST(JSONItem, WrittenValuesReadBackWithTheirKinds) {
    auto item = New<JSONItem>();
    item->SetCompact(false);
    item->SetValue("int", 254);
    item->SetValue("min", std::numeric_limits<int32_t>::min());
    item->SetValue("big", int64_t(1) << 40);
    // Must be written with its fraction: as plain 254 it would come back as an Integer.
    item->SetValue("whole double", 254.0);
    item->SetValue("fraction", 0.1);
    item->SetValue("yes", true);
    // Quotes, the backslash, the line break and the tab need escaping in JSON; the é has to
    // survive as well.
    item->SetValue("text", "a \"quoted\" \\ line\nnext\ttab é");
    item->SetValue("empty", "");
    item->SetNil("nothing");

    auto back = New<JSONItem>();
    back->Load(item->ToString());
    // Compares the order as well as the names, and stops here on a mismatch, as the reads below
    // rely on these names.
    ASSERT_EQ(back->Names(), item->Names());
    EXPECT_EQ(back->TypeOf("int"), Type::Integer);
    EXPECT_EQ(back->IntegerValue("int"), 254);
    EXPECT_EQ(back->IntegerValue("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(back->TypeOf("big"), Type::Int64);
    EXPECT_EQ(back->Int64Value("big"), int64_t(1) << 40);
    EXPECT_EQ(back->TypeOf("whole double"), Type::Double);
    EXPECT_EQ(back->TypeOf("fraction"), Type::Double);
    EXPECT_DOUBLE_EQ(back->DoubleValue("fraction"), 0.1);
    EXPECT_EQ(back->TypeOf("yes"), Type::Boolean);
    EXPECT_EQ(back->StringValue("text"), item->StringValue("text"));
    EXPECT_EQ(back->StringValue("empty"), "");
    EXPECT_EQ(back->TypeOf("nothing"), Type::Nil);
}

TEST(JSONItem, MembersKeepTheOrderOfTheirFirstAssignment) {
    auto item = New<JSONItem>();
    item->SetValue("z", 1);
    item->SetValue("a", 2);
    item->SetValue("m", 3);
    item->SetValue("z", "replaced");  // keeps its place, takes the new kind
    EXPECT_EQ(item->Names(), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(item->TypeOf("z"), Type::String);
    EXPECT_EQ(item->Name(2), "m");
    EXPECT_THROW(item->Name(3), OutOfBoundsException);
    // A negative index is out of bounds too and doesn't count from the end.
    EXPECT_THROW(item->Name(-1), OutOfBoundsException);

    // Unlike in Dictionary, removal closes the gap, so the members that are left stay in order.
    item->Remove("a");
    EXPECT_EQ(item->Names(), (std::vector<std::string>{"z", "m"}));
    EXPECT_EQ(item->Count(), 2);

    // A loaded text keeps its order too; a name given twice keeps its place and its last value,
    // at any depth.
    item->Load(R"({"b": 1, "a": 2, "c": {"x": 1, "y": 2, "x": [3]}, "a": 4})");
    EXPECT_EQ(item->Names(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(item->IntegerValue("a"), 4);
    // Within c, x is given twice: it keeps its place before y and takes the later value [3].
    EXPECT_EQ(item->Child("c")->ToString(), R"({"x":[3],"y":2})");
}

// Large objects are looked up through an index of names; it must follow every change.
TEST(JSONItem, LargeObjectsFindTheirMembersThroughEveryChange) {
    JSONItem item;
    // The text is left without its closing brace, so that both loads below can end it in their own
    // way.
    std::string text = "{";
    for (int i = 0; i < 100; ++i)
        text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": " + std::to_string(i);
    // Repeats two names: k7 now ends in a nested value and so disappears, while k9 takes 90 in its
    // old place.
    item.LoadScalarMembers(text + ", \"k7\": [], \"k9\": 90}");
    EXPECT_FALSE(item.HasName("k7")) << "dropped by a nested value of its name";
    EXPECT_EQ(item.IntegerValue("k9"), 90);
    EXPECT_EQ(item.IntegerValue("k99"), 99);
    item.Remove("k50");
    EXPECT_FALSE(item.HasName("k50"));
    // Removing k50 moves the members after it down by one, and the lookup by name must follow.
    EXPECT_EQ(item.IntegerValue("k51"), 51);
    // With two earlier members gone, each later one sits two places lower, so index 50 holds k52.
    EXPECT_EQ(item.Name(50), "k52") << "k7 and k50 gone";
    // A name that was removed comes back as a new member at the end, not in its old place.
    item.SetValue("k50", "back");
    item.SetValue("new", true);
    EXPECT_EQ(item.StringValue("k50"), "back");
    EXPECT_TRUE(item.BooleanValue("new"));
    EXPECT_EQ(item.Name(item.Count() - 1), "new");
    // A new load replaces everything, so "new" must be gone from the members and can't be found by
    // name either.
    item.LoadScalarMembers(text + "}");
    EXPECT_EQ(item.Count(), 100);
    EXPECT_EQ(item.IntegerValue("k7"), 7);
    EXPECT_FALSE(item.HasName("new"));
}

TEST(JSONItem, TopLevelArrayRefusesNamedAccess) {
    auto item = New<JSONItem>();
    item->Load(R"([true, 7, 2.5, "x", null, {"k": "v"}])");
    ASSERT_TRUE(item->IsArray());
    // Asking an array for a name is an error and doesn't simply give false.
    EXPECT_THROW(item->HasName("k"), JSONException);
    EXPECT_THROW(item->TypeOf("k"), JSONException);
    EXPECT_THROW(item->SetValue("k", 1), JSONException);
    EXPECT_THROW(item->Name(0), JSONException);

    EXPECT_TRUE(item->BooleanAt(0));
    EXPECT_EQ(item->IntegerAt(1), 7);
    EXPECT_DOUBLE_EQ(item->DoubleAt(2), 2.5);
    EXPECT_EQ(item->StringAt(3), "x");
    EXPECT_EQ(item->TypeAt(4), Type::Nil);
    EXPECT_EQ(item->ChildAt(5)->StringValue("k"), "v");
    // The six elements have the indices 0 to 5.
    EXPECT_THROW(item->TypeAt(6), OutOfBoundsException);

    item->Add(8);
    item->Add("y");
    EXPECT_EQ(item->Count(), 8);
    EXPECT_EQ(item->ToString(), R"([true,7,2.5,"x",null,{"k":"v"},8,"y"])");

    auto object = New<JSONItem>();
    // The reverse holds too: an object refuses Add and access by index.
    EXPECT_THROW(object->Add(1), JSONException);
    EXPECT_THROW(object->TypeAt(0), JSONException);
}

// Content is copied both when an item is set and when Child returns one. To change a nested item,
// a caller has to change the copy and set it again.
TEST(JSONItem, NestedItemsAreCopies) {
    auto inner = New<JSONItem>();
    inner->SetValue("x", 1);
    auto outer = New<JSONItem>();
    outer->SetValue("inner", inner);
    inner->SetValue("x", 2);  // after the assignment: no effect on outer
    EXPECT_EQ(outer->Child("inner")->IntegerValue("x"), 1);

    auto child = outer->Child("inner");
    // Changes only the copy that Child returned, so the next Child call still gives 1.
    child->SetValue("x", 3);
    EXPECT_EQ(outer->Child("inner")->IntegerValue("x"), 1);

    // Copying is what makes this possible: the item receives a snapshot of itself and no cycle.
    outer->SetValue("self", outer);
    EXPECT_EQ(outer->Child("self")->Count(), 1);  // the content before the assignment
    // A nil Ref is stored as null, so the member is there with the kind Nil.
    outer->SetValue("gone", Ref<JSONItem>());
    EXPECT_EQ(outer->TypeOf("gone"), Type::Nil);
}

// Reading gives a Variant of the matching kind, with nested objects and arrays held as JSONItem
// objects. Writing goes the other way and also turns a text list into an array of strings.
TEST(JSONItem, ValuesAsVariants) {
    auto item = New<JSONItem>();
    item->Load(R"({"b": false, "i": -5, "big": -9000000000, "f": 0.25, "s": "x", "n": null,
                   "o": {"k": 1}, "a": ["p", "q"]})");
    EXPECT_EQ(item->Value("b").GetType(), Variant::Type::Boolean);
    EXPECT_EQ(item->Value("i").GetType(), Variant::Type::Integer);
    EXPECT_EQ(item->Value("i").IntegerValue(), -5);
    EXPECT_EQ(item->Value("big").GetType(), Variant::Type::Int64);
    EXPECT_EQ(item->Value("big").Int64Value(), -9000000000LL);
    EXPECT_EQ(item->Value("f").GetType(), Variant::Type::Double);
    EXPECT_EQ(item->Value("s").StringValue(), "x");
    EXPECT_TRUE(item->Value("n").IsNil());
    EXPECT_EQ(item->Value("o").ObjectValue<JSONItem>()->IntegerValue("k"), 1);
    EXPECT_EQ(item->Value("a").ObjectValue<JSONItem>()->StringAt(1), "q");
    EXPECT_THROW(item->Value("absent"), KeyNotFoundException);

    auto out = New<JSONItem>();
    out->SetValue("b", Variant(true));
    out->SetValue("i", Variant(7));
    out->SetValue("big", Variant(int64_t(1) << 33));
    out->SetValue("f", Variant(1.5));
    out->SetValue("s", Variant("t"));
    out->SetValue("n", Variant());
    out->SetValue("list", Variant(std::vector<std::string>{"Rock", "Pop"}));
    // Passes a nested item from one JSONItem to another by way of a Variant.
    out->SetValue("o", item->Value("o"));
    EXPECT_EQ(out->ToString(),
              R"({"b":true,"i":7,"big":8589934592,"f":1.5,"s":"t","n":null,"list":["Rock","Pop"],"o":{"k":1}})");
    // A plain Object has no JSON form. The next check makes sure that the refused call left no
    // member behind.
    EXPECT_THROW(out->SetValue("x", Variant(Ref<Object>(New<Object>()))), TypeMismatchException);
    EXPECT_FALSE(out->HasName("x"));

    auto array = New<JSONItem>();
    array->Load("[]");
    array->Add(Variant(3));
    EXPECT_EQ(array->ValueAt(0).IntegerValue(), 3);
}

TEST(JSONItem, InvalidUtf8IsWrittenAsReplacementCharacters) {
    auto item = New<JSONItem>();
    item->SetCompact(false);
    // The literal is split because \xff followed directly by b would be read as one longer hex
    // escape.
    item->SetValue("bad\xfe", std::string("a\xff" "b"));
    std::string text;
    ASSERT_NO_THROW(text = item->ToString());
    auto back = New<JSONItem>();
    // Load refuses invalid UTF-8, so this also shows that the written text is valid.
    back->Load(text);
    // Names are repaired like values: the byte FE becomes U+FFFD, whose UTF-8 form is EF BF BD.
    // The name read back therefore differs from the one that was set.
    EXPECT_EQ(back->Name(0), "bad\xEF\xBF\xBD");
    EXPECT_EQ(back->StringValue(back->Name(0)), "a\xEF\xBF\xBD" "b");
}

}  // namespace

namespace {

// Builds arrays inside each other; a depth of 2 gives "[[]]".
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

// A nested value cancels an earlier scalar of the same name, and a later scalar brings the name
// back. So "a": 1 followed by "a": [2] leaves nothing, while the reverse order leaves 1. The depth
// of 200000 could exhaust the stack of a parser that calls itself for each level.
TEST(JSONItem, LoadScalarMembersSkipsNestedValuesAtAnyDepth) {
    using Names = std::vector<std::string>;
    struct Case {
        std::string text;
        std::string kept;  // compact form of what loads
        // Counts the skipped values of the outer object and not the names: with b and a each
        // nested twice it is 4, though two names are dropped. Arrays or objects inside a skipped
        // value don't count.
        int skipped;
        Names dropped;  // the names left without a value, in order of first appearance
    };
    const Case cases[] = {
        {"", "{}", 0, {}},
        {" {} ", "{}", 0, {}},
        {R"({"a": 1, "b": "x", "c": null, "d": 2.5, "e": false})",
         R"({"a":1,"b":"x","c":null,"d":2.5,"e":false})", 0, {}},
        {R"({"a": {"x": 1}, "b": 2, "c": [1, {"y": []}]})", R"({"b":2})", 2, {"a", "c"}},
        {R"({"a": 1, "a": [2]})", "{}", 1, {"a"}},
        {R"({"a": [2], "a": 1})", R"({"a":1})", 1, {}},
        // Five names given twice: each keeps its first place and its last value.
        {R"({"a": 1, "b": 2, "a": 3, "c": 4, "d": 5, "e": 6, "b": 7, "c": 8, "e": 9, "d": 0})",
         R"({"a":3,"b":7,"c":8,"d":0,"e":9})", 0, {}},
        {R"({"a": 1, "b": {}, "a": 2, "b": 3})", R"({"a":2,"b":3})", 1, {}},
        {R"({"b": [], "a": {}, "b": 1, "b": {"c": []}, "a": []})", "{}", 4, {"b", "a"}},
        {"{\"deep\": " + Nested(200000) + ", \"after\": 5}", R"({"after":5})", 1, {"deep"}},
    };
    for (const Case& c : cases) {
        // Cuts the text short for failure messages, as the deepest case is over 400000 characters
        // long.
        SCOPED_TRACE(c.text.substr(0, 60));
        JSONItem item;
        // Starts with an old entry to show that the call replaces the list and doesn't add to it.
        Names dropped{"left from before"};
        EXPECT_EQ(item.LoadScalarMembers(c.text, &dropped), c.skipped);
        EXPECT_EQ(item.ToString(), c.kept);
        EXPECT_EQ(dropped, c.dropped);
    }
}

TEST(JSONItem, LoadScalarMembersRefusesWhatIsNoObject) {
    // Skipped values are still checked: the brackets opened in "[[[}" are never closed, so the
    // text is refused. The deep array is well formed, but is refused because it is no object.
    for (const std::string& text : std::initializer_list<std::string>{"[1]", "42", "\"x\"", "{\"a\": 1", "{\"a\": [[[}", Nested(200000)}) {
        SCOPED_TRACE(text.substr(0, 60));
        JSONItem item;
        item.SetValue("kept", 1);
        EXPECT_THROW(item.LoadScalarMembers(text), JSONException);
        // The earlier member is still there, so a refused text changes nothing, as with Load.
        EXPECT_EQ(item.ToString(), R"({"kept":1})");
    }
}
