// Digests and byte encodings: MD5 over bytes (RFC 1321) and hexadecimal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

namespace Crypto {
// The 16 bytes of the MD5 digest of the bytes (a text is taken as its UTF-8 bytes).
std::string MD5(std::string_view bytes);
}  // namespace Crypto

// Two upper-case hexadecimal digits per byte, no separators.
std::string EncodeHex(std::string_view bytes);
// The value of one hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c) noexcept;
// The bytes of hexadecimal text of either case; nullopt when it is not whole pairs of digits.
std::optional<std::string> DecodeHex(std::string_view hex);

}  // namespace platform
