/*
 * Checks that Random draws from a replaceable source shared by the generators, so that tests can
 * make the numbers repeat or script them. The first two tests run without replacing the source and
 * check ranges and spread, while the last two install their own and rely on SourceGuard to remove
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/core/Random.h"

using namespace platform;

namespace {

// Restores the default source after a test that replaced it.
struct SourceGuard {
    // Runs on every way out of the test, including the early return of a failed ASSERT.
    ~SourceGuard() { SetRandomSource(nullptr); }
};

}  // namespace

TEST(Random, InRangeIsInclusiveAndCoversTheRange) {
    Random r;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // With 2000 even draws over 22 values, the chance of missing one is practically zero.
        int v = r.InRange(1, 22);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 22);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 22u);  // both ends reached
    EXPECT_EQ(r.InRange(5, 5), 5);
    // Bounds given in the wrong order are taken as the range 1 to 3.
    int swapped = r.InRange(3, 1);
    EXPECT_GE(swapped, 1);
    EXPECT_LE(swapped, 3);
}

TEST(Random, NewGeneratorsMadeInQuickSuccessionDoNotRepeat) {
    // Made and seeded per draw, as the program does: the draws still vary.
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        Random r;
        // The same seed each time must not restart the sequence; the seed is merely kept and can
        // be read back.
        r.SetSeed(12345);
        seen.insert(r.InRange(0, 1000000));
    }
    // Out of 1000001 values, 50 draws rarely repeat, but a few chance repeats are allowed for.
    EXPECT_GT(seen.size(), 40u);
    Random r;
    r.SetSeed(77);
    EXPECT_EQ(r.Seed(), 77);
}

TEST(Random, ASeededSourceRepeatsItsSequence) {
    SourceGuard guard;
    // Each call installs a fresh source with the same seed. A new Random is made per number, so
    // the sequence has to live in the source and not in the generator.
    auto draw = [] {
        SetRandomSource(std::make_shared<SeededRandomSource>(42));
        std::vector<int> v;
        for (int i = 0; i < 10; ++i) v.push_back(Random().InRange(0, 100));
        return v;
    };
    EXPECT_EQ(draw(), draw());
}

// Drawn into 0 to 10, the script 3, 99, -5 gives 3, 10 and 0. The wider last range shows the -5
// unclamped, and that draw is counted although the script has run out.
TEST(Random, AScriptedSourceGivesItsNumbersClampedIntoTheRange) {
    SourceGuard guard;
    auto script = std::make_shared<ScriptedRandomSource>(std::vector<int64_t>{3, 99, -5});
    SetRandomSource(script);
    Random r;
    EXPECT_EQ(r.InRange(0, 10), 3);
    EXPECT_EQ(r.InRange(0, 10), 10);
    EXPECT_EQ(r.InRange(0, 10), 0);
    EXPECT_EQ(r.InRange(-10, 10), -5);  // the last number again
    EXPECT_EQ(script->Draws(), 4);
}
