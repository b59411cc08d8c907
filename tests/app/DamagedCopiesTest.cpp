// The names of the copies a damaged preference file is kept as: numbered on from the newest,
// the newest five kept, and only the store's own copies counted or removed.
#include <gtest/gtest.h>

#include "app/DamagedCopies.h"

namespace {

using PreferencesModule::PlanDamagedCopy;
using Names = std::vector<std::string>;

// Runs a table of folder listings through PlanDamagedCopy, which works on names alone, so no file
// is needed. The copy without a number counts as the first, which is why the second is ".2"; after
// that the new name is the highest number plus one, and gaps are not filled.
TEST(DamagedCopies, EachDamageGetsANewNameAndTheNewestFiveStay) {
    struct Case {
        const char* what;
        Names beside;
        std::string name;
        Names older;
    };
    // The five kept include the new copy. In "gaps", copies 1, 3, 5, 7, 8 and 9 exist and 10 is
    // added: 10, 9, 8, 7 and 5 stay, 1 and 3 go. Past 9, sorting as text would take ".9" for the
    // newest, where it has to be the one removed.
    const Case cases[] = {
        {"the first", {"Zelvora.pref"}, "Zelvora.pref.bad", {}},
        {"the second", {"Zelvora.pref.bad", "Zelvora.pref"}, "Zelvora.pref.bad.2", {}},
        {"the fifth", {"Zelvora.pref.bad", "Zelvora.pref.bad.2", "Zelvora.pref.bad.3",
                       "Zelvora.pref.bad.4"},
         "Zelvora.pref.bad.5", {}},
        {"the sixth", {"Zelvora.pref.bad.5", "Zelvora.pref.bad.3", "Zelvora.pref.bad",
                       "Zelvora.pref.bad.4", "Zelvora.pref.bad.2"},
         "Zelvora.pref.bad.6", {"Zelvora.pref.bad"}},
        {"some removed by hand", {"Zelvora.pref.bad.7"}, "Zelvora.pref.bad.8", {}},
        {"gaps", {"Zelvora.pref.bad.3", "Zelvora.pref.bad.9", "Zelvora.pref.bad", "Zelvora.pref.bad.5",
                  "Zelvora.pref.bad.8", "Zelvora.pref.bad.7"},
         "Zelvora.pref.bad.10", {"Zelvora.pref.bad", "Zelvora.pref.bad.3"}},
        {"numbers past 9 sort as numbers", {"Zelvora.pref.bad.10", "Zelvora.pref.bad.9",
                                            "Zelvora.pref.bad.11", "Zelvora.pref.bad.12",
                                            "Zelvora.pref.bad.13"},
         "Zelvora.pref.bad.14", {"Zelvora.pref.bad.9"}},
        {"names that are no copy of ours",
         {"Zelvora.pref.bad.02", "Zelvora.pref.bad.x", "Zelvora.pref.bad.", "Zelvora.pref.badly",
          "Other.pref.bad.4", "Zelvora.pref.bad.1", "Zelvora.pref.bad.2x", "Zelvora.pref.bad.-3",
          "Zelvora.pref.bad.9999999999", ".Zelvora.pref.bad.2.tmp-Ab12Cd"},
         "Zelvora.pref.bad", {}},
    };
    for (const Case& c : cases) {
        // Puts the case's label into a failure message, as all cases share the same two checks.
        SCOPED_TRACE(c.what);
        const auto plan = PlanDamagedCopy("Zelvora.pref", c.beside);
        EXPECT_EQ(plan.name, c.name);
        // Compares order as well as content: the copies to remove are expected lowest number
        // first, however the folder listed them.
        EXPECT_EQ(plan.older, c.older);
    }
}

}  // namespace
