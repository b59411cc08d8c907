// The PIN lock's rules as plain functions: the keypad entry, the digest the dialog hands back,
// the case-blind comparison with a stored digest, and the menu gate's decision.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pin {

// Digits a PIN has; the entry field keeps no more.
inline constexpr int kPinLength = 5;
// The dialog closes itself this long after it was built.
inline constexpr int kCloseAfterMs = 20000;
inline constexpr char kChangePinWarning[] =
    "WARNING, If you forget this new pin number you will be locked out.";
inline constexpr char kPinChangedMessage[] = "Pin changed";
inline constexpr char kPinEnabledMessage[] = "Pin enabled";
inline constexpr char kPinDisabledMessage[] = "Pin disabled";

// The entry after one key: the digit appended, cut to the first kPinLength characters.
std::string AppendDigit(std::string_view entry, char digit);

// The 32 upper-case hexadecimal digits of the MD5 digest of the text's bytes.
std::string PinDigest(std::string_view text);

// What "OK" hands back: the digest of an entry of exactly kPinLength characters, else none
// (the dialog stays open).
std::optional<std::string> DigestOfEntry(std::string_view entry);

// A dialog result against a stored digest: an empty result never matches; letter case is
// ignored (a digest stored in lower case still matches).
bool Matches(std::string_view result, std::string_view storedDigest);

// The menu gate's first step: ask for a PIN only while one is required.
enum class GateStep { OpenMenu, AskPin };
GateStep FirstGateStep(bool requirePin);

// The new state of "RequirePin" after a touch of its button, and the banner text for it.
struct RequirePinToggle {
    bool requirePin;
    const char* message;
};
RequirePinToggle ToggleRequirePin(bool requirePin);

}  // namespace pin
