// handover.h - buffers that one thread writes and other threads then read: the rings a tiled
// section gathers on the calling thread for the fill threads to lay into the raster.
//
// A worker that read a buffer keeps its lines in its own cache.  When the calling thread
// writes the next section's rings over the same memory, each of its stores must first take
// the line back from the worker's cache, and the stores queue behind those exchanges: on
// eight cores the gathering of a band map's rings took half as long again as on one.  After
// such a fill the rings are therefore written with non-temporal stores, which go to memory
// without fetching the line first (tiledfills.cpp says when), and the buffers leave the
// elements they grow by unwritten, so that nothing else writes them before the stores do.
#ifndef TARV_KERNEL_HANDOVER_H
#define TARV_KERNEL_HANDOVER_H

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarv {

// An allocator whose value-less construction leaves a trivial element unwritten: resize()
// then only makes room.
template <class T> struct UnwrittenAllocator : std::allocator<T> {
    template <class U> struct rebind {
        using other = UnwrittenAllocator<U>;
    };
    UnwrittenAllocator() = default;
    template <class U> UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

template <class T> using HandedVector = std::vector<T, UnwrittenAllocator<T>>;

// Stores one element with a store that bypasses the caches, where the processor has one for
// the element's size; false (nothing stored) where it has none.
template <class T> bool streamOne(T* to, const T& from)
{
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (sizeof(T) == 16) {
        // operator new aligns what it returns to 16 bytes, and so every element of 16.
        assert(reinterpret_cast<uintptr_t>(to) % 16 == 0);
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&from));
        _mm_stream_si128(reinterpret_cast<__m128i*>(to), v);
        return true;
    } else if constexpr (sizeof(T) == 8) {
        long long v;
        std::memcpy(&v, &from, sizeof v);
        _mm_stream_si64(reinterpret_cast<long long*>(to), v);
        return true;
    }
#endif
    (void)to;
    (void)from;
    return false;
}

// Appends n elements from first on, or from first + n - 1 back when reversed; streamed, with
// stores that bypass the caches, or plain.  Only what other threads will read is worth
// streaming: the thread that wrote a buffer reads it fastest from its own cache.
template <class T>
void appendHanded(HandedVector<T>& to, const T* first, size_t n, bool reversed, bool streamed)
{
    static_assert(std::is_trivially_copyable_v<T>);
    const size_t at = to.size();
    to.resize(at + n);
    T* out = to.data() + at;
    for (size_t k = 0; k < n; ++k) {
        const T& p = first[reversed ? n - 1 - k : k];
        if (!streamed || !streamOne(out + k, p)) out[k] = p;
    }
}

// Makes the streamed stores visible to every thread before the buffers are handed over.
inline void handOverStreamed()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace tarv

#endif
