// overlays.cpp - additions to a contour map that stands and questions put to it: polylines
// and grid lines in map coordinates (LINCON, CONGRD), the height of the gridded surface at a
// map point (CONHGT) and the points of one contour (CONPTS).
//
// Everything here works on the map drawn last: its MapTransform, its GridState and the grid
// it left in the caller's workspace (partition.grid).  Reads of the workspace are bounded by
// the size the caller passes, whatever it is.
#include "grid/overlays.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/errors.h"
#include "maps/intervals.h"
#include "core/kernel_layer.h"
#include "maps/map_frame.h"
#include "maps/map_levels.h"
#include "maps/map_numbers.h"
#include "maps/map_transform.h"
#include "core/numeric.h"
#include "core/routine_frame.h"
#include "core/state.h"
#include "core/workspace.h"
#include "grid/tracing.h"
#include "tarvcore.h"
#include "tterrlib.h"

using namespace surflib;

namespace {

constexpr int kPolylineBlock = 80;    // points of one drawn block of a polyline
constexpr int kMaxGridLines = 32000;  // lines of one direction; more cannot be told apart

bool mapCode(int code) { return code == kDrawingGriddedMap || code == kDrawingNetworkMap; }

// Word `index` (0-based) of the workspace, or 0.0 beyond it.
float wordAt(const float* work, int wsize, long long index)
{
    if (work == nullptr || index < 0 || index >= wsize) return 0.0f;
    return work[index];
}

// Height of grid node `node` (1-based after the grid's start).
float nodeValue(int node, int wsize, const float* work)
{
    if (node < 1) return 0.0f;
    return wordAt(work, wsize, static_cast<long long>(surfaceState.partition.grid) + node - 1);
}

// The workspace holds the grid of the gridded map drawn last: the same size as recorded and
// room for the grid and its edge flags.
bool gridMapWorkspace(int wsize, const float* work)
{
    const SurfaceLibraryState& s = surfaceState;
    return s.drawing.code == kDrawingGriddedMap && s.grid.mapWorkspaceSize != 0 &&
        wsize == s.grid.mapWorkspaceSize && work != nullptr && surfaceGridFitsWorkspace(wsize);
}

// ---- Polylines ------------------------------------------------------------------------------

// One run of finite points, in blocks of 80: the first block holds points 1..80, each later
// block starts with the last point of the block before and adds up to 79 more; a last block
// of one point only moves the pen.
void drawRun(const float* x, const float* y, int n)
{
    if (n < 2) return;
    const int blocks = n <= kPolylineBlock ? 1 : n / (kPolylineBlock - 1) + 1;
    float bx[kPolylineBlock], by[kPolylineBlock];
    for (int b = 0; b < blocks; ++b) {
        const int first = b * (kPolylineBlock - 1);
        const int last = std::min(first + kPolylineBlock - 1, n - 1);
        const int count = last - first + 1;
        if (count < 1) break;
        for (int k = 0; k < count; ++k) {
            bx[k] = surfaceMapToPictureXFloat(x[first + k]);
            by[k] = surfaceMapToPictureYFloat(y[first + k]);
        }
        surfaceDrawMapPolyline(count, bx, by);
    }
}

bool finitePoint(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

// ---- Grid lines -----------------------------------------------------------------------------

// The lines at a, a + step, ... below b, and at b, each from c to d and back alternately:
// lines of constant y when horizontal, else of constant x.
void drawLineSet(float a, float b, float step, float c, float d, bool horizontal)
{
    bool forward = true;
    for (long long k = 0;; ++k) {
        double v = static_cast<double>(a) + static_cast<double>(step) * k;
        const bool last = v >= b;
        if (last) v = b;
        const float from = forward ? c : d;
        const float to = forward ? d : c;
        float px[2], py[2];
        if (horizontal) {
            px[0] = surfaceMapToPictureXFloat(from);
            px[1] = surfaceMapToPictureXFloat(to);
            py[0] = py[1] = surfaceMapToPictureYFloat(v);
        } else {
            px[0] = px[1] = surfaceMapToPictureXFloat(v);
            py[0] = surfaceMapToPictureYFloat(from);
            py[1] = surfaceMapToPictureYFloat(to);
        }
        surfaceDrawMapPolyline(2, px, py);
        forward = !forward;
        if (last) break;
    }
}

}  // namespace

namespace surflib {

// ---- Heights on the grid --------------------------------------------------------------------

float surfaceGridCellHeight(float t, int node, int direction, int wsize, const float* work)
{
    const SurfaceLibraryState& s = surfaceState;
    const float e = s.eps;
    const long long neighbour = static_cast<long long>(node) + (direction == 1 ? 1 : s.grid.nx);
    const int nb = neighbour > 2147483647LL ? 0 : static_cast<int>(neighbour);
    if (node < 1) return nodeValue(nb, wsize, work);
    if (std::fabs(1.0f - t) < e) return nodeValue(nb, wsize, work);
    const long long word = static_cast<long long>(s.partition.grid) + neighbour;
    if (word <= wsize && std::fabs(t) >= e) {
        return surfaceNarrow((1.0 - t) * nodeValue(node, wsize, work) +
                             static_cast<double>(t) * nodeValue(nb, wsize, work));
    }
    return nodeValue(node, wsize, work);
}

void surfaceGridHeightAt(float& result, float fx, float fy, int node, int wsize, const float* work)
{
    const float e = surfaceState.eps;
    const int alongX = 1, alongY = 2;
    if (fx < e && fy < e) {
        result = nodeValue(node, wsize, work);
    } else if (fy < e) {
        result = surfaceGridCellHeight(fx, node, alongX, wsize, work);
    } else if (fx < e) {
        result = surfaceGridCellHeight(fy, node, alongY, wsize, work);
    } else {
        const int next = node < INT_MAX ? node + 1 : node;
        const float a = surfaceGridCellHeight(fy, node, alongY, wsize, work);
        const float b = surfaceGridCellHeight(fy, next, alongY, wsize, work);
        result = surfaceNarrow((1.0 - fx) * a + static_cast<double>(fx) * b);
    }
}

// ---- Contour data sets ----------------------------------------------------------------------

void surfaceCollectGridContour(int mx, int my, float z, int& npts, float* x, float* y, int& nlines,
                               int* lengths, int wsize, float* work)
{
    SurfaceLibraryState& s = surfaceState;
    ContourPointCollection& c = s.collection;
    const int lineCapacity = lengths != nullptr ? std::max(nlines, 0) : 0;
    c.on = -1;
    c.capacity = (x != nullptr && y != nullptr) ? std::max(npts, 0) : 0;
    c.count = 0;
    c.full = 0;
    c.x = x;
    c.y = y;
    int lineCount = 0;
    bool linesWarned = false;
    if (work != nullptr && mx >= 1 && my >= 1 && surfaceGridFitsWorkspace(wsize)) {
        s.tracing.level = z;
        s.tracing.labelThisLevel = 0;
        // The lines are the tracer's own, found as it finds them for a map; each one's
        // length is the points collected since the line before.
        int before = 0;
        surfaceFollowLevelLines(mx, my, z, wsize, work, nullptr, nullptr, [&] {
            ++lineCount;
            if (lineCount <= lineCapacity) {
                lengths[lineCount - 1] = c.count - before;
            } else if (!linesWarned) {
                surfaceReportError(kLinesShort);
                linesWarned = true;
            }
            before = c.count;
        });
        s.tracingPhase = kTracingBoundary;
        surfaceAdvanceLabelRhythm();
    }
    npts = c.count;
    nlines = lineCount;
    c.on = 0;
    c.x = nullptr;
    c.y = nullptr;
}

// ---- Grid lines -----------------------------------------------------------------------------

void surfaceDrawMapGridLines()
{
    const float* g = surfaceState.mapGridLines;
    drawLineSet(g[3], g[4], g[5], g[0], g[1], true);   // lines of constant y
    drawLineSet(g[0], g[1], g[2], g[3], g[4], false);  // lines of constant x
}

}  // namespace surflib

// ---- Exported routines ----------------------------------------------------------------------

void LINCON(const int& n, const float* x, const float* y)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::LINCON);
    if (!mapCode(surfaceState.drawing.code)) {
        surfaceReportError(kNoMap);
        return;
    }
    if (n >= 2 && surfaceRefuseMissingArrays({x, y})) return;
    if (!surfaceMapAreaLaidOut() || n < 2) return;
    // A point that is not a number, or whose picture position is not, breaks the line; the
    // runs on either side are drawn.
    int start = 0;
    for (int k = 0; k <= n; ++k) {
        if (k < n && finitePoint(x[k], y[k]) &&
            finitePoint(surfaceMapToPictureXFloat(x[k]), surfaceMapToPictureYFloat(y[k]))) {
            continue;
        }
        drawRun(x + start, y + start, k - start);
        start = k + 1;
    }
}

void CONGRD(const float& x1, const float& x2, const float& xstep, const float& y1, const float& y2,
            const float& ystep)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONGRD);
    SurfaceLibraryState& s = surfaceState;
    if (!mapCode(s.drawing.code)) {
        surfaceReportError(kNoMap);
        return;
    }
    if (!surfaceMapAreaLaidOut()) return;
    float* g = s.mapGridLines;
    g[0] = x1;
    g[1] = x2;
    g[2] = xstep;
    g[3] = y1;
    g[4] = y2;
    g[5] = ystep;
    int status = 0;
    const int count = 10;
    surfaceCheckGrid(count, g[0], g[1], count, g[3], g[4], status);
    if (status != 0) return;
    const GridState& w = s.grid;
    const float lows[2] = {w.xMin, w.yMin}, highs[2] = {w.xMax, w.yMax};
    for (int axis = 0; axis < 2; ++axis) {
        float& from = g[axis * 3];
        float& to = g[axis * 3 + 1];
        if (from < lows[axis]) {
            surfaceReportError(kClipped);
            from = lows[axis];
        }
        if (to > highs[axis]) {
            surfaceReportError(kClipped);
            to = highs[axis];
        }
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (!(std::fabs(g[axis * 3 + 2]) >= s.eps)) {
            surfaceReportError(kZeroStep);
            return;
        }
    }
    for (int axis = 0; axis < 2; ++axis) {
        float& step = g[axis * 3 + 2];
        if (step < 0.0f) {
            surfaceReportError(kNegativeValue);
            step = -step;
        }
    }
    // A range wholly outside the map window leaves nothing to draw; a step so small that the
    // lines could not be told apart counts as no step.
    if (g[0] > g[1] || g[3] > g[4]) return;
    for (int axis = 0; axis < 2; ++axis) {
        const double lines = (static_cast<double>(g[axis * 3 + 1]) - g[axis * 3]) / g[axis * 3 + 2];
        if (!(lines <= kMaxGridLines)) {
            surfaceReportError(kZeroStep);
            return;
        }
    }
    surfaceSelectPen(s.saved.entryColour);
    surfaceDrawMapGridLines();
}

void CONHGT(const float& x, const float& y, float& z, const int& wsize, const float* work)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONHGT);
    if (surfaceRefuseEmptyWorkspace(wsize, work)) return;
    const SurfaceLibraryState& s = surfaceState;
    if (!gridMapWorkspace(wsize, work)) {
        surfaceReportError(kNoDrawingToAddTo);
        return;
    }
    if (!surfaceMapAreaLaidOut()) {
        z = 0.0f;
        return;
    }
    const GridState& g = s.grid;
    if (!(x >= g.xMin && x <= g.xMax && y >= g.yMin && y <= g.yMax)) {
        surfaceReportError(kOutsideWindow);
        z = 0.0f;
        return;
    }
    const double gx = (g.nx - 1.0) * (static_cast<double>(x) - g.xMin) / (g.xMax - g.xMin) + 1.0;
    const double gy = (g.ny - 1.0) * (static_cast<double>(y) - g.yMin) / (g.yMax - g.yMin) + 1.0;
    // Grid positions as cell numbers; a window without extent gives the first node.
    auto cell = [](double v, int n) {
        return std::isfinite(v) ? static_cast<int>(std::clamp(v, 1.0, static_cast<double>(n))) : 1;
    };
    const int i = cell(gx, g.nx);
    const int j = cell(gy, g.ny);
    const float fx = i == g.nx || !std::isfinite(gx) ? 0.0f : surfaceNarrow(gx - i);
    const float fy = j == g.ny || !std::isfinite(gy) ? 0.0f : surfaceNarrow(gy - j);
    const int node = (j - 1) * g.nx + i;
    surfaceGridHeightAt(z, fx, fy, node, wsize, work);
}

void CONPTS(const float& z, const int& kind, const int& draw, int& npts, float* x, float* y,
            int& nlines, int* lengths, const int& wsize, float* work)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONPTS);
    if (surfaceRefuseEmptyWorkspace(wsize, work)) return;
    SurfaceLibraryState& s = surfaceState;
    if (!gridMapWorkspace(wsize, work)) {
        surfaceReportError(kNoDrawingToAddTo);
        return;
    }
    const int addTo = kAddToGriddedMap;
    surfaceBeginDrawing(addTo);
    int smooth = kind;
    if (kind != 0 && kind != 1) {
        surfaceReportError(kBadLineSwitch);
        smooth = 0;
    }
    int drawn = draw;
    if (draw != 0 && draw != 1) {
        surfaceReportError(kBadSwitch);
        drawn = 1;
    }
    const int pen = surfaceMapPen(s.contour.linePen);
    surfaceUseLinePen(pen);
    const int labels = s.contour.labelsOn;
    const int smoothed = s.smoothedLines;
    s.contour.labelsOn = 0;
    s.smoothedLines = smooth;
    s.outputEnabled = drawn;
    surfaceCollectGridContour(s.grid.nx - 1, s.grid.ny - 1, z, npts, x, y, nlines, lengths, wsize,
                              work);
    s.contour.labelsOn = labels;
    s.smoothedLines = smoothed;
    s.outputEnabled = 1;
    if (drawn != 1) return;
    ContourLevelList& list = s.levels;
    if (list.count >= 0 && list.count < kSurfaceMaxLevels) {
        list.heights[list.count] = z;
        list.pens[list.count] = pen;
        ++list.count;
    } else {
        surfaceReportError(kLevelListFull);
    }
}
