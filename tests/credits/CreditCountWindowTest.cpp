// The credit count through the real window: both labels follow, whichever style is in use.
#include <gtest/gtest.h>

#include "CreditsWindow.h"
#include "app/Prefs.h"
#include "credits/CreditCount.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DesktopLabel.h"

namespace credittest {
namespace {

PreferencesModule::Prefs& Prefs() { return *PreferencesModule::Preferences(); }

// A removal larger than the count is refused whole, so 2 less 5 stays 2, and a negative count
// stays as it is. The stale texts show that both labels are rewritten even when nothing was
// removed.
TEST_F(CreditsWindowTest, RemoveCreditNeverGoesBelowZeroAndAlwaysRewritesTheLabels) {
    struct Case {
        int count, n;
        int64_t after;
    } cases[] = {{0, 1, 0}, {1, 1, 0}, {3, 1, 2}, {2, 5, 2}, {-3, 1, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Prefs()["Credit"] = c.count;
        Window().CreditLabel()->SetText("stale");
        Window().CreditLabel2()->SetText("stale");
        Window().RemoveCredit(c.n);
        EXPECT_EQ(Credit(), c.after);
        EXPECT_EQ(Label("CreditLabel"), std::to_string(c.after));
        EXPECT_EQ(Label("CreditLabel2"), std::to_string(c.after));
    }
}

TEST_F(CreditsWindowTest, AddCreditCountsUpAndShowsInBothStyles) {
    Prefs()["Credit"] = 3;
    credits::AddCredit(Window(), 5);
    EXPECT_EQ(Credit(), 8);
    EXPECT_EQ(Label("CreditLabel"), "8");
    EXPECT_EQ(Label("CreditLabel2"), "8");
}

// Removing from an absent count must not store a 0: the count stays Nil and the label empty.
// Adding treats it as 0, so 2 credits give 2.
TEST_F(CreditsWindowTest, AbsentCountReadsAsZero) {
    Prefs().Set("Credit", platform::Variant());
    Window().RemoveCredit(1);
    EXPECT_TRUE(Prefs().Get("Credit").IsNil());
    EXPECT_EQ(Label("CreditLabel"), "");
    credits::AddCredit(Window(), 2);
    EXPECT_EQ(Credit(), 2);
}

// The limit here is the largest 32-bit int, although AddCredits alone would count on in 64 bits.
// From 2147483646, adding 5 stops at 2147483647, and removing still works from there.
TEST_F(CreditsWindowTest, CountStopsAtTheLargestCountTheStartReadsBack) {
    Prefs()["Credit"] = 2147483646;
    credits::AddCredit(Window(), 5);
    EXPECT_EQ(Credit(), 2147483647);
    EXPECT_EQ(Label("CreditLabel"), "2147483647");
    credits::AddCredit(Window(), 1);
    EXPECT_EQ(Credit(), 2147483647);
    Window().RemoveCredit(1);
    EXPECT_EQ(Credit(), 2147483646);
}

TEST_F(CreditsWindowTest, PercentCreditTurnsWholeHundredsIntoCredits) {
    struct Case {
        int part;
        int64_t credits;
        int left;
    } cases[] = {{99, 0, 99}, {100, 1, 0}, {250, 2, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // The 4 credits already there show that the converted ones are added, not stored in place
        // of the count: a part of 250 gives 4 + 2 = 6 and leaves 50.
        Prefs()["Credit"] = 4;
        Window().PartCredit = c.part;
        Window().PercentCredit();
        EXPECT_EQ(Credit(), 4 + c.credits);
        EXPECT_EQ(Window().PartCredit, c.left);
    }
}

TEST_F(CreditsWindowTest, WithoutAStoreThePartCreditStays) {
    // Preferences() gives access to the store's handle itself, so this assignment takes the store
    // away for the calls below.
    PreferencesModule::Preferences() = nullptr;
    Window().PartCredit = 130;
    EXPECT_THROW(Window().PercentCredit(), platform::NilObjectException);
    // The part may be reduced only after the credit is stored. In the other order the exception
    // would leave 30 here, and the credit made from the 100 would be lost.
    EXPECT_EQ(Window().PartCredit, 130);
    EXPECT_THROW(Window().RemoveCredit(1), platform::NilObjectException);
}

}  // namespace
}  // namespace credittest
