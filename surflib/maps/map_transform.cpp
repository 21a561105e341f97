// map_transform.cpp - the conversions between map and picture coordinates (CONSPA, SPACON),
// and the map polylines, fills and number labels through which every contour line, band and
// label at a map point passes.
//
// Picture to map: x = ((X - originX) / scaleX + startX) * factorX; map to picture:
// X = (x / factorX - startX) * scaleX + originX; the same for y.  Before a map frame has been
// laid out (or after one failed) the transform has no size and nothing is converted through it.
#include "maps/map_transform.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "core/errors.h"
#include "maps/intervals.h"
#include "core/kernel_layer.h"
#include "maps/map_numbers.h"
#include "core/numeric.h"
#include "maps/perspective_point.h"
#include "core/routine_frame.h"
#include "core/state.h"
#include "tterrlib.h"

using namespace surflib;

namespace {

// The test of surfaceMapAreaLaidOut, here where the point conversions can have it inline.
bool laidOut(const MapTransform& m, float eps)
{
    return m.mapWidth > eps && m.mapHeight > eps && m.scaleX != 0.0f && m.scaleY != 0.0f &&
        m.factorX != 0.0f && m.factorY != 0.0f && std::isfinite(m.scaleX) &&
        std::isfinite(m.scaleY);
}

// True once a map frame has laid the transform out with finite factors too, so that points
// can be taken through it both ways.
inline bool transformUsable()
{
    const MapTransform& m = surfaceState.map;
    return laidOut(m, surfaceState.eps) && std::isfinite(m.factorX) && std::isfinite(m.factorY);
}

// Brings n points to the picture in place: normalised network coordinates (while a network
// routine draws) through the normalisation, and onto the projected surface when the map lies
// on one.  Otherwise the points are picture points and stay exactly as given.  False when the
// points have no picture position (no map frame yet, or a point in the plane of the eye).
//
// Network points go from normalised to map to picture in double in one pass: data far from
// the origin (survey coordinates) or at a large scale keep every digit of their place in the
// window, where a picture position of the normalised value itself would lose them.
bool convertPoints(long long n, float* x, float* y)
{
    const SurfaceLibraryState& s = surfaceState;
    // On while a network routine runs (NetworkRoutineScope, network/layout.cpp), off while
    // its map frame draws (surfaceDrawNetworkMapFrame): the caller's points are then normalised.
    const bool network = surfaceFlagOn(s.network.networkRoutineActive);
    const bool onSurface = surfaceFlagOn(s.surface.contourOnSurface);
    if (!network && !onSurface) return true;
    if (!transformUsable()) return false;
    for (long long i = 0; i < n; ++i) {
        double u = 0.0, v = 0.0;
        if (network) {
            u = static_cast<double>(x[i]) * s.network.xrange + s.network.xmin;
            v = static_cast<double>(y[i]) * s.network.yrange + s.network.ymin;
        } else {
            u = surfacePictureToMapXDouble(x[i]);
            v = surfacePictureToMapYDouble(y[i]);
        }
        if (onSurface) {
            float X = 0.0f, Y = 0.0f;
            if (!surfaceProjectPoint(u, v, s.surface.contourHeight, X, Y)) return false;
            x[i] = X;
            y[i] = Y;
        } else {
            x[i] = surfaceMapToPictureXFloat(u);
            y[i] = surfaceMapToPictureYFloat(v);
        }
    }
    return true;
}

}  // namespace

namespace surflib {

double surfacePictureToMapXDouble(double X)
{
    const MapTransform& m = surfaceState.map;
    return ((X - m.originX) / m.scaleX + m.startX) * m.factorX;
}

double surfacePictureToMapYDouble(double Y)
{
    const MapTransform& m = surfaceState.map;
    return ((Y - m.originY) / m.scaleY + m.startY) * m.factorY;
}

double surfaceMapToPictureXDouble(double x)
{
    const MapTransform& m = surfaceState.map;
    return (x / m.factorX - m.startX) * m.scaleX + m.originX;
}

double surfaceMapToPictureYDouble(double y)
{
    const MapTransform& m = surfaceState.map;
    return (y / m.factorY - m.startY) * m.scaleY + m.originY;
}

void surfaceDrawMapNumber(float& X, float& Y, float value, int& width, int& decimals, int power)
{
    const SurfaceLibraryState& s = surfaceState;
    if (surfaceFlagOn(s.surface.contourOnSurface)) {
        if (!transformUsable()) return;
        // The map point stays in double: far from the origin a single-precision one would move
        // the label by a step of many map units.
        const double u = surfacePictureToMapXDouble(X);
        const double v = surfacePictureToMapYDouble(Y);
        float PX = X, PY = Y;
        if (!surfaceProjectPoint(u, v, s.surface.contourHeight, PX, PY)) return;
        X = PX;
        Y = PY;
    }
    surfaceDrawNumber(X, Y, value, width, decimals, power);
}

float surfaceMapToPictureXGuarded(double x)
{
    const MapTransform& m = surfaceState.map;
    return m.factorX == 0.0f ? m.originX : surfaceMapToPictureXFloat(x);
}

float surfaceMapToPictureYGuarded(double y)
{
    const MapTransform& m = surfaceState.map;
    return m.factorY == 0.0f ? m.originY : surfaceMapToPictureYFloat(y);
}

float surfaceMapToPictureXFloat(double x) { return surfaceNarrow(surfaceMapToPictureXDouble(x)); }

float surfaceMapToPictureYFloat(double y) { return surfaceNarrow(surfaceMapToPictureYDouble(y)); }

float surfacePictureToMapXGuarded(float X)
{
    const MapTransform& m = surfaceState.map;
    if (m.scaleX == 0.0f) return m.startX * m.factorX;
    return surfaceNarrow(surfacePictureToMapXDouble(X));
}

float surfacePictureToMapYGuarded(float Y)
{
    const MapTransform& m = surfaceState.map;
    if (m.scaleY == 0.0f) return m.startY * m.factorY;
    return surfaceNarrow(surfacePictureToMapYDouble(Y));
}

bool surfaceMapAreaLaidOut() { return laidOut(surfaceState.map, surfaceState.eps); }

// ---- Map polylines and fills ----------------------------------------------------------------

void surfaceDrawMapPolyline(int n, float* x, float* y)
{
    if (n < 1) return;
    if (!convertPoints(n, x, y)) return;
    surfaceDrawPolyline(n, x, y);
}

namespace {

// Whether a closed area of m points encloses anything: three distinct corners at least (a
// repeated point and the closing point do not count) and more area than single precision
// resolves at its coordinates.  A node lying exactly on a band limit gives bands empty slivers
// along its edges, whose points, each worked out in a few single-precision steps, leave them
// a rounding's area: the most that moving every coordinate by kSteps steps of single precision
// at the area's largest magnitude could give, to first order the steps times the sum over the
// points of |x[k+1] - x[k-1]| + |y[k+1] - y[k-1]|, and the rounding of the sum in double
// beside it.  Anything more is a piece of the band, however thin: dropping it would leave the
// background showing through between the bands.
bool enclosesArea(int m, const float* x, const float* y)
{
    constexpr double kSteps = 2.0;
    int corners = 0;
    double twiceArea = 0.0, moved = 0.0, magnitude = 0.0;
    for (int k = 0, prev = m - 1; k < m; prev = k++) {
        const int next = k + 1 < m ? k + 1 : 0;
        if (x[k] != x[prev] || y[k] != y[prev]) ++corners;
        twiceArea += static_cast<double>(x[prev]) * y[k] - static_cast<double>(x[k]) * y[prev];
        moved += std::fabs(static_cast<double>(x[next]) - x[prev]) +
            std::fabs(static_cast<double>(y[next]) - y[prev]);
        magnitude = std::max({magnitude, std::fabs(static_cast<double>(x[k])),
                              std::fabs(static_cast<double>(y[k]))});
    }
    // The step of single precision at the largest magnitude (FLT_MIN's below it).
    const double step = std::ldexp(static_cast<double>(FLT_EPSILON),
                                   std::max(std::ilogb(magnitude), FLT_MIN_EXP - 1));
    const double rounding =
        kSteps * step * moved + m * magnitude * magnitude * std::numeric_limits<double>::epsilon();
    return corners >= 3 && std::fabs(twiceArea) > rounding;
}

}  // namespace

void surfaceFillMapAreas(int np, float* counts, float* x, float* y)
{
    long long total = 0;
    for (int k = 0; k < np; ++k) total += surfaceVertexCount(counts[k]);
    if (!convertPoints(total, x, y)) return;
    // Areas that enclose nothing are dropped: the kept points move up over them, and a dropped
    // area's count becomes 0.
    long long read = 0, kept = 0;
    for (int k = 0; k < np; ++k) {
        const int m = surfaceVertexCount(counts[k]);
        if (m > 0 && enclosesArea(m, x + read, y + read)) {
            if (kept != read) {
                std::copy(x + read, x + read + m, x + kept);
                std::copy(y + read, y + read + m, y + kept);
            }
            kept += m;
        } else {
            counts[k] = 0.0f;
        }
        read += m;
    }
    if (kept > 0) surfaceFillPolygons(np, counts, x, y);
}

// ---- Exported conversions -------------------------------------------------------------------

namespace {

bool mapIsCurrent()
{
    const int code = surfaceState.drawing.code;
    if (code == kDrawingGriddedMap || code == kDrawingNetworkMap) return true;
    surfaceReportError(kNoMap);
    return false;
}

}  // namespace

}  // namespace surflib

void CONSPA(const float& x, const float& y, float& X, float& Y)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONSPA);
    if (!mapIsCurrent()) return;
    if (!transformUsable()) {
        X = 0.0f;
        Y = 0.0f;
        return;
    }
    X = surfaceNarrow(surfaceMapToPictureXDouble(x));
    Y = surfaceNarrow(surfaceMapToPictureYDouble(y));
}

void SPACON(const float& X, const float& Y, float& x, float& y)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::SPACON);
    if (!mapIsCurrent()) return;
    if (!transformUsable()) {
        x = 0.0f;
        y = 0.0f;
        return;
    }
    x = surfaceNarrow(surfacePictureToMapXDouble(X));
    y = surfaceNarrow(surfacePictureToMapYDouble(Y));
}
