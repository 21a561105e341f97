// workers.cpp - the threads the kernel shares its work over: how many the process may use, and
// a few worker threads started when first wanted and kept for the life of the process, so that
// a map filled in many sections does not start and end threads for each.
//
// Work is shared as numbered items that the calling thread and the workers take one at a time,
// each as soon as it is free.  A worker the system is slow to run holds no one up: the caller
// takes the items no one has taken, and takes back its call to any worker that has not begun
// by the time it runs out, waiting only for items already under way.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "state.h"
#include "tarvthreads.h"

namespace tarv {

namespace {

constexpr int kMaxWorkers = 15;  // with the calling thread, work on 16 processors at the most

// One call to shareWork: its items, and the workers that joined in.
struct Share {
    const std::function<void(int, int)>& work;
    const int items;
    std::atomic<int> next{0};  // the first item no one has taken
    int seats = 0;             // workers that joined, each given the next seat (under the lock)
    int busy = 0;              // of them, those still taking items (under the lock)
};

struct Pool {
    std::mutex lock;
    std::condition_variable called, finished;
    std::deque<Share*> calls;  // one entry for each worker a share asks for
    std::vector<std::thread> threads;
};

// Made on first use and never taken down: its workers wait in it until the process ends, and
// nothing that runs at exit finds it gone.
Pool& pool()
{
    static Pool* p = new Pool;
    return *p;
}

void takeItems(Share& s, int seat)
{
    for (int k = s.next.fetch_add(1); k < s.items; k = s.next.fetch_add(1)) s.work(k, seat);
}

void serve(Pool& p)
{
    std::unique_lock<std::mutex> held(p.lock);
    for (;;) {
        p.called.wait(held, [&] { return !p.calls.empty(); });
        Share& s = *p.calls.front();
        p.calls.pop_front();
        const int seat = ++s.seats;
        ++s.busy;
        held.unlock();
        takeItems(s, seat);
        held.lock();
        if (--s.busy == 0) p.finished.notify_all();
    }
}

// Starts workers until there are `wanted`, as far as the system lets it (under the lock).
void startWorkers(Pool& p, int wanted)
{
    while (static_cast<int>(p.threads.size()) < wanted) {
        try {
            p.threads.emplace_back(serve, std::ref(p));
        } catch (const std::system_error&) {
            return;  // the items go to those there are, or to the caller
        }
    }
}

}  // namespace

int usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void shareWork(int items, int helpers, const std::function<void(int item, int seat)>& work)
{
    helpers = std::clamp(std::min(helpers, items - 1), 0, kMaxWorkers);
    Share s{work, items};
    Pool& p = pool();
    if (helpers > 0) {
        std::lock_guard<std::mutex> held(p.lock);
        startWorkers(p, helpers);
        for (int k = 0; k < helpers; ++k) p.calls.push_back(&s);
    }
    // One wake for all: each wake is a system call of the caller's, and the caller's time is
    // what the share waits for.  Workers no call is left for go back to waiting.
    if (helpers > 0) p.called.notify_all();
    takeItems(s, 0);
    if (helpers == 0) return;
    std::unique_lock<std::mutex> held(p.lock);
    std::erase(p.calls, &s);  // the calls no worker took: there is nothing left for them
    p.finished.wait(held, [&] { return s.busy == 0; });
    assert(s.seats <= helpers);
}

}  // namespace tarv
