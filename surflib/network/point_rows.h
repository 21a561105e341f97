// point_rows.h - what the rows of a network's point table share (network.h): the bucket a
// point is filed under in the bucket index, and whole point records copied or exchanged
// between rows.
//
// The bucket index (columns 104, 105) is built by surfaceCheckNetwork, extended by TRIADD and
// searched by the local fit; each finds a point only in the bucket the others filed it under,
// so all three work out buckets here.
#ifndef SURFLIB_NETWORK_POINT_ROWS_H
#define SURFLIB_NETWORK_POINT_ROWS_H

#include <algorithm>
#include <cassert>

#include "network/network.h"

namespace surflib {

// The bucket column (of x) or row (of y), 1 .. count, of a normalised coordinate on a grid of
// count cells of the given size from origin.  The grid spans the stored points widened a little
// (surfaceCheckNetwork), but a point TRIADD adds, or a query point, may lie beyond it: such a
// coordinate is clamped into the first or last cell, so every point has a bucket and a search
// window never leaves the grid.  NaN fails the `> 0` test and goes to the first cell.  The
// test against count - 1 takes only what the truncation would put past the last cell, and
// keeps a huge quotient away from the conversion to int.
//
// The numbers are 1-based because they address rows of the point table: bucket m's list start
// stands in row m of column 105 (networkBucketNumber).
//
// The size must be the same for every caller of one index: a point on a cell boundary by one
// size can fall in the next cell by a size rounded otherwise.
inline int networkBucketOf(double value, double origin, double size, int count)
{
    const double u = (value - origin) / size;
    if (!(u > 0.0)) return 1;
    if (u >= count - 1) return count;
    return static_cast<int>(u) + 1;
}

// The bucket number, 1 .. count squared, of bucket column c and row r (both 1-based): buckets
// are numbered column by column, upwards within a column.
inline int networkBucketNumber(int column, int row, int count)
{
    assert(column >= 1 && column <= count && row >= 1 && row <= count);
    return (column - 1) * count + row;
}

// A point record: the twelve words 12j + 100 .. 12j + 111 of point j, which lie side by side.
constexpr int kNetworkPointWords = kNetHullNext - kNetX + 1;

inline float* networkPointRecord(float* work, int j) { return &networkPointField(work, j, kNetX); }

// Copies point record `from` over record `to`.
inline void networkCopyPointRecord(float* work, int to, int from)
{
    const float* source = networkPointRecord(work, from);
    std::copy(source, source + kNetworkPointWords, networkPointRecord(work, to));
}

// Exchanges the point records of rows a and b.
inline void networkSwapPointRecords(float* work, int a, int b)
{
    float* first = networkPointRecord(work, a);
    std::swap_ranges(first, first + kNetworkPointWords, networkPointRecord(work, b));
}

}  // namespace surflib

#endif
