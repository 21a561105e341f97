// bandfill.cpp - band-filled contour maps of gridded heights: FILCON fills every band between
// successive levels with the fill codes given, ADDFIL adds one band to the map drawn last, and
// the fill key shows the bands beside the map.
//
// A band is filled cell by cell, row by row from the bottom.  Cells wholly inside the band are
// gathered along a row into one rectangle; a partly covered cell is split at its centre into
// four triangles, the paths of the band's two heights are traced through it with the band on
// their right, and the paths and the cell's corners are linked clockwise into closed polygons.
// Polygons are gathered in the workspace and filled in batches.
#include "grid/bandfill.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/errors.h"
#include "maps/filled_map.h"
#include "maps/intervals.h"
#include "core/kernel_layer.h"
#include "maps/level_thinning.h"
#include "maps/map_frame.h"
#include "maps/map_levels.h"
#include "maps/map_numbers.h"
#include "maps/map_transform.h"
#include "core/numeric.h"
#include "core/routine_frame.h"
#include "core/state.h"
#include "core/workspace.h"
#include "grid/cell_sweep.h"
#include "grid/gridding.h"
#include "grid/overlays.h"
#include "grid/tracing.h"
#include "tarvthreads.h"
#include "tterrlib.h"

using namespace surflib;

namespace {

constexpr float kLift = 5.0e-7f;

// ---- One cell ---------------------------------------------------------------------------------
// Corners 1 lower right, 2 upper right, 3 upper left, 4 lower left; edges 1 bottom, 2 right,
// 3 top, 4 left.  Going counter-clockwise, edge e runs from corner edgeFrom[e] to edgeTo[e].
constexpr int kEdgeFrom[5] = {0, 4, 1, 2, 3};
constexpr int kEdgeTo[5] = {0, 1, 2, 3, 4};
constexpr int kCornerX[5] = {0, 1, 1, 0, 0};
constexpr int kCornerY[5] = {0, 0, 1, 1, 0};

constexpr int kPathPoints = 8;
struct CellPath {
    int entry, exit;
    int count;
    float x[kPathPoints], y[kPathPoints];
    bool taken;
};

struct Cell {
    float v[5];    // corner heights
    float x0, y0;  // lower-left corner, picture units
    float x1, y1;  // upper-right corner: the neighbouring cells' x0 and y0, so that they tile
    float tol;     // equality tolerance of crossings
};

bool high(float z, float level) { return surfaceGridNodeHigh(z, level); }

// A band's edges as its cells are filled: both lifted a little, so that a height on a level
// lies in the band above it.
float lifted(float z) { return surfaceNarrow(z + static_cast<double>(kLift)); }

float fraction(const Cell& c, float za, float zb, float level, float middle)
{
    if (std::fabs(za - level) <= c.tol && std::fabs(zb - level) <= c.tol) return middle;
    const double t = (static_cast<double>(za) - level) / (static_cast<double>(za) - zb);
    return t >= 0.0 && t <= 1.0 ? static_cast<float>(t) : middle;
}

// A point at the fractions fx, fy of the cell (0 and 1 give its sides exactly).
void addPoint(CellPath& p, const Cell& c, double fx, double fy)
{
    if (p.count >= kPathPoints) return;
    p.x[p.count] = surfaceNarrow(c.x0 + fx * (static_cast<double>(c.x1) - c.x0));
    p.y[p.count] = surfaceNarrow(c.y0 + fy * (static_cast<double>(c.y1) - c.y0));
    ++p.count;
}

// A point at fraction t from corner a towards corner b.
void addBetween(CellPath& p, const Cell& c, int a, int b, double t)
{
    addPoint(p, c, kCornerX[a] + t * (kCornerX[b] - kCornerX[a]),
             kCornerY[a] + t * (kCornerY[b] - kCornerY[a]));
}

// The crossing of the level on the side from corner a to corner b, worked out from the side's
// lower or left corner whichever way the path runs, so that the cell beside, which shares the
// side and runs it the other way, puts the crossing at the same point and the pieces tile.
void addSideCrossing(CellPath& p, const Cell& c, int a, int b, float level)
{
    const bool fromA = kCornerX[a] + kCornerY[a] < kCornerX[b] + kCornerY[b];
    const int first = fromA ? a : b, second = fromA ? b : a;
    addBetween(p, c, first, second, fraction(c, c.v[first], c.v[second], level, 0.5f));
}

int edgeOf(int a, int b)
{
    for (int e = 1; e <= 4; ++e) {
        if ((kEdgeFrom[e] == a && kEdgeTo[e] == b) || (kEdgeFrom[e] == b && kEdgeTo[e] == a))
            return e;
    }
    return 0;
}

// The corner next to `corner` that is not `other`.
int beyond(int corner, int other)
{
    const int next = corner % 4 + 1, previous = (corner + 2) % 4 + 1;
    return next == other ? previous : next;
}

// Traces the path of level that enters the cell on edge e (the height rising through the level
// counter-clockwise there), with the higher ground on its right.
CellPath surfaceBuildCellBand(const Cell& c, float level, int e)
{
    CellPath p{};
    p.entry = e;
    const int a = kEdgeTo[e], b = kEdgeFrom[e];
    const int cc = beyond(a, b), d = beyond(b, a);
    const float za = c.v[a], zb = c.v[b], zc = c.v[cc], zd = c.v[d];
    const float zm = surfaceNarrow((static_cast<double>(za) + zb + zc + zd) / 4.0);
    addSideCrossing(p, c, a, b, level);
    auto exitThrough = [&](int from, int to) {
        addSideCrossing(p, c, from, to, level);
        p.exit = edgeOf(from, to);
    };
    auto centreToD = [&]() {
        addBetween(p, c, a, d, 0.5 + 0.5 * fraction(c, zm, zd, level, 0.5f));
    };
    if (high(zm, level)) {
        addBetween(p, c, b, cc, 0.5 * fraction(c, zb, zm, level, 0.5f));
        if (high(zd, level)) {
            exitThrough(d, b);
        } else {
            centreToD();
            if (!high(zc, level)) {
                addBetween(p, c, b, cc, 1.0 - 0.5 * fraction(c, zc, zm, level, 0.5f));
                exitThrough(a, cc);
            } else {
                exitThrough(cc, d);
            }
        }
    } else {
        addBetween(p, c, a, d, 0.5 * fraction(c, za, zm, level, 0.5f));
        if (!high(zc, level)) {
            exitThrough(a, cc);
        } else {
            addBetween(p, c, b, cc, 1.0 - 0.5 * fraction(c, zc, zm, level, 0.5f));
            if (!high(zd, level)) {
                exitThrough(cc, d);
            } else {
                centreToD();
                exitThrough(d, b);
            }
        }
    }
    return p;
}

void reversePath(CellPath& p)
{
    std::swap(p.entry, p.exit);
    std::reverse(p.x, p.x + p.count);
    std::reverse(p.y, p.y + p.count);
}

// The polygons gathered for one fill: counts, x and y in the fill partition.
struct PolygonStore {
    float* counts;
    float* x;
    float* y;
    long long capacity;   // points (4m)
    long long countRoom;  // polygons (2m)
    long long points;
    long long polygons;
    long long open;  // first point of the polygon being built
    bool filling;    // fill code 0 or more
};

void flushPolygons(PolygonStore& st)
{
    if (st.polygons > 0 && st.filling) {
        const int np = static_cast<int>(st.polygons);
        surfaceFillMapAreas(np, st.counts, st.x, st.y);
    }
    st.points = 0;
    st.polygons = 0;
    st.open = 0;
}

void beginPolygon(PolygonStore& st)
{
    if (st.points > st.capacity - 80 || st.polygons >= st.countRoom) flushPolygons(st);
    st.open = st.points;
}

void polygonPoint(PolygonStore& st, float x, float y)
{
    if (st.points >= st.capacity) return;
    st.x[st.points] = x;
    st.y[st.points] = y;
    ++st.points;
}

void endPolygon(PolygonStore& st)
{
    if (st.points <= st.open) return;
    // beginPolygon left room for the polygon (at most 8 paths of kPathPoints points, the cell's
    // four corners and the closing point: 69 of the 80 points it keeps free) and its count.
    assert(st.points < st.capacity && st.polygons < st.countRoom);
    polygonPoint(st, st.x[st.open], st.y[st.open]);
    st.counts[st.polygons] = static_cast<float>(st.points - st.open);
    ++st.polygons;
}

// The polygons of a strip of cell rows, gathered on a thread of their own while other threads
// gather the strips beside it.  They go into the workspace store strip by strip afterwards,
// through the same steps as polygons gathered there directly, so that the batches filled are
// the ones a single pass over the rows makes.  A strip keeps a rectangle as two corners.
struct StripPolygons {
    struct Corner {
        float x, y;
    };
    std::vector<Corner> points;        // each polygon's points but its closing one
    std::vector<std::uint8_t> counts;  // points of each polygon begun (0 when it stayed empty)
    size_t open = 0;                   // first point of the polygon being built
};

// The count of a rectangle, kept as its lower left and upper right corners.  A polygon of a
// cell has at most 69 points (endPolygon).
constexpr std::uint8_t kStripRectangle = 255;

// Points a strip keeps room for from one band to the next: a map fills many bands.
constexpr size_t kStripKeptPoints = size_t{1} << 16;

void beginPolygon(StripPolygons& st) { st.open = st.points.size(); }

void polygonPoint(StripPolygons& st, float x, float y) { st.points.push_back({x, y}); }

void endPolygon(StripPolygons& st)
{
    const size_t n = st.points.size() - st.open;
    assert(n < kStripRectangle);
    st.counts.push_back(static_cast<std::uint8_t>(n));
}

void emitRectangle(StripPolygons& st, float left, float right, float bottom, float top)
{
    st.points.push_back({left, bottom});
    st.points.push_back({right, top});
    st.counts.push_back(kStripRectangle);
}

void emitRectangle(PolygonStore& st, float left, float right, float bottom, float top);

// Hands the strip's polygons to the workspace store, in the order they were gathered, and
// empties the strip.
void handOver(StripPolygons& strip, PolygonStore& st)
{
    const StripPolygons::Corner* p = strip.points.data();
    for (const std::uint8_t n : strip.counts) {
        if (n == kStripRectangle) {
            emitRectangle(st, p[0].x, p[1].x, p[0].y, p[1].y);
            p += 2;
            continue;
        }
        beginPolygon(st);
        for (const StripPolygons::Corner* end = p + n; p < end; ++p) polygonPoint(st, p->x, p->y);
        endPolygon(st);
    }
    strip.points.clear();
    strip.counts.clear();
    if (strip.points.capacity() > kStripKeptPoints) {
        strip.points.shrink_to_fit();
        strip.counts.shrink_to_fit();
    }
}

void emitRectangle(PolygonStore& st, float left, float right, float bottom, float top)
{
    beginPolygon(st);
    polygonPoint(st, left, bottom);
    polygonPoint(st, right, bottom);
    polygonPoint(st, right, top);
    polygonPoint(st, left, top);
    endPolygon(st);
}

// Links the paths and the corners of a cell into closed polygons, going clockwise round the
// cell from where each path leaves.  Corners 3 and 4 lie at runLeft when a run of whole cells
// ends at this cell.
template <class Store>
void surfaceEmitBandPolygon(Store& st, const Cell& c, CellPath* paths, int n, float runLeft)
{
    for (int startIndex = 0; startIndex < n; ++startIndex) {
        if (paths[startIndex].taken) continue;
        beginPolygon(st);
        const int startEdge = paths[startIndex].entry;
        int current = startIndex;
        // Each path and each corner enters a polygon at most once.
        for (int guard = 0; guard < 4 * (n + 4); ++guard) {
            CellPath& p = paths[current];
            p.taken = true;
            for (int k = 0; k < p.count; ++k) polygonPoint(st, p.x[k], p.y[k]);
            int e = p.exit;
            int next = -1;
            for (int turns = 0; turns < 5; ++turns) {
                for (int k = 0; k < n; ++k) {
                    if (!paths[k].taken && paths[k].entry == e) {
                        next = k;
                        break;
                    }
                }
                if (next >= 0 || e == startEdge) break;
                const int corner = e == 1 ? 4 : e - 1;
                const float x = corner >= 3 ? runLeft : c.x1;
                polygonPoint(st, x, kCornerY[corner] != 0 ? c.y1 : c.y0);
                e = e == 1 ? 4 : e - 1;
            }
            if (next < 0) break;
            current = next;
        }
        endPolygon(st);
    }
}

// A cell that the band crosses: the paths of lo (when a corner lies below it, bit 0 of sides)
// and of top (a corner at or above it, bit 1) traced through it and linked into polygons.
template <class Store>
void fillCutCell(Store& st, const Cell& c, float lo, float top, unsigned sides, float runLeft)
{
    CellPath paths[8];
    int n = 0;
    if ((sides & 1u) != 0) {
        for (int e = 1; e <= 4 && n < 8; ++e) {
            if (!high(c.v[kEdgeFrom[e]], lo) && high(c.v[kEdgeTo[e]], lo)) {
                paths[n++] = surfaceBuildCellBand(c, lo, e);
            }
        }
    }
    if ((sides & 2u) != 0) {
        for (int e = 1; e <= 4 && n < 8; ++e) {
            if (!high(c.v[kEdgeFrom[e]], top) && high(c.v[kEdgeTo[e]], top)) {
                paths[n] = surfaceBuildCellBand(c, top, e);
                reversePath(paths[n]);
                ++n;
            }
        }
    }
    surfaceEmitBandPolygon(st, c, paths, n, runLeft);
}

// What the cells of one band need of the grid, row by row.
struct BandRow {
    float lo, top;         // the band's edges
    const float* z;        // the grid, row by row
    int nx;                // nodes in a row
    const float* columnX;  // picture x of each node column, the last the grid's right edge
    const float* rowYs;    // picture y of each node row, the last the grid's top edge
    float rowY(int j) const { return rowYs[j - 1]; }
};

// Each node's side of the band in node row j: bit 0 below lo, bit 1 at or above top.
void classifyNodes(const BandRow& r, int j, unsigned char* side)
{
    const float* row = r.z + static_cast<long long>(j - 1) * r.nx;
    for (int i = 0; i < r.nx; ++i) {
        const unsigned below = high(row[i], r.lo) ? 0u : 1u, above = high(row[i], r.top) ? 2u : 0u;
        side[i] = static_cast<unsigned char>(below | above);
    }
}

// The cells of row j from left to right.  all[k] and any[k] combine the sides of cell k's four
// corners: a bit in all puts the cell wholly below or wholly above the band, no bit in any puts
// it wholly inside.  The cells outside, most of a row, are passed over a block at a time.
template <class Store>
void fillCellRow(Store& st, Cell& c, const BandRow& r, int j, const unsigned char* all,
                 const unsigned char* any)
{
    auto at = [&](int i, int jj) { return r.z[static_cast<long long>(jj - 1) * r.nx + (i - 1)]; };
    const int cells = r.nx - 1;
    bool run = false;
    float runLeft = 0.0f;
    for (int k = 0; k < cells; ++k) {
        if (!run) {
            const void* next = std::memchr(all + k, 0, static_cast<size_t>(cells - k));
            if (next == nullptr) break;
            k = static_cast<int>(static_cast<const unsigned char*>(next) - all);
        }
        if (all[k] != 0) {
            emitRectangle(st, runLeft, r.columnX[k], c.y0, c.y1);
            run = false;
            continue;
        }
        if (any[k] == 0) {
            if (!run) runLeft = r.columnX[k];
            run = true;
            continue;
        }
        const int i = k + 1;
        c.x0 = r.columnX[k];
        c.x1 = r.columnX[k + 1];
        c.v[1] = at(i + 1, j);
        c.v[2] = at(i + 1, j + 1);
        c.v[3] = at(i, j + 1);
        c.v[4] = at(i, j);
        fillCutCell(st, c, r.lo, r.top, any[k], run ? runLeft : c.x0);
        run = false;
    }
    if (run) emitRectangle(st, runLeft, r.columnX[cells], c.y0, c.y1);
}

// The cells of rows jFirst .. jEnd - 1, row by row from the bottom.
template <class Store> void fillCellRows(Store& st, Cell& c, const BandRow& r, int jFirst, int jEnd)
{
    std::vector<unsigned char> lower(static_cast<size_t>(r.nx)), upper(lower.size());
    std::vector<unsigned char> all(lower.size()), any(lower.size());
    classifyNodes(r, jFirst, lower.data());
    for (int j = jFirst; j < jEnd; ++j) {
        classifyNodes(r, j + 1, upper.data());
        for (int i = 0; i + 1 < r.nx; ++i) {
            all[i] = lower[i] & lower[i + 1] & upper[i] & upper[i + 1];
            any[i] = lower[i] | lower[i + 1] | upper[i] | upper[i + 1];
        }
        c.y0 = r.rowY(j);
        c.y1 = r.rowY(j + 1);
        fillCellRow(st, c, r, j, all.data(), any.data());
        std::swap(lower, upper);
    }
}

// Cells a strip of rows holds at the least when a band's cells are shared among threads: a
// thread's part costs about as much as a few thousand cells.
constexpr long long kCellsPerStrip = 1 << 15;

// The strips the rows of a band are shared in on `cores` processors: one on a single processor
// or for a small grid, else enough that the threads that finish first take more.
int stripsOf(int rows, int cellsInRow, int cores)
{
    if (cores <= 1 || rows < 2) return 1;
    const long long strips = 1LL * rows * cellsInRow / kCellsPerStrip;
    return static_cast<int>(std::clamp<long long>(strips, 1, std::min(4LL * cores, 1LL * rows)));
}

// The cells of the band that the sweep holds, row by row, as fillCellRow fills them: the
// cells it leaves out are wholly below or above the band, and like the row's end close the run
// of whole cells before them.
void fillSweptCells(PolygonStore& st, Cell& c, const BandRow& r, const SurfaceCellSweep& cells)
{
    auto at = [&](int i, int j) { return r.z[static_cast<long long>(j - 1) * r.nx + (i - 1)]; };
    auto sides = [&](float v) { return (high(v, r.lo) ? 0u : 1u) | (high(v, r.top) ? 2u : 0u); };
    int row = 0, last = 0;  // the row and the cell visited last
    bool run = false;
    float runLeft = 0.0f;
    auto closeRun = [&]() {
        if (!run) return;
        emitRectangle(st, runLeft, r.columnX[last], c.y0, c.y1);
        run = false;
    };
    cells.eachRising([&](int i, int j) {
        if (j != row || i != last + 1) closeRun();
        if (j != row) {
            row = j;
            c.y0 = r.rowY(j);
            c.y1 = r.rowY(j + 1);
        }
        last = i;
        c.v[1] = at(i + 1, j);
        c.v[2] = at(i + 1, j + 1);
        c.v[3] = at(i, j + 1);
        c.v[4] = at(i, j);
        const unsigned any = sides(c.v[1]) | sides(c.v[2]) | sides(c.v[3]) | sides(c.v[4]);
        if (any == 0) {
            if (!run) runLeft = r.columnX[i - 1];
            run = true;
            return;
        }
        c.x0 = r.columnX[i - 1];
        c.x1 = r.columnX[i];
        fillCutCell(st, c, r.lo, r.top, any, run ? runLeft : c.x0);
        run = false;
    });
    closeRun();
}

// ---- Lines of FILCON ----------------------------------------------------------------------------

void traceListedLine(float level, int lineIndex, int wsize, float* work, SurfaceCellSweep* cells)
{
    SurfaceLibraryState& s = surfaceState;
    const int pen = surfaceLevelPen(lineIndex);
    surfaceUseLinePen(pen);
    surfaceTraceGridContour(s.grid.nxIntervals, s.grid.nyIntervals, level, wsize, work, nullptr,
                            cells);
    surfaceListDrawnLevel(level, pen);
}

// A level bounding bands of a filled map, with its number among the levels asked.
struct BandLevel {
    double height;
    long long number;
};

// The levels bounding the bands of a filled map, rising, and after them the level the top band
// reaches up to: the listed heights up to the first above zMax (with the slack tol; the first
// is always taken), or the equally spaced levels of the plan up to zMax that the picture shows
// apart.
std::vector<BandLevel> filledMapLevels(const SurfaceLevelPlan& plan, const float* listed, int n,
                                       double zMax, double tol, int wsize, const float* work)
{
    std::vector<BandLevel> out;
    if (listed != nullptr) {
        int k = 0;
        do {
            out.push_back({listed[k], k});
            ++k;
        } while (k < n && surfaceCountLevels(listed[k], 0.0, zMax, tol) > 0);
        out.push_back(k < n ? BandLevel{listed[k], k} : out.back());
        return out;
    }
    const long long count = std::max(1LL, surfaceCountLevels(plan.first, plan.step, zMax, tol));
    for (const long long k : surfaceThinGridLevels(plan.first, plan.step, count, wsize, work))
        out.push_back({plan.first + static_cast<double>(k) * plan.step, k});
    out.push_back({plan.first + static_cast<double>(count) * plan.step, count});
    return out;
}

// ---- The steps of FILCON ------------------------------------------------------------------------

// The grid of a map as the caller gives it.
struct GridWindow {
    int nx;
    float xmin, xmax;
    int ny;
    float ymin, ymax;
};

// A filled map as FILCON plans it.
struct FilledGridMap {
    int n = 0;          // levels asked (the list's count with the list in force)
    bool list = false;  // the level list is in force
    float listed[kSurfaceMaxLevels];
    CodeCycle codes{nullptr, 0};  // the caller's n + 1 codes, used in turn
    float dataMin = 0.0f, dataMax = 0.0f;
    SurfaceLevelPlan plan{};
};

// The check of the call, the grid loaded into the workspace and the levels planned over its
// height range; false (reported) when the map cannot be drawn.
bool openFilledMap(const GridWindow& w, const float* z, int ncont, int lineSwitch, const int* codes,
                   int key, int wsize, float* work, FilledGridMap& map)
{
    SurfaceLibraryState& s = surfaceState;
    surfaceBeginDrawing(kBeginGriddedMap);
    map.n = surfaceMapLevelCount(ncont);
    map.codes = {codes, codes != nullptr ? static_cast<long long>(map.n) + 1 : 0};
    surfaceSetFillKeySwitch(key);
    map.list = surfaceFlagOn(s.contour.levelListOn);
    if (map.list) {
        map.n = std::clamp(s.levels.count, 0, kSurfaceMaxLevels);
        std::copy(s.levels.heights, s.levels.heights + map.n, map.listed);
    }
    surfaceClearMapRecords();
    s.smoothedLines = 0;
    if (lineSwitch != 0) surfaceReportError(kBadLineSwitch);
    if (!surfaceRecordGrid(w.nx, w.xmin, w.xmax, w.ny, w.ymin, w.ymax)) {
        surfaceAbandonDrawing();
        return false;
    }
    if (!surfaceLoadMapGrid(z, wsize, work, surfacePartitionFillWorkspace)) return false;
    map.dataMin = s.grid.zMin;
    map.dataMax = s.grid.zMax;
    map.plan = surfacePlanLevels(map.dataMin, map.dataMax, map.n);
    return true;
}

// The map's height range (the limits when they are on) and contour step, and the frame laid
// out; false, the data range put back, when the frame fails.
bool layOutFilledMap(const FilledGridMap& map)
{
    SurfaceLibraryState& s = surfaceState;
    GridState& g = s.grid;
    if (surfaceFlagOn(s.contour.limitsOn)) {
        g.zMin = s.contour.zLow;
        g.zMax = s.contour.zHigh;
    }
    const int n = map.n;
    const double step = map.list
        ? (n > 1 ? static_cast<double>(map.listed[1]) - map.listed[0] : 0.0)
        : map.plan.step;
    g.contourInterval = surfaceNarrow(step);
    if (!surfaceMapFrame(false)) {
        g.zMin = map.dataMin;
        g.zMax = map.dataMax;
        return false;
    }
    surfaceRestartLevelList();
    surfaceRestartLabelRhythm();
    return true;
}

// One step of a filled map: a band from lo to hi with its fill code, or a line at lo.
struct FilledMapStep {
    bool line;
    float lo, hi;
    int code;
};

// The bands and the lines over them of a map laid out, in the order they are drawn: each band
// with its code, then the line at its lower level when lines are asked.
std::vector<FilledMapStep> planFilledMap(FilledGridMap& map, int wsize, const float* work)
{
    const SurfaceLibraryState& s = surfaceState;
    const bool limits = surfaceFlagOn(s.contour.limitsOn);
    const double dataMin = map.dataMin, dataMax = map.dataMax;
    const double zMax = s.grid.zMax;
    const double tol = 1.0e-4 * (std::fabs(static_cast<double>(s.grid.zMin)) + std::fabs(zMax));
    const std::vector<BandLevel> levels =
        filledMapLevels(map.plan, map.list ? map.listed : nullptr, map.n, zMax, tol, wsize, work);
    const bool lines = s.contour.fillLinesSwitch == 1;
    std::vector<FilledMapStep> steps;
    auto band = [&](double from, double to) {
        steps.push_back({false, surfaceNarrow(from), surfaceNarrow(to), map.codes.take()});
    };
    auto lineAt = [&](double level) {
        if (!lines || !(level - dataMin > tol)) return;
        steps.push_back({true, surfaceNarrow(level + static_cast<double>(kLift)), 0.0f, 0});
    };
    // With the limits the bands run up from the lower limit, the first ending one level above
    // it; without, from the data minimum to the first level.
    double lower = limits ? levels.front().height : dataMin;
    for (size_t i = limits ? 1 : 0; i + 1 < levels.size(); ++i) {
        double c = levels[i].height;
        if (c - lower > tol) {
            if (std::fabs(c - zMax) <= tol) c = zMax;
            band(lower, c);
            // The bands merged into this one, between levels left out, give up their codes.
            if (i > 0) map.codes.pass(levels[i].number - levels[i - 1].number - 1);
        }
        lineAt(lower);
        lower = c;
    }
    if (!limits) {
        // Up to the next level above the data, or the data maximum.
        const double next = levels.back().height;
        const double topOf = next > dataMax ? next : std::max(zMax, dataMax);
        const double thick = 1.0e-4 * (std::fabs(dataMin) + std::fabs(dataMax));
        if (topOf - lower > thick) band(lower, topOf);
        lineAt(lower);
    }
    return steps;
}

// Fills the bands and traces the lines of the plan in turn.  Many bands or lines visit only the
// cells each meets, found for all of them at once; a few pass over every cell faster than the
// cells are sorted into a sweep.
void drawFilledMap(const std::vector<FilledMapStep>& steps, int wsize, float* work)
{
    const SurfaceLibraryState& s = surfaceState;
    std::vector<SurfaceCellQuery> bandQueries;
    std::vector<float> lineLevels;
    for (const FilledMapStep& step : steps) {
        if (step.line) {
            lineLevels.push_back(step.lo);
        } else {
            bandQueries.push_back(surfaceBandCells(lifted(step.lo), step.hi));
        }
    }
    SurfaceCellSweep bandCells, lineCells;
    if (bandQueries.size() >= kSurfaceSweptRun && surfaceGridFitsWorkspace(wsize))
        bandCells = SurfaceCellSweep(s.grid.nx, s.grid.ny, work + s.partition.grid, bandQueries);
    if (lineLevels.size() >= kSurfaceSweptRun)
        lineCells = surfaceLevelSweep(lineLevels, wsize, work);
    int lineIndex = 0;
    long long filled = 0;
    for (const FilledMapStep& step : steps) {
        if (step.line) {
            traceListedLine(step.lo, lineIndex++, wsize, work, &lineCells);
            continue;
        }
        const int noLines = 0, plain = 0;
        // Bands past the table's room are not listed; that is reported once, below.
        surfaceFillGridBand(step.lo, step.hi, step.code, noLines, plain, wsize, work, false,
                            &bandCells);
        ++filled;
    }
    if (filled > kSurfaceMaxBands) surfaceReportError(kBandTableFull);
}

// The list keeps the heights it was given (the lines drawn at them carry their pens), so the
// next map with the list in force draws the same bands.
void keepLevelList(const FilledGridMap& map)
{
    if (!map.list) return;
    ContourLevelList& l = surfaceState.levels;
    std::copy(map.listed, map.listed + map.n, l.heights);
    l.count = map.n;
}

}  // namespace

namespace surflib {

// ---- Cells of one band --------------------------------------------------------------------------

SurfaceCellQuery surfaceBandCells(float lo, float hi) { return {lo, lifted(hi)}; }

void surfaceFillGridCells(float lo, float hi, float* work, SurfaceCellSweep* cells)
{
    SurfaceLibraryState& s = surfaceState;
    const GridState& g = s.grid;
    const WorkspacePartition& part = s.partition;
    surfaceSelectPen(surfaceMapPen(s.contour.linePen));
    // The code surfaceFillGridBand stored; surfaceSetFillCode decodes it for the fills below.
    surfaceSetFillCode(s.saved.currentFillCode);
    const long long m = part.fillPieceWords;
    PolygonStore st{
        work + part.fillCounts,      work + part.fillX, work + part.fillY, 4 * m, 2 * m, 0, 0, 0,
        s.saved.currentFillCode >= 0};
    if (!st.filling) return;
    const SurfaceTiledFills tiled;  // the pieces of a band do not overlap
    const float top = lifted(hi);
    const float* z = work + part.grid;
    Cell c{};
    c.tol = surfaceNarrow(1.0e-4 * std::fabs(static_cast<double>(g.contourInterval)));
    // The picture x of every node column and y of every node row, worked out once for all the
    // cells: a cell's sides are its neighbours' own, so that the pieces of the band tile.  The
    // map coordinates stay in double: far from the origin single precision would round
    // neighbouring columns to one place and leave the picture between them unfilled.
    std::vector<float> columnX(static_cast<size_t>(std::max(g.nx, 1)));
    for (int i = 1; i < g.nx; ++i)
        columnX[i - 1] = surfaceMapToPictureXGuarded(g.xMin + (i - 1.0) * g.xSpacing);
    columnX.back() = surfaceMapToPictureXGuarded(g.xMax);
    std::vector<float> rowY(static_cast<size_t>(std::max(g.ny, 1)));
    for (int j = 1; j < g.ny; ++j)
        rowY[j - 1] = surfaceMapToPictureYGuarded(g.yMin + (j - 1.0) * g.ySpacing);
    rowY.back() = surfaceMapToPictureYGuarded(g.yMax);
    const BandRow row{lo, top, z, g.nx, columnX.data(), rowY.data()};
    if (cells != nullptr && cells->select(z, lo, top)) {
        fillSweptCells(st, c, row, *cells);
        flushPolygons(st);
        return;
    }
    const int rows = g.ny - 1;
    const int cores = tarv::usableCores();
    const int strips = stripsOf(rows, g.nx - 1, cores);
    if (strips <= 1) {
        fillCellRows(st, c, row, 1, g.ny);
    } else {
        // Kept from band to band, each strip empty between them (handOver).
        static std::vector<StripPolygons> parts;
        if (parts.size() < static_cast<size_t>(strips)) parts.resize(static_cast<size_t>(strips));
        auto firstRow = [&](int k) { return 1 + static_cast<int>(1LL * rows * k / strips); };
        tarv::shareWork(strips, cores - 1, [&](int k, int) {
            Cell own = c;
            fillCellRows(parts[static_cast<size_t>(k)], own, row, firstRow(k), firstRow(k + 1));
        });
        for (int k = 0; k < strips; ++k) handOver(parts[static_cast<size_t>(k)], st);
    }
    flushPolygons(st);
}

void surfaceFillGridBand(float low, float high, int code, int lines, int lineSwitch, int wsize,
                         float* work, bool warnFull, SurfaceCellSweep* cells)
{
    SurfaceLibraryState& s = surfaceState;
    int status = 0;
    if (s.drawing.code != kDrawingGriddedMap || s.grid.mapWorkspaceSize != wsize ||
        s.grid.mapWorkspaceSize == 0 || work == nullptr) {
        status = kNoDrawingToAddTo;
    } else {
        surfacePartitionFillAt(s.grid.gridOffset, wsize, status);
    }
    if (status > 0) {
        surfaceReportError(status);
        return;
    }
    surfaceBeginDrawing(kAddToGriddedMap);
    s.smoothedLines = 0;
    if (lineSwitch != 0) surfaceReportError(kBadLineSwitch);
    if (!(std::fabs(static_cast<double>(high) - low) >= s.eps)) {
        surfaceReportError(kThinBand);
        return;
    }
    // The band's code stays in the state: surfaceFillGridCells selects it for the band's pieces
    // and surfaceFillPolygons (core/kernel_layer.cpp) reads it when it fills them.
    s.saved.currentFillCode = code;
    const float lo = lifted(low);
    int withLines = lines;
    if (withLines != 0 && withLines != 1) {
        surfaceReportError(kBadSwitch);
        withLines = 1;
    }
    const int output = s.outputEnabled;
    s.outputEnabled = 0;
    surfaceFillGridCells(lo, high, work, cells);
    s.outputEnabled = output;
    if (withLines == 1) {
        const int pen = surfaceMapPen(s.contour.linePen);
        surfaceUseLinePen(pen);
        for (const float level : {lo, high}) {
            surfaceTraceGridContour(s.grid.nxIntervals, s.grid.nyIntervals, level, wsize, work);
            surfaceListAddedLevel(level, pen);
        }
    }
    surfaceListBand(code, low, high, warnFull);
}

}  // namespace surflib

// ---- Exported routines ----------------------------------------------------------------------------

void FILCON(const int& nx, const float& xmin, const float& xmax, const int& ny, const float& ymin,
            const float& ymax, const float* z, const int& ncont, const int& lineSwitch,
            const int* codes, const int& key, const int& wsize, float* work)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::FILCON);
    FilledGridMap map;
    const GridWindow window{nx, xmin, xmax, ny, ymin, ymax};
    if (!openFilledMap(window, z, ncont, lineSwitch, codes, key, wsize, work, map)) return;
    if (map.n != 0) {
        if (!layOutFilledMap(map)) return;
        drawFilledMap(planFilledMap(map, wsize, work), wsize, work);
        keepLevelList(map);
    } else {
        surfaceRestartLevelList();
    }
    surfaceFinishFilledMap(surfaceMapFrame, map.dataMin, map.dataMax, map.n, wsize, work);
}

void ADDFIL(const float& z1, const float& z2, const int& code, const int& lines,
            const int& lineSwitch, const int& wsize, float* work)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::ADDFIL);
    if (surfaceRefuseEmptyWorkspace(wsize, work)) return;
    const SurfaceLibraryState& s = surfaceState;
    const float low = std::min(z1, z2), high = std::max(z1, z2);
    if (surfaceFlagOn(s.contour.limitsOn) && (low < s.contour.zLow || high > s.contour.zHigh)) {
        surfaceReportError(kOutsideLimits);
    }
    surfaceFillGridBand(low, high, code, lines, lineSwitch, wsize, work, true);
}
