// bulk_array.cpp - the memory of bulk arrays (bulk_array.h): small ones from the heap, large
// ones mapped whole, on Linux aligned to and advised for large pages.
#include "core/bulk_array.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace surflib {

namespace {

// Arrays from this size on are mapped; the large page size they are aligned to.
constexpr std::size_t kMappedBytes = std::size_t{4} << 20;
constexpr std::size_t kLargePage = std::size_t{2} << 20;

}  // namespace

void* surfaceBulkAllocate(std::size_t bytes, std::size_t& held)
{
    held = 0;
#if defined(__linux__)
    if (bytes >= kMappedBytes) {
        const std::size_t length = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        void* raw = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) throw std::bad_alloc();
        // The mapping cut down to `length` bytes from a large page boundary.
        const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
        if (aligned > start) munmap(raw, aligned - start);
        const std::uintptr_t end = start + length + kLargePage;
        if (end > aligned + length)
            munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
        void* block = reinterpret_cast<void*>(aligned);
        madvise(block, length, MADV_HUGEPAGE);  // a hint: without large pages all works alike
        held = length;
        return block;
    }
#endif
    void* block = std::malloc(bytes > 0 ? bytes : 1);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void surfaceMapForWriting(float* first, std::size_t count)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    constexpr std::size_t kPage = 4096;
    const std::size_t bytes = count * sizeof(float);
    if (bytes < kMappedBytes) return;  // a few faults cost less than the call
    // The large pages wholly inside the words are advised as such: the words are all written,
    // so a large page there holds nothing that would not be mapped anyway, and the caller's
    // memory, which is not aligned for them, takes far fewer and cheaper first faults.  The
    // advice changes no contents.
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(first);
    const std::uintptr_t largeBegin = (start + kLargePage - 1) / kLargePage * kLargePage;
    const std::uintptr_t largeEnd = (start + bytes) / kLargePage * kLargePage;
    if (largeEnd > largeBegin)
        madvise(reinterpret_cast<void*>(largeBegin), largeEnd - largeBegin, MADV_HUGEPAGE);
    // From the page that holds the first word to the end of the page that holds the last; both
    // end pages are written in part, so mapping them whole maps nothing that would stay unmapped.
    const std::uintptr_t begin = start / kPage * kPage;
    const std::uintptr_t end = start + bytes;
    // A system too old for the request, or memory it will not map so, is written as it is.
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)first;
    (void)count;
#endif
}

void surfaceBulkRelease(void* block, std::size_t held)
{
#if defined(__linux__)
    if (held > 0) {
        munmap(block, held);
        return;
    }
#endif
    std::free(block);
}

}  // namespace surflib
