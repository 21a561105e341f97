// sweep_tables.cpp - the compact tables the sweep builds a network in (triangle_tables.h): the
// owner of a hull edge, and the tables written into the network array, the triangles column by
// column as the array holds them.
#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

#include "network/interpolation.h"
#include "network/network.h"
#include "network/triangle_tables.h"

using namespace surflib;

namespace {

// The triangle columns of the array from row 1: column c of triangle t is columns[c][t - 1].
struct TriangleColumns {
    float* column[kNetworkTriangleColumns];

    explicit TriangleColumns(float* work)
    {
        for (int c = 0; c < kNetworkTriangleColumns; ++c)
            column[c] = &networkTriangleField(work, 1, c + 1);
    }
};

}  // namespace

namespace surflib {

SweepTables::SweepTables(BulkArray<NetworkRowPoint> rows)
    : rows_(std::move(rows)), hull_(rows_.size())
{
    std::fill(hull_.begin(), hull_.end(), HullLinks{0, 0, 0});
    // A triangulation of N points has at most 2N - 5 triangles.
    capacity_ = 2 * static_cast<int>(rows_.size()) + 2;
    triangles_.reset(static_cast<size_t>(capacity_));
    changed_.reset(static_cast<size_t>(capacity_));
    std::fill(changed_.begin(), changed_.end(), false);
    growTriangleBlocks();
}

void SweepTables::growTriangleBlocks()
{
    const size_t blocks = static_cast<size_t>(capacity_) / kNetworkRowBlock + 1;
    triangleLow_.resize(blocks, std::numeric_limits<int>::max());
    triangleHigh_.resize(blocks, std::numeric_limits<int>::min());
}

void SweepTables::grow(int t)
{
    const int capacity = std::max(2 * capacity_, t + 1);
    BulkArray<Row> more(static_cast<size_t>(capacity));
    std::copy(triangles_.begin(), triangles_.end(), more.begin());
    triangles_ = std::move(more);
    BulkArray<bool> changed(static_cast<size_t>(capacity));
    std::fill(std::copy(changed_.begin(), changed_.end(), changed.begin()), changed.end(), false);
    changed_ = std::move(changed);
    capacity_ = capacity;
    growTriangleBlocks();
}

int SweepTables::hullEdgeOwner(int a, int b, int from, int& k) const
{
    const int count = surfaceState.network.triangleCount;
    auto edgeOf = [&](int t) {
        const Row& r = triangles_[t];
        for (int i = 0; i < 3; ++i) {
            if (r.v[i] == a && r.v[(i + 1) % 3] == b) return i;
        }
        return -1;
    };
    const int kept = hull_[static_cast<size_t>(a)].owner;
    if (kept >= 1 && kept <= count && (k = edgeOf(kept)) >= 0) return kept;
    // The owner kept is out of date: the search of the array's tables, backwards from `from`.
    for (int t = std::min(from, count); t >= 1; --t) {
        if ((k = edgeOf(t)) >= 0) return t;
    }
    k = -1;
    return 0;
}

void SweepTables::removeRow(int row, int N)
{
    assert(row >= 1 && row <= N);
    for (int j = row; j < N; ++j) {
        // Rows from `row` on are not in the triangulation yet.
        assert(hull_[static_cast<size_t>(j) + 1].next == 0);
        rows_[static_cast<size_t>(j)] = rows_[static_cast<size_t>(j) + 1];
    }
}

void SweepTables::writeTriangles(float* work)
{
    const int count = surfaceState.network.triangleCount;
    assert(count < capacity_);
    TriangleColumns columns(work);
    // Region marks are 0, so neighbour entries go in without a sign.
    auto put = [&](int t) {
        const Row& r = triangles_[t];
        const size_t i = static_cast<size_t>(t) - 1;
        for (int c = 0; c < 3; ++c) {
            columns.column[kTriVertex1 - 1 + c][i] = static_cast<float>(r.v[c]);
            columns.column[kTriNeighbour1 - 1 + c][i] = static_cast<float>(r.n[c]);
        }
        columns.column[kTriRegionMark - 1][i] = 0.0f;
        const size_t b = i / kNetworkRowBlock;
        triangleLow_[b] = std::min({triangleLow_[b], r.v[0], r.v[1], r.v[2]});
        triangleHigh_[b] = std::max({triangleHigh_[b], r.v[0], r.v[1], r.v[2]});
    };
    for (const int t : changedList_) {
        put(t);
        changed_[static_cast<size_t>(t)] = false;
    }
    changedList_.clear();
    for (int t = published_ + 1; t <= count; ++t) put(t);
    published_ = count;
}

void SweepTables::mapTriangleRows(float* work) const
{
    const long long points = static_cast<long long>(rows_.size()) - 1;
    const long long rows = std::min(2 * points - 5, 2LL * surfaceState.network.capacity);
    if (rows < 1) return;
    for (int c = 1; c <= kNetworkTriangleColumns; ++c)
        surfaceMapForWriting(&networkTriangleField(work, 1, c), static_cast<size_t>(rows));
}

void SweepTables::publish(float* work)
{
    writeTriangles(work);
    const NetworkLayout& n = surfaceState.network;
    int p = n.hullStart;
    for (int step = 0; step <= n.pointCount && p >= 1; ++step) {
        networkPointField(work, p, kNetHullPrevious) = static_cast<float>(hullPrevious(p));
        networkPointField(work, p, kNetHullNext) = static_cast<float>(hullNext(p));
        p = hullNext(p);
        if (p == n.hullStart) break;
    }
}

void SweepTables::finish(float* work, int inserted)
{
    writeTriangles(work);
    for (int j = 1; j <= inserted; ++j) {
        networkPointField(work, j, kNetInsertMark) = static_cast<float>(j);
        networkPointField(work, j, kNetHullPrevious) = static_cast<float>(hullPrevious(j));
        networkPointField(work, j, kNetHullNext) = static_cast<float>(hullNext(j));
    }
}

}  // namespace surflib
