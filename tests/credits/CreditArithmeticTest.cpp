/*
 * Checks the credit counting rules as plain arithmetic, with no window or store involved. Whole
 * credits are added to and removed from a 64-bit count, while percent coins collect in an int part
 * that is turned into credits by the hundred. Most tests walk a table of inputs and expected
 * results. The percent run chains two of the functions: AddPercent raises the part, ConvertPart
 * splits off the credits, and the remaining part goes into the next coin.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "credits/CreditArithmetic.h"

using namespace credits;

namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
}

TEST(CreditArithmetic, AddAndRemoveTable) {
    struct Case {
        int64_t count, n;
        int64_t added;
        // Holds whether the removal took place and the count afterwards. A removal is all or
        // nothing: taking 5 from 3 gives false and leaves 3.
        Removal removed;
    } cases[] = {
        {0, 1, 1, {false, 0}},
        {1, 1, 2, {true, 0}},
        {3, 5, 8, {false, 3}},
        {8, 5, 13, {true, 3}},
        {-4, 1, -3, {false, -4}},  // a hand-edited negative count waits for coins
        {5, 0, 5, {true, 5}},
        {int64_t{std::numeric_limits<int32_t>::max()}, 1, int64_t{1} << 31, {true, 2147483646}},
        {kMax, 1, kMax, {true, kMax - 1}},  // held, never wrapped into a negative count
        {kMax - 1, 10, kMax, {true, kMax - 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " and " << c.n);
        EXPECT_EQ(AddCredits(c.count, c.n), c.added);
        EXPECT_EQ(RemoveCredits(c.count, c.n), c.removed);
    }
    // Removing a negative number adds. Here 0 + 2^63 is one more than an int64_t can hold, so the
    // result is held at the maximum.
    EXPECT_EQ(RemoveCredits(0, std::numeric_limits<int64_t>::min()), (Removal{true, kMax}));
}

TEST(CreditArithmetic, PartCreditConversion) {
    struct Case {
        int part;
        // Credits made, then the part left over. A negative part makes no credit and stays as it
        // is; the largest int splits into 21474836 * 100 + 47.
        Conversion made;
    } cases[] = {
        {0, {0, 0}},     {99, {0, 99}},
        {100, {1, 0}},   {120, {1, 20}},
        {199, {1, 99}},  {250, {2, 50}},
        {-30, {0, -30}}, {std::numeric_limits<int>::max(), {21474836, 47}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(ConvertPart(c.part), c.made);
    }
}

TEST(CreditArithmetic, PercentCoinsRunUpTheirCredits) {
    struct Case {
        int worth;
        int coins;
        int64_t credits;
        int part;
    } cases[] = {
        {30, 3, 0, 90}, {30, 4, 1, 20}, {25, 4, 1, 0},   {50, 1, 0, 50},
        {50, 2, 1, 0},  {100, 3, 3, 0}, {1, 250, 2, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins of " << c.worth);
        int part = 0;
        int64_t credits = 0;
        // For four coins of 30 the part runs 30, 60, 90 and then 120, which becomes one credit and
        // a part of 20. Dropping the remainder between coins would lose those 20.
        for (int i = 0; i < c.coins; ++i) {
            const Conversion made = ConvertPart(AddPercent(part, c.worth));
            credits += made.credits;
            part = made.part;
        }
        EXPECT_EQ(credits, c.credits);
        EXPECT_EQ(part, c.part);
    }
}

TEST(CreditArithmetic, PercentSumIsHeldAtTheLimits) {
    EXPECT_EQ(AddPercent(std::numeric_limits<int>::max(), 5), std::numeric_limits<int>::max());
    EXPECT_EQ(AddPercent(std::numeric_limits<int>::min(), -5), std::numeric_limits<int>::min());
    EXPECT_EQ(AddPercent(90, -20), 70);
}
