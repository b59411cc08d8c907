/*
 * Stateless functions that the dialog and the lock call to extend an entry, digest it, compare it
 * and choose the next step.
 */
#include "pin/PinRules.h"

#include "platform/core/Crypto.h"
#include "platform/core/Text.h"

namespace pin {

std::string AppendDigit(std::string_view entry, char digit) {
    std::string next(entry);
    next += digit;
    return platform::Left(next, kPinLength);
}

std::string PinDigest(std::string_view text) {
    return platform::EncodeHex(platform::Crypto::MD5(text));
}

std::optional<std::string> DigestOfEntry(std::string_view entry) {
    if (platform::Len(entry) != kPinLength) return std::nullopt;
    return PinDigest(entry);
}

bool Matches(std::string_view result, std::string_view storedDigest) {
    // Without the empty check, a cancelled dialog would match a preference that holds an empty
    // string.
    return !result.empty() && platform::EqualsIgnoreCase(result, storedDigest);
}

GateStep FirstGateStep(bool requirePin) {
    return requirePin ? GateStep::AskPin : GateStep::OpenMenu;
}

RequirePinToggle ToggleRequirePin(bool requirePin) {
    if (requirePin) return {false, kPinDisabledMessage};
    return {true, kPinEnabledMessage};
}

}  // namespace pin
