// One job on one worker: what it hands to the main loop runs there in order and before its
// end, a question waits for the main thread's answer, a stop is seen by the work, and a job let
// go while its worker waits for the main thread lets the worker go on.
#include "platform/ui/WorkerJob.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Exceptions.h"
#include "support/LoopPass.h"
#include "support/OffscreenDriver.h"

namespace {

using platform::WorkerJob;
using Lines = std::vector<std::string>;

TEST(WorkerJob, HandsItsWorkToTheMainLoopInOrderAndEndsThere) {
    test::OffscreenDriver driver;
    const std::thread::id mainThread = std::this_thread::get_id();
    Lines order;
    bool workOnMain = true, postsOnMain = true, ended = false;
    std::exception_ptr endedWith = std::make_exception_ptr(std::runtime_error("not yet"));
    WorkerJob job("Job");
    job.Start(
        [&] {
            workOnMain = std::this_thread::get_id() == mainThread;
            for (const char* line : {"one", "two"})
                job.Post([&, line] {
                    postsOnMain = postsOnMain && std::this_thread::get_id() == mainThread;
                    order.push_back(line);
                });
            // The answer is there when the call returns.
            int answer = 0;
            job.RunOnMain([&] { answer = 42; });
            order.push_back("answered " + std::to_string(answer));
        },
        [&](std::exception_ptr error) {
            ended = true;
            endedWith = error;
            order.push_back("end");
        });
    EXPECT_TRUE(job.Running());
    test::RunMainLoopUntil([&] { return ended; });
    EXPECT_FALSE(workOnMain);
    EXPECT_TRUE(postsOnMain);
    EXPECT_EQ(order, (Lines{"one", "two", "answered 42", "end"}));
    EXPECT_FALSE(endedWith);
    EXPECT_FALSE(job.Running());
}

TEST(WorkerJob, WhatTheWorkOrAQuestionThrowsIsHandedOn) {
    test::OffscreenDriver driver;
    std::string askedThrew;
    std::exception_ptr endedWith;
    bool ended = false;
    WorkerJob job("Job");
    job.Start(
        [&] {
            try {
                job.RunOnMain([] { throw platform::IOException("no room", 28); });
            } catch (const platform::IOException& e) {
                askedThrew = e.Message();
            }
            throw std::runtime_error("the work failed");
        },
        [&](std::exception_ptr error) {
            ended = true;
            endedWith = error;
        });
    test::RunMainLoopUntil([&] { return ended; });
    EXPECT_EQ(askedThrew, "no room");
    ASSERT_TRUE(endedWith);
    try {
        std::rethrow_exception(endedWith);
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the work failed");
    }
}

TEST(WorkerJob, AStopAskedOnTheMainThreadIsSeenByTheWork) {
    test::OffscreenDriver driver;
    bool ended = false, sawStop = false;
    WorkerJob job("Job");
    job.Start(
        [&] {
            job.RunOnMain([&] { job.RequestStop(); });
            sawStop = job.StopRequested() && job.StopFlag().load();
        },
        [&](std::exception_ptr) { ended = true; });
    test::RunMainLoopUntil([&] { return ended; });
    EXPECT_TRUE(sawStop);
}

// A job let go (the program going away) while its worker waits for the main thread: the
// worker's question is not asked, what it posted does not run, the worker goes on and is
// waited for, the end not delivered.
TEST(WorkerJob, AJobLetGoWhileItsWorkerWaitsLetsTheWorkerGoOn) {
    test::OffscreenDriver driver;
    std::atomic<bool> waiting{false}, asked{false}, posted{false}, ended{false};
    std::atomic<int> answered{-1};
    {
        WorkerJob job("Job");
        job.Start(
            [&] {
                job.Post([&] { posted = true; });
                waiting = true;
                answered = job.RunOnMain([&] { asked = true; }) ? 1 : 0;
                // A stop was asked by the letting go.
                while (!job.StopRequested()) std::this_thread::yield();
            },
            [&](std::exception_ptr) { ended = true; });
        while (!waiting) std::this_thread::yield();
    }
    EXPECT_EQ(answered, 0);
    driver.RunPending();
    EXPECT_FALSE(asked);
    EXPECT_FALSE(posted);
    EXPECT_FALSE(ended);
}

}  // namespace
