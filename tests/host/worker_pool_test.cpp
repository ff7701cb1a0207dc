#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>

#include "host/worker_pool.h"

namespace pelloran {
namespace {

// A tile's pixels ride in the job that packs them, and its result is kept as long as the tile is:
// they must not be kept with it.
TEST(WorkerPool, WhatAJobHoldsIsLetGoOnceItHasRunAndBeforeItsResultIsTaken) {
    WorkerPool workers;
    auto seven = std::make_shared<int>(7);
    auto one = std::make_shared<int>(1);
    const std::weak_ptr<int> watchedSeven = seven;
    const std::weak_ptr<int> watchedOne = one;
    auto doubled = workers.submit([seven = std::move(seven)] { return *seven * 2; });
    auto failed = workers.submit([one = std::move(one)] {
        if (*one == 1) throw std::runtime_error("no luck");
        return *one;
    });

    doubled.wait();
    failed.wait();
    EXPECT_TRUE(watchedSeven.expired());
    EXPECT_TRUE(watchedOne.expired());
    EXPECT_EQ(doubled.get(), 14);
    EXPECT_THROW(failed.get(), std::runtime_error);
}

// A painter's job may take its whole bound, and the game must not wait for it as it ends.
TEST(WorkerPool, OneThatLeavesItsJobsGoesAtOnceWhileOneRuns) {
    const auto gate = std::make_shared<std::atomic<bool>>(false);
    auto workers = std::make_unique<WorkerPool>(1, WorkerPool::AtEnd::leave);
    auto running = std::make_shared<std::promise<void>>();
    auto started = running->get_future();
    auto result = workers->submit([gate, running] {
        running->set_value();
        gate->wait(false);
        return 1;
    });
    started.wait();
    auto ending = std::async(std::launch::async, [&] { workers.reset(); });
    const bool waited = ending.wait_for(std::chrono::seconds(5)) == std::future_status::timeout;
    *gate = true;
    gate->notify_all();
    EXPECT_FALSE(waited) << "the pool waited for its job";
    EXPECT_EQ(result.get(), 1);
}

}  // namespace
}  // namespace pelloran
