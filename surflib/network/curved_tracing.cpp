// curved_tracing.cpp - the curved mode of the contour tracer: one step of a line through a
// triangle by every crossing of its edges, with intermediate points that follow the curved
// surface of the local fit or the cubic patch.
//
// Along each edge the curved surfaces follow a curve of their own, which can dip through the
// level between two ends on one side of it: such an edge has two crossings.  The curved mode
// therefore works from the crossings themselves.  Going counter-clockwise round a triangle, a
// crossing is "up" where the height rises through the level and "down" where it falls; a line
// enters at an up crossing and leaves at a down one, with the high side on its right.  Inside
// the triangle the line passes from sub-triangle to sub-triangle of the centroid split: in a
// sub-triangle it joins its entry to the crossing next to it round the sub-triangle's boundary
// (the other way round when the sub-triangle holds four crossings and its two high stretches of
// boundary are joined inside it), and a crossing on a spoke leads into the next sub-triangle.
//
// The mark of a triangle keeps, after its first visit, one bit per edge crossing not yet
// traced (edge k uses bits 2k-2 and 2k-1, a single crossing the upper one), so that a triangle
// with two crossings on one edge is entered again by a later walk; with no crossing left it is
// finished (-1).
#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/numeric.h"
#include "core/state.h"
#include "network/interpolation.h"
#include "network/network.h"
#include "network/tracing.h"
#include "network/tracing_internal.h"

namespace surflib::tracer {

namespace {

// The crossings of one edge, in order from vertex k to vertex k mod 3 + 1.
struct EdgeCrossings {
    int count = 0;
    float x[2] = {}, y[2] = {};
    bool up[2] = {};
};

struct CurvedTriangle {
    NetworkTriangle tri;
    float zG = 0.0f;  // height at the centroid
    EdgeCrossings edge[3];
    bool spokeCrossed[3] = {};  // the spoke from the centroid to vertex k (index k - 1)
    bool spokeFound[3] = {};
    float spokeX[3] = {}, spokeY[3] = {};
};

double placeOnSide(const NetworkCorner& p, const NetworkCorner& q, float x, float y)
{
    const double dx = static_cast<double>(q.x) - p.x, dy = static_cast<double>(q.y) - p.y;
    const double len2 = dx * dx + dy * dy;
    if (!(len2 > 0.0)) return 0.0;
    const double f =
        ((x - static_cast<double>(p.x)) * dx + (y - static_cast<double>(p.y)) * dy) / len2;
    return std::clamp(f, 0.0, 1.0);
}

// A dip's crossing at a vertex is the vertex's own crossing, already counted on the edges
// whose ends lie on either side of the level: only dips clear of both ends count.
bool insideEdge(const NetworkTriangle& tri, int k, float x, float y)
{
    constexpr double kEndClearance = 1e-3;
    const double f = placeOnSide(tri.corner(k - 1), tri.corner(next(k) - 1), x, y);
    return f > kEndClearance && f < 1.0 - kEndClearance;
}

void curvedTriangle(int t, float level, CurvedTriangle& c, float* work)
{
    c.tri = surfaceNetworkTriangle(work, t);
    c.zG = surfaceNetworkHeight(c.tri.gx, c.tri.gy, t, 1, work);
    for (int k = 1; k <= 3; ++k) {
        EdgeCrossings& e = c.edge[k - 1];
        const float za = c.tri.z[k - 1], zb = c.tri.z[next(k) - 1];
        int roots = 0;
        surfaceEdgeCubicCrossings(t, k, level, c.tri.x[k - 1], c.tri.y[k - 1], roots, e.x[0],
                                  e.y[0], e.x[1], e.y[1], work);
        if (crosses(za, zb, level)) {
            e.count = 1;
            e.up[0] = !high(za, level);
        } else if (roots >= 2 && insideEdge(c.tri, k, e.x[0], e.y[0]) &&
                   insideEdge(c.tri, k, e.x[1], e.y[1])) {
            e.count = 2;
            e.up[0] = !high(za, level);
            e.up[1] = high(za, level);
        } else {
            e.count = 0;
        }
        c.spokeCrossed[k - 1] = crosses(c.zG, c.tri.z[k - 1], level);
        c.spokeFound[k - 1] = false;
    }
}

int crossingBit(const CurvedTriangle& c, int k, int slot)
{
    assert(k >= 1 && k <= 3 && slot >= 0 && slot <= 1);
    const int base = 2 * (k - 1);
    return 1 << (c.edge[k - 1].count == 2 ? base + slot : base + 1);
}

int allCrossingBits(const CurvedTriangle& c)
{
    int bits = 0;
    for (int k = 1; k <= 3; ++k) {
        for (int i = 0; i < c.edge[k - 1].count; ++i) bits |= crossingBit(c, k, i);
    }
    return bits;
}

// The untraced crossings a visited triangle keeps in its mark; -1 for a triangle not visited.
int markedBits(const float* work, int t)
{
    const float m = mark(work, t);
    return m >= 2.0f && m < 64.0f ? static_cast<int>(m) : -1;
}

int untracedBits(const float* work, int t, const CurvedTriangle& c)
{
    const int bits = markedBits(work, t);
    return bits >= 0 ? bits : allCrossingBits(c);
}

void storeBits(float* work, int t, int bits)
{
    if (networkInRegion(work, t)) return;
    setMark(work, t, bits >= 2 ? static_cast<float>(bits) : kFinished);
}

// The crossing on the spoke from the centroid to vertex v, found once per visit.
void spokePoint(CurvedTriangle& c, int t, int v, float level, float* work)
{
    if (c.spokeFound[v - 1]) return;
    const NetworkTriangle& tri = c.tri;
    surfaceSegmentCrossing(t, v, level, tri.gx, tri.gy, c.zG, tri.x[v - 1], tri.y[v - 1],
                           tri.z[v - 1], c.spokeX[v - 1], c.spokeY[v - 1], work);
    c.spokeFound[v - 1] = true;
}

// The boundary of sub-triangle s (corners A = vertex s, B = vertex s mod 3 + 1, G) with the
// crossings on it, counter-clockwise.  A place on the boundary is a number tau from 0 to 3:
// 0 to 1 along A-B, 1 to 2 along B-G, 2 to 3 along G-A.
constexpr int kSpokeAtB = 2;  // crossing kinds beside the edge crossings 0 and 1
constexpr int kSpokeAtA = 3;

struct SubCrossing {
    int kind;
    float x, y;
    double tau;
    bool up;
};

struct SubBoundary {
    int sub = 0;
    NetworkCorner c[3];
    SubCrossing cr[4];
    int n = 0;
};

void subBoundary(CurvedTriangle& c, int t, int s, float level, SubBoundary& b, float* work)
{
    const NetworkTriangle& tri = c.tri;
    const int a = s, bv = next(s);
    b.sub = s;
    b.c[0] = tri.corner(a - 1);
    b.c[1] = tri.corner(bv - 1);
    b.c[2] = {tri.gx, tri.gy, c.zG};
    b.n = 0;
    const EdgeCrossings& e = c.edge[s - 1];
    // Two crossings on the edge and one on each spoke at most: the four places of cr.
    assert(e.count >= 0 && e.count <= 2);
    for (int i = 0; i < e.count; ++i) {
        b.cr[b.n++] = {i, e.x[i], e.y[i], placeOnSide(b.c[0], b.c[1], e.x[i], e.y[i]), e.up[i]};
    }
    if (c.spokeCrossed[bv - 1]) {
        spokePoint(c, t, bv, level, work);
        const float x = c.spokeX[bv - 1], y = c.spokeY[bv - 1];
        b.cr[b.n++] = {kSpokeAtB, x, y, 1.0 + placeOnSide(b.c[1], b.c[2], x, y),
                       !high(b.c[1].z, level)};
    }
    if (c.spokeCrossed[a - 1]) {
        spokePoint(c, t, a, level, work);
        const float x = c.spokeX[a - 1], y = c.spokeY[a - 1];
        b.cr[b.n++] = {kSpokeAtA, x, y, 2.0 + placeOnSide(b.c[2], b.c[0], x, y),
                       !high(c.zG, level)};
    }
}

void boundaryPoint(const SubBoundary& b, double tau, float& x, float& y)
{
    tau = std::fmod(tau, 3.0);
    if (tau < 0.0) tau += 3.0;
    const int i = std::min(2, static_cast<int>(tau));
    const double f = tau - i;
    const NetworkCorner& p = b.c[i];
    const NetworkCorner& q = b.c[(i + 1) % 3];
    x = surfaceNarrow(p.x + f * (static_cast<double>(q.x) - p.x));
    y = surfaceNarrow(p.y + f * (static_cast<double>(q.y) - p.y));
}

// A way along the boundary of a sub-triangle as a polyline whose segments may be jumps (left
// out of its length: the stretch that another line cuts off).
struct BoundaryPath {
    float x[12] = {}, y[12] = {};
    bool jump[12] = {};
    int n = 0;
    double length = 0.0;

    void add(float px, float py, bool jumpTo)
    {
        if (n >= 12) return;
        x[n] = px;
        y[n] = py;
        jump[n] = jumpTo && n > 0;
        if (n > 0 && !jump[n]) {
            length +=
                std::hypot(static_cast<double>(px) - x[n - 1], static_cast<double>(py) - y[n - 1]);
        }
        ++n;
    }
    // The point at fraction f of the length.
    void pointAt(double f, float& px, float& py) const
    {
        double left = f * length;
        for (int i = 1; i < n; ++i) {
            if (jump[i]) continue;
            const double seg = std::hypot(static_cast<double>(x[i]) - x[i - 1],
                                          static_cast<double>(y[i]) - y[i - 1]);
            if (left <= seg || i == n - 1) {
                const double g = seg > 0.0 ? std::clamp(left / seg, 0.0, 1.0) : 0.0;
                px = surfaceNarrow(x[i - 1] + g * (static_cast<double>(x[i]) - x[i - 1]));
                py = surfaceNarrow(y[i - 1] + g * (static_cast<double>(y[i]) - y[i - 1]));
                return;
            }
            left -= seg;
        }
        px = x[n - 1];
        py = y[n - 1];
    }
};

// Adds the boundary from place ta to place tb, counter-clockwise (dir 1) or clockwise (-1).
void addArc(const SubBoundary& b, double ta, double tb, int dir, bool jumpTo, BoundaryPath& path)
{
    float x = 0.0f, y = 0.0f;
    boundaryPoint(b, ta, x, y);
    path.add(x, y, jumpTo);
    if (dir > 0) {
        const double end = tb > ta ? tb : tb + 3.0;
        for (double m = std::floor(ta) + 1.0; m < end; m += 1.0) {
            boundaryPoint(b, m, x, y);
            path.add(x, y, false);
        }
    } else {
        const double end = tb < ta ? tb : tb - 3.0;
        for (double m = std::ceil(ta) - 1.0; m > end; m -= 1.0) {
            boundaryPoint(b, m, x, y);
            path.add(x, y, false);
        }
    }
    boundaryPoint(b, tb, x, y);
    path.add(x, y, false);
}

bool lowAt(float x, float y, int t, int sub, float level, float* work)
{
    return !high(surfaceNetworkHeight(x, y, t, sub, work), level);
}

// The crossing that the line entering sub-triangle b at crossing i leaves by.  Of four, the
// entry is joined to the next one counter-clockwise when the two low stretches of boundary are
// joined inside (the straight way between their middles stays low), else to the one before.
int partnerOf(const SubBoundary& b, int i, int t, float level, float* work)
{
    assert((b.n == 2 || b.n == 4) && i >= 0 && i < b.n);
    if (b.n == 2) return 1 - i;
    const int nx = (i + 1) % 4, pv = (i + 3) % 4;
    auto middle = [&](int from, int to, float& x, float& y) {
        const double a = b.cr[from].tau, e = b.cr[to].tau > a ? b.cr[to].tau : b.cr[to].tau + 3.0;
        boundaryPoint(b, 0.5 * (a + e), x, y);
    };
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    middle(pv, i, x1, y1);
    middle(nx, (i + 2) % 4, x2, y2);
    constexpr int kSamples = 8;
    for (int k = 0; k <= kSamples; ++k) {
        const double f = static_cast<double>(k) / kSamples;
        const float x = surfaceNarrow(x1 + f * (static_cast<double>(x2) - x1));
        const float y = surfaceNarrow(y1 + f * (static_cast<double>(y2) - y1));
        if (!lowAt(x, y, t, b.sub, level, work)) return pv;
    }
    return nx;
}

// The sub-triangle of the centroid split of tri that holds (x, y), 0 outside the triangle.
int subTriangleAt(const NetworkTriangle& tri, float x, float y)
{
    double l[3];
    const double d =
        (static_cast<double>(tri.y[1]) - tri.y[2]) * (static_cast<double>(tri.x[0]) - tri.x[2]) +
        (static_cast<double>(tri.x[2]) - tri.x[1]) * (static_cast<double>(tri.y[0]) - tri.y[2]);
    if (!(std::fabs(d) > 0.0)) return 0;
    l[0] = ((static_cast<double>(tri.y[1]) - tri.y[2]) * (x - static_cast<double>(tri.x[2])) +
            (static_cast<double>(tri.x[2]) - tri.x[1]) * (y - static_cast<double>(tri.y[2]))) /
        d;
    l[1] = ((static_cast<double>(tri.y[2]) - tri.y[0]) * (x - static_cast<double>(tri.x[2])) +
            (static_cast<double>(tri.x[0]) - tri.x[2]) * (y - static_cast<double>(tri.y[2]))) /
        d;
    l[2] = 1.0 - l[0] - l[1];
    if (!(l[0] >= 0.0 && l[1] >= 0.0 && l[2] >= 0.0)) return 0;
    // Sub-triangle k lies on edge k, across from vertex k + 2: its coordinate is the smallest.
    if (l[2] <= l[0] && l[2] <= l[1]) return 1;
    return l[0] <= l[1] ? 2 : 3;
}

// The smallest height of a triangle: twice its area over its longest side.
double smallestHeight(const NetworkTriangle& tri)
{
    double longest = 0.0;
    for (int k = 0; k < 3; ++k) {
        const int j = (k + 1) % 3;
        longest = std::max(longest,
                           std::hypot(static_cast<double>(tri.x[j]) - tri.x[k],
                                      static_cast<double>(tri.y[j]) - tri.y[k]));
    }
    const double area2 = std::fabs(
        (static_cast<double>(tri.x[1]) - tri.x[0]) * (static_cast<double>(tri.y[2]) - tri.y[0]) -
        (static_cast<double>(tri.x[2]) - tri.x[0]) * (static_cast<double>(tri.y[1]) - tri.y[0]));
    return longest > 0.0 ? area2 / longest : 0.0;
}

// The points of one passage, in order along it: the two crossings at its ends and at most
// 49 intermediate points between them.  Each point keeps the fraction of the passage its rung
// was taken at, so that a step between two points can be cut in half.
constexpr int kMaxParts = 50;
constexpr int kMaxIntermediate = kMaxParts - 1;

struct PassagePoints {
    double f[kMaxParts + 1];
    float x[kMaxParts + 1], y[kMaxParts + 1];
    bool settled[kMaxParts + 1];  // the step from this point on is not cut further
    int n = 0;

    void insert(int at, double fraction, float px, float py)
    {
        assert(n < kMaxParts + 1 && at >= 1 && at < n);
        for (int k = n; k > at; --k) {
            f[k] = f[k - 1];
            x[k] = x[k - 1];
            y[k] = y[k - 1];
            settled[k] = settled[k - 1];
        }
        f[at] = fraction;
        x[at] = px;
        y[at] = py;
        settled[at] = false;
        ++n;
    }
    double length(int k) const
    {
        return std::hypot(static_cast<double>(x[k + 1]) - x[k],
                          static_cast<double>(y[k + 1]) - y[k]);
    }
    // The line's turn at point k (radians, 0 at the ends).
    double bend(int k) const
    {
        if (k <= 0 || k >= n - 1) return 0.0;
        const double a =
            std::atan2(static_cast<double>(y[k]) - y[k - 1], static_cast<double>(x[k]) - x[k - 1]);
        const double b =
            std::atan2(static_cast<double>(y[k + 1]) - y[k], static_cast<double>(x[k + 1]) - x[k]);
        const double d = std::fabs(b - a);
        return std::isfinite(d) ? std::min(d, 2.0 * 3.141592653589793 - d) : 0.0;
    }
};

// The rungs of one passage through a sub-triangle (see tracePassage).
struct PassageRungs {
    const NetworkTriangle* tri;
    int t;
    const SubBoundary* b;
    const SubCrossing* p;
    const SubCrossing* q;
    bool sameSide;
    int opposite;
    BoundaryPath cut, rest;
    float level;
    float* work;
    int searchesLeft;  // crossing searches this passage may still make
    double unit;       // the contour step in normalised units

    // The level's crossing on the rung at fraction f; false when the rung's ends lie on one
    // side of the level.
    bool crossing(double f, float& x, float& y)
    {
        --searchesLeft;
        float ux = 0.0f, uy = 0.0f, wx = 0.0f, wy = 0.0f;
        if (sameSide) {
            ux = surfaceNarrow(p->x + f * (static_cast<double>(q->x) - p->x));
            uy = surfaceNarrow(p->y + f * (static_cast<double>(q->y) - p->y));
            wx = b->c[opposite].x;
            wy = b->c[opposite].y;
        } else {
            cut.pointAt(f, ux, uy);
            rest.pointAt(f, wx, wy);
        }
        const float h1 = surfaceNetworkHeight(ux, uy, t, b->sub, work);
        const float h2 = surfaceNetworkHeight(wx, wy, t, b->sub, work);
        const double eps = surfaceState.eps;
        const double product =
            (static_cast<double>(h1) - level) * (static_cast<double>(h2) - level);
        if (!(product <= kMinStepFactor * eps * eps)) return false;
        surfaceSegmentCrossing(t, b->sub, level, ux, uy, h1, wx, wy, h2, x, y, work);
        return true;
    }

    // Moves (x, y) to the level's crossing on the segment (x, y) -+ (nx, ny) when the segment's
    // ends lie on either side of the level and the crossing lies in the triangle; false when
    // there is none.
    bool levelAcross(float& x, float& y, double nx, double ny)
    {
        --searchesLeft;
        const float x1 = surfaceNarrow(x - nx), y1 = surfaceNarrow(y - ny);
        const float x2 = surfaceNarrow(x + nx), y2 = surfaceNarrow(y + ny);
        const int sub = subTriangleAt(*tri, x, y), sub1 = subTriangleAt(*tri, x1, y1),
                  sub2 = subTriangleAt(*tri, x2, y2);
        if (sub == 0 || sub1 == 0 || sub2 == 0) return false;
        const float h1 = surfaceNetworkHeight(x1, y1, t, sub1, work);
        const float h2 = surfaceNetworkHeight(x2, y2, t, sub2, work);
        if (!crosses(h1, h2, level)) return false;
        float xc = x, yc = y;
        surfaceSegmentCrossing(t, sub, level, x1, y1, h1, x2, y2, h2, xc, yc, work);
        if (subTriangleAt(*tri, xc, yc) == 0) return false;
        x = xc;
        y = yc;
        return true;
    }

    // The point that cuts step k in half: the level's crossing on the rung half-way; where the
    // rung gives none, the level's crossing across the middle of the straight way, up to three
    // contour steps either side; in a sliver (narrow beside the step, where the surface can
    // bulge through the sides between its corners) the middle of the straight way itself.
    bool halve(const PassagePoints& pts, int k, double& fm, float& xm, float& ym)
    {
        constexpr double kShorter = 0.9;
        const float xa = pts.x[k], ya = pts.y[k], xb = pts.x[k + 1], yb = pts.y[k + 1];
        fm = 0.5 * (pts.f[k] + pts.f[k + 1]);
        const double dist = pts.length(k);
        // A rung's crossing far from the straight way (the line runs along the rungs there)
        // does not shorten the step.
        if (crossing(fm, xm, ym) &&
            std::hypot(static_cast<double>(xm) - xa, static_cast<double>(ym) - ya) <
                kShorter * dist &&
            std::hypot(static_cast<double>(xm) - xb, static_cast<double>(ym) - yb) <
                kShorter * dist)
            return true;
        if (searchesLeft <= 0) return false;
        xm = surfaceNarrow(0.5 * (static_cast<double>(xa) + xb));
        ym = surfaceNarrow(0.5 * (static_cast<double>(ya) + yb));
        if (smallestHeight(*tri) < 0.25 * dist) return true;
        if (searchesLeft <= 0) return false;
        const double reach = std::min(0.25 * dist, 3.0 * unit) / dist;
        return levelAcross(xm, ym, -(static_cast<double>(yb) - ya) * reach,
                           (static_cast<double>(xb) - xa) * reach);
    }
};

// The step of the passage that most wants another point: the longest, weighted by how much
// the line turns at its ends, of those longer than `longer`; -1 when there is none.
int stepToHalve(const PassagePoints& pts, double longer)
{
    int best = -1;
    double bestScore = 0.0;
    for (int k = 0; k + 1 < pts.n; ++k) {
        if (pts.settled[k]) continue;
        const double len = pts.length(k);
        if (!(len > longer)) continue;
        const double score = len * (1.0 + pts.bend(k) + pts.bend(k + 1));
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return best;
}

// The intermediate points of a passage through sub-triangle b from crossing i to crossing j:
// the level's crossings on the rungs between the stretch of boundary the line cuts off (from i
// to j the way dir, where no other crossing lies) and the rest of the boundary from i to j,
// taken at the same fractions of their lengths; for a passage that leaves by the side it
// came in, on the rays from the stretch between the two crossings to the opposite corner.  A
// rung whose ends lie on one side of the level has no crossing to give (the surface bulges
// through a spoke, as it can in a sliver along the hull); its point is taken on the straight
// way between the crossings on either side of it.
//
// A passage gets at most 49 intermediate points and makes at most 49 crossing searches,
// whatever the contour step.  The n - 1 rungs of the subdivision count come first (at most
// half of the 49 when the count is large); the points left then go, one at a time, half-way
// into the longest steps, first where the line bends, so that a smooth curve through the
// points cannot swing out of the triangle.
void tracePassage(const NetworkTriangle& tri, int t, const SubBoundary& b, int i, int j, int dir,
                  float level, float* work)
{
    assert(i >= 0 && i < b.n && j >= 0 && j < b.n);
    const SubCrossing& p = b.cr[i];
    const SubCrossing& q = b.cr[j];
    int n = surfaceSubdivisionCount(p.x, p.y, q.x, q.y);
    PassageRungs r{&tri,
                   t,
                   &b,
                   &p,
                   &q,
                   std::floor(p.tau) == std::floor(q.tau),
                   (static_cast<int>(std::floor(p.tau)) + 2) % 3,
                   {},
                   {},
                   level,
                   work,
                   kMaxIntermediate,
                   0.0};
    // A passage that leaves by the side it came in (a dip across an edge) turns round: it gets
    // a few points however short it is.
    if (r.sameSide) n = std::max(n, 4);
    n = std::min(n, kMaxParts);
    if (n <= 1) return;
    const MapTransform& m = surfaceState.map;
    r.unit = surfaceState.networkSettings.contourStep /
        std::hypot(static_cast<double>(m.mapWidth), static_cast<double>(m.mapHeight));
    addArc(b, p.tau, q.tau, dir, false, r.cut);
    if (b.n == 2) {
        addArc(b, p.tau, q.tau, -dir, false, r.rest);
    } else {
        const int ca = ((i - dir) % 4 + 4) % 4, cb = ((i - 2 * dir) % 4 + 4) % 4;
        addArc(b, p.tau, b.cr[ca].tau, -dir, false, r.rest);
        addArc(b, b.cr[cb].tau, q.tau, -dir, true, r.rest);
    }
    const int parts = n > kMaxParts / 2 ? kMaxParts / 2 : n;
    // Points 0 and parts are the two crossings.
    PassagePoints pts;
    bool found[kMaxParts + 1];
    pts.n = parts + 1;
    for (int k = 0; k <= parts; ++k) {
        pts.f[k] = static_cast<double>(k) / parts;
        pts.settled[k] = false;
        found[k] = k == 0 || k == parts || r.crossing(pts.f[k], pts.x[k], pts.y[k]);
    }
    pts.x[0] = p.x;
    pts.y[0] = p.y;
    pts.x[parts] = q.x;
    pts.y[parts] = q.y;
    // The crossing at the far end stops every search for the next point found.
    assert(found[parts]);
    int before = 0;
    for (int k = 1; k < parts; ++k) {
        if (found[k]) {
            before = k;
            continue;
        }
        int after = k + 1;
        while (!found[after]) ++after;
        const double g = static_cast<double>(k - before) / (after - before);
        pts.x[k] =
            surfaceNarrow(pts.x[before] + g * (static_cast<double>(pts.x[after]) - pts.x[before]));
        pts.y[k] =
            surfaceNarrow(pts.y[before] + g * (static_cast<double>(pts.y[after]) - pts.y[before]));
    }
    // Up to the count's n - 1 points the longest steps are cut; after that, and up to 49, the
    // steps longer than three contour steps.
    while (pts.n - 2 < kMaxIntermediate && r.searchesLeft > 0) {
        const int k = stepToHalve(pts, pts.n - 2 < n - 1 ? 0.0 : 3.0 * r.unit);
        if (k < 0) break;
        double fm = 0.0;
        float xm = 0.0f, ym = 0.0f;
        if (r.halve(pts, k, fm, xm, ym)) {
            pts.insert(k + 1, fm, xm, ym);
        } else {
            pts.settled[k] = true;
        }
    }
    assert(pts.n - 2 <= kMaxIntermediate);
    for (int k = 1; k + 1 < pts.n; ++k) surfaceAppendContourPoint(pts.x[k], pts.y[k], work);
}

}  // namespace

bool curvedStep(float level, int t, int& start, int& edge, float* work)
{
    assert(edge >= 1 && edge <= 3);
    CurvedTriangle c;
    curvedTriangle(t, level, c, work);
    int bits = untracedBits(work, t, c);
    const EdgeCrossings& in = c.edge[edge - 1];
    int slot = -1;
    for (int i = 0; i < in.count; ++i) {
        if (in.up[i]) slot = i;
    }
    if (slot < 0 || (bits & crossingBit(c, edge, slot)) == 0) return false;
    const float ex = in.x[slot], ey = in.y[slot];
    if (start != 0) startLineAt(ex, ey, work);
    if (line().count <= 0) return false;
    bits &= ~crossingBit(c, edge, slot);

    int s = edge, kind = slot, exitEdge = 0, exitSlot = 0;
    // Round the centroid a line passes each sub-triangle at most twice.
    for (int pass = 0; pass < 6 && exitEdge == 0; ++pass) {
        SubBoundary sb;
        subBoundary(c, t, s, level, sb, work);
        int i = -1;
        for (int m = 0; m < sb.n; ++m) {
            if (sb.cr[m].kind == kind) i = m;
        }
        if (i < 0 || sb.n % 2 != 0 || !sb.cr[i].up) break;
        const int j = partnerOf(sb, i, t, level, work);
        tracePassage(c.tri, t, sb, i, j, j == (i + 1) % sb.n ? 1 : -1, level, work);
        const SubCrossing& q = sb.cr[j];
        if (q.kind < kSpokeAtB) {
            exitEdge = s;
            exitSlot = q.kind;
            break;
        }
        surfaceAppendContourPoint(q.x, q.y, work);
        if (q.kind == kSpokeAtB) {
            s = next(s);
            kind = kSpokeAtA;
        } else {
            s = next(next(s));
            kind = kSpokeAtB;
        }
    }
    if (exitEdge != 0) bits &= ~crossingBit(c, exitEdge, exitSlot);
    storeBits(work, t, bits);
    if (exitEdge == 0) return false;
    const float xo = c.edge[exitEdge - 1].x[exitSlot], yo = c.edge[exitEdge - 1].y[exitSlot];
    surfaceAppendContourPoint(xo, yo, work);
    start = 0;
    edge = exitEdge;
    return true;
}

int curvedStart(int t, float level, bool boundaryOnly, float* work)
{
    CurvedTriangle c;
    curvedTriangle(t, level, c, work);
    const int bits = untracedBits(work, t, c);
    int found = 0;
    for (int k = 1; k <= 3; ++k) {
        if (boundaryOnly && !boundaryEdge(work, t, k)) continue;
        const EdgeCrossings& e = c.edge[k - 1];
        for (int i = 0; i < e.count; ++i) {
            if (!e.up[i] || (bits & crossingBit(c, k, i)) == 0) continue;
            found = k;
        }
    }
    return found;
}

bool keepsCrossings(const float* work, int t) { return markedBits(work, t) >= 0; }

}  // namespace surflib::tracer

namespace surflib {

int surfaceSubdivisionCount(float x1, float y1, float x2, float y2)
{
    const SurfaceLibraryState& s = surfaceState;
    const double dist = std::hypot(static_cast<double>(x1) - x2, static_cast<double>(y1) - y2);
    const double diagonal =
        std::hypot(static_cast<double>(s.map.mapWidth), static_cast<double>(s.map.mapHeight));
    const double unit = static_cast<double>(s.networkSettings.contourStep) / diagonal;
    const double parts = dist / unit;
    // No measure (a map without size, a step of 0, points that are no numbers) or a long way:
    // the cap; the division is never turned into an integer unless it is small.
    if (!(parts >= 0.0)) return dist == 0.0 ? 1 : 50;
    if (!(parts < 49.0)) return 50;
    return static_cast<int>(parts) + 1;
}

}  // namespace surflib
