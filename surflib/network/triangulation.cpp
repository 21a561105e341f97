// triangulation.cpp - making and changing the triangles of a network: the sweep in x that
// builds it, the insertion of one point (a fan over the hull edges that face it, or a split of
// the triangle or edge it lies in), and Lawson's edge swaps to the Delaunay condition with the
// circle test of Cline and Renka.
//
// The steps work on either set of tables of triangle_tables.h: the network array itself when
// TRIADD and TRIREG change a network, the sweep's compact tables while a network is built.  The
// sweep inserts the points in x order, so each new point lies outside the hull of the points
// before it; a point that no hull edge faces (it lies on the hull's boundary after rounding) is
// inserted like any other point, by locating it in the array, which the sweep's tables are
// written into first.  Every walk here is bounded by the point or triangle count, so damaged or
// degenerate input cannot make it endless.
#include "network/triangulation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "core/errors.h"
#include "core/routine_frame.h"
#include "network/interpolation.h"
#include "network/network.h"
#include "network/point_rows.h"
#include "network/triangle_tables.h"

using namespace surflib;

namespace {

// ---- Tests on the points' positions (normalised x and y, in double precision) ---------------

// p lies left of the directed line a -> b or on it.
bool leftOrOn(double xp, double yp, double xa, double ya, double xb, double yb)
{
    return (xb - xa) * (yp - ya) >= (yb - ya) * (xp - xa);
}

template <class Tables> bool strictlyRight(const Tables& m, int p, int a, int b)
{
    return !leftOrOn(m.x(p), m.y(p), m.x(a), m.y(a), m.x(b), m.y(b));
}

// Whether c lies strictly left of the directed line a -> b (a, b, c counter-clockwise).
bool strictlyLeftOf(double xa, double ya, double xb, double yb, double xc, double yc)
{
    return (xb - xa) * (yc - ya) - (yb - ya) * (xc - xa) > 0.0;
}

template <class Tables> bool strictlyLeft(const Tables& m, int a, int b, int c)
{
    return strictlyLeftOf(m.x(a), m.y(a), m.x(b), m.y(b), m.x(c), m.y(c));
}

// The four corners of the quadrilateral of an edge f -> g and the points p and q on either
// side of it (f -> g counter-clockwise in p's triangle), as the swap tests read them.
struct Quad {
    double xp, yp, xf, yf, xg, yg, xq, yq;
};

template <class Tables> Quad quadOf(const Tables& m, int p, int f, int g, int q)
{
    return {m.x(p), m.y(p), m.x(f), m.y(f), m.x(g), m.y(g), m.x(q), m.y(q)};
}

// The circle test: true when the diagonal f-g should become p-q.  Every term is worked out
// before the outcome is chosen, which leaves the choice to one branch.
[[gnu::always_inline]] inline bool swapWanted(const Quad& d)
{
    const double cp = (d.xf - d.xp) * (d.xg - d.xp) + (d.yf - d.yp) * (d.yg - d.yp);
    const double cq = (d.xg - d.xq) * (d.xf - d.xq) + (d.yg - d.yq) * (d.yf - d.yq);
    const double s = cq * ((d.yg - d.yp) * (d.xf - d.xp) - (d.xg - d.xp) * (d.yf - d.yp)) +
        cp * ((d.yf - d.yq) * (d.xg - d.xq) - (d.xf - d.xq) * (d.yg - d.yq));
    const bool keep = (cp >= 0.0) & (cq >= 0.0);
    const bool both = (cp < 0.0) & (cq < 0.0);
    return (both | (s < 0.0)) & !keep;
}

// Whether the two triangles of the quadrilateral make it convex, so that its other diagonal
// leaves both counter-clockwise: with points far apart the circle test's rounding can ask for
// a swap where they do not.
bool convex(const Quad& d)
{
    return strictlyLeftOf(d.xp, d.yp, d.xf, d.yf, d.xq, d.yq) &&
        strictlyLeftOf(d.xq, d.yq, d.xg, d.yg, d.xp, d.yp);
}

// Whether p lies on the segment a-b within the locate tolerance.
template <class Tables> bool onSegment(const Tables& m, int p, int a, int b)
{
    const double xa = m.x(a), ya = m.y(a);
    const double dx = m.x(b) - xa, dy = m.y(b) - ya;
    const double px = m.x(p) - xa, py = m.y(p) - ya;
    const double len2 = dx * dx + dy * dy;
    if (!(len2 > 0.0)) return false;
    const double u = (px * dx + py * dy) / len2;
    const double dist = std::fabs(px * dy - py * dx) / std::sqrt(len2);
    const double t = 100.0 * surfaceState.eps;
    return u > 0.0 && u < 1.0 && dist < t;
}

// ---- Reading and linking triangles -----------------------------------------------------------

template <class Tables> void setHullLinks(Tables& m, int j, int previous, int next)
{
    m.setHullPrevious(j, previous);
    m.setHullNext(j, next);
}

// Points the entry of owner that refers to `from` at `to` (keeping owner's sign).
template <class Tables>
[[gnu::always_inline]] inline void relink(Tables& m, int owner, int from, int to)
{
    if (owner <= 0) return;
    for (int k = 0; k < 3; ++k) {
        if (m.neighbour(owner, k) == from) {
            m.setNeighbour(owner, k, to);
            return;
        }
    }
}

// Whether `more` triangles fit the table.
bool room(int more)
{
    const NetworkLayout& n = surfaceState.network;
    return static_cast<long long>(n.triangleCount) + more <= 2LL * n.capacity;
}

bool sameRegionSide(float a, float b) { return (a < 0.0f) == (b < 0.0f); }

// The edge of U (0-based) that runs b -> a, the edge a -> b of its neighbour seen from the
// other side; -1 when U has no such edge.  The last match counts, as a damaged table could
// hold two.
int sharedEdge(const Triangle& U, int a, int b)
{
    int j = -1;
    for (int i = 0; i < 3; ++i) {
        if (U.v[i] == b && U.v[(i + 1) % 3] == a) j = i;
    }
    return j;
}

// Finds the edge of t opposite vertex p: its 0-based number, or -1.
int edgeOpposite(const Triangle& T, int p)
{
    for (int i = 0; i < 3; ++i) {
        if (T.v[i] == p) return (i + 1) % 3;
    }
    return -1;
}

// The corner of U across its edge g -> f (the edge f -> g of the triangle beside it), and
// that edge's number into j; 0 when U has no such edge or its third corner repeats f or g.
// It is the vertex thirdVertex would give whenever the edge is there.
int acrossCorner(const Triangle& U, int f, int g, int& j)
{
    j = sharedEdge(U, f, g);
    if (j < 0) return 0;
    const int q = U.v[(j + 2) % 3];
    return q == f || q == g ? 0 : q;
}

int thirdVertex(const Triangle& U, int f, int g)
{
    for (int i = 0; i < 3; ++i) {
        if (U.v[i] != f && U.v[i] != g) return U.v[i];
    }
    return 0;
}

// ---- Swaps -----------------------------------------------------------------------------------

// Swaps the diagonal of triangle t's edge k0 (0-based) with the triangle u beyond it, whose
// edge j (acrossCorner) is the same edge the other way, T and U their vertices and marks
// (their neighbours are read here, as needed), d the quadrilateral (p the corner of t opposite
// the edge, q that of u).  With t = (a, b, c) on edge a -> b and u = (b, a, d), t becomes
// (c, a, d) and u (d, b, c).  Returns false (nothing changed) when the two triangles make no
// convex quadrilateral.
template <class Tables>
bool swapDiagonal(Tables& m, int t, const Triangle& T, int k0, int u, const Triangle& U, int j,
                  const Quad& quad)
{
    assert(j >= 0 && j <= 2);
    const int a = T.v[k0], b = T.v[(k0 + 1) % 3], c = T.v[(k0 + 2) % 3];
    const int d = U.v[(j + 2) % 3];
    if (!convex(quad)) return false;
    const int tb = m.neighbour(t, (k0 + 1) % 3), tc = m.neighbour(t, (k0 + 2) % 3);
    const int ua = m.neighbour(u, (j + 1) % 3), ub = m.neighbour(u, (j + 2) % 3);
    m.write(t, c, a, d, tc, ua, u, T.mark);
    m.write(u, d, b, c, ub, tb, t, U.mark);
    relink(m, ua, u, t);
    relink(m, tb, t, u);
    // The hull edges among the four outer sides now belong to t or u.
    if (tc == 0) m.noteHullEdge(c, t);
    if (ua == 0) m.noteHullEdge(a, t);
    if (ub == 0) m.noteHullEdge(d, u);
    if (tb == 0) m.noteHullEdge(b, u);
    return true;
}

// Restores the Delaunay condition around p, starting from the edges opposite p in the given
// triangles (Lawson swaps, Cline-Renka circle test, never across a change of region sign).
template <class Tables> void swapEdges(Tables& m, int p, std::vector<int>& triangles)
{
    NetworkLayout& n = surfaceState.network;
    if (surfaceFlagOn(n.noSwap)) return;
    long long budget = 10LL * n.triangleCount + 100;  // Lawson swaps end far sooner
    while (!triangles.empty() && budget-- > 0) {
        const int t = triangles.back();
        triangles.pop_back();
        // Only what the circle test needs is read: most tests keep the edge.
        const Triangle T = m.corners(t);
        const int k0 = edgeOpposite(T, p);
        if (k0 < 0) continue;
        const int u = m.neighbour(t, k0);
        if (u <= 0) continue;
        const Triangle U = m.corners(u);
        if (!sameRegionSide(T.mark, U.mark)) continue;
        const int f = T.v[k0], g = T.v[(k0 + 1) % 3];
        int j = 0;
        const int q = acrossCorner(U, f, g, j);
        if (q <= 0) continue;
        const Quad quad = quadOf(m, p, f, g, q);
        if (!swapWanted(quad)) continue;
        if (swapDiagonal(m, t, T, k0, u, U, j, quad)) {
            triangles.push_back(t);
            triangles.push_back(u);
        }
    }
}

// ---- Insertion -------------------------------------------------------------------------------

// Inserts point p lying outside the hull, walking the hull from start: one new triangle per
// hull edge that faces p, hull list updated.  The new triangles go to created.  Returns 0, 71,
// or kInsertNothingVisible (nothing changed).
template <class Tables>
int insertOutsideHull(Tables& m, int p, int start, std::vector<int>& created)
{
    NetworkLayout& n = surfaceState.network;
    const int N = n.pointCount;
    int first = 0, last = 0;
    int s = start;
    // Once round the hull: a point that sees none of its edges from there sees none at all.
    for (int step = 0; step <= N && s > 0; ++step) {
        const int next = m.hullNext(s), previous = m.hullPrevious(s);
        if (next <= 0 || previous <= 0) break;
        if (strictlyRight(m, p, s, next)) {
            first = s;
            last = next;
            break;
        }
        if (strictlyRight(m, p, previous, s)) {
            first = previous;
            last = s;
            break;
        }
        s = next;
        if (s == start) break;
    }
    if (first == 0) return kInsertNothingVisible;

    int edges = 1;
    for (int step = 0; step < N; ++step) {
        const int next = m.hullNext(last);
        if (next <= 0 || next == first || !strictlyRight(m, p, last, next)) break;
        last = next;
        ++edges;
    }
    for (int step = 0; step < N; ++step) {
        const int previous = m.hullPrevious(first);
        if (previous <= 0 || previous == last || !strictlyRight(m, p, previous, first)) break;
        first = previous;
        ++edges;
    }
    if (!room(edges)) {
        surfaceReportError(kTriangleTableFull);
        return kTriangleTableFull;
    }

    // The fan, one triangle (n, m, p) per hull edge v -> n from first to last.
    int before = 0;
    int v = first;
    for (int e = 0; e < edges; ++e) {
        const int next = m.hullNext(v);
        const int t = ++n.triangleCount;
        int k = 0;
        const int owner = m.hullEdgeOwner(v, next, t - 1, k);
        const float mark = owner > 0 ? m.corners(owner).mark : 0.0f;
        m.write(t, next, v, p, owner, before, 0, mark);
        if (owner > 0) m.setNeighbour(owner, k, t);
        if (before > 0) m.setNeighbour(before, 2, t);
        created.push_back(t);
        if (e == 0) m.noteHullEdge(first, t);      // edge first -> p
        if (e == edges - 1) m.noteHullEdge(p, t);  // edge p -> last
        before = t;
        if (v != first) setHullLinks(m, v, 0, 0);  // now inside the hull
        if (v == n.hullStart && v != first) n.hullStart = p;
        v = next;
    }
    m.markInserted(p);
    setHullLinks(m, p, first, last);
    m.setHullPrevious(last, p);
    m.setHullNext(first, p);
    return 0;
}

// Splits triangle t at point p lying inside it: t keeps (v1, v2, p), two triangles are added.
template <class Tables> void splitInside(Tables& m, int t, int p, std::vector<int>& created)
{
    NetworkLayout& n = surfaceState.network;
    assert(t >= 1 && t <= n.triangleCount);
    const Triangle T = m.read(t);
    const int t1 = ++n.triangleCount, t2 = ++n.triangleCount;
    m.write(t, T.v[0], T.v[1], p, T.n[0], t1, t2, T.mark);
    m.write(t1, T.v[1], T.v[2], p, T.n[1], t2, t, T.mark);
    m.write(t2, T.v[2], T.v[0], p, T.n[2], t, t1, T.mark);
    relink(m, T.n[1], t, t1);
    relink(m, T.n[2], t, t2);
    if (T.n[1] == 0) m.noteHullEdge(T.v[1], t1);
    if (T.n[2] == 0) m.noteHullEdge(T.v[2], t2);
    setHullLinks(m, p, 0, 0);
    created.insert(created.end(), {t, t1, t2});
}

// Splits the edge k0 (0-based) of t, and the triangle beyond it, at point p lying on it.
template <class Tables> void splitEdge(Tables& m, int t, int k0, int p, std::vector<int>& created)
{
    NetworkLayout& n = surfaceState.network;
    assert(k0 >= 0 && k0 <= 2 && t >= 1 && t <= n.triangleCount);
    const Triangle T = m.read(t);
    const int a = T.v[k0], b = T.v[(k0 + 1) % 3], c = T.v[(k0 + 2) % 3];
    const int u = T.n[k0];
    const int tb = T.n[(k0 + 1) % 3], tc = T.n[(k0 + 2) % 3];
    const int t1 = ++n.triangleCount;
    int t2 = 0;
    if (u > 0) {
        const Triangle U = m.read(u);
        // A neighbour entry names the triangle across that very edge; a table where it does
        // not is damaged (a release build then cuts u along its first edge, as it always has).
        assert(sharedEdge(U, a, b) >= 0);
        const int j = std::max(sharedEdge(U, a, b), 0);
        const int d = U.v[(j + 2) % 3];
        const int ua = U.n[(j + 1) % 3], ub = U.n[(j + 2) % 3];
        t2 = ++n.triangleCount;
        m.write(u, b, p, d, t1, t2, ub, U.mark);
        m.write(t2, p, a, d, t, ua, u, U.mark);
        relink(m, ua, u, t2);
        if (ua == 0) m.noteHullEdge(a, t2);
        created.insert(created.end(), {u, t2});
        setHullLinks(m, p, 0, 0);
    } else {
        // A hull edge: p joins the hull between a and b.
        setHullLinks(m, p, a, b);
        m.setHullNext(a, p);
        m.setHullPrevious(b, p);
        m.noteHullEdge(a, t);
        m.noteHullEdge(p, t1);
    }
    m.write(t, a, p, c, t2, t1, tc, T.mark);
    m.write(t1, p, b, c, u, tb, t, T.mark);
    relink(m, tb, t, t1);
    if (tb == 0) m.noteHullEdge(b, t1);
    created.insert(created.end(), {t, t1});
}

// Whether the split of t at p (edge k0, 0-based, or -1 for a split of the inside) gives only
// counter-clockwise triangles.  The locate takes a point within its tolerance of a triangle,
// which beside a very large triangle can be a point well off it; such a split would turn
// triangles over.
template <class Tables> bool splitSound(const Tables& m, int t, int k0, int p)
{
    const Triangle T = m.read(t);
    if (k0 < 0) {
        for (int k = 0; k < 3; ++k) {
            if (!strictlyLeft(m, T.v[k], T.v[(k + 1) % 3], p)) return false;
        }
        return true;
    }
    const int a = T.v[k0], b = T.v[(k0 + 1) % 3], c = T.v[(k0 + 2) % 3];
    if (!strictlyLeft(m, a, p, c) || !strictlyLeft(m, p, b, c)) return false;
    const int u = T.n[k0];
    if (u <= 0) return true;
    const Triangle U = m.read(u);
    const int d = thirdVertex(U, a, b);
    return d > 0 && strictlyLeft(m, b, p, d) && strictlyLeft(m, p, a, d);
}

// Splits t at p: its edge k0 (0-based) and the triangle beyond, or its inside when k0 < 0.
// Returns 0, 71 (reported) or kInsertNotPlaced when the split would turn a triangle over.
template <class Tables> int splitAt(Tables& m, int p, int t, int k0, std::vector<int>& created)
{
    if (!room(2)) {
        surfaceReportError(kTriangleTableFull);
        return kTriangleTableFull;
    }
    if (!splitSound(m, t, k0, p)) return kInsertNotPlaced;
    if (k0 >= 0) {
        splitEdge(m, t, k0, p, created);
    } else {
        splitInside(m, t, p, created);
    }
    return 0;
}

// After p went into the triangles: its insert mark, the walk's next start, the swaps.
template <class Tables>
void finishInsertion(Tables& m, int p, int triangle, std::vector<int>& created)
{
    m.markInserted(p);
    surfaceState.networkWork.triangle = triangle > 0 ? triangle : 1;
    swapEdges(m, p, created);
}

// Inserts point p wherever it lies, as surfaceLocateAndInsert says; the locate reads the
// array, which the tables are published to first.
template <class Tables> int locateAndInsert(Tables& m, int p, float* work)
{
    NetworkLayout& n = surfaceState.network;
    NetworkWorking& w = surfaceState.networkWork;
    m.publish(work);
    const float x = static_cast<float>(m.x(p)), y = static_cast<float>(m.y(p));
    float height = 0.0f;
    int inside = 0, triangle = w.triangle, sub = 0, edge = 0, slot = 0;
    surfaceLocateTriangle(x, y, height, inside, triangle, sub, edge, slot, work);
    std::vector<int> created;
    if (inside != 0) {
        if (w.vertex != 0) return kInsertCoincides;
        // sub-triangle / edge numbers: 1 on P1P2, 2 on P2P3, 3 on P3P1
        const int status = splitAt(m, p, triangle, edge - 1, created);
        if (status != 0) return status;
    } else {
        const int status = insertOutsideHull(m, p, n.hullStart, created);
        if (status == kTriangleTableFull) return status;
        if (status == kInsertNothingVisible) {
            // On the hull's boundary: split the hull edge it lies on.
            if (triangle <= 0 || sub < 1 || sub > 3) return kInsertNotPlaced;
            const Triangle T = m.corners(triangle);
            const int a = T.v[sub - 1], b = T.v[sub % 3];
            if (m.neighbour(triangle, sub - 1) != 0 || !onSegment(m, p, a, b)) {
                return kInsertNotPlaced;
            }
            if (!splitSound(m, triangle, sub - 1, p)) return kInsertNotPlaced;
            if (!room(1)) {
                surfaceReportError(kTriangleTableFull);
                return kTriangleTableFull;
            }
            splitEdge(m, triangle, sub - 1, p, created);
        }
    }
    finishInsertion(m, p, triangle, created);
    return 0;
}

// Removes point row `row` of rows 1 .. N: the rows after it move up one.
void removeRow(float* work, int row, int& N)
{
    assert(row >= 1 && row <= N);
    for (int j = row; j < N; ++j) networkCopyPointRecord(work, j, j + 1);
    --N;
}

}  // namespace

namespace surflib {

void surfaceWriteTriangle(float* work, int t, int v1, int v2, int v3, int n1, int n2, int n3,
                          float mark)
{
    networkTriangleField(work, t, kTriVertex1) = static_cast<float>(v1);
    networkTriangleField(work, t, kTriVertex1 + 1) = static_cast<float>(v2);
    networkTriangleField(work, t, kTriVertex1 + 2) = static_cast<float>(v3);
    networkTriangleField(work, t, kTriRegionMark) = mark;
    // Each neighbour with the sign of the mark, as networkSetNeighbour stores it.
    const int n[3] = {n1, n2, n3};
    for (int k = 0; k < 3; ++k) {
        const int m = n[k] < 0 ? -n[k] : n[k];
        networkTriangleField(work, t, kTriNeighbour1 + k) =
            static_cast<float>(mark < 0.0f ? -m : m);
    }
}

int surfaceFindEdgeOwner(int a, int b, int from, int& k, const float* work)
{
    const int count = surfaceState.network.triangleCount;
    for (int t = std::min(from, count); t >= 1; --t) {
        for (int i = 1; i <= 3; ++i) {
            if (networkVertex(work, t, i) == a && networkVertex(work, t, i % 3 + 1) == b) {
                k = i;
                return t;
            }
        }
    }
    k = 0;
    return 0;
}

bool surfaceSwapRegionEdge(int t, int k, float* work)
{
    NetworkArrayTables m(work);
    const Triangle T = m.read(t);
    const int k0 = k - 1;
    const int u = T.n[k0];
    if (u <= 0) return false;
    const Triangle U = m.read(u);
    if (!sameRegionSide(T.mark, U.mark)) return false;
    const int f = T.v[k0], g = T.v[(k0 + 1) % 3], p = T.v[(k0 + 2) % 3];
    int j = 0;
    const int q = acrossCorner(U, f, g, j);
    if (q <= 0) return false;
    const Quad quad = quadOf(m, p, f, g, q);
    return swapWanted(quad) && swapDiagonal(m, t, T, k0, u, U, j, quad);
}

int surfaceLocateAndInsert(int p, float* work)
{
    NetworkArrayTables m(work);
    return locateAndInsert(m, p, work);
}

int surfaceSplitNetworkEdge(int p, int t, int k, float* work)
{
    NetworkArrayTables m(work);
    std::vector<int> created;
    const int status = splitAt(m, p, t, k - 1, created);
    if (status != 0) return status;
    finishInsertion(m, p, t, created);
    return 0;
}

}  // namespace surflib

namespace {

// The steps of the build: the first triangle, in the order of insertion the rows give; the
// sweep of the rest; the finish.

// The row of the first point off the line through points 1 and 2 (by eps), or 0 when every
// point lies on it.
int firstOffLine(int N, const BulkArray<NetworkRowPoint>& rows)
{
    const float eps = surfaceState.eps;
    const double x1 = rows[1].x, y1 = rows[1].y;
    const double x2 = rows[2].x, y2 = rows[2].y;
    int k = 3;
    while (k <= N &&
           !(std::fabs((x1 - rows[static_cast<size_t>(k)].x) * (y1 - y2) -
                       (x1 - x2) * (y1 - rows[static_cast<size_t>(k)].y)) >= eps)) {
        ++k;
    }
    return k <= N ? k : 0;
}

// Exchanges point rows a and b, in the array and in the rows the sweep reads.
void swapRows(BulkArray<NetworkRowPoint>& rows, int a, int b, float* work)
{
    networkSwapPointRecords(work, a, b);
    std::swap(rows[static_cast<size_t>(a)], rows[static_cast<size_t>(b)]);
}

// The order of insertion: the rows as loaded (by x), except that row k, the first point off
// the line of rows 1 and 2, moves up to row 3 (the rows between move down one), and rows 2
// and 3 change places when 1, 2, 3 would run clockwise.
void insertionOrder(int k, BulkArray<NetworkRowPoint>& rows, float* work)
{
    assert(k >= 3);
    for (int j = k; j > 3; --j) swapRows(rows, j, j - 1, work);
    if (!leftOrOn(rows[1].x, rows[1].y, rows[2].x, rows[2].y, rows[3].x, rows[3].y))
        swapRows(rows, 2, 3, work);
}

// Triangle 1 of rows 1, 2, 3 (counter-clockwise), which are the whole hull.
void firstTriangle(SweepTables& m)
{
    NetworkLayout& n = surfaceState.network;
    n.triangleCount = 1;
    m.write(1, 1, 2, 3, 0, 0, 0, 0.0f);
    setHullLinks(m, 1, 3, 2);
    setHullLinks(m, 2, 1, 3);
    setHullLinks(m, 3, 2, 1);
    for (int j = 1; j <= 3; ++j) m.noteHullEdge(j, 1);
    n.hullStart = 1;
    surfaceState.networkWork.triangle = 1;
}

// The rows' x bounds for the locate of points the sweep cannot place from the hull
// (NetworkRowBounds), handed to the locate while this lives.
class SweepRowBounds {
public:
    SweepRowBounds() = default;
    ~SweepRowBounds() { surfaceSetRowBounds(nullptr); }
    SweepRowBounds(const SweepRowBounds&) = delete;
    SweepRowBounds& operator=(const SweepRowBounds&) = delete;

    // Works the bounds out for rows 1 .. N as they stand, from the x the sweep's tables hold
    // for them (those of the array's rows).
    void update(int N, const SweepTables& m)
    {
        const size_t blocks = (static_cast<size_t>(N) + kNetworkRowBlock - 1) / kNetworkRowBlock;
        blockHigh_.assign(blocks, 0.0);
        blockLow_.assign(blocks, 0.0);
        for (int j = 1; j <= N; ++j) {
            const size_t b = static_cast<size_t>(j - 1) / kNetworkRowBlock;
            const double x = m.x(j);
            const bool opens = (j - 1) % kNetworkRowBlock == 0;
            blockHigh_[b] = opens ? x : std::max(blockHigh_[b], x);
            blockLow_[b] = opens ? x : std::min(blockLow_[b], x);
        }
        rowBounds_ = {m.rows(), blockHigh_.data(), blockLow_.data(), N, nullptr, nullptr};
        surfaceSetRowBounds(&rowBounds_);
    }
    // Hands the locate the bounds of the blocks of triangles as they stand.
    void updateTriangles(const SweepTables& m)
    {
        rowBounds_.triangleLow = m.triangleLow();
        rowBounds_.triangleHigh = m.triangleHigh();
    }

private:
    std::vector<double> blockHigh_, blockLow_;
    NetworkRowBounds rowBounds_{};
};

// The sweep: rows 4 .. N in order, each outside the hull of the rows before it, so a fan over
// the hull edges that face it, then the swaps; a point that no hull edge faces is located
// instead.  A point that meets a vertex leaves the table (N shrinks, removed is set).
// inserted: the rows in the triangulation when it ends.  Returns 0 or 71 (reported).
int sweep(int& N, SweepTables& m, float* work, bool& removed, int& inserted)
{
    NetworkLayout& n = surfaceState.network;
    // The row bounds are made when a point first needs the locate, and again after a row left.
    SweepRowBounds rowBounds;
    auto boundRows = [&] { rowBounds.update(N, m); };
    bool rowsMoved = true;

    int start = 3;
    std::vector<int> created;  // the triangles a point's insertion made, kept from point to point
    for (int p = 4; p <= N;) {
        inserted = p - 1;
        n.pointCount = N;
        created.clear();
        int status = insertOutsideHull(m, p, start, created);
        if (status == 0) {
            swapEdges(m, p, created);
        } else if (status == kInsertNothingVisible) {
            if (rowsMoved) boundRows();
            rowsMoved = false;
            rowBounds.updateTriangles(m);
            status = locateAndInsert(m, p, work);
        }
        if (status == kTriangleTableFull) return status;
        if (status == kInsertCoincides || status == kInsertNotPlaced) {
            // The point meets a vertex once normalised: it leaves the table.
            m.removeRow(p, N);
            removeRow(work, p, N);
            removed = true;
            rowsMoved = true;
            continue;
        }
        start = m.hullNext(p) > 0 ? p : n.hullStart;
        ++p;
    }
    inserted = N;
    return 0;
}

}  // namespace

namespace surflib {

int surfaceTriangulatePoints(int& N, BulkArray<NetworkRowPoint>& rows, float* work)
{
    NetworkLayout& n = surfaceState.network;
    n.triangleCount = 0;
    n.pointCount = N;
    if (N < 3) return kCollinear;
    const int k = firstOffLine(N, rows);
    if (k == 0) return kCollinear;
    insertionOrder(k, rows, work);
    SweepTables tables(std::move(rows));
    tables.mapTriangleRows(work);
    firstTriangle(tables);
    bool removed = false;
    int inserted = 3;
    const int status = sweep(N, tables, work, removed, inserted);
    tables.finish(work, inserted);
    if (status != 0) return status;
    n.pointCount = N;
    if (removed) surfaceReportError(kDuplicatePoints);
    return 0;
}

}  // namespace surflib
