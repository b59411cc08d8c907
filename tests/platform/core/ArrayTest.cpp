/*
 * Checks the growable Array, the stable sort that orders one array and carries a second along, and
 * the Pair of two variants. Arrays are mostly compared whole through Items(), so order is checked
 * as well as content. Bad indices and unequal lengths must raise OutOfBoundsException.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Array.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Pair.h"
#include "platform/core/Ref.h"

using namespace platform;

TEST(Array, AddInsertRemoveAndCount) {
    Array<std::string> a;
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.LastIndex(), -1);
    a.Add("b");
    a.AddRow("d");
    a.AddAt(0, "a");
    a.AddAt(2, "c");
    a.AddAt(4, "e");  // at Count: appends
    EXPECT_EQ(a.Items(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(a.LastIndex(), 4);
    a.RemoveAt(1);
    EXPECT_EQ(a.Items(), (std::vector<std::string>{"a", "c", "d", "e"}));
    a[0] = "z";
    EXPECT_EQ(a[0], "z");
}

TEST(Array, IndicesOutsideRaiseOutOfBounds) {
    Array<int> a{1, 2, 3};
    EXPECT_THROW(a[3], OutOfBoundsException);
    EXPECT_THROW(a[-1], OutOfBoundsException);
    EXPECT_THROW(a.RemoveAt(3), OutOfBoundsException);
    // Count() itself is a valid place to insert, so the first bad one is Count() + 1, here 4.
    EXPECT_THROW(a.AddAt(a.Count() + 1, 0), OutOfBoundsException);
    EXPECT_THROW(a.AddAt(-1, 0), OutOfBoundsException);
    const Array<int>& c = a;
    EXPECT_THROW(c.At(5), OutOfBoundsException);
    EXPECT_EQ(a.Count(), 3);  // nothing changed
    Array<int> empty;
    EXPECT_THROW(empty[0], OutOfBoundsException);
}

TEST(Array, RemoveAllEmptiesTheSharedObjectInPlace) {
    Ref<Array<int>> a = New<Array<int>>(std::vector<int>{1, 2});
    // Copies the reference, not the array, so both names see the emptying and the later Add().
    Ref<Array<int>> same = a;
    a->RemoveAll();
    EXPECT_EQ(same->Count(), 0);
    same->Add(9);
    EXPECT_EQ((*a)[0], 9);
}

TEST(Array, StableSortWithCarriesTheValuesAlong) {
    // Counts ascending with their track ids, as the popular list sorts them.
    Array<int> counts{1, 7, 2, 7, 1};
    Array<std::string> ids{"3", "5", "4", "8", "9"};
    // Equal keys keep their order: the two 1s bring "3" then "9", the two 7s "5" then "8".
    StableSortWith(counts, ids);
    EXPECT_EQ(counts.Items(), (std::vector<int>{1, 1, 2, 7, 7}));
    EXPECT_EQ(ids.Items(), (std::vector<std::string>{"3", "9", "4", "5", "8"}));

    Array<int> keys{2, 1};
    Array<std::string> shorter{"x"};
    EXPECT_THROW(StableSortWith(keys, shorter), OutOfBoundsException);
    // The lengths are checked before anything moves, so the keys are still unsorted.
    EXPECT_EQ(keys.Items(), (std::vector<int>{2, 1}));

    Array<int> none;
    Array<std::string> noneToo;
    StableSortWith(none, noneToo);
    EXPECT_EQ(none.Count(), 0);
}

TEST(Pair, HoldsTwoVariants) {
    Ref<Pair> p = New<Pair>("Space", "space");
    EXPECT_EQ(p->Left().StringValue(), "Space");
    EXPECT_EQ(p->Right().StringValue(), "space");
    Pair empty;
    EXPECT_TRUE(empty.Left().IsNil());
    Array<Ref<Pair>> keys;
    keys.Add(p);
    EXPECT_EQ(keys[0]->Right().StringValue(), "space");
}
