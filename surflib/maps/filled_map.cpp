// filled_map.cpp - what the band-filled maps of both kinds share: the key switch, the band
// table, the fill key beside the map and the end of a filled map (key, frame, data range,
// markers).
#include "maps/filled_map.h"

#include <algorithm>
#include <cmath>

#include "maps/data_points.h"
#include "core/errors.h"
#include "maps/intervals.h"
#include "core/kernel_layer.h"
#include "maps/map_levels.h"
#include "maps/map_numbers.h"
#include "core/numeric.h"
#include "core/state.h"

namespace surflib {

// Holds what both kinds of band-filled map share: the key switch, a band table of at most
// kSurfaceMaxBands entries filled by surfaceListBand, the fill key drawn from that table beside
// the map, and the closing steps. A filled map lists its bands and then calls
// surfaceFinishFilledMap. That call draws the key when the key switch is on and no
// contour-on-surface is set, runs the given frame routine, stores the data range in the grid
// state, and, only if frame returned true, draws the data-point markers through
// surfaceEndFramedMap.
void surfaceSetFillKeySwitch(int key)
{
    SurfaceLibraryState& s = surfaceState;
    if (key == 1) {
        s.fillKeyOn = -1;
    } else {
        if (key != 0) surfaceReportError(kBadSwitch);
        s.fillKeyOn = 0;
    }
}

void surfaceListBand(int code, float low, float high, bool warnFull)
{
    SurfaceLibraryState& s = surfaceState;
    // Without warnFull, a full table drops the band silently; with it, the overflow is reported. A
    // negative count is reported in either case.
    if (!warnFull && s.fillBandCount >= kSurfaceMaxBands) return;
    if (s.fillBandCount >= kSurfaceMaxBands || s.fillBandCount < 0) {
        surfaceReportError(kBandTableFull);
        return;
    }
    s.bands.bandCodes[s.fillBandCount] = code;
    s.bands.bandLows[s.fillBandCount] = low;
    s.bands.bandHighs[s.fillBandCount] = high;
    ++s.fillBandCount;
}

// ---- Fill key -----------------------------------------------------------------------------------

void surfaceDrawFillKey()
{
    SurfaceLibraryState& s = surfaceState;
    const int count = std::min(s.fillBandCount, kSurfaceMaxBands);
    if (count <= 0) return;
    const float cw = s.digitWidth, ch = s.charHeight;
    // Key characters are 0.6 of the map characters on plots taller than 100 character heights, and
    // 0.75 otherwise.
    const float scale = s.plotHeight > 100.0f * ch ? 0.6f : 0.75f;
    const float kw = scale * cw, kh = scale * ch;
    surfaceSetLabelDirection(kw, kh, 0.0f);
    const MapTransform& m = s.map;
    const float x0 = m.originX + m.mapWidth + 16.0f * kw;
    const float x1 = x0 + 6.0f * kw;
    // The key spans from the lowest band low to the highest band high over all listed bands,
    // whatever order they were listed in.
    float low = s.bands.bandLows[0], top = s.bands.bandHighs[0];
    for (int k = 0; k < count; ++k) {
        low = std::min(low, s.bands.bandLows[k]);
        top = std::max(top, s.bands.bandHighs[k]);
    }
    // The key is half of 12 key character heights per band, capped at half the map height. For
    // example, 5 bands with kh = 0.3 give min(18, mapHeight) / 2.
    const double keyHeight = std::min(12.0 * kh * count, static_cast<double>(m.mapHeight)) / 2.0;
    const double range = static_cast<double>(top) - low;
    auto yOf = [&](float v) {
        // With a zero or negative range, every value is placed at the map origin height.
        return range > 0.0
            ? surfaceNarrow(m.originY + (v - static_cast<double>(low)) / range * keyHeight)
            : m.originY;
    };
    const int entry = surfaceMapPen(s.contour.linePen);
    for (int k = 0; k < count; ++k) {
        surfaceSelectPen(entry);
        const int code = s.bands.bandCodes[k];
        surfaceSetFillCode(code);
        // The fill code is set even when it is negative, but such a band gets no box.
        if (code < 0) continue;
        const float yl = yOf(s.bands.bandLows[k]), yh = yOf(s.bands.bandHighs[k]);
        const float bx[5] = {x0, x1, x1, x0, x0};
        const float by[5] = {yl, yl, yh, yh, yl};
        const float five = 5.0f;
        surfaceFillPolygons(1, &five, bx, by);
    }
    surfaceSelectPen(surfaceMapPen(s.contour.framePen));
    float lastLabel = -INFINITY;
    auto tick = [&](float v) {
        const float y = yOf(v);
        const float tx[2] = {x0 - kw, x1};
        const float ty[2] = {y, y};
        surfaceDrawPolyline(2, tx, ty);
        // Every tick line is drawn, but a label is added only when it lies at least two key
        // character heights from the last label; since lastLabel starts at minus infinity, the
        // first tick is always labelled.
        if (std::fabs(y - lastLabel) < 2.0f * kh) return;
        lastLabel = y;
        surfaceChooseNumberFormat(v);
        int width = s.labelFormatWidth, decimals = s.labelFormatDecimals;
        surfaceDrawNumber(x0 - kw, y - 0.5f * kh, s.labelFormatValue, width, decimals,
                          s.labelPowerCode);
    };
    // A tick marks every band low, and one more marks the overall top.
    for (int k = 0; k < count; ++k) tick(s.bands.bandLows[k]);
    tick(top);
    const float topY = yOf(top);
    const float lx[2] = {x0, x0}, rx[2] = {x1, x1}, sy[2] = {m.originY, topY};
    surfaceDrawPolyline(2, lx, sy);
    surfaceDrawPolyline(2, rx, sy);
    // Character size is restored to the map's, since the key changed it.
    surfaceSetLabelDirection(cw, ch, 0.0f);
}

void surfaceFinishFilledMap(bool (*frame)(bool drawn), float dataMin, float dataMax, int n,
                            int wsize, float* work)
{
    const SurfaceLibraryState& s = surfaceState;
    GridState& g = surfaceState.grid;
    if (surfaceFlagOn(s.fillKeyOn) && !surfaceFlagOn(s.surface.contourOnSurface)) {
        surfaceDrawFillKey();
    }
    // The frame routine runs before the data range is recorded, and it runs whether or not a key
    // was drawn.
    const bool framed = frame(true);
    g.zMin = dataMin;
    g.zMax = dataMax;
    if (framed) surfaceEndFramedMap(n, wsize, work);
}

void surfaceEndFramedMap(int n, int wsize, float* work)
{
    const SurfaceLibraryState& s = surfaceState;
    // A map with n == 0 clears the contour interval.
    if (n == 0) surfaceState.grid.contourInterval = 0.0f;
    if (surfaceFlagOn(s.contour.pointMarkersOn) && !surfaceFlagOn(s.surface.contourOnSurface)) {
        surfaceDrawDataPoints(wsize, work);
    }
}

}  // namespace surflib
