// loading.cpp - the input points of a network build into the point table (network.h): their
// extents, the repeats left out, and the rows in the order the sweep inserts them.
//
// The rules are those of the rows themselves: a point within eps in x and y of an earlier
// input point (raw coordinates) is dropped, and so is one whose normalised position equals
// that of an earlier kept one; the kept points are rows 1, 2, ... in input order, the leftmost
// row (smallest x, the smaller y within eps of it) changes places with row 1, rows 2 .. N are
// sorted by position, and passes of the tie rule (x within eps: by y) run from the last row
// towards row 2 until one changes nothing.  They are worked out here on compact entries, with
// one sort of the points by their normalised position, and each point record is written once,
// in its final row.
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/bulk_array.h"
#include "core/errors.h"
#include "core/numeric.h"
#include "core/routine_frame.h"
#include "network/network.h"
#include "network/point_rows.h"

using namespace surflib;

namespace {

// A point on its way into the table: its normalised position, its height as given, and its
// place in the caller's arrays.
struct Entry {
    float x, y, z;
    int input;
};

// The stored (normalised) coordinate of raw v, by the extent's lower end and span.
float normalised(double v, float low, float span) { return surfaceNarrow((v - low) / span); }

// The inputs into sorted by normalised x, ties in input order: a stable radix sort on the
// bits of x, which order as the numbers do since no stored coordinate is negative (-0 is made
// +0).  other: as many entries, for the passes.
void sortByX(const BulkArray<Entry>& inputs, BulkArray<Entry>& sorted, BulkArray<Entry>& other)
{
    constexpr int kDigitBits = 11, kDigits = 3;
    constexpr uint32_t kMask = (1u << kDigitBits) - 1;
    auto key = [](const Entry& e) {
        uint32_t bits = 0;
        const float x = e.x + 0.0f;
        std::memcpy(&bits, &x, sizeof bits);
        return bits;
    };
    std::array<std::vector<size_t>, kDigits> counts;
    for (auto& c : counts) c.assign(kMask + 2, 0);
    for (const Entry& e : inputs) {
        const uint32_t k = key(e);
        for (int d = 0; d < kDigits; ++d) ++counts[d][((k >> (d * kDigitBits)) & kMask) + 1];
    }
    std::copy(inputs.begin(), inputs.end(), sorted.begin());
    for (int d = 0; d < kDigits; ++d) {
        std::vector<size_t>& start = counts[d];
        // A digit that all keys share leaves the order as it is.
        if (std::count(start.begin(), start.end(), inputs.size()) == 1) continue;
        for (size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
        for (const Entry& e : sorted) other[start[(key(e) >> (d * kDigitBits)) & kMask]++] = e;
        std::swap(sorted, other);
    }
}

// Entries by normalised position: x, then y, then input order.
bool byPosition(const Entry& a, const Entry& b)
{
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.input < b.input;
}

// The inputs into sorted by position: by x first, then each run of equal x by y.
void sortByPosition(const BulkArray<Entry>& inputs, BulkArray<Entry>& sorted,
                    BulkArray<Entry>& other)
{
    sortByX(inputs, sorted, other);
    for (size_t i = 0; i < sorted.size();) {
        size_t j = i + 1;
        while (j < sorted.size() && sorted[j].x == sorted[i].x) ++j;
        if (j - i > 1) std::sort(sorted.begin() + i, sorted.begin() + j, byPosition);
        i = j;
    }
}

// The extents and normalisation the network keeps: minima and spans over all input points.
struct Extents {
    float xmin, ymin, zmin, xrange, yrange, zrange;
};

Extents extentsOf(int N, const float* x, const float* y, const float* z)
{
    double x0 = x[0], x1 = x[0], y0 = y[0], y1 = y[0], z0 = z[0], z1 = z[0];
    for (int i = 0; i < N; ++i) {
        x0 = std::min(x0, static_cast<double>(x[i]));
        x1 = std::max(x1, static_cast<double>(x[i]));
        y0 = std::min(y0, static_cast<double>(y[i]));
        y1 = std::max(y1, static_cast<double>(y[i]));
        z0 = std::min(z0, static_cast<double>(z[i]));
        z1 = std::max(z1, static_cast<double>(z[i]));
    }
    return {surfaceNarrow(x0),      surfaceNarrow(y0),      surfaceNarrow(z0),
            surfaceNarrow(x1 - x0), surfaceNarrow(y1 - y0), surfaceNarrow(z1 - z0)};
}

// How far apart in stored units two points can lie whose raw coordinates lie less than eps
// apart, along an axis of the given span: eps / span, and the rounding of both to single
// precision, less than 2^-24 each as stored coordinates lie in [0, 1] (up to the rounding of
// the span) — taken twice over.
double storedReach(double eps, float span) { return 2.0 * (eps / span + std::ldexp(1.0, -23)); }

// Marks every input point that lies within eps in x and in y (raw coordinates) of an earlier
// input point, dropped or not.  Such a point lies within storedReach of p in both stored
// coordinates, and the sorted entries within that reach in x lie next to p's; those also
// within reach in y are tested on their raw coordinates.  Returns the number marked.
int markRepeats(const BulkArray<Entry>& sorted, const float* x, const float* y, double eps,
                const Extents& e, std::vector<char>& dropped)
{
    const size_t n = sorted.size();
    const double reachX = storedReach(eps, e.xrange), reachY = storedReach(eps, e.yrange);
    int count = 0;
    for (size_t pos = 0; pos < n; ++pos) {
        const Entry& p = sorted[pos];
        auto repeats = [&](const Entry& q) {
            if (!(std::fabs(static_cast<double>(q.y) - p.y) <= reachY)) return false;
            const double px = x[p.input], py = y[p.input];
            return q.input < p.input && std::fabs(px - x[q.input]) < eps &&
                std::fabs(py - y[q.input]) < eps;
        };
        bool found = false;
        for (size_t q = pos; !found && q-- > 0 && static_cast<double>(p.x) - sorted[q].x <= reachX;)
            found = repeats(sorted[q]);
        for (size_t q = pos + 1;
             !found && q < n && static_cast<double>(sorted[q].x) - p.x <= reachX; ++q)
            found = repeats(sorted[q]);
        if (found) {
            dropped[static_cast<size_t>(p.input)] = 1;
            ++count;
        }
    }
    return count;
}

// Marks every kept point whose position equals that of an earlier kept one (points apart by
// more than eps in raw units can meet once rounded to single precision).  Returns the number
// marked.
int markTwins(const BulkArray<Entry>& sorted, std::vector<char>& dropped)
{
    int count = 0;
    const Entry* last = nullptr;
    for (const Entry& p : sorted) {
        if (dropped[static_cast<size_t>(p.input)]) continue;
        if (last != nullptr && p.x == last->x && p.y == last->y) {
            dropped[static_cast<size_t>(p.input)] = 1;
            ++count;
        } else {
            last = &p;
        }
    }
    return count;
}

// Row k goes before row j: by x, and by y when the two x lie within eps.  (Letting a smaller x
// win within eps as well would make two such rows with the opposite y order change places on
// every pass.)
bool before(const Entry& k, const Entry& j, float eps)
{
    if (std::fabs(k.x - j.x) < eps) return k.y < j.y;
    return k.x < j.x;
}

// The kept points in row order into rows (row r in rows[r - 1]): the leftmost point of the
// rows as first numbered (input order) first, then the others by position, then the passes of
// the tie rule over rows 2 .. N, from the last row towards row 2, as long as they change
// something and at most N - 1 times.  Returns N.
int rowOrder(const BulkArray<Entry>& sorted, const BulkArray<Entry>& inputs,
             const std::vector<char>& dropped, float eps, BulkArray<Entry>& rows)
{
    const Entry* left = nullptr;
    for (const Entry& p : inputs) {
        if (dropped[static_cast<size_t>(p.input)]) continue;
        if (left == nullptr) {
            left = &p;
            continue;
        }
        const bool tie = std::fabs(p.x - left->x) < eps;
        if (tie ? p.y < left->y : p.x < left->x) left = &p;
    }
    if (left == nullptr) return 0;
    size_t N = 0;
    rows[N++] = *left;
    for (const Entry& p : sorted) {
        if (!dropped[static_cast<size_t>(p.input)] && p.input != left->input) rows[N++] = p;
    }
    // Rows 2 .. N are rows[1] .. rows[N - 1].  Two neighbouring rows whose x lie eps or more
    // apart never change places, and neither do any two rows on either side of them: no row
    // moves past such a pair.  So each run between such pairs takes the passes alone, as many
    // as change it (at most N - 1), which is what the passes over all rows do to it.
    for (size_t first = 1; first < N;) {
        size_t last = first;
        while (last + 1 < N && std::fabs(rows[last + 1].x - rows[last].x) < eps) ++last;
        for (size_t pass = 1; pass < N && last > first; ++pass) {
            bool exchanged = false;
            for (size_t k = last; k > first; --k) {
                if (before(rows[k], rows[k - 1], eps)) {
                    std::swap(rows[k], rows[k - 1]);
                    exchanged = true;
                }
            }
            if (!exchanged) break;
        }
        first = last + 1;
    }
    return static_cast<int>(N);
}

// Writes point records 1 .. N from the rows (row r in rows[r - 1]): x, y and z normalised,
// the derivatives scaled when given (dzdx, dzdy by input point), every other field 0.
void writeRecords(int N, const BulkArray<Entry>& rows, const Extents& e,
                  const std::vector<float>& dzdx, const std::vector<float>& dzdy, float* work)
{
    static_assert(kNetworkPointWords == 12 && kNetX == 100 && kNetDzdx == 107);
    const bool derivatives = !dzdx.empty();
    for (int r = 1; r <= N; ++r) {
        const Entry& p = rows[static_cast<size_t>(r) - 1];
        float* record = networkPointRecord(work, r);
        record[0] = p.x;
        record[1] = p.y;
        record[2] = normalised(p.z, e.zmin, e.zrange);
        for (int k = 3; k < kNetworkPointWords; ++k) record[k] = 0.0f;
        if (derivatives) {
            const size_t i = static_cast<size_t>(p.input);
            record[kNetDzdx - kNetX] =
                surfaceNarrow(static_cast<double>(dzdx[i]) * e.xrange / e.zrange);
            record[kNetDzdy - kNetX] =
                surfaceNarrow(static_cast<double>(dzdy[i]) * e.yrange / e.zrange);
        }
    }
}

}  // namespace

namespace surflib {

void surfaceLoadNetworkPoints(int& N, const float* x, const float* y, const float* z, int S,
                              float* work, BulkArray<NetworkRowPoint>& rows)
{
    (void)S;
    SurfaceLibraryState& s = surfaceState;
    NetworkLayout& n = s.network;
    const Extents e = extentsOf(N, x, y, z);
    n.xmin = e.xmin;
    n.ymin = e.ymin;
    n.zmin = e.zmin;
    n.xrange = e.xrange;
    n.yrange = e.yrange;
    n.zrange = e.zrange;

    // The caller's derivatives stand in the rows of their input points until the records are
    // written.
    std::vector<float> dzdx, dzdy;
    if (surfaceFlagOn(n.derivativesGiven)) {
        dzdx.resize(static_cast<size_t>(N));
        dzdy.resize(static_cast<size_t>(N));
        for (int i = 0; i < N; ++i) {
            dzdx[static_cast<size_t>(i)] = networkPointField(work, i + 1, kNetDzdx);
            dzdy[static_cast<size_t>(i)] = networkPointField(work, i + 1, kNetDzdy);
        }
    }

    const size_t count = static_cast<size_t>(N);
    BulkArray<Entry> inputs(count), sorted(count), other(count);
    for (int i = 0; i < N; ++i) {
        inputs[static_cast<size_t>(i)] = {normalised(x[i], e.xmin, e.xrange),
                                          normalised(y[i], e.ymin, e.yrange), z[i], i};
    }
    sortByPosition(inputs, sorted, other);
    std::vector<char> dropped(count, 0);
    const int repeats = markRepeats(sorted, x, y, s.eps, e, dropped) + markTwins(sorted, dropped);

    BulkArray<Entry>& order = other;  // free again after the sort
    const int kept = rowOrder(sorted, inputs, dropped, s.eps, order);
    surfaceMapForWriting(networkPointRecord(work, 1),
                         static_cast<size_t>(kept) * kNetworkPointWords);
    writeRecords(kept, order, e, dzdx, dzdy, work);
    if (repeats > 0) {
        surfaceReportError(kDuplicatePoints);
        N -= repeats;
    }
    assert(kept == N);
    rows.reset(static_cast<size_t>(N) + 1);
    rows[0] = {0.0f, 0.0f};
    for (size_t r = 1; r <= static_cast<size_t>(N); ++r) rows[r] = {order[r - 1].x, order[r - 1].y};
}

}  // namespace surflib
