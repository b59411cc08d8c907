#include "platform/core/Normalization.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

std::uint8_t CombiningClass(char32_t c) noexcept {
    return static_cast<std::uint8_t>(g_unichar_combining_class(static_cast<gunichar>(c)));
}

// Stable by class. Short runs (nearly all) by insertion; a long one by counting, so a run of
// marks as long as the text costs its length.
void OrderRun(char32_t* marks, std::uint8_t* classes, std::size_t n, std::u32string& scratch) {
    if (n <= 16) {
        for (std::size_t i = 1; i < n; ++i) {
            const char32_t c = marks[i];
            const std::uint8_t k = classes[i];
            std::size_t j = i;
            for (; j > 0 && classes[j - 1] > k; --j) {
                marks[j] = marks[j - 1];
                classes[j] = classes[j - 1];
            }
            marks[j] = c;
            classes[j] = k;
        }
        return;
    }
    std::array<std::size_t, 257> at{};
    for (std::size_t i = 0; i < n; ++i) ++at[classes[i] + 1u];
    for (std::size_t k = 1; k < at.size(); ++k) at[k] += at[k - 1];
    scratch.resize(n);
    for (std::size_t i = 0; i < n; ++i) scratch[at[classes[i]]++] = marks[i];
    std::copy(scratch.begin(), scratch.end(), marks);
    std::size_t i = 0;  // each class over the places its marks now take
    for (std::size_t k = 0; k < 256; ++k)
        for (; i < at[k]; ++i) classes[i] = static_cast<std::uint8_t>(k);
}

}  // namespace

void AppendCompatibilityDecomposition(char32_t c, std::u32string& out) {
    if (c < 0xA0) {  // nothing below the no-break space decomposes
        out += c;
        return;
    }
    static_assert(kLongestDecomposition == G_UNICHAR_MAX_DECOMPOSITION_LENGTH);
    gunichar parts[kLongestDecomposition];
    const gsize n =
        g_unichar_fully_decompose(static_cast<gunichar>(c), TRUE, parts, kLongestDecomposition);
    for (gsize i = 0; i < n; ++i) out += static_cast<char32_t>(parts[i]);
}

char32_t LowercaseCodePoint(char32_t c) noexcept {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
    return static_cast<char32_t>(g_unichar_tolower(static_cast<gunichar>(c)));
}

void OrderAndCompose(std::u32string& text) {
    const std::size_t n = text.size();
    std::vector<std::uint8_t> classes(n);
    for (std::size_t i = 0; i < n; ++i) classes[i] = text[i] < 0x300 ? 0 : CombiningClass(text[i]);

    std::u32string scratch;
    for (std::size_t i = 0; i < n;) {
        if (classes[i] == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < n && classes[end] != 0) ++end;
        OrderRun(&text[i], &classes[i], end - i, scratch);
        i = end;
    }

    // Canonical composition: each character joins the last starter unless a character of its
    // class or a starter stands between them.
    std::size_t kept = 0, starter = 0;
    bool haveStarter = false;
    int lastClass = 0;  // of the last character kept after the starter; 0 right after it
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = text[i];
        const int k = classes[i];
        gunichar composed = 0;
        if (haveStarter && (lastClass == 0 ? kept == starter + 1 : lastClass < k) &&
            g_unichar_compose(static_cast<gunichar>(text[starter]), static_cast<gunichar>(c),
                              &composed)) {
            text[starter] = static_cast<char32_t>(composed);
            continue;
        }
        if (k == 0) {
            starter = kept;
            haveStarter = true;
        }
        lastClass = k;
        text[kept++] = c;
    }
    text.resize(kept);
}

}  // namespace platform
