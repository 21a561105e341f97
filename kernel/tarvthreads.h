// tarvthreads.h - the private link between the libraries and the kernel for work split over
// threads.  Not part of the public interface and not a kernel operation: nothing is logged.
//
// - usableCores(): the processors this process may run on (its affinity mask: taskset, a
//   container's CPU set), which is what work split over threads can use; threads beyond them
//   only take turns.  Every library sizes the threads it starts by it, so that a process held
//   to one processor runs on one thread.
// - shareWork(): work split into numbered items, shared between the calling thread and the
//   kernel's worker threads, which are started once and kept: a map that splits each of its
//   bands pays for no thread's start or end.
#ifndef TARV_KERNEL_TARVTHREADS_H
#define TARV_KERNEL_TARVTHREADS_H

#include <functional>

#include "tarvconfig.h"

// Exported, though no public header declares it: the libraries are libraries of their own.
TARV_API_BEGIN

namespace tarv {

int usableCores();

// Runs work(item, seat) for every item 0 .. items - 1 on this thread and at most `helpers` of
// the kernel's worker threads, each taking the next item when it is free; returns when all are
// done.  Seat 0 is this thread, 1 .. helpers the workers: no two threads sit in one seat at a
// time, so that each seat can keep scratch memory of its own.
void shareWork(int items, int helpers, const std::function<void(int item, int seat)>& work);

}  // namespace tarv

TARV_API_END

#endif
