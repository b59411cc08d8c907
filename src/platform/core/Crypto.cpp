/*
 * Computes MD5 digests through GLib and converts between bytes and hexadecimal text. The digest
 * comes back as raw bytes, so readable text takes a further pass through EncodeHex. DecodeHex
 * reads each digit with HexDigitValue and answers bad input with nullopt instead of throwing.
 */
#include "platform/core/Crypto.h"

#include <glib.h>

namespace platform {
namespace Crypto {

std::string MD5(std::string_view bytes) {
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_MD5);
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(bytes.data()),
                      static_cast<gssize>(bytes.size()));
    guint8 digest[16];
    // Goes in as the buffer's size and comes back as the number of bytes written.
    gsize length = sizeof digest;
    g_checksum_get_digest(checksum, digest, &length);
    g_checksum_free(checksum);
    return std::string(reinterpret_cast<const char*>(digest), length);
}

}  // namespace Crypto

std::string EncodeHex(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so that b >> 4 stays within 0..15 for bytes from 0x80 up.
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

int HexDigitValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> DecodeHex(std::string_view hex) {
    // Empty text passes and gives an empty string, not nullopt.
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigitValue(hex[i]), lo = HexDigitValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return bytes;
}

}  // namespace platform
