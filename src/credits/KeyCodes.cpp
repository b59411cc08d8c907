/*
 * Turns a key into a code, and the code together with the page shown into one action, without
 * touching the window or the preferences. For a coin code, CoinInputFor then supplies the input's
 * number and preference keys. It tests the same code range as ActionFor, so the two must change
 * together.
 */
#include "credits/KeyCodes.h"

#include "platform/core/Text.h"

namespace credits {

int KeyCode(std::string_view key) { return platform::Asc(key); }

KeyAction ActionFor(int code, int page, int homePage) noexcept {
    switch (code) {
        case kBackspaceCode:
            return page == kSearchPage ? KeyAction::DeleteLast : KeyAction::None;
        case kTabCode:
            return KeyAction::OpenMenu;
        case kReturnCode:
            if (page == homePage || page == kPlayerPage || page == kAdvertPage || page == kCdPage)
                return KeyAction::OpenSearch;
            return page == kSearchPage ? KeyAction::RunSearch : KeyAction::None;
        case kEscapeCode:
            return KeyAction::GoHome;
        case kMuteCode:
            return KeyAction::Mute;
        case kVolumeDownCode:
            return KeyAction::VolumeDown;
        case kVolumeUpCode:
            return KeyAction::VolumeUp;
        case kPauseCode:
            return KeyAction::Pause;
        case kRejectCode:
            return KeyAction::Reject;
        default:
            break;
    }
    // Coin codes are tested before the page, so on the search page a coin counts as a coin and is
    // not typed into the search text.
    if (code >= kFirstCoinCode && code < kFirstCoinCode + kCoinInputCount) return KeyAction::Coin;
    return page == kSearchPage ? KeyAction::Type : KeyAction::None;
}

CoinInput CoinInputNumber(int number) {
    const std::string n = std::to_string(number);
    return {number, "Input" + n + "IsPercent", "CoinVal" + n};
}

std::optional<CoinInput> CoinInputFor(int code) {
    if (code < kFirstCoinCode || code >= kFirstCoinCode + kCoinInputCount) return std::nullopt;
    // Code 190 gives input 1 and 195 gives input 6.
    return CoinInputNumber(code - kFirstCoinCode + 1);
}

}  // namespace credits
