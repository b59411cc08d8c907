#include "settings/PreferenceDefaults.h"

#include <array>
#include <type_traits>

#include "app/Prefs.h"
#include "settings/FactoryPin.h"

namespace settings {

namespace {

using namespace std::string_view_literals;

constexpr std::array<PreferenceDefault, 108> kDefaults{{
    // The application's name.
    {"ID", "Zelvora"sv},

    // Credits and free play.
    {"Credit", 0},
    {"FreePlay", true},

    // Coin values, then whether each input counts percent of a credit.
    {"CoinVal1", 1},
    {"CoinVal2", 2},
    {"CoinVal3", 3},
    {"CoinVal4", 4},
    {"CoinVal5", 5},
    {"CoinVal6", 6},
    {"Input1IsPercent", false},
    {"Input2IsPercent", false},
    {"Input3IsPercent", false},
    {"Input4IsPercent", false},
    {"Input5IsPercent", false},
    {"Input6IsPercent", false},

    // Tiles, interface style and volume.
    {"Lines", 2},
    {"NavigationMethod", "album"sv},
    {"NavStyle", "jukebox"sv},
    {"AutoTitleCards", true},
    {"TileSize", 203},
    {"TileWidth", 169},
    {"TileSpacing", 10},
    {"Volume", 254},

    // The keyboard file and the colour scheme: written once, read by nothing.
    {"keyboardFile", ""sv},
    {"BackColor", "1,0,42"sv},
    {"CanvasColor1", "Magenta"sv},
    {"CanvasColor2", "Blue"sv},
    {"ButtonBackColor", "&h00C3A9E7"sv},
    {"ButtonHilightColor", "&h006404ED"sv},
    {"ButtonBorderColor", "&h00E5E5E5"sv},
    {"ButtonTextColor", "&h00E5E5E5"sv},
    {"ButtonTextOnColor", "&h00E5E5E5"sv},
    {"ButtonTextOffColor", "&h00E5E5E5"sv},

    // Background music: weekdays, then hours.
    {"Monday", true},
    {"Tuesday", true},
    {"Wednesday", true},
    {"Thursday", true},
    {"Friday", true},
    {"Saturday", true},
    {"Sunday", true},
    {"Bgm0", true},
    {"Bgm1", true},
    {"Bgm2", true},
    {"Bgm3", true},
    {"Bgm4", true},
    {"Bgm5", true},
    {"Bgm6", true},
    {"Bgm7", true},
    {"Bgm8", true},
    {"Bgm9", true},
    {"Bgm10", true},
    {"Bgm11", true},
    {"Bgm12", true},
    {"Bgm13", true},
    {"Bgm14", true},
    {"Bgm15", true},
    {"Bgm16", true},
    {"Bgm17", true},
    {"Bgm18", true},
    {"Bgm19", true},
    {"Bgm20", true},
    {"Bgm21", true},
    {"Bgm22", true},
    {"Bgm23", true},

    // Background-music genres.
    {"BgmGenres", "70s,80s,90s"sv},
    {"AllBgmGenres", true},

    // The popular list: one sample entry, which the first full scan removes.
    {"Popular", "10,3"sv},

    // Music folder and drive import.
    {"TrackSource", ""sv},
    {"UpdateAlbumName", "New"sv},
    {"UpdateDrive", ""sv},

    // Settings-menu buttons offered in the home style, then in the jukebox style, same order.
    {"ShowHomeBgm", true},
    {"ShowHomeScan", true},
    {"ShowHomeFullscreen", false},
    {"ShowHomeImport", false},
    {"ShowHomeTitleCards", false},
    {"ShowHomeMode", true},
    {"ShowHomePin", false},
    {"ShowHomeEnablePin", false},
    {"ShowHomeEnableConfirm", false},
    {"ShowHomeCoinOp", false},
    {"ShowJukeboxBgm", true},
    {"ShowJukeboxScan", true},
    {"ShowJukeboxFullscreen", true},
    {"ShowJukeboxImport", true},
    {"ShowJukeboxTitleCards", true},
    {"ShowJukeboxMode", true},
    {"ShowJukeboxPin", true},
    {"ShowJukeboxEnablePin", true},
    {"ShowJukeboxEnableConfirm", true},
    {"ShowJukeboxCoinOp", true},

    // Exit and reject buttons.
    {"ShowCloseButton", true},
    {"CloseButtonShutsdown", false},
    {"ShowRejectButton", true},

    // The settings-menu and menu-editor PINs.
    {"Pin", kFactoryPinDigest},
    {"Pin2", kFactoryPinDigest},

    // The rest: PIN use, confirm page, language, scrolling, terms, adverts, video, pictures.
    {"RequirePin", false},
    {"ShowConfirmPage", false},
    {"LanguageFile", ""sv},
    {"ScrollAmount", 200},
    {"GameState", false},
    {"ShowAds", false},
    {"ShowVideo", true},
    {"JukeboxBackImage", ""sv},
    {"HomeBackImage", ""sv},
    {"ShowBackImage", true},
    {"JukeboxLogoImage", ""sv},
    {"HomeLogoImage", ""sv},
    {"ShowLogo", true},
}};

}  // namespace

std::span<const PreferenceDefault> PreferenceDefaults() noexcept { return kDefaults; }

platform::Variant DefaultValue(const PreferenceDefault& entry) {
    return std::visit(
        [](auto v) -> platform::Variant {
            if constexpr (std::is_same_v<decltype(v), std::string_view>)
                return std::string(v);
            else
                return v;
        },
        entry.value);
}

void AssignDefaults(PreferencesModule::Prefs& prefs) {
    for (const PreferenceDefault& entry : kDefaults)
        prefs[std::string(entry.key)] = DefaultValue(entry);
}

}  // namespace settings
