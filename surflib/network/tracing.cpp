// tracing.cpp - follows one contour level through the triangles of a network: the start
// candidates on the hull and beside excluded regions, the phases of a level (open lines, then
// closed lines), and one step through a triangle in the straight mode.  The curved mode's step
// is in curved_tracing.cpp, the line buffer the steps fill in line_buffer.cpp.
//
// In the straight mode a triangle crossed by a level has exactly two crossed edges when each
// vertex (and the centroid) counts as high (height >= level) or low: in counter-clockwise
// order one of them runs from low to high (the line's entry for the walk) and the other from
// high to low.  So a walk that enters through one crossed edge always leaves through the
// other, every line is walked in one direction, and each triangle is passed once per level:
// its mark turns -1 (finished) at the first pass and stops every later walk.  In the curved
// mode an edge can be crossed twice, where the surface dips through the level between two
// ends on one side of it; a triangle then keeps the crossings not yet traced in its mark and
// is passed again until none is left (curved_tracing.cpp).  Either way the work of a
// level is bounded by the triangle count whatever the heights hold.
#include "network/tracing.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <vector>

#include "core/numeric.h"
#include "core/state.h"
#include "network/interpolation.h"
#include "network/level_index.h"
#include "network/network.h"
#include "network/tracing_internal.h"

using namespace surflib;
using namespace surflib::tracer;

namespace {

bool inNegativeRegion(const float* work, int t)
{
    for (int k = 1; k <= 3; ++k) {
        if (surfaceRawNeighbour(work, t, k) < 0) return true;
    }
    return false;
}

// Some edge of t borders the hull, a negative region or an excluded triangle.
bool onBoundary(const float* work, int t)
{
    return boundaryEdge(work, t, 1) || boundaryEdge(work, t, 2) || boundaryEdge(work, t, 3);
}

bool curved() { return surfaceFlagOn(surfaceState.networkContour.curvedContours); }

// Edge k runs up through the level (counter-clockwise from low to high).
bool startEdge(const NetworkTriangle& tri, int k, float level)
{
    const float za = tri.z[k - 1], zb = tri.z[next(k) - 1];
    return !high(za, level) && high(zb, level);
}

// The level crosses the triangle through an edge other than k.
bool crossedElsewhere(const NetworkTriangle& tri, int k, float level)
{
    return startEdge(tri, next(k), level) || startEdge(tri, next(next(k)), level);
}

// The edge of nb that lies across from t, 0 when the tables do not say so.
int edgeTowards(const float* work, int nb, int t)
{
    for (int k = 1; k <= 3; ++k) {
        if (networkNeighbour(work, nb, k) == t) return k;
    }
    return 0;
}

// ---- The phases of a level ------------------------------------------------------------------

// The triangles a level's walks have passed, whose marks are cleared with the level's own.
using Trail = std::vector<int>;

// Walks one line from edge k of triangle t until it leaves the contoured part or, for a
// closed line, comes back to t through the same edge.  Returns true when it closed.  The
// triangles passed are added to the trail.
bool walkLine(float level, int t, int k, bool closing, int& budget, Trail& trail, float* work)
{
    const int T = surfaceState.network.triangleCount;
    const int startTriangle = t, startEdgeNumber = k;
    int start = 1;
    int tri = t, edge = k;
    while (budget-- > 0) {
        trail.push_back(tri);
        if (!surfaceTraceNetworkContour(level, tri, start, edge, work)) return false;
        if (surfaceRawNeighbour(work, tri, edge) < 1) return false;
        const int nb = networkNeighbour(work, tri, edge);
        if (nb < 1 || nb > T) return false;
        const int entry = edgeTowards(work, nb, tri);
        if (entry == 0) return false;
        // Each edge has one up crossing at most: back through the start edge is back at the start.
        if (closing && nb == startTriangle && entry == startEdgeNumber) return true;
        if (closing && nb == startTriangle && !curved()) return false;
        // A triangle with crossings left (the curved mode) is entered again; a finished one
        // ends the line.
        if (!(mark(work, nb) > kFinished) || networkExcluded(work, nb)) return false;
        tri = nb;
        edge = entry;
    }
    return false;
}

// The triangles the level meets beside the hull or an excluded triangle start as candidates;
// a triangle the level does not meet holds no start.
void markStartCandidates(const NetworkLevelIndex& index, const std::vector<int>& met, float* work)
{
    for (const int t : met) {
        if (index.startCandidate(t)) setMark(work, t, kCandidate);
    }
}

// The earliest of the met triangles (a position in met) that a walk over the trail from
// position `from` on may have given a new start: the start triangle's own position, or that of
// an earlier triangle the walk passed.  Those before it gave no start and were not touched.
size_t resumeAt(const std::vector<int>& met, size_t at, const Trail& trail, size_t from)
{
    assert(at < met.size() && from <= trail.size());
    int lowest = met[at];
    for (size_t i = from; i < trail.size(); ++i) lowest = std::min(lowest, trail[i]);
    return static_cast<size_t>(std::lower_bound(met.begin(), met.end(), lowest) - met.begin());
}

// Open lines in order of their start triangles.  After a line, the scan goes on from where a
// new start may have arisen, which finds the same next start as a scan from the first.
void openLines(float level, const std::vector<int>& met, int& budget, Trail& trail, float* work)
{
    size_t from = 0;
    bool traced = true;
    while (traced && budget > 0) {
        traced = false;
        for (size_t at = from; at < met.size() && budget > 0; ++at) {
            const int t = met[at];
            const bool candidate = mark(work, t) == kCandidate;
            // In the curved mode a triangle on the boundary that a line has passed can still
            // hold the start of another.
            if (!candidate && !(curved() && keepsCrossings(work, t) && onBoundary(work, t)))
                continue;
            int start = 0;
            if (candidate) {
                setMark(work, t, kNotVisited);
                const NetworkTriangle tri = surfaceNetworkTriangle(work, t);
                for (int k = 1; k <= 3; ++k) {
                    if (!boundaryEdge(work, t, k)) continue;
                    if (!curved() && startEdge(tri, k, level)) {
                        start = k;
                    } else if (crossedElsewhere(tri, k, level)) {
                        setMark(work, t, kCandidate);
                    }
                }
            }
            if (curved()) start = curvedStart(t, level, true, work);
            if (start == 0) continue;
            const size_t walked = trail.size();
            walkLine(level, t, start, false, budget, trail, work);
            endOpenLine(work);
            from = resumeAt(met, at, trail, walked);
            traced = true;
            break;
        }
    }
}

void closedLines(float level, const std::vector<int>& met, int& budget, Trail& trail, float* work)
{
    for (size_t at = 0; at < met.size() && budget > 0; ++at) {
        const int t = met[at];
        const float m = mark(work, t);
        if (m < kNotVisited || networkExcluded(work, t)) continue;
        int start = 0;
        if (curved()) {
            // Every crossing left is a start: a line through dips that no vertex shows, or one
            // that the walks so far have passed by.
            start = curvedStart(t, level, false, work);
            if (start == 0) setMark(work, t, kFinished);
        } else {
            setMark(work, t, kFinished);
            const NetworkTriangle tri = surfaceNetworkTriangle(work, t);
            for (int k = 1; k <= 3; ++k) {
                if (startEdge(tri, k, level)) start = k;
            }
        }
        if (start == 0) continue;
        holdFirstPieces(true);
        if (walkLine(level, t, start, true, budget, trail, work)) {
            endClosedLine(work);
        } else {
            endOpenLine(work);
        }
        holdFirstPieces(false);
        // The same triangle may hold the start of another line.
        if (curved()) --at;
    }
}

}  // namespace

namespace surflib {

bool tracer::boundaryEdge(const float* work, int t, int k)
{
    const int raw = surfaceRawNeighbour(work, t, k);
    if (raw < 1) return true;
    const int nb = networkNeighbour(work, t, k);
    if (nb > surfaceState.network.triangleCount) return true;
    return inNegativeRegion(work, nb) || networkExcluded(work, nb);
}

// ---- Shared helpers -----------------------------------------------------------------------------

int surfaceRawNeighbour(const float* work, int t, int k)
{
    assert(k >= 1 && k <= 3);
    return networkIndex(networkTriangleField(work, t, kTriNeighbour1 + k - 1));
}

// ---- One step -----------------------------------------------------------------------------------

namespace {

// The way of a line through the centroid split of a triangle in the straight mode: the spoke
// crossings and the exit crossing, and the exit edge.
struct TriangleWay {
    float points[3][2];  // spoke crossings, then the exit
    int spokes = 0;
    int exitEdge = 0;
};

// Straight mode: the line has entered on edge A-B (edge `edge` of t) and lies in sub-triangle
// A-B-G; a spoke whose ends lie on either side of the level is crossed; the exit edge follows.
void straightWay(const NetworkTriangle& tri, int t, int edge, float level, TriangleWay& way,
                 float* work)
{
    const NetworkContourWorking& w = surfaceState.networkContour;
    const int j = edge, jb = next(j), jc = next(jb);
    const NetworkCorner A = tri.corner(j - 1), B = tri.corner(jb - 1), C = tri.corner(jc - 1);
    const NetworkCorner G{tri.gx, tri.gy, surfaceNetworkHeight(tri.gx, tri.gy, t, j, work)};
    int& n = way.spokes;
    n = 0;
    auto spoke = [&](int sub, const NetworkCorner& from, const NetworkCorner& to) {
        surfaceSegmentCrossing(t, sub, level, from.x, from.y, from.z, to.x, to.y, to.z,
                               way.points[n][0], way.points[n][1], work);
    };
    if (crosses(G.z, B.z, level)) {
        spoke(j, G, B);
        ++n;
        if (!crosses(G.z, C.z, level)) {
            way.exitEdge = jb;
        } else {
            spoke(jb, G, C);
            ++n;
            way.exitEdge = jc;
        }
    } else {
        spoke(j, A, G);
        ++n;
        if (!crosses(G.z, C.z, level)) {
            way.exitEdge = jc;
        } else {
            spoke(jc, G, C);
            ++n;
            way.exitEdge = jb;
        }
    }
    int roots = 0;
    float x2 = 0.0f, y2 = 0.0f;
    assert(n >= 1 && n <= 2 && way.exitEdge >= 1);
    surfaceEdgeCubicCrossings(t, way.exitEdge, level, w.previousX, w.previousY, roots,
                              way.points[n][0], way.points[n][1], x2, y2, work);
}

}  // namespace

bool surfaceTraceNetworkContour(float level, int t, int& start, int& edge, float* work)
{
    SurfaceLibraryState& s = surfaceState;
    NetworkPolylineBuffer& b = line();
    NetworkContourWorking& w = s.networkContour;
    assert(t >= 1 && t <= s.network.triangleCount);
    if (edge < 1 || edge > 3) return false;
    if (surfaceFlagOn(w.curvedContours)) return curvedStep(level, t, start, edge, work);
    const NetworkTriangle tri = surfaceNetworkTriangle(work, t);

    if (start != 0) {
        w.previousX = b.count > 0 ? b.x[b.count - 1] : 0.0f;
        w.previousY = b.count > 0 ? b.y[b.count - 1] : 0.0f;
        int roots = 0;
        float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
        surfaceEdgeCubicCrossings(t, edge, level, w.previousX, w.previousY, roots, x1, y1, x2, y2,
                                  work);
        startLineAt(x1, y1, work);
    }
    if (b.count <= 0) return false;

    TriangleWay way;
    straightWay(tri, t, edge, level, way, work);
    for (int p = 0; p < way.spokes; ++p) {
        surfaceAppendContourPoint(way.points[p][0], way.points[p][1], work);
    }
    if (mark(work, t) < 2.0f && !networkInRegion(work, t)) setMark(work, t, kFinished);
    surfaceAppendContourPoint(way.points[way.spokes][0], way.points[way.spokes][1], work);
    start = 0;
    edge = way.exitEdge;
    return true;
}

// ---- Per level ------------------------------------------------------------------------------------

void surfaceContourNetworkLevel(float level, int wsize, float* work, NetworkLevelIndex* index)
{
    (void)wsize;
    SurfaceLibraryState& s = surfaceState;
    const int T = s.network.triangleCount;
    resetLine();
    if (work == nullptr || T < 1 || !std::isfinite(level)) return;

    // The level's label: its number format is chosen once, the text formatted without drawing.
    NetworkContourWorking& w = s.networkContour;
    w.level = level;
    w.labelValue = surfaceNarrow(static_cast<double>(level) * s.network.zrange + s.network.zmin);
    surfaceChooseNetworkLabel(w.labelValue);

    ContourSettings& c = s.contour;
    const bool onSurface = surfaceFlagOn(s.surface.contourOnSurface);
    const int labelsOn = c.labelsOn, labelSkip = c.labelSkip;
    if (onSurface) {
        c.labelsOn = 0;
        c.labelSkip = 0;
    }

    // Working marks start from 0, cleared over the whole network once a map; each level then
    // clears what it marked.  Triangles with heights that are no number are never met.
    std::optional<NetworkLevelIndex> own;
    if (index == nullptr) index = &own.emplace(work);
    if (!index->marksCleared) {
        for (int t = 1; t <= T; ++t) {
            if (!networkInRegion(work, t)) setMark(work, t, kNotVisited);
        }
        index->marksCleared = true;
    }
    const std::vector<int>& met = index->meeting(level);
    // A level met only by triangles beyond the picture's reach draws nothing the picture shows:
    // it is not traced.  A map zoomed far into its data keeps many levels apart on the picture,
    // and most of them may lie far beyond it.
    if (!onSurface && !index->mayShow(met)) return;
    Trail trail;
    markStartCandidates(*index, met, work);
    // Every step finishes a triangle, or in the curved mode traces two of its six crossings at
    // least, so a level never takes more steps than that; the budget makes that hold whatever
    // the tables hold.
    int budget = surfaceFlagOn(w.curvedContours) ? 3 * T + 1 : T + 1;
    openLines(level, met, budget, trail, work);
    closedLines(level, met, budget, trail, work);

    const auto clear = [work](const std::vector<int>& marked) {
        for (const int t : marked) {
            if (mark(work, t) >= kFinished) setMark(work, t, kNotVisited);
        }
    };
    clear(met);
    clear(trail);
    emptyLine();
    if (onSurface) {
        c.labelsOn = labelsOn;
        c.labelSkip = labelSkip;
    }
}

}  // namespace surflib
