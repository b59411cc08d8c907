// The main window's key codes: the code of a key (its first character's code point) and the
// one action each code has on the page shown. The coin acceptor types the coin inputs' codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace credits {

enum class KeyAction {
    None,
    DeleteLast,  // backspace on the search page
    OpenMenu,
    OpenSearch,
    RunSearch,
    GoHome,
    Coin,
    Mute,
    VolumeDown,
    VolumeUp,
    Pause,
    Reject,
    Type,  // the key, upper-cased, goes into the search text
};

inline constexpr int kBackspaceCode = 8;
inline constexpr int kTabCode = 9;
inline constexpr int kReturnCode = 13;
inline constexpr int kEscapeCode = 27;
inline constexpr int kFirstCoinCode = 190;
inline constexpr int kCoinInputCount = 6;
inline constexpr int kMuteCode = 196;
inline constexpr int kVolumeDownCode = 197;
inline constexpr int kVolumeUpCode = 198;
inline constexpr int kPauseCode = 199;
inline constexpr int kRejectCode = 201;

// The pages the dispatch looks at.
inline constexpr int kPlayerPage = 2;
inline constexpr int kSearchPage = 4;
inline constexpr int kAdvertPage = 5;
inline constexpr int kCdPage = 12;

// The code point of the key's first character; 0 for an empty key.
int KeyCode(std::string_view key);

KeyAction ActionFor(int code, int page, int homePage) noexcept;

// The preference keys of one coin input.
struct CoinInput {
    int number = 0;        // 1 to 6
    std::string modeKey;   // "InputNIsPercent": true counts in percent of one credit
    std::string worthKey;  // "CoinValN"
};

// The coin input of a code, none for a code outside 190 to 195.
std::optional<CoinInput> CoinInputFor(int code);
CoinInput CoinInputNumber(int number);

}  // namespace credits
