// data_points.cpp - the markers of the data points of a random-point map (kept in the workspace
// by the gridding) or of a network map, with a value label beside each when pointMarker is
// negative and the power-of-ten line under the map that such labels may call for.
#include "maps/data_points.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/errors.h"
#include "maps/intervals.h"
#include "core/kernel_layer.h"
#include "maps/map_frame.h"
#include "maps/map_levels.h"
#include "maps/map_numbers.h"
#include "maps/map_transform.h"
#include "core/numeric.h"
#include "core/state.h"

using namespace surflib;

namespace {

constexpr int kUnscaled = 99;

struct DataPoint {
    float x, y, z;
    bool present;
};

DataPoint dataPoint(int k, int wsize, const float* work)
{
    const SurfaceLibraryState& s = surfaceState;
    DataPoint p{};
    if (s.drawing.code == kDrawingNetworkMap) {
        const NetworkLayout& n = s.network;
        const int cx = n.columns[0] != 0 ? n.columns[0] : 100;
        const int cy = n.columns[1] != 0 ? n.columns[1] : 101;
        const int cz = n.columns[2] != 0 ? n.columns[2] : 102;
        const long long row = 12LL * (k + 1);  // word 12j + column, 1-based
        const long long ix = row + cx - 1, iy = row + cy - 1, iz = row + cz - 1;
        p.present = std::max({ix, iy, iz}) < wsize && std::min({ix, iy, iz}) >= 0;
        if (!p.present || work == nullptr) return DataPoint{};
        p.x = surfaceNarrow(static_cast<double>(work[ix]) * n.xrange + n.xmin);
        p.y = surfaceNarrow(static_cast<double>(work[iy]) * n.yrange + n.ymin);
        p.z = surfaceNarrow(static_cast<double>(work[iz]) * n.zrange + n.zmin);
        return p;
    }
    const WorkspacePartition& w = s.partition;
    const long long ix = static_cast<long long>(w.sortedX) + k;
    const long long iy = static_cast<long long>(w.sortedY) + k;
    const long long iz = static_cast<long long>(w.sortedZ) + k;
    p.present = work != nullptr && std::max({ix, iy, iz}) < wsize && std::min({ix, iy, iz}) >= 0;
    if (!p.present) return DataPoint{};
    p.x = work[ix];
    p.y = work[iy];
    p.z = work[iz];
    return p;
}

struct ValueLabel {
    float value;
    int width, decimals, power;
};

// The format of a point's value label: the fixed label format of CONANN when it is in force
// and fits, otherwise two decimals (more for small exponents) with the true height where the
// exponent allows.
ValueLabel valueLabelFormat(float z)
{
    SurfaceLibraryState& s = surfaceState;
    const ContourSettings& c = s.contour;
    const int e = s.grid.levelExponent;
    const double factor = s.map.zFactor != 0.0f ? s.map.zFactor : std::pow(10.0, e);
    const double v = z / factor;
    const double limit = surfacePowerLimit();
    ValueLabel label{surfaceNarrow(v), 7, 2, kUnscaled};
    bool fixed = surfaceFlagOn(c.labelFixedFormat) &&
        std::fabs(static_cast<double>(c.labelExponent) - e) < limit;
    if (fixed && c.labelDecimals == 0) {
        const double shown =
            std::fabs(std::pow(10.0, e - static_cast<double>(c.labelExponent)) * v);
        if (!(shown < static_cast<double>(s.integerSetting4))) {
            fixed = false;
            if (s.dataLabelWarned == 0) {
                surfaceReportError(kFormatTooNarrow);
                s.dataLabelWarned = 1;
            }
        }
    }
    if (fixed) {
        label.width = c.labelWidth;
        label.decimals = c.labelDecimals;
        label.power = -c.labelExponent;
        label.value = surfaceNarrow(std::pow(10.0, e) * v);
        return label;
    }
    label.decimals = e == -1 ? 3 : (e == -2 ? 4 : 2);
    if (e > -3 && e < 3) {
        label.power = 0;
        label.value = surfaceNarrow(std::pow(10.0, e) * v);
    }
    return label;
}

// The power-of-ten line under a map whose point labels carry a power: the contour height
// title, " *10" and the exponent.
void drawValueLegend(int power)
{
    const SurfaceLibraryState& s = surfaceState;
    if (power == 0 || !(std::fabs(static_cast<double>(power)) < surfacePowerLimit())) return;
    if (s.titles.titleMode == 1) return;
    const MapTransform& m = s.map;
    const float x0 = m.originX + 0.6f * m.mapWidth;
    const float y0 = m.originY - 6.0f * s.charHeight;
    const int length = std::clamp(s.titles.lengths[3], 0, kSurfaceAxisTitleChars);
    surfaceDrawExponentTitle(x0, y0, s.titles.titles[3], length, -power, 0, 18.25f * s.digitWidth);
}
}  // namespace

namespace surflib {

void surfaceDrawDataPoints(int wsize, const float* work)
{
    SurfaceLibraryState& s = surfaceState;
    const ContourSettings& c = s.contour;
    const int n = s.grid.pointCount;
    if (n < 1) {
        surfaceReportError(kNoDataPoints);
        return;
    }
    if (!surfaceMapAreaLaidOut()) return;
    const float cw = s.digitWidth, ch = s.charHeight;
    const float w = 0.6f * cw, h = 0.6f * ch;
    const int pen = surfaceMapPen(c.framePen);
    surfaceSelectPen(pen);
    // The symbol is the marker's magnitude; the most negative integer has none, take the largest.
    surfaceSetMarkerSymbol(c.pointMarker == INT_MIN ? INT_MAX : std::abs(c.pointMarker));
    const float angle = 0.0f;
    surfaceSetLabelDirection(w, h, angle);
    const MapTransform& m = s.map;
    const float right = m.originX + m.mapWidth, top = m.originY + m.mapHeight;
    bool labelled = false;
    int lastPower = 0;
    for (int k = 0; k < n; ++k) {
        const DataPoint p = dataPoint(k, wsize, work);
        if (!p.present) break;
        const float X = surfaceMapToPictureXFloat(p.x), Y = surfaceMapToPictureYFloat(p.y);
        const bool inside = m.originX <= X - w / 2 && X + w / 2 <= right &&
            m.originY <= Y - h / 2 && Y + h / 2 <= top;
        if (!inside) continue;  // NaN positions fail every test and are skipped too
        surfaceDrawMarker(1, X, Y);
        if (c.pointMarker >= 0) continue;
        ValueLabel label = valueLabelFormat(p.z);
        float lx = std::max(X + w, m.originX);
        int width = -label.width;
        if (lx + static_cast<float>(label.width) * w > right) {
            lx -= 2.0f * w;
            width = label.width;
        }
        const float ly = Y + h > top ? Y - h : Y;
        surfaceDrawNumber(lx, ly, label.value, width, label.decimals, label.power);
        labelled = true;
        lastPower = label.power;
    }
    surfaceSetLabelDirection(cw, ch, angle);
    if (labelled && !surfaceFlagOn(c.labelsOn) && s.titles.titleMode != 2)
        drawValueLegend(lastPower);
}
}  // namespace surflib
