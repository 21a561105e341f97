// contour.cpp - contour maps of a triangulated network: TRISET lays out an empty network map
// for a window, DRATRI draws a whole map (levels on nice steps, between the limits or from the
// level list, with pens, labels, frame and data-point markers), ADTCON adds one line to the
// network map drawn last.  Each level goes to the network tracer (network/tracing.cpp) in the
// network's normalised units.
#include "network/contour.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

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
#include "network/interpolation.h"
#include "network/level_index.h"
#include "network/network.h"
#include "network/tracing.h"
#include "tterrlib.h"

using namespace surflib;

namespace {

constexpr int kFrameIntervals = 10;
// Slack for the last stepped level, scaled by the range's magnitudes: with high 100 and low 0 it
// is 1e-3, so a level that lands just above high through rounding is still counted.
constexpr double kLastLevelSlack = 1.0e-5;
// The crossing search's tolerance in the height, in eps.
constexpr double kCrossingTolerance = 100.0;
// Level counts up to which the thinning's spans are found for the levels alone.
constexpr long long kFewLevels = 64;

// With the drawing code at none, a later ADTCON refuses to add to this map.
void endDrawing() { surfaceState.drawing.code = kDrawingNone; }

}  // namespace

namespace surflib {

// Captures the method so that a switch which turns method 1 into 2 lasts only for the routine
// holding this keeper.
NetworkMethodKeeper::NetworkMethodKeeper()
    : method_(surfaceState.networkSettings.interpolationMethod)
{}

NetworkMethodKeeper::~NetworkMethodKeeper()
{
    surfaceState.networkSettings.interpolationMethod = method_;
}

// Decides straight or curved tracing for one call; smoothing always follows curvedContours.
void surfaceApplyNetworkSwitch(int lineSwitch)
{
    SurfaceLibraryState& s = surfaceState;
    NetworkContourWorking& w = s.networkContour;
    w.curvedContours = 0;
    // Method 0 stays straight whatever the switch; method 1 is traced as method 2, and a
    // NetworkMethodKeeper puts 1 back afterwards.
    if (lineSwitch == 1) {
        int& method = s.networkSettings.interpolationMethod;
        if (method != 0) {
            w.curvedContours = -1;
            if (method == 1) method = 2;
        }
    } else if (lineSwitch != 0) {
        surfaceReportError(kBadLineSwitch);
    }
    w.smoothing = surfaceFlagOn(w.curvedContours) ? 1 : 0;
}

// A bad switch only warns; the band fills still go ahead, and always with straight lines.
void surfaceStraightNetworkSwitch(int lineSwitch)
{
    NetworkContourWorking& w = surfaceState.networkContour;
    if (lineSwitch != 0 && lineSwitch != 1) surfaceReportError(kBadLineSwitch);
    w.curvedContours = 0;
    w.smoothing = 0;
}

bool surfaceStartNetworkMap(float xlow, float xhigh, float ylow, float yhigh, int wsize,
                            float* work, bool prepare, const int* straightSwitch)
{
    SurfaceLibraryState& s = surfaceState;
    GridState& g = s.grid;
    g.xMin = xlow;
    g.xMax = xhigh;
    g.yMin = ylow;
    g.yMax = yhigh;
    int status = 0;
    // The window is checked as a 10 by 10 grid; a failure only ends the drawing here, with nothing
    // reported by this function.
    surfaceCheckGrid(kFrameIntervals, g.xMin, g.xMax, kFrameIntervals, g.yMin, g.yMax, status);
    if (status != 0) {
        endDrawing();
        return false;
    }
    // The band fill's line switch is looked at only once the window has passed.
    if (straightSwitch != nullptr) surfaceStraightNetworkSwitch(*straightSwitch);
    // The workspace status, the partition and, when asked, the preparation run in that order, each
    // only while status is still 0; only a positive status ends the map.
    status = surfaceNetworkStatus(wsize, work);
    if (status == 0) surfacePartitionNetwork(wsize, status);
    if (status == 0 && prepare) surfacePrepareNetwork(wsize, work, true, status);
    if (status > 0) {
        endDrawing();
        surfaceReportError(status);
        return false;
    }

    const NetworkLayout& n = s.network;
    // Starting at NaN makes the first finite z both low and high, because comparisons with NaN are
    // false; non-finite heights are skipped, and with none finite the span stays NaN and counts as
    // flat.
    float low = NAN, high = NAN;
    for (int j = 1; j <= n.pointCount; ++j) {
        const float z = networkZ(work, j);
        if (!std::isfinite(z)) continue;
        if (!(z >= low)) low = z;
        if (!(z <= high)) high = z;
    }
    if (!(static_cast<double>(high) - low >= s.eps)) {
        surfaceReportError(kFlatData);
        // The range in normalised units, widened as a flat map's range is.
        const double lo = std::isfinite(low) ? low : 0.0, hi = std::isfinite(high) ? high : 0.0;
        // The flat range stays in normalised units: low and high at 0.2 give zMin 0.179 and zMax
        // 0.221.
        g.zMin = surfaceNarrow(0.9 * lo - 0.001);
        g.zMax = surfaceNarrow(1.1 * hi + 0.001);
        endDrawing();
        return false;
    }
    // Normalised heights are turned back into the caller's units: with zmin 100 and zrange 50, a
    // low of 0.2 gives 110.
    g.zMin = surfaceNarrow(n.zmin + static_cast<double>(low) * n.zrange);
    g.zMax = surfaceNarrow(n.zmin + static_cast<double>(high) * n.zrange);
    return true;
}

bool surfaceOpenNetworkMap(const NetworkMapWindow& window, int ncont, int lineSwitch,
                           const int* fillKey, int wsize, float* work, NetworkMapStart& start)
{
    SurfaceLibraryState& s = surfaceState;
    // A missing network is refused before any drawing begins.
    if (!surfaceFlagOn(s.network.networkBuilt)) {
        surfaceReportError(kNoNetwork);
        return false;
    }
    surfaceBeginDrawing(kBeginNetworkMap);
    const bool filled = fillKey != nullptr;
    start.asked = start.n = surfaceMapLevelCount(ncont);
    if (filled) {
        surfaceSetFillKeySwitch(*fillKey);
    } else {
        surfaceApplyNetworkSwitch(lineSwitch);
    }
    start.list = surfaceFlagOn(s.contour.levelListOn);
    start.plan = NetworkLevelPlan{};
    // A level list in force replaces the asked count with its own count, clamped to
    // 0..kSurfaceMaxLevels.
    if (start.list) {
        start.n = std::clamp(s.levels.count, 0, kSurfaceMaxLevels);
        std::copy(s.levels.heights, s.levels.heights + start.n, start.plan.listed);
    }
    surfaceClearMapRecords();
    if (!filled) s.fillKeyOn = 0;
    const NetworkMapWindow& w = window;
    // Only a band fill passes its lineSwitch on, to be checked after the window.
    if (!surfaceStartNetworkMap(w.xlow, w.xhigh, w.ylow, w.yhigh, wsize, work, true,
                                filled ? &lineSwitch : nullptr))
        return false;
    GridState& g = s.grid;
    start.dataMin = g.zMin;
    start.dataMax = g.zMax;
    surfacePlanNetworkLevels(start.n, start.list, start.plan);
    if (surfaceNetworkMapFrame(false)) return true;
    endDrawing();
    // Planning with limits overwrote zMin and zMax, so a failed fill frame restores the data
    // range.
    if (filled) {
        g.zMin = start.dataMin;
        g.zMax = start.dataMax;
    }
    return false;
}

void surfacePlanNetworkLevels(int& n, bool list, NetworkLevelPlan& plan)
{
    SurfaceLibraryState& s = surfaceState;
    GridState& g = s.grid;
    const SurfaceLevelInterval interval = surfaceChooseLevelInterval(g.zMin, g.zMax, n);
    plan.step = interval.step;
    plan.first = interval.first;
    plan.low = g.zMin;
    plan.high = g.zMax;
    // The contour interval is set even when no levels are drawn.
    g.contourInterval = surfaceNarrow(plan.step);
    if (n == 0) return;
    if (surfaceFlagOn(s.contour.limitsOn)) {
        g.zMin = s.contour.zLow;
        g.zMax = s.contour.zHigh;
        plan.low = g.zMin;
        plan.high = g.zMax;
        // One level cannot span the limits, so 2 are used; otherwise the step below would divide
        // by zero.
        if (n == 1) {
            surfaceReportError(kOneLevelBetweenLimits);
            n = 2;
        }
        plan.first = g.zMin;
        // With zLow 0, zHigh 100 and n 5 the step is 25, giving levels at 0, 25, 50, 75 and 100.
        plan.step = (static_cast<double>(g.zMax) - g.zMin) / (n - 1);
        g.contourInterval = surfaceNarrow(plan.step);
    }
    if (list) {
        plan.count = n;
        // The list overrides first and step, taking the step from its first two entries; low and
        // high stay as set above.
        plan.first = plan.listed[0];
        plan.step = n > 1 ? static_cast<double>(plan.listed[1]) - plan.listed[0] : 0.0;
        g.contourInterval = surfaceNarrow(plan.step);
    }
}

float surfaceNormaliseLevel(double level)
{
    const NetworkLayout& n = surfaceState.network;
    // With zmin 100 and zrange 50, level 125 maps to 0.5; ADTCON checks that zrange is positive
    // before it calls this.
    return surfaceNarrow((level - n.zmin) / n.zrange);
}

float surfaceTracedLevel(double level, float lift)
{
    // The level is rounded to single precision before it is normalised, so the traced value
    // matches a level passed in as a float; lift is added in double and narrowed again.
    return surfaceNarrow(surfaceNormaliseLevel(surfaceNarrow(level)) + static_cast<double>(lift));
}

std::vector<NetworkMapLevel> surfaceNetworkMapLevels(const NetworkLevelPlan& plan, float lift,
                                                     const float* work, NetworkLevelIndex* index)
{
    std::vector<NetworkMapLevel> out;
    // Listed levels are numbered by their list position and are never thinned.
    if (plan.count > 0) {
        for (int k = 0; k < std::min(plan.count, kSurfaceMaxLevels); ++k)
            out.push_back({plan.listed[k], k});
        return out;
    }
    const double slack = kLastLevelSlack * (std::fabs(plan.high) + std::fabs(plan.low));
    // Levels run from first by step while they stay at or below high plus slack.
    const long long count = surfaceCountLevels(plan.first, plan.step, plan.high, slack);
    std::optional<NetworkLevelIndex> own;
    // Without a caller's index, one is built here; the optional keeps it alive until return.
    if (index == nullptr) index = &own.emplace(work);
    SurfaceLevelSteps steps;
    bool leftOut = false;
    auto height = [&](long long k) { return plan.first + static_cast<double>(k) * plan.step; };
    auto traced = [&](long long k) { return surfaceTracedLevel(height(k), lift); };
    // A map of few levels has just their spans found, from the steps of the triangles that
    // meet them: its thinning asks about no other level.
    if (count <= kFewLevels) {
        std::vector<float> asked;
        for (long long k = 0; k < count; ++k) asked.push_back(traced(k));
        index->addSteps(steps, &asked);
        steps.finishFor(std::move(asked));
    } else {
        index->addSteps(steps);
        steps.finish();
    }
    // The thinning returns the numbers of the kept levels, and each is turned back into its
    // height.
    for (const long long k : surfaceThinLevels(count, traced, steps, leftOut)) {
        out.push_back({height(k), k});
    }
    // The warning is reported once, however many levels were dropped.
    if (leftOut) surfaceReportError(kLevelsTooClose);
    return out;
}

void surfaceDrawNetworkLevels(const NetworkLevelPlan& plan,
                              const std::vector<NetworkMapLevel>& levels, float lift, bool listThem,
                              int wsize, float* work, NetworkLevelIndex* index)
{
    SurfaceLibraryState& s = surfaceState;
    const bool list = plan.count > 0;
    surfaceRestartLabelRhythm();
    // A NaN start never compares close, so the first level is always traced.
    double traced = NAN;
    const double sameLine = kCrossingTolerance * s.eps;
    // Which triangles each level meets is found once for all of them.
    std::optional<NetworkLevelIndex> own;
    if (index == nullptr) index = &own.emplace(work);
    for (size_t i = 0; i < levels.size(); ++i) {
        const double level = levels[i].height;
        // For a list the interval is reset to each level's gap from the one before, since list
        // gaps need not be equal.
        if (list && i > 0) s.grid.contourInterval = surfaceNarrow(level - levels[i - 1].height);
        const int pen = surfaceLevelPen(static_cast<int>(i));
        surfaceUseLinePen(pen);
        // Whether this level is labelled is copied from the rhythm's current state, which
        // surfaceAdvanceLabelRhythm moves on.
        s.tracing.labelThisLevel = s.labelNextLevel;
        const float normalised = surfaceTracedLevel(level, lift);
        // The crossing search places a level's points to within its tolerance of the height,
        // so a level that close to the last one traced would draw that line again.
        if (!(std::fabs(static_cast<double>(normalised) - traced) < sameLine)) {
            surfaceContourNetworkLevel(normalised, wsize, work, index);
            // Only a level that met triangles becomes the reference, so an empty level cannot
            // suppress the next one.
            if (!index->meeting(normalised).empty()) traced = normalised;
        }
        if (listThem) surfaceListDrawnLevel(surfaceNarrow(level), pen);
        // A list's map stops counting at its last level; stepped levels count past theirs.
        if (list && i + 1 == levels.size()) break;
        surfaceAdvanceLabelRhythm();
    }
}

}  // namespace surflib

// ---- Exported routines ----------------------------------------------------------------------

void TRISET(const float& xlow, const float& xhigh, const float& ylow, const float& yhigh,
            const int& wsize, float* work)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::TRISET);
    // The network scope wraps the whole routine, including its early returns.
    NetworkRoutineScope network(wsize, work);
    if (surfaceRefuseEmptyWorkspace(wsize, work)) return;
    SurfaceLibraryState& s = surfaceState;
    if (!surfaceFlagOn(s.network.networkBuilt)) {
        surfaceReportError(kNoNetwork);
        return;
    }
    surfaceBeginDrawing(kBeginNetworkMap);
    // An empty map needs no bucket index or gradients, so prepare is false.
    if (!surfaceStartNetworkMap(xlow, xhigh, ylow, yhigh, wsize, work, false)) return;
    GridState& g = s.grid;
    // The frame's labels use an interval chosen for 10 intervals over the data range.
    g.contourInterval =
        surfaceNarrow(surfaceChooseLevelInterval(g.zMin, g.zMax, kFrameIntervals).step);
    if (!surfaceNetworkMapFrame(false)) endDrawing();
}

void DRATRI(const float& xlow, const float& xhigh, const float& ylow, const float& yhigh,
            const int& ncont, const int& lineSwitch, const int& wsize, float* work)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::DRATRI);
    NetworkRoutineScope network(wsize, work);
    if (surfaceRefuseEmptyWorkspace(wsize, work)) return;
    // Restores the interpolation method after the switch may have changed it.
    NetworkMethodKeeper keep;
    NetworkMapStart map;
    const int* lineMap = nullptr;  // no fill key
    if (!surfaceOpenNetworkMap({xlow, xhigh, ylow, yhigh}, ncont, lineSwitch, lineMap, wsize, work,
                               map))
        return;
    surfaceRestartLevelList();
    if (map.n != 0) {
        // The patch memo lives across every level drawn by this map.
        const NetworkPatchMemo patches;
        // One index serves both choosing the levels and drawing them.
        NetworkLevelIndex index(work);
        const std::vector<NetworkMapLevel> levels =
            surfaceNetworkMapLevels(map.plan, 0.0f, work, &index);
        surfaceDrawNetworkLevels(map.plan, levels, 0.0f, true, wsize, work, &index);
    }
    // The closing frame call must succeed before the framed map is ended with its level count.
    if (surfaceNetworkMapFrame(true)) surfaceEndFramedMap(map.n, wsize, work);
}

void ADTCON(const float& height, const int& lineSwitch, const int& wsize, float* work)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::ADTCON);
    NetworkRoutineScope network(wsize, work);
    if (surfaceRefuseEmptyWorkspace(wsize, work)) return;
    NetworkMethodKeeper keep;
    SurfaceLibraryState& s = surfaceState;
    // A line can be added only while the last drawing is a network map.
    if (s.drawing.code != kDrawingNetworkMap) {
        surfaceReportError(kNoDrawingToAddTo);
        return;
    }
    // A changed workspace ends the drawing, so later ADTCON calls are refused as well.
    if (surfaceNetworkStatus(wsize, work) != 0) {
        endDrawing();
        surfaceReportError(kNoDrawingToAddTo);
        return;
    }
    if (surfaceRefuseNoNumberLevel(height)) return;
    surfaceBeginDrawing(kAddToNetworkMap);
    const ContourSettings& c = s.contour;
    // A height outside the limits is warned about but still drawn.
    if (surfaceFlagOn(c.limitsOn) && (height < c.zLow || height > c.zHigh)) {
        surfaceReportError(kOutsideLimits);
    }
    surfaceApplyNetworkSwitch(lineSwitch);
    const int pen = surfaceMapPen(c.linePen);
    surfaceUseLinePen(pen);
    int status = 0;
    surfacePrepareNetwork(wsize, work, true, status);
    if (status > 0) {
        surfaceReportError(status);
        return;
    }
    s.numberFormatWarned = 0;
    // Labelled as the label count of the lines drawn before calls for, without counting it on.
    s.tracing.labelThisLevel = s.labelNextLevel;
    // A zero range would divide by zero in the normalisation, so no line is traced, though the
    // level is still listed.
    if (s.network.zrange > 0.0f) {
        surfaceContourNetworkLevel(surfaceNormaliseLevel(height), wsize, work);
    }
    surfaceListAddedLevel(height, pen);
}
