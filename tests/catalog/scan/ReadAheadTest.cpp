// Reading ahead on worker threads hands every file's reading back in order, reads each file
// once, reads a file again when the work list changed under it, and never holds the taking
// thread: a take waits a bounded time, and with workers no file is read on the taking thread.
// A file whose reading never comes back is given up, and its worker let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "catalog/scan/ReadAhead.h"

namespace {

struct CountingReader {
    std::mutex lock;
    std::map<std::size_t, int> reads;
    catalog::MediaFileReading operator()(std::size_t index, const std::string& path) {
        {
            std::lock_guard<std::mutex> guard(lock);
            ++reads[index];
        }
        catalog::MediaFileReading r;
        r.path = path;
        r.ok = true;
        return r;
    }
};

std::vector<std::string> List(int n) {
    std::vector<std::string> list;
    for (int i = 0; i < n; ++i) list.push_back("/m/" + std::to_string(i) + ".mp3");
    return list;
}

// Takes index, asking again until it is done, as the scan does between its events.
catalog::MediaFileReading Taken(catalog::ReadAhead& ahead, std::size_t index,
                                const std::vector<std::string>& list) {
    for (;;)
        if (std::optional<catalog::MediaFileReading> r =
                ahead.Take(index, list, std::chrono::milliseconds(50)))
            return std::move(*r);
}

TEST(ReadAhead, ReadingsComeBackInOrderEachReadOnce) {
    for (int workers : {0, 1, 4}) {
        CountingReader counter;
        catalog::ReadAhead ahead([&](std::size_t i, const std::string& p) { return counter(i, p); },
                                 workers, 8);
        std::vector<std::string> list = List(200);
        for (std::size_t i = 0; i < list.size(); ++i)
            ASSERT_EQ(Taken(ahead, i, list).path, list[i]) << workers;
        EXPECT_EQ(counter.reads.size(), 200u);
        for (const auto& [index, n] : counter.reads) EXPECT_EQ(n, 1) << index;
    }
}

// A take that jumps ahead leaves the positions it passed over unread: only its own window is
// read ahead.
TEST(ReadAhead, PositionsATakeJumpsOverAreNotReadAhead) {
    for (int workers : {1, 4}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        CountingReader counter;
        const std::vector<std::string> list = List(200);
        {
            catalog::ReadAhead ahead(
                [&](std::size_t i, const std::string& p) { return counter(i, p); }, workers, 8);
            for (std::size_t i = 0; i < 10; ++i) ASSERT_EQ(Taken(ahead, i, list).path, list[i]);
            for (std::size_t i = 100; i < list.size(); ++i)
                ASSERT_EQ(Taken(ahead, i, list).path, list[i]);
        }
        for (const auto& [index, n] : counter.reads) {
            EXPECT_FALSE(index >= 18 && index < 100) << index << " was read";  // 10..17: ahead of 9
            EXPECT_EQ(n, 1) << index;
        }
    }
}

// A file queued wakes one worker at most, and a reading done wakes the taking thread only when
// it is the one it waits for: no thread is woken for work that is not its own.
TEST(ReadAhead, EachFileWakesOneWorkerAtMostAndTheTakerOnlyForItsOwn) {
    for (int workers : {1, 4, 8}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        std::atomic<int> spin{0};
        auto reader = [&](std::size_t, const std::string& path) {
            for (int i = 0; i < 2000; ++i) spin.fetch_add(1, std::memory_order_relaxed);
            catalog::MediaFileReading r;
            r.path = path;
            return r;
        };
        const std::vector<std::string> list = List(1000);
        catalog::ReadAhead::Wakes wakes;
        {
            catalog::ReadAhead ahead(reader, workers, 4 * workers);
            for (std::size_t i = 0; i < list.size(); ++i) {
                ASSERT_EQ(Taken(ahead, i, list).path, list[i]);
                for (int k = 0; k < 20000; ++k) spin.fetch_add(1, std::memory_order_relaxed);
            }
            wakes = ahead.WakeCounts();
        }
        EXPECT_LE(wakes.workers, list.size()) << wakes.taker;
        EXPECT_LE(wakes.taker, list.size());
    }
}

TEST(ReadAhead, EntryChangedAfterItWasQueuedIsReadAgain) {
    CountingReader counter;
    catalog::ReadAhead ahead([&](std::size_t i, const std::string& p) { return counter(i, p); }, 2,
                             16);
    std::vector<std::string> list = List(20);
    EXPECT_EQ(Taken(ahead, 0, list).path, list[0]);  // queues the next 16
    list[5] = "/m/changed.mp3";
    list.push_back("/m/late.mp3");
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_EQ(Taken(ahead, i, list).path, list[i]);
}

// Every reading is held until the test lets them go: a take of a file being read, or queued
// and not started, gives up after its wait, never reading the file itself; the file it asked
// for is read next once a worker is free.
TEST(ReadAhead, ATakeGivesUpAfterItsWaitAndNeverReadsOnItsOwnThread) {
    for (int workers : {1, 4}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        std::mutex lock;
        std::condition_variable changed;
        bool released = false;
        std::vector<std::size_t> started;
        std::vector<std::thread::id> threads;
        auto reader = [&](std::size_t index, const std::string& path) {
            std::unique_lock guard(lock);
            started.push_back(index);
            threads.push_back(std::this_thread::get_id());
            changed.notify_all();
            // Bounded, so that a take that reads here ends the test instead of hanging it.
            changed.wait_for(guard, std::chrono::seconds(5), [&] { return released; });
            catalog::MediaFileReading r;
            r.path = path;
            return r;
        };
        const std::vector<std::string> list = List(40);
        catalog::ReadAhead ahead(reader, workers, 8);
        ahead.Offer(list);
        {
            std::unique_lock guard(lock);
            changed.wait_for(guard, std::chrono::seconds(20),
                             [&] { return started.size() == static_cast<std::size_t>(workers); });
        }
        const std::size_t skipped = static_cast<std::size_t>(workers) + 2;  // queued, not started
        EXPECT_FALSE(ahead.Take(0, list, std::chrono::milliseconds(1)).has_value());
        EXPECT_FALSE(ahead.Take(skipped, list, std::chrono::milliseconds(1)).has_value());
        {
            std::lock_guard guard(lock);
            released = true;
            changed.notify_all();
        }
        for (std::size_t i = skipped; i < list.size(); ++i)
            ASSERT_EQ(Taken(ahead, i, list).path, list[i]);
        std::lock_guard guard(lock);
        // With one worker it is the next read (more record their starts in any order).
        if (workers == 1) {
            ASSERT_GE(started.size(), 2u);
            EXPECT_EQ(started[1], skipped);
        }
        EXPECT_EQ(std::count(threads.begin(), threads.end(), std::this_thread::get_id()), 0);
    }
}

// A share that went away: the reading of one file never comes back while the test holds it.
// Its take gives a stalled reading once the bound has passed, the read-ahead goes away without
// waiting for it, and the worker let go ends on its own when the reading comes back at last.
TEST(ReadAhead, AReadingThatNeverComesBackIsGivenUpAndItsWorkerLetGo) {
    for (int workers : {1, 4}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        // Shared with the reader, which outlives the read-ahead.
        struct Hold {
            std::mutex lock;
            std::condition_variable changed;
            bool released = false;
            bool returned = false;
        };
        auto hold = std::make_shared<Hold>();
        auto reader = [hold](std::size_t index, const std::string& path) {
            catalog::MediaFileReading r;
            r.path = path;
            r.ok = true;
            if (index != 1) return r;
            std::unique_lock guard(hold->lock);
            hold->changed.wait(guard, [&] { return hold->released; });
            hold->returned = true;
            hold->changed.notify_all();
            return r;
        };
        const std::vector<std::string> list = List(6);
        const auto bound = std::chrono::milliseconds(100);
        auto ahead = std::make_unique<catalog::ReadAhead>(reader, workers, 8, bound);
        ahead->Offer(list);
        EXPECT_TRUE(Taken(*ahead, 0, list).ok);
        const auto begun = std::chrono::steady_clock::now();
        const catalog::MediaFileReading stalled = Taken(*ahead, 1, list);
        EXPECT_GE(std::chrono::steady_clock::now() - begun, bound - std::chrono::milliseconds(5));
        EXPECT_FALSE(stalled.ok);
        EXPECT_TRUE(stalled.stalled);
        EXPECT_EQ(stalled.path, list[1]);
        if (workers > 1) {
            // The other workers read on.
            for (std::size_t i = 2; i < list.size(); ++i) EXPECT_TRUE(Taken(*ahead, i, list).ok);
        }
        const auto ending = std::chrono::steady_clock::now();
        ahead.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - ending, std::chrono::seconds(5))
            << "the destruction waited for the reading that never came back";
        std::unique_lock guard(hold->lock);
        EXPECT_FALSE(hold->returned);
        hold->released = true;
        hold->changed.notify_all();
        EXPECT_TRUE(hold->changed.wait_for(guard, std::chrono::seconds(20),
                                           [&] { return hold->returned; }));
    }
}

}  // namespace
