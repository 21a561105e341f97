// held_to_cores.h - the calling thread held to fewer of the processors it may run on, for as
// long as the holder lives: the libraries size the threads they start by the processors the
// calling thread may use, so that work runs as it would in a process held to that many (by
// taskset or a container's CPU set).  Threads started meanwhile keep the narrower set.
#ifndef TARV_TESTS_HELD_TO_CORES_H
#define TARV_TESTS_HELD_TO_CORES_H

#include <sched.h>

class HeldToCores {
public:
    // The first `cores` of the processors the thread may run on; all of them when `cores` is 0
    // or more than there are.
    explicit HeldToCores(int cores)
    {
        CPU_ZERO(&all_);
        if (sched_getaffinity(0, sizeof all_, &all_) != 0 || cores <= 0) return;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int c = 0, kept = 0; c < CPU_SETSIZE && kept < cores; ++c) {
            if (CPU_ISSET(c, &all_)) {
                CPU_SET(c, &some);
                ++kept;
            }
        }
        held_ = sched_setaffinity(0, sizeof some, &some) == 0;
    }
    ~HeldToCores()
    {
        if (held_) sched_setaffinity(0, sizeof all_, &all_);
    }
    HeldToCores(const HeldToCores&) = delete;
    HeldToCores& operator=(const HeldToCores&) = delete;

    // The processors the thread could run on before it was held.
    int available() const { return CPU_COUNT(&all_); }

private:
    cpu_set_t all_;
    bool held_ = false;
};

#endif
