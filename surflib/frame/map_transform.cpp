// map_transform.cpp - the conversions between map and picture coordinates (CONSPA, SPACON),
// and the map polylines, fills and number labels through which every contour line, band and
// label at a map point passes.
//
// Picture to map: x = ((X - originX) / scaleX + startX) * factorX; map to picture:
// X = (x / factorX - startX) * scaleX + originX; the same for y.  Before a map frame has been
// laid out (or after one failed) the transform has no size and nothing is converted through it.
#include "frame/map_transform.h"

#include <algorithm>
#include <cmath>

#include "frame/errors.h"
#include "frame/intervals.h"
#include "frame/kernel_layer.h"
#include "frame/map_numbers.h"
#include "frame/numeric.h"
#include "frame/perspective_point.h"
#include "frame/routine_frame.h"
#include "frame/state.h"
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
// repeated point and the closing point do not count) and a mean width (area over extent) of
// more than single precision resolves at its coordinates.  A node lying exactly on a band
// limit gives bands such empty slivers along its edges.
bool enclosesArea(int m, const float* x, const float* y)
{
    constexpr double kThinnest = 1.0e-5;  // of the largest coordinate's magnitude
    int corners = 0;
    double twiceArea = 0.0;
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (int k = 0, prev = m - 1; k < m; prev = k++) {
        if (x[k] != x[prev] || y[k] != y[prev]) ++corners;
        twiceArea += static_cast<double>(x[prev]) * y[k] - static_cast<double>(x[k]) * y[prev];
        x0 = std::min<double>(x0, x[k]);
        x1 = std::max<double>(x1, x[k]);
        y0 = std::min<double>(y0, y[k]);
        y1 = std::max<double>(y1, y[k]);
    }
    const double extent = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    const double magnitude =
        std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1), 1.0});
    return corners >= 3 && std::fabs(twiceArea) > 2.0 * extent * kThinnest * magnitude;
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
