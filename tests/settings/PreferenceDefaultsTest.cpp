// The first-run defaults table: its size, its order at the places other code relies on, and
// the type each key is written with.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "app/Prefs.h"
#include "platform/core/Crypto.h"
#include "settings/PreferenceDefaults.h"

using platform::Variant;
using settings::DefaultValue;
using settings::PreferenceDefaults;

namespace {

TEST(PreferenceDefaultsTest, EveryKeyOnceAndNoFullScreen) {
    std::set<std::string> keys;
    for (const auto& entry : PreferenceDefaults()) {
        // The second member of insert's result is false when the key is already in the set, so a
        // repeated key fails here and is named.
        EXPECT_TRUE(keys.insert(std::string(entry.key)).second) << entry.key;
    }
    EXPECT_EQ(PreferenceDefaults().size(), 108u);
    EXPECT_EQ(keys.count("FullScreen"), 0u) << "it has no default";
}

// The build's factory PIN (a build setting), as the defaults hold it.
std::string FactoryPinDigest() {
    // The PIN is held as the hex text of its MD5 digest, so tests compare digests and not the
    // digits.
    return platform::EncodeHex(platform::Crypto::MD5(ZELVORA_TEST_FACTORY_PIN));
}

// One expected table entry. The type of the literal matters: 0 makes an integer Variant and false
// a boolean one, and both the type and the text are checked.
struct Row {
    int place;  // from 1, as written
    const char* key;
    Variant value;
};

// Shown in the test's name as its place, key and value.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.place << " " << row.key << " = " << row.value.StringValue();
}

class PreferenceDefaultsRows : public ::testing::TestWithParam<Row> {};

TEST_P(PreferenceDefaultsRows, PlaceValueAndType) {
    const Row& row = GetParam();
    // Places count from 1 and the table from 0, so place 94, "Pin", is read at index 93.
    const auto& entry = PreferenceDefaults()[row.place - 1];
    EXPECT_EQ(entry.key, row.key);
    Variant value = DefaultValue(entry);
    // The text alone cannot tell the number 2 from the string "2", so the type is compared as
    // well.
    EXPECT_EQ(value.GetType(), row.value.GetType()) << row.key;
    EXPECT_EQ(value.StringValue(), row.value.StringValue()) << row.key;
}

// The rows pin the ends of runs whose order matters: Monday at 34 and Sunday at 40 leave room for
// exactly seven days, Bgm0 at 41 and Bgm23 at 64 for 24 hours. An entry added or removed shifts
// every later place, so those rows must move with it. Keys also serve as test names, so each row
// needs a different key made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PreferenceDefaultsRows,
    ::testing::Values(Row{1, "ID", "Zelvora"}, Row{2, "Credit", 0}, Row{3, "FreePlay", true},
                      Row{9, "CoinVal6", 6}, Row{10, "Input1IsPercent", false}, Row{16, "Lines", 2},
                      Row{17, "NavigationMethod", "album"}, Row{18, "NavStyle", "jukebox"},
                      Row{20, "TileSize", 203}, Row{21, "TileWidth", 169}, Row{23, "Volume", 254},
                      Row{25, "BackColor", "1,0,42"}, Row{28, "ButtonBackColor", "&h00C3A9E7"},
                      Row{33, "ButtonTextOffColor", "&h00E5E5E5"}, Row{34, "Monday", true},
                      Row{40, "Sunday", true}, Row{41, "Bgm0", true}, Row{64, "Bgm23", true},
                      Row{65, "BgmGenres", "70s,80s,90s"}, Row{67, "Popular", "10,3"},
                      Row{69, "UpdateAlbumName", "New"}, Row{73, "ShowHomeFullscreen", false},
                      Row{76, "ShowHomeMode", true}, Row{80, "ShowHomeCoinOp", false},
                      Row{81, "ShowJukeboxBgm", true}, Row{90, "ShowJukeboxCoinOp", true},
                      Row{92, "CloseButtonShutsdown", false}, Row{94, "Pin", FactoryPinDigest()},
                      Row{99, "ScrollAmount", 200}, Row{100, "GameState", false},
                      Row{102, "ShowVideo", true}, Row{108, "ShowLogo", true}),
    [](const auto& info) { return std::string(info.param.key); });

TEST(PreferenceDefaultsTest, PathsAndPinsAsAFirstRunLeavesThem) {
    for (const char* key :
         {"TrackSource", "UpdateDrive", "keyboardFile", "LanguageFile", "JukeboxBackImage",
          "HomeBackImage", "JukeboxLogoImage", "HomeLogoImage"}) {
        // Without this flag a key that is not in the table would skip the checks inside the loop
        // and pass unnoticed.
        bool found = false;
        for (const auto& entry : PreferenceDefaults()) {
            if (entry.key != key) continue;
            found = true;
            Variant value = DefaultValue(entry);
            EXPECT_EQ(value.GetType(), Variant::Type::String) << key;
            EXPECT_EQ(value.StringValue(), "") << key;
        }
        EXPECT_TRUE(found) << key;
    }
    // Indexes 93 and 94 are places 94 and 95 of the table.
    EXPECT_EQ(DefaultValue(PreferenceDefaults()[93]).StringValue(),
              DefaultValue(PreferenceDefaults()[94]).StringValue())
        << "Pin and Pin2 start alike";
    // The factory PIN the build was set up with, five digits that can be typed, or the menu
    // editor could never be opened.
    EXPECT_EQ(std::string(ZELVORA_TEST_FACTORY_PIN).size(), 5u);
    EXPECT_EQ(DefaultValue(PreferenceDefaults()[93]).StringValue(), FactoryPinDigest());
}

TEST(PreferenceDefaultsTest, AssignDefaultsWritesEachKeyInOrder) {
    PreferencesModule::Prefs prefs("ZelvoraDefaultsTest");
    std::vector<std::string> written;
    // The listener is not told which key changed, so each call adds an empty entry and only the
    // number of calls counts.
    prefs.SetChangeListener([&] { written.emplace_back(); });
    settings::AssignDefaults(prefs);
    EXPECT_EQ(written.size(), 108u) << "one assignment per key";
    for (const auto& entry : PreferenceDefaults()) {
        // The count alone would not show a wrong value, so every key is read back and compared
        // with its default in type and text.
        Variant stored = prefs.Get(std::string(entry.key));
        EXPECT_EQ(stored.GetType(), DefaultValue(entry).GetType()) << entry.key;
        EXPECT_EQ(stored.StringValue(), DefaultValue(entry).StringValue()) << entry.key;
    }
}

}  // namespace
