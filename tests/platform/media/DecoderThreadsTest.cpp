// How many threads a video's decoder is given for the processors the program may use.
#include <gtest/gtest.h>

#include "platform/media/internal/GstSupport.h"

namespace {

using platform::media_internal::DecoderThreads;
using platform::media_internal::kMaxDecoderThreads;

// Never 0: a decoder reads 0 as "choose yourself", one thread per core.
TEST(DecoderThreadsTest, AsManyAsTheProcessorsAtLeastOneAtMostTheBound) {
    constexpr int kMax = kMaxDecoderThreads;
    static_assert(kMax >= 2);
    struct Case {
        int processors, threads;
    };
    for (Case c : {Case{-3, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{kMax, kMax},
                   Case{kMax + 1, kMax}, Case{15, kMax}, Case{1024, kMax}})
        EXPECT_EQ(DecoderThreads(c.processors), c.threads) << c.processors << " processors";
}

}  // namespace
