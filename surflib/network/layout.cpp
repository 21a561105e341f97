// layout.cpp - how a network array is cut up, the bucket index over the stored points, and the
// entry and exit of every network routine (header words, the check that the workspace holds
// the network, its validation).  The input points are loaded in loading.cpp.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "maps/intervals.h"
#include "core/numeric.h"
#include "core/routine_frame.h"
#include "core/workspace.h"
#include "network/interpolation.h"
#include "network/network.h"
#include "network/point_rows.h"

using namespace surflib;

namespace {

int& flagOfHeaderWord(NetworkLayout& n, int word)
{
    switch (word) {
    case kHeaderGradientsReady: return n.gradientsReady;
    case kHeaderDerivativesGiven: return n.derivativesGiven;
    case kHeaderNetworkBuilt: return n.networkBuilt;
    default: return n.bucketIndexBuilt;
    }
}

// The bucket grid over the stored points: count cells a side, from (left, bottom), cells of
// width by height (as NetworkLayout keeps them).
struct BucketGrid {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    int count = 0;
    double width = 0.0, height = 0.0;
};

// The points' extents widened by 1e-5 of their spans, which the grid covers; they become the
// data extents of the grid state.  status: that of surfaceCheckGrid (15 / 16 for an extent
// below the tolerance).
BucketGrid bucketGridBounds(int N, const float* work, int& status)
{
    float xlo = networkX(work, 1), xhi = xlo, ylo = networkY(work, 1), yhi = ylo;
    for (int j = 2; j <= N; ++j) {
        xlo = std::min(xlo, networkX(work, j));
        xhi = std::max(xhi, networkX(work, j));
        ylo = std::min(ylo, networkY(work, j));
        yhi = std::max(yhi, networkY(work, j));
    }
    const float mx = (xhi - xlo) * 1e-5f, my = (yhi - ylo) * 1e-5f;
    BucketGrid grid;
    grid.left = xlo - mx;
    grid.right = xhi + mx;
    grid.bottom = ylo - my;
    grid.top = yhi + my;
    GridState& g = surfaceState.grid;
    g.dataXMin = grid.left;
    g.dataXMax = grid.right;
    g.dataYMin = grid.bottom;
    g.dataYMax = grid.top;
    const int ten = 10;
    surfaceCheckGrid(ten, grid.left, grid.right, ten, grid.bottom, grid.top, status);
    return grid;
}

// Cells a side of the bucket grid: about k / 2 points to a cell, and fewer cells than points.
// When the neighbour count k leaves too few points for that, k is enlarged (kPatchEnlarged) as
// often as it takes; status kNoBucketGrid when k reaches N first.
int bucketCount(int N, int& status)
{
    int& k = surfaceState.networkSettings.neighbourCount;
    for (;;) {
        const int nb = std::max(1, static_cast<int>(std::sqrt(2.0 * N / std::max(k, 1))));
        if (static_cast<long long>(nb) * nb < N) return nb;
        if (k >= N) {
            status = kNoBucketGrid;
            return 0;
        }
        surfaceReportError(kPatchEnlarged);
        k = k >= 8 ? 2 * k : 10;
        if (k >= N) k = N;
    }
}

// The bucket index: the list (column 104), column by column; within a column, bucket by
// bucket upwards; within a bucket, by point number, interpolated points negative.  The
// starts (column 105): row m the list position of bucket m's first point, row nb * nb + 1
// the list's end.  One counting pass and one placing pass, so the build takes time in
// proportion to the points, whatever the number of buckets.
void fileBuckets(int N, const BucketGrid& grid, float* work)
{
    const int nb = grid.count;
    // The starts fill rows 1 .. nb * nb + 1 of the point table, which must hold that many.
    assert(nb >= 1 && static_cast<long long>(nb) * nb < N);
    const size_t cells = static_cast<size_t>(nb) * static_cast<size_t>(nb);
    std::vector<int> bucketOfPoint(static_cast<size_t>(N) + 1), next(cells + 1, 0);
    for (int j = 1; j <= N; ++j) {
        // Filed by the sizes as stored (bucketWidth, bucketHeight), which the fit and TRIADD
        // work out buckets with: by a size rounded otherwise, a point exactly on a cell
        // boundary (the middle line of a regular lattice on an even number of cells) would be
        // filed a column or row away from the one they look for it in.
        const int column = networkBucketOf(networkX(work, j), grid.left, grid.width, nb);
        const int row = networkBucketOf(networkY(work, j), grid.bottom, grid.height, nb);
        const int m = networkBucketNumber(column, row, nb) - 1;  // 0-based, as next is read
        bucketOfPoint[static_cast<size_t>(j)] = m;
        ++next[static_cast<size_t>(m) + 1];
    }
    next[0] = 1;
    for (size_t m = 0; m < cells; ++m) {
        next[m + 1] += next[m];
        networkPointField(work, static_cast<int>(m) + 1, kNetBucketStart) =
            static_cast<float>(std::min(next[m], N));
    }
    for (int j = 1; j <= N; ++j) {
        const bool data = !(networkPointField(work, j, kNetInterpolated) > 0.5f);
        const int at = next[static_cast<size_t>(bucketOfPoint[static_cast<size_t>(j)])]++;
        assert(at >= 1 && at <= N);  // the counts gave each point a place of its own
        networkPointField(work, at, kNetBucketList) = static_cast<float>(data ? j : -j);
    }
    networkPointField(work, nb * nb + 1, kNetBucketStart) = static_cast<float>(N);
}

// Whether every stored number of the tables is one a build could have written.
bool tablesValid(const float* work)
{
    const NetworkLayout& n = surfaceState.network;
    const int N = n.pointCount, T = n.triangleCount;
    if (N < 3 || N > n.capacity - 1 || T < 1 || T > 2 * n.capacity) return false;
    if (n.hullStart < 1 || n.hullStart > N) return false;
    for (int t = 1; t <= T; ++t) {
        for (int k = 1; k <= 3; ++k) {
            const int v = networkVertex(work, t, k);
            if (v < 1 || v > N) return false;
            if (networkNeighbour(work, t, k) > T) return false;
        }
    }
    for (int j = 1; j <= N; ++j) {
        const int a = networkIndex(networkPointField(work, j, kNetHullNext));
        const int b = networkIndex(networkPointField(work, j, kNetHullPrevious));
        if (a < 0 || a > N || b < 0 || b > N) return false;
    }
    return true;
}

bool bucketsValid(const float* work)
{
    const NetworkLayout& n = surfaceState.network;
    const int N = n.pointCount, nb = n.bucketCount;
    if (nb < 1 || static_cast<long long>(nb) * nb + 1 > N) return false;
    if (!(n.bucketWidth > 0.0f) || !(n.bucketHeight > 0.0f)) return false;
    for (int m = 1; m <= N; ++m) {
        const int e = std::abs(networkIndex(networkPointField(work, m, kNetBucketList)));
        if (e < 1 || e > N) return false;
    }
    for (int m = 1; m <= nb * nb + 1; ++m) {
        const int p = networkIndex(networkPointField(work, m, kNetBucketStart));
        if (p < 1 || p > N) return false;
    }
    return true;
}

}  // namespace

namespace surflib {

void surfacePartitionNetwork(int S, int& status)
{
    NetworkLayout& n = surfaceState.network;
    const long long N = surfaceState.grid.pointCount;
    const long long a = (static_cast<long long>(S) - kNetworkBase) / kNetworkWordsPerPoint;
    // A network stored for another workspace keeps its layout: laying it out again would move
    // its tables under it.
    if (a < N + 1 || a < 1 || (n.storedSize != 0 && n.storedSize != S)) {
        status = kWorkspaceShort;
        return;
    }
    status = 0;
    n.storedSize = S;
    n.layoutPointCount = static_cast<int>(N);
    n.base = kNetworkBase;
    for (int k = 0; k < 12; ++k) n.columns[k] = kNetworkBase + k;
    n.capacity = static_cast<int>(a);
    n.triangleStart = static_cast<int>(12 * a + kNetworkBase);
    n.spareStart = static_cast<int>(26 * a + kNetworkBase);
}

void surfaceCheckNetwork(int S, float* work, int& status)
{
    SurfaceLibraryState& s = surfaceState;
    NetworkLayout& n = s.network;
    surfaceReadNetworkHeader(S, work);
    const int N = n.pointCount;
    status = kNoBucketGrid;
    if (N < 1) return;
    BucketGrid grid = bucketGridBounds(N, work, status);
    if (status > 0) return;
    grid.count = bucketCount(N, status);
    if (status > 0) return;
    grid.width = surfaceNarrow((static_cast<double>(grid.right) - grid.left) / grid.count);
    grid.height = surfaceNarrow((static_cast<double>(grid.top) - grid.bottom) / grid.count);
    fileBuckets(N, grid, work);

    n.bucketCount = grid.count;
    n.bucketLeft = grid.left;
    n.bucketBottom = grid.bottom;
    n.bucketWidth = surfaceNarrow(grid.width);
    n.bucketHeight = surfaceNarrow(grid.height);
    GridState& g = s.grid;
    g.bucketColumns = grid.count;
    g.bucketRows = grid.count;
    g.bucketWidth = n.bucketWidth;
    g.bucketHeight = n.bucketHeight;
    n.bucketIndexBuilt = -1;
    status = 0;
    surfaceWriteNetworkHeader(S, work);
    // Writing the header cleared the flag; the routine that checks the network still runs and
    // hands the map transform network points.
    n.networkRoutineActive = -1;
}

// ---- Entry and exit ---------------------------------------------------------------------------

void surfaceReadNetworkHeader(int wsize, const float* work)
{
    NetworkLayout& n = surfaceState.network;
    const bool present = work != nullptr && wsize >= kNetworkHeaderWords;
    for (int w = 1; w <= kNetworkHeaderWords; ++w) {
        flagOfHeaderWord(n, w) = present && networkWord(work, w) > surfaceState.eps ? -1 : 0;
    }
    // Read by the map transform (convertPoints, maps/map_transform.cpp): the points the
    // network's tracing and band fills hand to the map polylines are normalised.
    n.networkRoutineActive = -1;
}

int surfaceNetworkStatus(int wsize, const float* work)
{
    SurfaceLibraryState& s = surfaceState;
    NetworkLayout& n = s.network;
    if (surfaceWorkspaceEmpty(wsize, work)) return kWorkspaceShort;
    if (!surfaceFlagOn(n.networkBuilt)) return kNoNetwork;
    if (n.storedSize == 0 || n.storedSize != wsize || work == nullptr) return kWorkspaceShort;
    if (!tablesValid(work)) return kNoNetwork;
    if (surfaceFlagOn(n.bucketIndexBuilt) && !bucketsValid(work)) n.bucketIndexBuilt = 0;
    s.grid.pointCount = n.pointCount;
    return 0;
}

void surfaceWriteNetworkHeader(int wsize, float* work)
{
    NetworkLayout& n = surfaceState.network;
    n.networkRoutineActive = 0;  // the routine is leaving: map points are picture points again
    if (work == nullptr || wsize < kNetworkHeaderWords) return;
    for (int w = 1; w <= kNetworkHeaderWords; ++w) {
        networkWord(work, w) = surfaceFlagOn(flagOfHeaderWord(n, w)) ? 1.0f : 0.0f;
    }
}

void surfacePrepareNetwork(int wsize, float* work, bool withGradients, int& status)
{
    NetworkLayout& n = surfaceState.network;
    status = 0;
    if (!surfaceFlagOn(n.bucketIndexBuilt)) {
        surfaceCheckNetwork(wsize, work, status);
        if (status > 0) return;
    }
    if (withGradients && !surfaceFlagOn(n.gradientsReady) && !surfaceFlagOn(n.derivativesGiven)) {
        surfaceComputeVertexGradients(work);
        n.gradientsReady = -1;
    }
}

NetworkRoutineScope::NetworkRoutineScope(int wsize, float* work) : wsize_(wsize), work_(work)
{
    surfaceReadNetworkHeader(wsize, work);
}

NetworkRoutineScope::~NetworkRoutineScope()
{
    // Only the network's own workspace gets its header back: another array of the caller keeps
    // its first words as they are.
    NetworkLayout& n = surfaceState.network;
    if (surfaceFlagOn(n.networkBuilt) && n.storedSize == wsize_ && n.storedSize != 0) {
        surfaceWriteNetworkHeader(wsize_, work_);
    } else {
        n.networkRoutineActive = 0;
    }
}

}  // namespace surflib
