// bulk_array.h - scratch arrays of many plain elements for the length of one routine call.
// Large ones are taken straight from the system in whole large pages where it offers them, so
// that filling them first costs a few page faults rather than one every few kilobytes, and are
// given back as soon as the array goes.  Elements start unset.  Also the mapping, in one call,
// of a long stretch of a caller's array that is about to be written.
#ifndef SURFLIB_CORE_BULK_ARRAY_H
#define SURFLIB_CORE_BULK_ARRAY_H

#include <cassert>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace surflib {

// Room for `bytes` bytes, aligned for any element; `held` receives what must be handed back.
void* surfaceBulkAllocate(std::size_t bytes, std::size_t& held);
void surfaceBulkRelease(void* block, std::size_t held);
// Words first .. first + count - 1 are about to be written: where the system offers it, the
// memory pages under them that are not yet mapped are mapped now, all in one call, rather than
// one page fault at a time as the words are written, in large pages where whole ones fit.
// Their contents stay as they are.
void surfaceMapForWriting(float* first, std::size_t count);

template <class T> class BulkArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    BulkArray() = default;
    explicit BulkArray(std::size_t count) { reset(count); }
    ~BulkArray() { release(); }
    BulkArray(BulkArray&& other) noexcept { *this = std::move(other); }
    BulkArray& operator=(BulkArray&& other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(held_, other.held_);
        return *this;
    }
    BulkArray(const BulkArray&) = delete;
    BulkArray& operator=(const BulkArray&) = delete;

    // count unset elements in place of the ones held.
    void reset(std::size_t count)
    {
        release();
        data_ = static_cast<T*>(surfaceBulkAllocate(count * sizeof(T), held_));
        size_ = count;
    }

    T& operator[](std::size_t i)
    {
        assert(i < size_);
        return data_[i];
    }
    const T& operator[](std::size_t i) const
    {
        assert(i < size_);
        return data_[i];
    }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    std::size_t size() const { return size_; }

private:
    void release()
    {
        if (data_ != nullptr) surfaceBulkRelease(data_, held_);
        data_ = nullptr;
        size_ = held_ = 0;
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t held_ = 0;
};

}  // namespace surflib

#endif
