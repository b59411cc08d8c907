/*
 * Pins down how Dictionary orders, matches and removes its entries, and which exceptions it
 * raises. Keys are Variants, so the matching rules are those of Variant keys: text folds ASCII
 * case, and numbers match by value but never match text. Each test builds its own dictionary, and
 * most compare the whole key order after an edit, because removal changes that order in a
 * particular way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Ref.h"

using namespace platform;

namespace {

// Reads the keys by index, so it shows the stored order and the spelling each key was first given.
std::vector<std::string> KeyTexts(const Dictionary& d) {
    std::vector<std::string> out;
    for (int i = 0; i < d.KeyCount(); ++i) out.push_back(d.Key(i).StringValue());
    return out;
}

}  // namespace

TEST(Dictionary, KeepsInsertionOrderAndReplacesInPlace) {
    Dictionary d;
    d.SetValue("5", 7);
    d.SetValue("4", 2);
    d.SetValue("3", 1);
    // Setting a present key changes its value but not its place: "4" stays second and the count
    // stays 3.
    d.SetValue("4", 9);
    EXPECT_EQ(KeyTexts(d), (std::vector<std::string>{"5", "4", "3"}));
    EXPECT_EQ(d.Value("4").IntegerValue(), 9);
    EXPECT_EQ(d.Count(), 3);
    Array<Variant> values = d.Values();
    ASSERT_EQ(values.Count(), 3);
    EXPECT_EQ(values[0].IntegerValue(), 7);
    EXPECT_EQ(values[1].IntegerValue(), 9);
    EXPECT_EQ(d.Keys()[2].StringValue(), "3");
}

TEST(Dictionary, TextKeysFoldOnlyAsciiLettersAndKeepTheirFirstForm) {
    Dictionary d;
    d.SetValue("Blue Sky", 1);
    d.SetValue("BLUE SKY", 2);
    d.SetValue("été", 3);
    d.SetValue("ÉTÉ", 4);
    EXPECT_EQ(KeyTexts(d), (std::vector<std::string>{"Blue Sky", "été", "ÉTÉ"}));
    EXPECT_EQ(d.Value("blue sky").IntegerValue(), 2);
    EXPECT_TRUE(d.HasKey("BlUe SkY"));
    // Matches neither stored key: the T folds, but the first letter differs from that of "été" and
    // the last from that of "ÉTÉ".
    EXPECT_FALSE(d.HasKey("Été"));
    // Number keys are not texts.
    d.SetValue(10, "ten");
    EXPECT_FALSE(d.HasKey("10"));
    // The key went in as the Integer 10 and is found with the Double 10.0.
    EXPECT_EQ(d.Value(10.0).StringValue(), "ten");
}

// Removal doesn't shift the later entries down, so a caller can't count on insertion order
// afterwards. From a, b, c, d, removing b puts d in slot 1 and gives a, d, c.
TEST(Dictionary, RemoveMovesTheLastEntryIntoTheFreedSlot) {
    Dictionary d{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    d.Remove("B");
    EXPECT_EQ(KeyTexts(d), (std::vector<std::string>{"a", "d", "c"}));
    // The moved entry is still found by its key, and further edits keep the index right.
    EXPECT_EQ(d.Value("d").IntegerValue(), 4);
    d.Remove("c");  // the last entry itself
    EXPECT_EQ(KeyTexts(d), (std::vector<std::string>{"a", "d"}));
    d.SetValue("e", 5);
    // The entries are now a, d, e, so e moves from slot 2 to slot 0 and the order becomes e, d.
    d.Remove("a");
    EXPECT_EQ(KeyTexts(d), (std::vector<std::string>{"e", "d"}));
    EXPECT_EQ(d.Value("e").IntegerValue(), 5);
    EXPECT_EQ(d.Value("d").IntegerValue(), 4);
    d.Remove("e");
    d.Remove("d");
    EXPECT_EQ(d.KeyCount(), 0);
    EXPECT_FALSE(d.HasKey("d"));
}

TEST(Dictionary, AbsentKeysAndBadIndices) {
    Dictionary d{{"x", 1}};
    EXPECT_THROW(d.Value("y"), KeyNotFoundException);
    EXPECT_THROW(d.Remove("y"), KeyNotFoundException);
    EXPECT_EQ(d.Lookup("y", "none").StringValue(), "none");
    // The default is for absent keys only; "X" matches "x" and gives the stored 1.
    EXPECT_EQ(d.Lookup("X", "none").IntegerValue(), 1);
    EXPECT_TRUE(d.Lookup("y", Variant()).IsNil());
    EXPECT_THROW(d.Key(1), OutOfBoundsException);
    EXPECT_THROW(d.Key(-1), OutOfBoundsException);
    // A key without a text form still gives a KeyNotFoundException, not a type mismatch.
    EXPECT_THROW(d.Value(Variant(std::vector<std::string>{"a"})), KeyNotFoundException);
    d.RemoveAll();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_THROW(d.Key(0), OutOfBoundsException);
    // RemoveAll leaves a dictionary that can be filled again.
    d.SetValue("x", 2);
    EXPECT_EQ(d.Value("x").IntegerValue(), 2);
}

TEST(Dictionary, IsSharedThroughRef) {
    Ref<Dictionary> a = New<Dictionary>();
    Ref<Dictionary> b = a;
    b->SetValue("k", true);
    EXPECT_TRUE(a->Value("k").BooleanValue());
    // The Variant holds the same dictionary and not a copy, so it sees the entry that was set
    // through b.
    Variant held(a);
    EXPECT_EQ(held.ObjectValue<Dictionary>()->Count(), 1);
    // A nil Ref raises an exception when used, where a plain null pointer would be undefined
    // behaviour.
    Ref<Dictionary> nil;
    EXPECT_THROW(nil->Count(), NilObjectException);
}
