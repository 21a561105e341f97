// projection.cpp - the perspective view of projected surfaces: PERSET, the view set-up that
// turns distance, elevation and azimuth into the terms of surfaceProjectPoint, the guarded
// perspective and isometric point transforms, and the axis divisions the pictures share.  The
// fit of the picture box into the frame is in maps/picture_fit.cpp.
//
// The terms live in ProjectionTerms until the next set-up.  Every failing path leaves the
// perspective-set flag off, so no later routine projects into half-made terms.
#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "maps/intervals.h"
#include "maps/map_transform.h"
#include "core/numeric.h"
#include "maps/perspective_point.h"
#include "core/routine_frame.h"
#include "core/state.h"
#include "core/workspace.h"
#include "surface/surface.h"
#include "tterrlib.h"

using namespace surflib;

namespace {

constexpr double kPi = 3.1415927;
constexpr double kQuarterTurn = 1.5707964;
constexpr int kMaxDistanceChanges = 10;

double radians(double degrees) { return degrees * kPi / 180.0; }

// The walk axes of one view quadrant: which axis comes first and its direction.
void setWalkAxes(ProjectionTerms& p, int quadrant, float xmin, float xmax, float ymin, float ymax,
                 int nx, int ny, int& nFirst, int& nSecond)
{
    p.viewQuadrant = quadrant;
    switch (quadrant) {
    case 0:
        p.firstFrom = xmin, p.firstTo = xmax, p.secondFrom = ymin, p.secondTo = ymax;
        nFirst = nx, nSecond = ny;
        break;
    case 3:
        p.firstFrom = ymax, p.firstTo = ymin, p.secondFrom = xmin, p.secondTo = xmax;
        nFirst = ny, nSecond = nx;
        break;
    case 2:
        p.firstFrom = xmax, p.firstTo = xmin, p.secondFrom = ymax, p.secondTo = ymin;
        nFirst = nx, nSecond = ny;
        break;
    default:
        p.firstFrom = ymin, p.firstTo = ymax, p.secondFrom = xmax, p.secondTo = xmin;
        nFirst = ny, nSecond = nx;
        break;
    }
}

// The integer part of v, kept well inside the int range.
int wholePart(double v)
{
    if (!(v > -1.0e9)) return -1000000000;
    if (!(v < 1.0e9)) return 1000000000;
    return static_cast<int>(v);
}

// Where the eye stands over the grid: no split, a split walk, or a refusal.
void placeEye(ProjectionTerms& p, double P7, double P5, double r, float xmin, float xmax,
              float ymin, float ymax, int& nFirst, int& nSecond, int& status)
{
    // Whether the eye stands over a range is judged on the range itself, so that a grid of one
    // row or column (or none yet) does not put every eye over it; the node counts only place the
    // split.
    const GridState& g = surfaceState.grid;
    const double nxm = std::max(g.nx - 1.0, 1.0), nym = std::max(g.ny - 1.0, 1.0);
    const double fu = P7 / (static_cast<double>(xmax) - xmin) + 0.5;
    const double fv = P5 / r / (static_cast<double>(ymax) - ymin) + 0.5;
    const double u = fu * nxm, v = fv * nym;
    const bool uIn = fu >= 0.0 && fu <= 1.0;
    const bool vIn = fv >= 0.0 && fv <= 1.0;
    p.splitIndex = 1;
    p.splitWalk = 0;
    if (uIn && vIn) {
        status = kEyeOverGrid;
        surfaceReportError(kEyeOverGrid);
        return;
    }
    if (!uIn && !vIn) return;
    p.splitWalk = -1;
    int q = p.viewQuadrant;
    if (uIn) {
        p.splitIndex = std::max(1, wholePart(u + 1.0));
        if (q == 1) q = 0;
        if (q == 3) q = 2;
        setWalkAxes(p, q, xmin, xmax, ymin, ymax, g.nx, g.ny, nFirst, nSecond);
        if (q == 2) p.splitIndex = static_cast<int>(nxm) - wholePart(u);
    } else {
        p.splitIndex = std::max(1, wholePart(v + 1.0));
        if (q == 0) q = 3;
        if (q == 2) q = 1;
        setWalkAxes(p, q, xmin, xmax, ymin, ymax, g.nx, g.ny, nFirst, nSecond);
        if (q == 3) p.splitIndex = static_cast<int>(nym) - wholePart(v);
    }
}

}  // namespace

namespace surflib {

// ---- Axis divisions -------------------------------------------------------------------------

void surfaceWidenRange(float& lo, float& hi)
{
    // Each end moves outward by a tenth of its own size plus 0.001, so a flat range still opens:
    // 5..5 becomes 4.499..5.501 and 0..0 becomes -0.001..0.001.
    lo = surfaceNarrow(lo - (0.1 * std::fabs(static_cast<double>(lo)) + 0.001));
    hi = surfaceNarrow(hi + (0.1 * std::fabs(static_cast<double>(hi)) + 0.001));
}

void surfaceDivideAxis(SurfaceAxisScale& a, float lo, float hi, bool stepGiven, float step)
{
    a.step = 0.0f;
    if (stepGiven) {
        surfaceChooseIntervalsByStep(lo, hi, step, a.exponent, a.firstTick, a.step, a.decimals,
                                     a.tickCount, a.labelWidth);
    }
    // The ten-interval choice runs when no step was given, or when the step-based choice left a
    // step below eps (or not a number), so the axis always gets some division.
    if (!(std::fabs(a.step) >= surfaceState.eps)) {
        const int ten = 10;
        surfaceChooseIntervals(lo, hi, ten, a.exponent, a.firstTick, a.step, a.decimals,
                               a.tickCount, a.labelWidth);
    }
    // unit is the power of ten that the tick values are scaled by; exponent 2 gives 100.
    a.unit = surfaceNarrow(std::pow(10.0, a.exponent));
}

void surfaceAxisIntercept(float firstTick, float step, int tickCount, float dataMin, float dataMax,
                          int exponent, float& firstTickCopy, float& startOffset, float& endOffset,
                          float& lastTick)
{
    // The tolerance is 10^exponent but never above 0.001, compared in scaled tick units: with
    // exponent 0, firstTick 0, step 2, tickCount 5 and data 0..10, both offsets come out 0 and
    // lastTick is 10.
    const double p = std::pow(10.0, exponent);
    const double t = std::pow(10.0, std::min(exponent, -3));
    startOffset = std::fabs(dataMin / p - firstTick) < t
        ? 0.0f
        : surfaceNarrow((static_cast<double>(firstTick) + step) * p - dataMin);
    // The last tick is firstTick plus tickCount steps, still in scaled units.
    const double last = static_cast<double>(firstTick) + static_cast<double>(tickCount) * step;
    lastTick = surfaceNarrow(last);
    endOffset =
        std::fabs(last - dataMax / p) < t ? 0.0f : surfaceNarrow((step - last) * p + dataMax);
    firstTickCopy = firstTick;
}

// Fills the x and y divisions (slots 0 and 1) from the grid range, using a requested interval
// where one was given.
void surfaceDivideGridAxes()
{
    SurfaceLibraryState& s = surfaceState;
    const SurfaceSettings& surf = s.surface;
    const GridState& g = s.grid;
    SurfaceAxisScale* a = s.axisScales;
    surfaceDivideAxis(a[0], g.xMin, g.xMax, surfaceFlagOn(surf.axesIntervalsGiven[0]),
                      surf.axesIntervals[0]);
    surfaceDivideAxis(a[1], g.yMin, g.yMax, surfaceFlagOn(surf.axesIntervalsGiven[1]),
                      surf.axesIntervals[1]);
}

// Reads a[0] and a[1] as they stand, so the x and y divisions must already be filled, as
// surfaceDivideGridAxes or setUpProjection leave them.
void surfaceDivideHeightAxis(float lo, float hi)
{
    SurfaceLibraryState& s = surfaceState;
    const SurfaceSettings& surf = s.surface;
    const GridState& g = s.grid;
    SurfaceAxisScale* a = s.axisScales;
    surfaceDivideAxis(a[2], lo, hi, surfaceFlagOn(surf.axesIntervalsGiven[2]),
                      surf.axesIntervals[2]);
    surfaceAxisIntercept(a[2].firstTick, a[2].step, a[2].tickCount, lo, hi, a[2].exponent,
                         a[2].firstTickCopy, a[2].startOffset, a[2].endOffset, a[2].lastTick);
    for (int i = 0; i < 2; ++i) {
        const float dmin = i == 0 ? g.xMin : g.yMin, dmax = i == 0 ? g.xMax : g.yMax;
        surfaceAxisIntercept(a[i].firstTick, a[i].step, a[i].tickCount, dmin, dmax, a[i].exponent,
                             a[i].firstTickCopy, a[i].startOffset, a[i].endOffset, a[i].lastTick);
    }
}

// ---- View set-up ----------------------------------------------------------------------------

void surfaceSetViewTransform(float& distance, float elevation, float azimuth, int nx, int ny,
                             int& nFirst, int& nSecond, float xmin, float xmax, float ymin,
                             float ymax, float zlow, float zhigh, int& status)
{
    SurfaceLibraryState& s = surfaceState;
    ProjectionTerms& p = s.projection;
    const double tol = s.eps;
    status = 0;

    // Azimuth is folded into [0, 360): -30 becomes 330; a non-finite value becomes 0.
    double A = std::isfinite(azimuth) ? std::fmod(static_cast<double>(azimuth), 360.0) : 0.0;
    if (A < 0.0) A += 360.0;
    double e = elevation;
    // The test also fails for NaN, so a non-number elevation is reported and replaced as well.
    if (!(e < 90.0 && e >= -90.0)) {
        surfaceReportError(kBadElevation);
        e = 35.3;
    }
    // Elevations closer to level than half a degree are pushed to ±0.5; exactly 0 goes to +0.5.
    // belowView is -1 only for a view from below.
    if (std::fabs(e) < 0.5) e = e < 0.0 ? -0.5 : 0.5;
    p.belowView = e < 0.0 ? -1 : 0;
    // An azimuth within 0.01 of a quarter turn is moved 0.01 forward, e.g. 90 becomes 90.01 and
    // falls in quadrant 1.
    for (double q : {270.0, 180.0, 0.0, 90.0}) {
        if (std::fabs(A - q) < 0.01) A += 0.01;
    }

    // The tilt is measured from straight down: elevation 30 gives T = -60 degrees.
    const double T = radians(e - 90.0), Ar = radians(A);
    p.tiltAngle = surfaceNarrow(T);
    p.azimuthAngle = surfaceNarrow(Ar);
    // Quadrant index of the azimuth: 100 degrees is 1.745 rad, 1.11 quarter turns, so 1; walk
    // quadrants 1 and 3 are swapped, 0 and 2 kept.
    const int q = std::clamp(static_cast<int>(Ar / kQuarterTurn), 0, 3);
    setWalkAxes(p, q == 0 ? 0 : 4 - q, xmin, xmax, ymin, ymax, nx, ny, nFirst, nSecond);

    p.cosTilt = surfaceNarrow(std::cos(T));
    p.sinTilt = surfaceNarrow(std::sin(T));
    p.cosAzimuth = surfaceNarrow(std::cos(Ar));
    p.sinAzimuth = surfaceNarrow(std::sin(Ar));
    // The four products are stored as terms of the view alongside the plain sines and cosines.
    p.cosAzCosTilt = p.cosAzimuth * p.cosTilt;
    p.cosAzSinTilt = p.cosAzimuth * p.sinTilt;
    p.sinAzCosTilt = p.sinAzimuth * p.cosTilt;
    p.sinAzSinTilt = p.sinAzimuth * p.sinTilt;

    // Axis ranges: the scaled y range is held within a tenth and ten times the x range.
    double r = s.surface.axesRatio;
    const double yRange = std::fabs(static_cast<double>(ymax) - ymin);
    // Example: x range 100, y range 5, ratio 1 gives Ry 5; 10·5 < 100, so Ry becomes 10, the ratio
    // 2, and the changed ratio is written back and reported.
    double Ry = std::fabs(r * yRange);
    const double Rx = std::fabs(static_cast<double>(xmax) - xmin);
    if (10.0 * Ry < Rx) {
        // A y range that scales to almost nothing cannot be stretched by a ratio, so the set-up
        // stops here with a status.
        if (Ry < tol) {
            status = kFlatYExtent;
            surfaceReportError(kFlatYExtent);
            return;
        }
        Ry = Rx / 10.0;
        r = Ry / yRange;
        s.surface.axesRatio = surfaceNarrow(r);
        surfaceReportError(kAxesRatioChanged);
    } else if (Ry > 10.0 * Rx) {
        Ry = 10.0 * Rx;
        r = Ry / yRange;
        s.surface.axesRatio = surfaceNarrow(r);
        surfaceReportError(kAxesRatioChanged);
    }
    const double M = std::max(Rx, Ry);
    const double zRange = static_cast<double>(zhigh) - zlow;
    // zScale maps the height range onto the larger horizontal range times heightRatio: M 100,
    // ratio 0.5, heights spanning 20 give 2.5. A range that is not positive gives 0.
    p.zScale = surfaceNarrow(zRange > 0.0 ? M * s.surface.heightRatio / zRange : 0.0);

    double d = std::isfinite(distance) ? distance : 0.0;
    bool automatic = false;
    // A negative distance is reported, flipped and written back to the caller's value.
    if (d < -tol) {
        surfaceReportError(kNegativeValue);
        d = -d;
        distance = surfaceNarrow(d);
    }
    // A zero distance is chosen as 3M over the larger horizontal share of the view direction,
    // floored at 1e-6 to avoid a division by zero: M 100 with share 0.5 gives 600. No change
    // warning follows an automatic choice.
    if (std::fabs(d) < tol) {
        const double across = std::max(std::fabs(static_cast<double>(p.cosAzSinTilt)),
                                       std::fabs(static_cast<double>(p.sinAzSinTilt)));
        d = 3.0 * M / std::max(across, 1.0e-6);
        distance = surfaceNarrow(d);
        automatic = true;
    }
    p.centreX = surfaceNarrow(0.5 * (static_cast<double>(xmin) + xmax));
    p.centreY = surfaceNarrow(0.5 * (static_cast<double>(ymin) + ymax));

    // At least 3M and at most 100M away across the ground, within ten changes.
    bool warned = automatic;
    double P7 = 0.0, P5 = 0.0;
    // P7 and P5 are the eye's ground offsets from the centre. Both under 3M doubles d, either over
    // 100M halves it, otherwise d stands; e.g. M 100 with both offsets at half of d grows d=100 to
    // 800 in three changes. Each change is written back to the caller's distance.
    for (int changes = 0;; ++changes) {
        P7 = d * p.sinAzSinTilt;
        P5 = d * p.cosAzSinTilt;
        double next = d;
        if (std::fabs(P7) < 3.0 * M && std::fabs(P5) < 3.0 * M) {
            next = 2.0 * d;
        } else if (std::fabs(P7) > 100.0 * M || std::fabs(P5) > 100.0 * M) {
            next = 0.5 * d;
        } else {
            break;
        }
        // After ten changes a still-unsettled distance fails with the eye-over-grid status,
        // leaving eyeDistance as it was.
        if (changes == kMaxDistanceChanges) {
            status = kEyeOverGrid;
            surfaceReportError(kEyeOverGrid);
            return;
        }
        if (!warned) {
            surfaceReportError(kDistanceChanged);
            warned = true;
        }
        d = next;
        distance = surfaceNarrow(d);
    }
    p.eyeDistance = surfaceNarrow(d);
    // placeEye can still refuse the view by setting status, after eyeDistance has been stored.
    placeEye(p, P7, P5, r, xmin, xmax, ymin, ymax, nFirst, nSecond, status);
}

// ---- Point transforms -----------------------------------------------------------------------

namespace {

// A picture that was never fitted puts every point at its origin.
bool atOrigin(float& X, float& Y)
{
    // Both coordinates are zeroed and the call counts as a success.
    X = 0.0f;
    Y = 0.0f;
    return true;
}

}  // namespace

bool surfaceProjectPerspective(float x, float y, float z, float& X, float& Y)
{
    // Only a completed PERSET sets this flag, and PERSET clears it on every failure, so an unset
    // flag means the terms are unusable.
    if (!surfaceFlagOn(surfaceState.surface.perspectiveSet)) {
        surfaceReportError(kNoProjectedPicture);
        return false;
    }
    if (!surfacePictureFitted()) return atOrigin(X, Y);
    return surfaceProjectFinite(x, y, z, X, Y);
}

bool surfaceProjectIsometric(float x, float y, float z, float& X, float& Y)
{
    const SurfaceLibraryState& s = surfaceState;
    // The isometric transform is gated by the drawing code rather than the perspective flag.
    if (s.drawing.code != kDrawingIsometric) {
        surfaceReportError(kNoProjectedPicture);
        return false;
    }
    if (!surfacePictureFitted()) return atOrigin(X, Y);
    const ProjectionTerms& p = s.projection;
    const GridState& g = s.grid;
    const int q = p.viewQuadrant;
    // The reversals follow setWalkAxes: quadrant 1 runs x from xmax, 2 runs both axes back, 3 runs
    // y from ymax.
    const bool xReversed = q == 1 || q == 2, yReversed = q == 2 || q == 3;
    const double x0 = xReversed ? g.xMax : g.xMin, x1 = xReversed ? g.xMin : g.xMax;
    const double y0 = yReversed ? g.yMax : g.yMin, y1 = yReversed ? g.yMin : g.yMax;
    const double c = p.isoCell;
    // u and v count grid steps from the walk's starting corner, times the cell size: 11 columns
    // over 0..10 with cell 2 put x=5 at u=10.
    const double u = (x - x0) * (g.nx - 1) * c / (x1 - x0);
    const double v = (y - y0) * (g.ny - 1) * c / (y1 - y0);
    // Even quadrants take their offset from the y node count and odd ones from the x count, and
    // the sign of the u-v term flips with them.
    const bool even = q == 0 || q == 2;
    const double n = even ? g.ny - 1 : g.nx - 1;
    const double sign = even ? 1.0 : -1.0;
    double zc = z;
    if (surfaceFlagOn(s.surface.levelLimitsOn)) {
        zc = std::clamp(zc, static_cast<double>(s.surface.levelLimits[0]),
                        static_cast<double>(s.surface.levelLimits[1]));
    }
    // 0.8660254 and 0.5 are cos and sin of 30 degrees, the isometric axis slope.
    const double px = p.frameX + n * c * 0.8660254 + sign * (u - v) * 0.8660254;
    const double py = p.frameY + (u + v) * 0.5 + p.zScale * (zc - s.surface.isoZBase);
    const float fx = surfaceNarrow(px), fy = surfaceNarrow(py);
    // A non-finite result fails without touching X and Y.
    if (!std::isfinite(fx) || !std::isfinite(fy)) return false;
    X = fx;
    Y = fy;
    return true;
}

// ---- PERSET ---------------------------------------------------------------------------------

namespace {

bool setUpProjection(float xmin, float xmax, float ymin, float ymax, float z1, float z2,
                     float& distance, float elevation, float azimuth)
{
    SurfaceLibraryState& s = surfaceState;
    SurfaceSettings& surf = s.surface;
    surf.pictureXMin = xmin;
    surf.pictureXMax = xmax;
    surf.pictureYMin = ymin;
    surf.pictureYMax = ymax;
    // The z range is kept ordered, while axisLimits keeps z1 and z2 as given.
    surf.zRangeLow = std::min(z1, z2);
    surf.zRangeHigh = std::max(z1, z2);
    surf.axisLimits[0] = z1;
    surf.axisLimits[1] = z2;

    int status = 0;
    const int ten = 10;
    // The box is read back from the settings after the check, so the axes use whatever the check
    // left there.
    surfaceCheckGrid(ten, surf.pictureXMin, surf.pictureXMax, ten, surf.pictureYMin,
                     surf.pictureYMax, status);
    if (status != 0) return false;
    const float x0 = surf.pictureXMin, x1 = surf.pictureXMax;
    const float y0 = surf.pictureYMin, y1 = surf.pictureYMax;
    SurfaceAxisScale* a = s.axisScales;
    surfaceDivideAxis(a[0], x0, x1, surfaceFlagOn(surf.axesIntervalsGiven[0]),
                      surf.axesIntervals[0]);
    surfaceDivideAxis(a[1], y0, y1, surfaceFlagOn(surf.axesIntervalsGiven[1]),
                      surf.axesIntervals[1]);

    float lo = surf.zRangeLow, hi = surf.zRangeHigh;
    surf.fixedZRange = -1;
    // The test also catches NaN heights; a flat range is reported, marked by fixedZRange 0 and
    // widened.
    if (!(static_cast<double>(hi) - lo >= s.eps)) {
        surfaceReportError(kFlatHeights);
        surf.fixedZRange = 0;
        surfaceWidenRange(lo, hi);
    }
    surf.axisLimitsSet = surf.fixedZRange;
    surfaceDivideAxis(a[2], lo, hi, surfaceFlagOn(surf.axesIntervalsGiven[2]),
                      surf.axesIntervals[2]);
    surfaceAxisIntercept(a[2].firstTick, a[2].step, a[2].tickCount, lo, hi, a[2].exponent,
                         a[2].firstTickCopy, a[2].startOffset, a[2].endOffset, a[2].lastTick);
    // The height range is snapped outward to the ticks: firstTick 0, step 2, tickCount 5 and unit
    // 10 give 0..100.
    lo = surfaceNarrow(static_cast<double>(a[2].firstTick) * a[2].unit);
    hi = surfaceNarrow((a[2].firstTick + static_cast<double>(a[2].tickCount) * a[2].step) *
                       a[2].unit);
    // If snapping still leaves no positive span, the range is widened again so the view set-up
    // always gets hi above lo.
    if (!(static_cast<double>(hi) - lo > 0.0)) surfaceWidenRange(lo, hi);
    s.projection.zOrigin = lo;
    surf.zAxisLow = lo;
    surf.zAxisHigh = hi;
    surf.zUnit = a[2].unit;
    // The x and y intercepts use the divisions made above from the picture box, not from the grid
    // range.
    for (int i = 0; i < 2; ++i) {
        const float dmin = i == 0 ? x0 : y0, dmax = i == 0 ? x1 : y1;
        surfaceAxisIntercept(a[i].firstTick, a[i].step, a[i].tickCount, dmin, dmax, a[i].exponent,
                             a[i].firstTickCopy, a[i].startOffset, a[i].endOffset, a[i].lastTick);
    }
    int nFirst = 0, nSecond = 0;
    surfaceSetViewTransform(distance, elevation, azimuth, s.grid.nx, s.grid.ny, nFirst, nSecond, x0,
                            x1, y0, y1, lo, hi, status);
    if (status != 0) return false;
    // The flag is set before the fit; if the fit fails, the false return leads PERSET to clear it
    // again.
    surf.perspectiveSet = -1;
    surfaceFitPictureToFrame(x0, x1, y0, y1, lo, hi);
    if (!surfacePictureFitted()) {
        surfaceReportError(kDegenerateArea);
        return false;
    }
    return true;
}

}  // namespace

}  // namespace surflib

void PERSET(const float& xmin, const float& xmax, const float& ymin, const float& ymax,
            const float& z1, const float& z2, float& distance, const float& elevation,
            const float& azimuth)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::PERSET);
    SurfaceLibraryState& s = surfaceState;
    // The flag is cleared before anything else, so a set-up that fails at any step leaves no
    // earlier view in force.
    s.surface.perspectiveSet = 0;
    const int type = kBeginPerspectiveSet;
    surfaceBeginDrawing(type);
    if (!setUpProjection(xmin, xmax, ymin, ymax, z1, z2, distance, elevation, azimuth)) {
        s.surface.perspectiveSet = 0;
        // Resetting the drawing code also stops the isometric transform from using the half-made
        // terms.
        s.drawing.code = kDrawingNone;
    }
}
