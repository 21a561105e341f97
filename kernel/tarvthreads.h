// tarvthreads.h - the private link between the libraries and the kernel for work split over
// threads.  Not part of the public interface and not a kernel operation: nothing is logged.
//
// - usableCores(): the processors this process may run on (its affinity mask: taskset, a
//   container's CPU set), which is what work split over threads can use; threads beyond them
//   only take turns.  Every library sizes the threads it starts by it, so that a process held
//   to one processor runs on one thread.
#ifndef TARV_KERNEL_TARVTHREADS_H
#define TARV_KERNEL_TARVTHREADS_H

#include "tarvconfig.h"

// Exported, though no public header declares it: the libraries are libraries of their own.
TARV_API_BEGIN

namespace tarv {

int usableCores();

}  // namespace tarv

TARV_API_END

#endif
