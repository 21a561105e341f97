// contourmap.cpp - contour maps of gridded heights: DRACON in the caller's workspace, GRDCON
// in the library's own array, ADDCON for one more line on the map drawn last, and the pieces
// the random-point, function and band-filled maps share with them (the grid loaded into the
// workspace, the choice of levels, the line switch, abandoning a failed drawing).  What the
// network maps share with these (map frame, level list, pens) is in maps/.
//
// A map chooses its levels on nice steps over the data range (or between the LEVELS limits,
// or from the CONDEF list), lays the frame out, traces each level and draws the frame over the
// lines.  The grid and the tracer's edge flags stay in the workspace for later additions.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numeric>

#include "maps/data_points.h"
#include "core/errors.h"
#include "maps/filled_map.h"
#include "maps/intervals.h"
#include "core/kernel_layer.h"
#include "maps/level_thinning.h"
#include "maps/map_frame.h"
#include "maps/map_levels.h"
#include "core/numeric.h"
#include "core/routine_frame.h"
#include "core/state.h"
#include "core/workspace.h"
#include "grid/gridding.h"
#include "grid/overlays.h"
#include "grid/tracing.h"
#include "tterrlib.h"

using namespace surflib;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Copies z into the workspace grid, with the lowest and highest finite height.
bool copyGrid(const float* z, float* work, float& zmin, float& zmax)
{
    const SurfaceLibraryState& s = surfaceState;
    const long long nodes = static_cast<long long>(s.grid.nx) * s.grid.ny;
    float* grid = work + s.partition.grid;
    bool any = false;
    for (long long k = 0; k < nodes; ++k) {
        const float v = z[k];
        grid[k] = v;
        if (!std::isfinite(v)) continue;
        if (!any || v < zmin) zmin = v;
        if (!any || v > zmax) zmax = v;
        any = true;
    }
    if (!any) {
        zmin = 0.0f;
        zmax = 0.0f;
    }
    return any;
}

// A cell with a height that is no number or infinite.  The tracer takes such a corner as lying
// below (no number, -infinity) or above (+infinity) every level, and puts a line's crossing of
// an edge to it at a place that does not move with the level: levels that meet the cell only
// through such edges draw the same line there, and none of them shows apart from another.
// Between its finite corners a line moves with its level as in a whole cell, judged on the
// steepest of the edges joining two of them.
void addHoleCell(SurfaceLevelSteps& steps, const float corner[4], double w, double h,
                 double resolution)
{
    constexpr double kNeverApart = std::numeric_limits<double>::max();
    float low = INFINITY, high = -INFINITY;
    bool below = false, above = false;
    for (int k = 0; k < 4; ++k) {
        const float v = corner[k];
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        } else {
            (v > 0.0f ? above : below) = true;  // +infinity above; no number, -infinity below
        }
    }
    double slope = 0.0;
    for (int k = 0; k < 4; ++k) {
        const float a = corner[k], b = corner[(k + 1) % 4];
        if (std::isfinite(a) && std::isfinite(b))
            slope = std::max(slope, std::fabs(static_cast<double>(b) - a) / (k % 2 == 0 ? w : h));
    }
    if (low > high) {  // no finite corner: every level that meets the cell draws the same
        steps.add(-INFINITY, INFINITY, kNeverApart);
        return;
    }
    if (below) steps.add(-INFINITY, low, kNeverApart);
    steps.add(low, high, slope > 0.0 ? slope * resolution : kNeverApart);
    if (above) steps.add(high, INFINITY, kNeverApart);
}

// A cell of the recorded grid on the map laid out: its width and height on the picture, and
// the picture length that shows two lines apart.  Not usable without a grid in the workspace
// or a map scale.
struct CellPicture {
    bool usable;
    double w, h;
    double resolution;
};

CellPicture cellPicture(int wsize, const float* work)
{
    const GridState& g = surfaceState.grid;
    const MapTransform& m = surfaceState.map;
    if (work == nullptr || !surfaceGridFitsWorkspace(wsize) || m.factorX == 0.0f ||
        m.factorY == 0.0f)
        return {false, 0.0, 0.0, 0.0};
    const double resolution = std::max(std::fabs(static_cast<double>(m.mapWidth)),
                                       std::fabs(static_cast<double>(m.mapHeight))) /
        kLinesAcrossMap;
    return {true, std::fabs(static_cast<double>(m.scaleX) * g.xSpacing / m.factorX),
            std::fabs(static_cast<double>(m.scaleY) * g.ySpacing / m.factorY), resolution};
}

// A showable step that no cell of the recorded grid exceeds (infinite when none is known).
// The slope of each of a cell's four triangles (two corners and the centre) has a part along
// the cell's side, its corners' difference over the side, and a part across it, the centre's
// height less the side's middle over half the other side: neither difference exceeds the
// cell's height range r, nor half of it for the second, so no slope exceeds r times the
// hypotenuse of 1 / w and 1 / h.  One pass over the cells, nothing gathered or sorted.
double gridStepBound(int wsize, const float* work)
{
    const CellPicture cell = cellPicture(wsize, work);
    const GridState& g = surfaceState.grid;
    if (!cell.usable) return kInfinity;
    const float* z = work + surfaceState.partition.grid;
    const long long nodes = static_cast<long long>(g.nx) * g.ny;
    // Heights that are no number or infinite give their cells other steps.
    int unbounded = 0;
    for (long long k = 0; k < nodes; ++k) unbounded |= z[k] - z[k] == 0.0f ? 0 : 1;
    if (unbounded != 0) return kInfinity;
    // The widest range of a cell, kept in lanes that take the cells of a row in turn so that
    // the cells are read a run at a time.
    constexpr int kLanes = 8;
    float lanes[kLanes] = {};
    auto range = [](const float* row, const float* above, int i) {
        const float a = row[i], b = row[i + 1], c = above[i + 1], d = above[i];
        return std::max(std::max(a, b), std::max(c, d)) - std::min(std::min(a, b), std::min(c, d));
    };
    for (int j = 0; j + 1 < g.ny; ++j) {
        const float* row = z + static_cast<long long>(j) * g.nx;
        const float* above = row + g.nx;
        int i = 0;
        for (; i + kLanes < g.nx; i += kLanes) {
            for (int l = 0; l < kLanes; ++l)
                lanes[l] = std::max(lanes[l], range(row, above, i + l));
        }
        for (; i + 1 < g.nx; ++i) lanes[0] = std::max(lanes[0], range(row, above, i));
    }
    const float widest = *std::max_element(lanes, lanes + kLanes);
    // The range in floats may round down by half a unit in the last place: a little more is
    // added, as it is to the hypotenuse for the rounding of the slopes worked out.
    constexpr double kMargin = 1.0 + 1.0e-6;
    return kMargin * static_cast<double>(widest) * std::hypot(1.0 / cell.w, 1.0 / cell.h) *
        cell.resolution;
}

}  // namespace

namespace surflib {

SurfaceLevelSteps surfaceGridLevelSteps(int wsize, const float* work)
{
    SurfaceLevelSteps steps;
    const SurfaceLibraryState& s = surfaceState;
    const GridState& g = s.grid;
    const CellPicture cell = cellPicture(wsize, work);
    if (!cell.usable) {
        steps.finish();
        return steps;
    }
    const double resolution = cell.resolution;
    // A cell on the picture: its corners and centre, split into four triangles as traced.
    const double w = cell.w, h = cell.h;
    const float* z = work + s.partition.grid;
    for (int j = 0; j + 1 < g.ny; ++j) {
        const float* row = z + static_cast<long long>(j) * g.nx;
        const float* above = row + g.nx;
        for (int i = 0; i + 1 < g.nx; ++i) {
            const float corner[4] = {row[i], row[i + 1], above[i + 1], above[i]};
            if (!std::all_of(corner, corner + 4, [](float v) { return std::isfinite(v); })) {
                addHoleCell(steps, corner, w, h, resolution);
                continue;
            }
            const SurfacePicturePoint p[4] = {
                {0.0, 0.0, corner[0]}, {w, 0.0, corner[1]}, {w, h, corner[2]}, {0.0, h, corner[3]}};
            const SurfacePicturePoint centre{
                0.5 * w, 0.5 * h,
                (static_cast<double>(corner[0]) + corner[1] + corner[2] + corner[3]) / 4.0};
            double slope = 0.0;
            for (int k = 0; k < 4; ++k) {
                const double t = surfacePlaneSlope(p[k], p[(k + 1) % 4], centre);
                if (std::isfinite(t)) slope = std::max(slope, t);
            }
            steps.add(*std::min_element(corner, corner + 4), *std::max_element(corner, corner + 4),
                      slope * resolution);
        }
    }
    steps.finish();
    return steps;
}

std::vector<long long> surfaceThinGridLevels(double first, double step, long long count, int wsize,
                                             const float* work)
{
    const auto key = [&](long long k) {
        return surfaceNarrow(first + static_cast<double>(k) * step);
    };
    // Levels wider apart than any cell crowds them are all kept, as the thinning would keep
    // them, without the steps of the cells gathered and sorted.
    if (surfaceLevelsAllApart(count, key, gridStepBound(wsize, work))) {
        std::vector<long long> all(static_cast<size_t>(std::max(count, 0LL)));
        std::iota(all.begin(), all.end(), 0LL);
        return all;
    }
    const SurfaceLevelSteps steps = surfaceGridLevelSteps(wsize, work);
    bool leftOut = false;
    std::vector<long long> kept = surfaceThinLevels(count, key, steps, leftOut);
    if (leftOut) surfaceReportError(kLevelsTooClose);
    return kept;
}

void surfaceDrawLevels(const SurfaceLevelPlan& plan, int n, int wsize, float* work)
{
    SurfaceLibraryState& s = surfaceState;
    const GridState& g = s.grid;
    const bool list = plan.count > 0;
    // The list is read from copies: the drawn levels are appended to it as it is read.
    float heights[kSurfaceMaxLevels];
    for (int k = 0; k < plan.count && k < kSurfaceMaxLevels; ++k) heights[k] = s.levels.heights[k];
    s.levels.count = 0;
    surfaceRestartLabelRhythm();
    // Levels that cross no cell of the grid are known without visiting its nodes.
    const SurfaceCrossingRange range = surfaceGridCrossingRange(wsize, work);
    SurfaceCellSweep cells;
    auto draw = [&](size_t i, float level) {
        const int pen = surfaceLevelPen(static_cast<int>(std::min<size_t>(i, INT_MAX)));
        surfaceUseLinePen(pen);
        surfaceTraceGridContour(g.nxIntervals, g.nyIntervals, level, wsize, work, &range, &cells);
        surfaceListDrawnLevel(level, pen);
    };
    const double slack = 1.0e-5 * (std::fabs(plan.zHigh) + std::fabs(plan.zLow));
    if (list) {
        // A list's levels stop at the first above the range.
        for (int k = 0; k < std::min(n, kSurfaceMaxLevels); ++k) {
            if (surfaceCountLevels(heights[k], 0.0, plan.zHigh, slack) == 0) break;
            if (k > 0) {
                s.grid.contourInterval =
                    surfaceNarrow(static_cast<double>(heights[k]) - heights[k - 1]);
            }
            draw(static_cast<size_t>(k), heights[k]);
        }
        return;
    }
    const long long count = surfaceCountLevels(plan.first, plan.step, plan.zHigh, slack);
    const std::vector<long long> kept =
        surfaceThinGridLevels(plan.first, plan.step, count, wsize, work);
    std::vector<float> levels(kept.size());
    for (size_t i = 0; i < kept.size(); ++i)
        levels[i] = surfaceNarrow(plan.first + static_cast<double>(kept[i]) * plan.step);
    // Each of many levels visits only the cells it crosses; a few pass over every cell faster
    // than the cells are sorted into a sweep.
    if (levels.size() >= kSurfaceSweptRun) cells = surfaceLevelSweep(levels, wsize, work);
    for (size_t i = 0; i < levels.size(); ++i) draw(i, levels[i]);
}

SurfaceCellSweep surfaceLevelSweep(const std::vector<float>& levels, int wsize, const float* work)
{
    if (work == nullptr || !surfaceGridFitsWorkspace(wsize)) return {};
    std::vector<SurfaceCellQuery> queries(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) queries[i] = {levels[i], levels[i]};
    const GridState& g = surfaceState.grid;
    return SurfaceCellSweep(g.nx, g.ny, work + surfaceState.partition.grid, queries);
}

void surfaceSetLineSwitch(int lineSwitch)
{
    SurfaceLibraryState& s = surfaceState;
    if (lineSwitch == 1) {
        s.smoothedLines = -1;
    } else {
        if (lineSwitch != 0) surfaceReportError(kBadLineSwitch);
        s.smoothedLines = 0;
    }
}

void surfaceAbandonDrawing()
{
    surfaceState.drawing.code = kDrawingNone;
    surfaceState.grid.mapWorkspaceSize = 0;
}

void surfaceWidenFlatRange(float& low, float& high)
{
    low = surfaceNarrow(low - (0.1 * std::fabs(static_cast<double>(low)) + 0.001));
    high = surfaceNarrow(high + (0.1 * std::fabs(static_cast<double>(high)) + 0.001));
}

bool surfaceRefuseFlatRange(float& low, float& high)
{
    if (static_cast<double>(high) - low >= surfaceState.eps) return false;
    surfaceReportError(kFlatData);
    surfaceWidenFlatRange(low, high);
    surfaceAbandonDrawing();
    return true;
}

bool surfaceRecordGrid(int nx, float xmin, float xmax, int ny, float ymin, float ymax)
{
    GridState& g = surfaceState.grid;
    // Until the new grid is in a workspace there is no map to add to.
    g.mapWorkspaceSize = 0;
    // Checked before it is recorded: a refused grid leaves the grid in force as it was, and
    // no count is worked on (nx - 1 of the most negative count would overflow).
    int status = 0;
    surfaceCheckGrid(nx, xmin, xmax, ny, ymin, ymax, status);
    if (status != 0) return false;
    g.nx = nx;
    g.ny = ny;
    g.nxIntervals = nx - 1;
    g.nyIntervals = ny - 1;
    g.xMin = xmin;
    g.xMax = xmax;
    g.yMin = ymin;
    g.yMax = ymax;
    return true;
}

bool surfaceLoadMapGrid(const float* z, int wsize, float* work,
                        void (*partition)(int wsize, int& status))
{
    GridState& g = surfaceState.grid;
    int status = 0;
    g.xSpacing = surfaceNarrow((static_cast<double>(g.xMax) - g.xMin) / g.nxIntervals);
    g.ySpacing = surfaceNarrow((static_cast<double>(g.yMax) - g.yMin) / g.nyIntervals);
    partition(wsize, status);
    if (status != 0 || surfaceWorkspaceEmpty(wsize, work)) {
        surfaceReportError(kWorkspaceShort);
        surfaceAbandonDrawing();
        return false;
    }
    if (surfaceRefuseMissingArrays({z})) {
        surfaceAbandonDrawing();
        return false;
    }
    g.mapWorkspaceSize = wsize;
    copyGrid(z, work, g.zMin, g.zMax);
    return !surfaceRefuseFlatRange(g.zMin, g.zMax);
}

SurfaceLevelPlan surfacePlanLevels(float zmin, float zmax, int& n)
{
    SurfaceLibraryState& s = surfaceState;
    GridState& g = s.grid;
    const SurfaceLevelInterval interval = surfaceChooseLevelInterval(zmin, zmax, n);
    SurfaceLevelPlan plan{};
    plan.step = interval.step;
    plan.first = interval.first;
    plan.zLow = zmin;
    plan.zHigh = zmax;
    if (n != 0 && surfaceFlagOn(s.contour.limitsOn)) {
        plan.zLow = s.contour.zLow;
        plan.zHigh = s.contour.zHigh;
        if (n == 1) {
            surfaceReportError(kOneLevelBetweenLimits);
            n = 2;
        }
        plan.step = (plan.zHigh - plan.zLow) / (n - 1);
        plan.first = plan.zLow;
    }
    g.contourInterval = surfaceNarrow(plan.step);
    return plan;
}

void surfaceDrawGridContourMap(int nx, float xmin, float xmax, int ny, float ymin, float ymax,
                               const float* z, int ncont, int lineSwitch, int wsize, float* work)
{
    SurfaceLibraryState& s = surfaceState;
    GridState& g = s.grid;
    surfaceBeginDrawing(kBeginGriddedMap);
    int n = surfaceMapLevelCount(ncont);
    const bool list = surfaceFlagOn(s.contour.levelListOn);
    if (list) n = std::min(s.levels.count, kSurfaceMaxLevels);
    surfaceClearMapRecords();
    s.fillKeyOn = 0;
    surfaceSetLineSwitch(lineSwitch);
    if (!surfaceRecordGrid(nx, xmin, xmax, ny, ymin, ymax)) {
        surfaceAbandonDrawing();
        return;
    }
    if (!surfaceLoadMapGrid(z, wsize, work, surfacePartitionFunctionGrid)) return;

    SurfaceLevelPlan plan = surfacePlanLevels(g.zMin, g.zMax, n);
    if (n != 0 && list) {
        plan.count = n;
        plan.first = s.levels.heights[0];
        plan.step = n > 1 ? static_cast<double>(s.levels.heights[1]) - s.levels.heights[0] : 0.0;
        g.contourInterval = surfaceNarrow(plan.step);
    }
    if (!surfaceMapFrame(false)) return;
    surfaceRestartLevelList();
    if (n != 0) surfaceDrawLevels(plan, n, wsize, work);
    if (surfaceMapFrame(true)) surfaceEndFramedMap(n, wsize, work);
}

}  // namespace surflib

void DRACON(const int& nx, const float& xmin, const float& xmax, const int& ny, const float& ymin,
            const float& ymax, const float* z, const int& ncont, const int& lineSwitch,
            const int& wsize, float* work)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::DRACON);
    surfaceDrawGridContourMap(nx, xmin, xmax, ny, ymin, ymax, z, ncont, lineSwitch, wsize, work);
}

void GRDCON(const int& nx, const float& xmin, const float& xmax, const int& ny, const float& ymin,
            const float& ymax, const float* z, const int& ncont, const int& lineSwitch)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::GRDCON);
    const int wsize = kSurfaceInternalWorkWords;
    surfaceDrawGridContourMap(nx, xmin, xmax, ny, ymin, ymax, z, ncont, lineSwitch, wsize,
                              surfaceState.internalWork);
}

void ADDCON(const float& level, const int& lineSwitch, const int& wsize, float* work)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::ADDCON);
    if (surfaceRefuseEmptyWorkspace(wsize, work)) return;
    SurfaceLibraryState& s = surfaceState;
    const GridState& g = s.grid;
    if (s.drawing.code != kDrawingGriddedMap || g.mapWorkspaceSize == 0 ||
        g.mapWorkspaceSize != wsize || work == nullptr || !surfaceGridFitsWorkspace(wsize)) {
        surfaceReportError(kNoDrawingToAddTo);
        return;
    }
    if (surfaceRefuseNoNumberLevel(level)) return;
    surfaceBeginDrawing(kAddToGriddedMap);
    if (surfaceFlagOn(s.contour.limitsOn) && (level < s.contour.zLow || level > s.contour.zHigh)) {
        surfaceReportError(kOutsideLimits);
    }
    surfaceSetLineSwitch(lineSwitch);
    const int pen = surfaceMapPen(s.contour.linePen);
    surfaceUseLinePen(pen);
    s.numberFormatWarned = 0;
    surfaceTraceGridContour(g.nxIntervals, g.nyIntervals, level, wsize, work);
    surfaceListAddedLevel(level, pen);
}
