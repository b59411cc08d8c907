// The linear normaliser against GLib's whole-text NFKC: every code point alone, random short
// texts of letters, marks, jamo and exclusions, and long runs of marks.
#include <glib.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/Normalization.h"
#include "platform/core/Utf8.h"

namespace {

std::string Linear(const std::u32string& text) {
    std::u32string decomposed;
    for (char32_t c : text) platform::AppendCompatibilityDecomposition(c, decomposed);
    platform::OrderAndCompose(decomposed);
    return platform::EncodeUtf8(decomposed);
}

std::string Glib(const std::u32string& text) {
    const std::string utf8 = platform::EncodeUtf8(text);
    gchar* n = g_utf8_normalize(utf8.data(), static_cast<gssize>(utf8.size()), G_NORMALIZE_NFKC);
    std::string out = n ? n : "";
    g_free(n);
    return out;
}

TEST(Normalization, EveryCodePointAloneAsGlibNormalisesIt) {
    int failures = 0;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::u32string text(1, c);
        if (Linear(text) != Glib(text) && ++failures <= 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_EQ(failures, 0);
}

TEST(Normalization, ShortTextsAsGlibNormalisesThem) {
    // Starters that compose, marks of several classes (one a composition exclusion, one with
    // a decomposition of two), Hangul jamo and syllables, Indic nukta and vowel signs.
    const std::u32string pool =
        U"aeiouAEIOUnNsSzZ\u00e9\u00c5\u0131\u03b1\u03a9\u03c9\u0438\u0415\u30ab\u30cf\uff76"
        U"\u0300\u0301\u0302\u0303\u0306\u0308\u0316\u0323\u0327\u0328\u0338\u0340\u0344\u0345"
        U"\u0307\u20dd\u3099\u309a\uff9e\u05b0\u05bc\u0f71\u0f72\u0f80"
        U"\u1100\u1161\u11a8\uac00\uac01\u0915\u093c\u0958\u0b47\u0b3e\u0b57\ufb01 \u00a8";
    std::mt19937 random(33);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1), length(1, 12);
    int failures = 0;
    for (int round = 0; round < 50000; ++round) {
        std::u32string text;
        for (std::size_t n = length(random); n > 0; --n) text += pool[pick(random)];
        if (Linear(text) != Glib(text) && ++failures <= 10)
            ADD_FAILURE() << platform::EncodeUtf8(text);
    }
    EXPECT_EQ(failures, 0);
}

TEST(Normalization, LongRunsOfMarksAsGlibNormalisesThem) {
    for (const std::u32string& start :
         {std::u32string(U"a"), std::u32string(U"\u0438"), std::u32string()}) {
        std::u32string text = start;
        for (int i = 0; i < 1500; ++i) text += i % 3 ? U"\u0301\u0316" : U"\u0306\u0345\u0323";
        EXPECT_EQ(Linear(text), Glib(text)) << platform::EncodeUtf8(start);
    }
}

}  // namespace
