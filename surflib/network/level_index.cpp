// level_index.cpp - the height range over which each triangle of a network can meet a contour
// level, and the triangles bucketed by those ranges, so that the triangles a level meets are
// found without visiting the others.
#include "network/level_index.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <limits>

#include "core/errors.h"
#include "core/kernel_layer.h"
#include "maps/map_transform.h"
#include "core/state.h"
#include "network/edge_curve.h"
#include "network/network.h"

namespace surflib {

namespace {

constexpr long long kEntriesPerTriangle = 8;

// The range of the edge curve from vertex a to vertex b: the hull of its Bezier control
// heights, widened by the crossing tolerance and a rounding margin.
void widenByEdgeCurve(const float* work, int a, int b, double& low, double& high)
{
    const NetworkEdgeSlopes d = networkEdgeSlopes(work, a, b);
    const double z0 = networkZ(work, a), z1 = networkZ(work, b);
    const double control[4] = {z0, z0 + d.atA / 3.0, z1 - d.atB / 3.0, z1};
    double lo = control[0], hi = control[0], size = 0.0;
    for (const double c : control) {
        lo = std::min(lo, c);
        hi = std::max(hi, c);
        size = std::max(size, std::fabs(c));
    }
    const double margin = 200.0 * surfaceState.eps + 1.0e-6 * (1.0 + size);
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(margin)) {
        low = -std::numeric_limits<double>::infinity();
        high = std::numeric_limits<double>::infinity();
        return;
    }
    low = std::min(low, lo - margin);
    high = std::max(high, hi + margin);
}

// Vertex a of a triangle on the picture, and its height (normalised).
SurfacePicturePoint onPicture(const float* work, int a)
{
    const NetworkLayout& n = surfaceState.network;
    const MapTransform& m = surfaceState.map;
    return {static_cast<double>(networkX(work, a)) * n.xrange * m.scaleX / m.factorX,
            static_cast<double>(networkY(work, a)) * n.yrange * m.scaleY / m.factorY,
            networkZ(work, a)};
}

// The height step (normalised) at which the lines of two levels stand a resolution of the
// picture apart in triangle t: on the plane through its vertices, or on a plane rising over
// the range low..high along its longest side where that is steeper (a curved surface whose
// range reaches beyond its vertices'); 0 where there is nothing to measure.
double showableStepOf(const float* work, int t, double low, double high)
{
    const MapTransform& m = surfaceState.map;
    const double resolution = std::max(std::fabs(static_cast<double>(m.mapWidth)),
                                       std::fabs(static_cast<double>(m.mapHeight))) /
        kLinesAcrossMap;
    const SurfacePicturePoint a = onPicture(work, networkVertex(work, t, 1)),
                              b = onPicture(work, networkVertex(work, t, 2)),
                              c = onPicture(work, networkVertex(work, t, 3));
    // The longest side found by its square, its length taken once.
    const double sides[3][2] = {
        {b.x - a.x, b.y - a.y}, {c.x - b.x, c.y - b.y}, {a.x - c.x, a.y - c.y}};
    int at = 0;
    double most = -1.0;
    for (int k = 0; k < 3; ++k) {
        const double square = sides[k][0] * sides[k][0] + sides[k][1] * sides[k][1];
        if (!(square <= most)) {
            most = square;
            at = k;
        }
    }
    const double longest = std::hypot(sides[at][0], sides[at][1]);
    double slope = (high - low) / longest;
    const double plane = surfacePlaneSlope(a, b, c);
    if (std::isfinite(plane) && !(plane <= slope)) slope = plane;
    const double step = slope * resolution;
    return std::isfinite(step) && step > 0.0 ? step : 0.0;
}

// Whether triangle t lies wholly beyond what the picture can show (core/kernel_layer.h).  The
// picture's reach is asked of the kernel only for a triangle outside the map area: a map of
// data within its window asks nothing.
bool beyondPicture(const float* work, int t)
{
    const NetworkLayout& n = surfaceState.network;
    const MapTransform& m = surfaceState.map;
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (int k = 1; k <= 3; ++k) {
        const int a = networkVertex(work, t, k);
        const double X = surfaceMapToPictureXDouble(networkX(work, a) * n.xrange + n.xmin);
        const double Y = surfaceMapToPictureYDouble(networkY(work, a) * n.yrange + n.ymin);
        x0 = std::fmin(x0, X);
        x1 = std::fmax(x1, X);
        y0 = std::fmin(y0, Y);
        y1 = std::fmax(y1, Y);
    }
    auto apart = [&](double left, double right, double bottom, double top) {
        return x1 < left || x0 > right || y1 < bottom || y0 > top;
    };
    if (!apart(m.originX, m.originX + m.mapWidth, m.originY, m.originY + m.mapHeight)) return false;
    const float* reach = surfacePictureReach();
    return reach != nullptr && apart(reach[0], reach[1], reach[2], reach[3]);
}

// Each triangle 1 .. T outside the contoured part (entry 0 unused).
std::vector<char> excludedTriangles(const float* work, int T)
{
    std::vector<char> excluded(static_cast<size_t>(T) + 1, 1);
    for (int t = 1; t <= T; ++t)
        excluded[static_cast<size_t>(t)] = networkExcluded(work, t) ? 1 : 0;
    return excluded;
}

// The heights at which triangle t can meet a level: between its vertex heights; with curved
// lines of the cubic patch also where an edge curve reaches; with curved lines of another
// method every height (the index keeps no bound of them).
void meetingRange(const float* work, int t, bool curved, double& lo, double& hi)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    lo = kInf;
    hi = -kInf;
    for (int k = 1; k <= 3; ++k) {
        const double z = networkZ(work, networkVertex(work, t, k));
        lo = std::min(lo, z);
        hi = std::max(hi, z);
    }
    if (!curved) return;
    if (surfaceState.networkSettings.interpolationMethod != 2) {
        lo = -kInf;
        hi = kInf;
        return;
    }
    for (int k = 1; k <= 3; ++k) {
        widenByEdgeCurve(work, networkVertex(work, t, k), networkVertex(work, t, k % 3 + 1), lo,
                         hi);
    }
}

// The range rounded outwards to single precision, so that the float range holds the double one.
void roundOutwards(double lo, double hi, float& low, float& high)
{
    low = static_cast<float>(lo);
    high = static_cast<float>(hi);
    if (static_cast<double>(low) > lo)
        low = std::nextafter(low, -std::numeric_limits<float>::infinity());
    if (static_cast<double>(high) < hi)
        high = std::nextafter(high, std::numeric_limits<float>::infinity());
}

}  // namespace

NetworkLevelIndex::NetworkLevelIndex(const float* work)
    : curved_(surfaceFlagOn(surfaceState.networkContour.curvedContours)), work_(work)
{
    const int T = std::max(0, surfaceState.network.triangleCount);
    const std::vector<char> excluded = excludedTriangles(work, T);
    markStartCandidates(excluded);
    const std::vector<int> eligible = storeRanges(excluded);
    if (eligible.empty()) return;
    const long long entries = planBuckets(eligible);
    fillBuckets(eligible, entries);
}

void NetworkLevelIndex::markStartCandidates(const std::vector<char>& excluded)
{
    const int T = static_cast<int>(excluded.size()) - 1;
    candidate_.assign(excluded.size(), 0);
    for (int t = 1; t <= T; ++t) {
        const auto i = static_cast<size_t>(t);
        for (int k = 1; k <= 3; ++k) {
            const int nb = networkNeighbour(work_, t, k);
            if (excluded[i] != 0) {
                if (nb >= 1 && nb <= T && excluded[static_cast<size_t>(nb)] == 0)
                    candidate_[static_cast<size_t>(nb)] = 1;
            } else if (nb == 0) {
                candidate_[i] = 1;
            }
        }
    }
}

std::vector<int> NetworkLevelIndex::storeRanges(const std::vector<char>& excluded)
{
    low_.assign(excluded.size(), 0.0f);
    high_.assign(excluded.size(), 0.0f);
    std::vector<int> eligible;
    for (size_t i = 1; i < excluded.size(); ++i) {
        if (excluded[i] != 0) continue;
        const int t = static_cast<int>(i);
        eligible.push_back(t);
        double lo = 0.0, hi = 0.0;
        meetingRange(work_, t, curved_, lo, hi);
        roundOutwards(lo, hi, low_[i], high_[i]);
    }
    return eligible;
}

// Buckets of equal height over the finite ranges: as many as the triangles while each triangle
// spans few of them, fewer where the ranges are wide.
long long NetworkLevelIndex::planBuckets(const std::vector<int>& eligible)
{
    assert(!eligible.empty());
    constexpr double kInf = std::numeric_limits<double>::infinity();
    double top = -kInf;
    base_ = kInf;
    for (const int t : eligible) {
        const auto i = static_cast<size_t>(t);
        if (std::isfinite(low_[i])) base_ = std::min(base_, static_cast<double>(low_[i]));
        if (std::isfinite(high_[i])) top = std::max(top, static_cast<double>(high_[i]));
    }
    if (!std::isfinite(base_)) base_ = std::isfinite(top) ? top : 0.0;
    if (!(top > base_)) top = base_;
    const long long count = static_cast<long long>(eligible.size());
    buckets_ = firstBucketCount(eligible, top);
    for (;;) {
        width_ = (top - base_) / buckets_;
        if (!(width_ > 0.0) || !std::isfinite(width_)) {
            buckets_ = 1;
            width_ = 1.0;
        }
        long long entries = 0;
        for (const int t : eligible) {
            const auto i = static_cast<size_t>(t);
            entries += bucketOf(high_[i]) - bucketOf(low_[i]) + 1;
        }
        if (buckets_ == 1 || entries <= kEntriesPerTriangle * count + 64) return entries;
        buckets_ = (buckets_ + 1) / 2;
    }
}

// A triangle whose range spans the share f of the heights base_ .. top takes at most f B + 2 of
// B buckets: the count starts where that bound keeps within the entries allowed, so that it is
// seldom halved.
int NetworkLevelIndex::firstBucketCount(const std::vector<int>& eligible, double top) const
{
    const auto count = static_cast<double>(eligible.size());
    double spanned = 0.0;
    if (top > base_) {
        for (const int t : eligible) {
            const auto i = static_cast<size_t>(t);
            const double lo = std::max(static_cast<double>(low_[i]), base_);
            const double hi = std::min(static_cast<double>(high_[i]), top);
            if (hi > lo) spanned += (hi - lo) / (top - base_);
        }
    }
    const double fits = spanned > 0.0 ? count / spanned : 1.0e18;
    return static_cast<int>(std::clamp(fits, 1.0, count));
}

// Lists each triangle in every bucket its range reaches: counts, their running sums as the
// buckets' starts, then the triangles in ascending order, so that every bucket lists them in
// order.
void NetworkLevelIndex::fillBuckets(const std::vector<int>& eligible, long long entries)
{
    first_.assign(static_cast<size_t>(buckets_) + 1, 0);
    for (const int t : eligible) {
        const auto i = static_cast<size_t>(t);
        for (int b = bucketOf(low_[i]); b <= bucketOf(high_[i]); ++b)
            ++first_[static_cast<size_t>(b) + 1];
    }
    for (int b = 0; b < buckets_; ++b)
        first_[static_cast<size_t>(b) + 1] += first_[static_cast<size_t>(b)];
    assert(first_.back() == entries);
    items_.assign(static_cast<size_t>(entries), 0);
    std::vector<int> fill(first_.begin(), first_.end() - 1);
    for (const int t : eligible) {
        const auto i = static_cast<size_t>(t);
        for (int b = bucketOf(low_[i]); b <= bucketOf(high_[i]); ++b) {
            assert(fill[static_cast<size_t>(b)] < first_[static_cast<size_t>(b) + 1]);
            items_[static_cast<size_t>(fill[static_cast<size_t>(b)]++)] = t;
        }
    }
}

int NetworkLevelIndex::bucketOf(double z) const
{
    if (!(z > base_)) return 0;
    const double f = (z - base_) / width_;
    if (!(f < buckets_)) return buckets_ - 1;
    return static_cast<int>(f);
}

bool NetworkLevelIndex::meets(int t, float level) const
{
    assert(t >= 1 && static_cast<size_t>(t) < low_.size());
    const auto i = static_cast<size_t>(t);
    // Straight lines: a vertex below the level and one on or above it.
    if (!curved_) return low_[i] < level && level <= high_[i];
    return low_[i] <= level && level <= high_[i];
}

const std::vector<int>& NetworkLevelIndex::meeting(float level)
{
    met_.clear();
    if (buckets_ < 1 || std::isnan(level)) return met_;
    const auto b = static_cast<size_t>(bucketOf(level));
    assert(b + 1 < first_.size());
    for (int j = first_[b]; j < first_[b + 1]; ++j) {
        const int t = items_[static_cast<size_t>(j)];
        if (meets(t, level)) met_.push_back(t);
    }
    return met_;
}

bool NetworkLevelIndex::mayShow(const std::vector<int>& triangles)
{
    if (triangles.empty()) return true;
    if (seen_.empty()) seen_.assign(low_.size(), kNotAsked);
    return std::any_of(triangles.begin(), triangles.end(), [&](int t) {
        char& seen = seen_[static_cast<size_t>(t)];
        if (seen == kNotAsked) seen = beyondPicture(work_, t) ? kBeyond : kShown;
        return seen == kShown;
    });
}

void NetworkLevelIndex::addSteps(SurfaceLevelSteps& steps, const std::vector<float>* asked) const
{
    std::vector<float> levels;
    if (asked != nullptr) {
        std::copy_if(asked->begin(), asked->end(), std::back_inserter(levels),
                     [](float v) { return !std::isnan(v); });
        std::sort(levels.begin(), levels.end());
    }
    for (size_t i = 1; i < low_.size(); ++i) {
        // Curved lines also meet a level at the low end of the range: it is taken in.
        const float low = curved_ ? std::nextafter(low_[i], -INFINITY) : low_[i];
        if (!(low < high_[i])) continue;  // meets no level
        const bool needed = asked == nullptr || surfaceLevelsMeet(levels, low, high_[i]);
        steps.add(low, high_[i],
                  needed ? showableStepOf(work_, static_cast<int>(i), low_[i], high_[i]) : 0.0);
    }
}

}  // namespace surflib
