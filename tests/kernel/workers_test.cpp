// The threads the kernel shares work over: every item done once, by one thread a seat at a
// time, on as many threads as asked at the most, call after call on the same workers; and the
// count of processors work may use, which follows the processors the caller may run on.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "held_to_cores.h"
#include "state.h"
#include "tarvthreads.h"

namespace {

TEST(KernelWorkers, EveryItemIsDoneOnceAndNoTwoThreadsShareASeat)
{
    struct Case {
        int items, helpers;
    };
    const Case cases[] = {{0, 3}, {1, 3}, {5, 0}, {7, 7}, {100, 3}, {1000, 7}, {64, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, " << c.helpers << " helpers");
        for (int round = 0; round < 20; ++round) {
            std::vector<std::atomic<int>> done(static_cast<size_t>(c.items));
            std::vector<std::atomic<int>> seated(static_cast<size_t>(c.helpers) + 1);
            std::atomic<int> crowded{0}, outside{0};
            std::mutex lock;
            std::set<std::thread::id> threads;
            tarv::shareWork(c.items, c.helpers, [&](int item, int seat) {
                if (seat < 0 || seat > c.helpers) {
                    ++outside;
                    return;
                }
                if (seated[static_cast<size_t>(seat)].exchange(1) != 0) ++crowded;
                ++done[static_cast<size_t>(item)];
                {
                    const std::lock_guard<std::mutex> held(lock);
                    threads.insert(std::this_thread::get_id());
                }
                seated[static_cast<size_t>(seat)] = 0;
            });
            int wrong = 0;
            for (const std::atomic<int>& d : done) wrong += d != 1;
            ASSERT_EQ(wrong, 0);
            ASSERT_EQ(outside, 0);
            ASSERT_EQ(crowded, 0);
            ASSERT_LE(threads.size(), static_cast<size_t>(c.helpers) + 1);
        }
    }
}

TEST(KernelWorkers, UsableCoresAreThoseTheCallerMayRunOn)
{
    for (const int cores : {1, 2, 3}) {
        const HeldToCores held(cores);
        if (held.available() < cores) break;
        EXPECT_EQ(tarv::usableCores(), cores);
    }
    const HeldToCores all(0);
    EXPECT_EQ(tarv::usableCores(), all.available());
}

}  // namespace
