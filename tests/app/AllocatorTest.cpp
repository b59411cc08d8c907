// The allocator's arenas at start: however many threads allocate at once, they share at most
// app::kArenas pools, so what one frees another reuses.
#include <gtest/gtest.h>

#include <malloc.h>
#include <stdio.h>

#include <barrier>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/Allocator.h"

namespace {

// The heaps (arenas) malloc_info lists.
int Arenas() {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (!out) return -1;
    malloc_info(0, out);
    fclose(out);
    const std::string xml(text, size);
    free(text);
    const std::regex heap("<heap nr=");
    return static_cast<int>(
        std::distance(std::sregex_iterator(xml.begin(), xml.end(), heap), std::sregex_iterator()));
}

TEST(AllocatorTest, ManyThreadsAllocatingAtOnceShareTheBoundedArenas) {
    app::BoundAllocatorArenas();
    constexpr int kThreads = 12;
    std::barrier start(kThreads), allocated(kThreads + 1), done(kThreads + 1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&] {
            // All at once, so that they contend for the allocator as a video's threads do.
            start.arrive_and_wait();
            std::vector<void*> blocks;
            for (int k = 0; k < 20000; ++k) blocks.push_back(std::malloc(64 + k % 500));
            allocated.arrive_and_wait();
            done.arrive_and_wait();
            for (void* block : blocks) std::free(block);
        });
    allocated.arrive_and_wait();
    const int arenas = Arenas();
    done.arrive_and_wait();
    for (std::thread& t : threads) t.join();
    EXPECT_GE(arenas, 1);
    EXPECT_LE(arenas, app::kArenas);
}

}  // namespace
