#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pelloran
