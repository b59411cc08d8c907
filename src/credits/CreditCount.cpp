/*
 * Changes the stored credit count and brings the labels into line with it. AddCredit reads the
 * count, adds under the cap and passes the sum to StoreCount; ShowCredit then reads the preference
 * again, so storing has to come first. No copy of the count is kept here.
 */
#include "credits/CreditCount.h"

#include <limits>

#include "app/Prefs.h"
#include "credits/CreditArithmetic.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/DesktopLabel.h"

namespace credits {

platform::Variant CountValue(int64_t count) {
    // Both bounds are included: 2147483647 is still stored as 32 bits, 2147483648 no longer.
    if (count >= std::numeric_limits<int32_t>::min() &&
        count <= std::numeric_limits<int32_t>::max())
        return platform::Variant(static_cast<int32_t>(count));
    return platform::Variant(count);
}

void StoreCount(int64_t count) {
    PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
    prefs.Set(kCreditKey, CountValue(count));
    prefs.Save();
}

void AddCredit(MainWindow& w, int64_t n) {
    PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
    StoreCount(AddPaidCredits(prefs.Get(kCreditKey).Int64Value(), n));
    ShowCredit(w);
}

void ShowCredit(MainWindow& w) {
    PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
    w.CreditLabel()->SetText(prefs.Get(kCreditKey).StringValue());
    w.CreditLabel2()->SetText(prefs.Get(kCreditKey).StringValue());
}

}  // namespace credits
