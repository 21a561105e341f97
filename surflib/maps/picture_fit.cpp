// picture_fit.cpp - the fit of a projected picture box into its frame.
#include "maps/picture_fit.h"

#include <algorithm>
#include <cmath>

#include "maps/map_transform.h"
#include "core/numeric.h"
#include "maps/perspective_point.h"
#include "core/state.h"

using namespace surflib;

namespace {

// The map point of walk-axis values (a along the first axis, b along the second).
void walkToMap(const ProjectionTerms& p, float a, float b, float& x, float& y)
{
    const bool firstIsX = p.viewQuadrant == 0 || p.viewQuadrant == 2;
    x = firstIsX ? a : b;
    y = firstIsX ? b : a;
}

// The eight corners of the picture box in the order of boxCorners: base 1-4, top 5-8.
void boxCorner(const ProjectionTerms& p, int k, float zlow, float zhigh, float& x, float& y,
               float& z)
{
    // Corners cycle by c = k % 4 as (firstTo, secondFrom), (firstFrom, secondFrom), (firstFrom,
    // secondTo), (firstTo, secondTo). For example, k = 5 gives c = 1, so (firstFrom, secondFrom)
    // at zhigh.
    const int c = k % 4;
    const float a = (c == 0 || c == 3) ? p.firstTo : p.firstFrom;
    const float b = (c <= 1) ? p.secondFrom : p.secondTo;
    walkToMap(p, a, b, x, y);
    z = k < 4 ? zlow : zhigh;
}

}  // namespace

namespace surflib {

// A fit counts only when both frame sides are at least eps; a failed fit below sets them to zero.
bool surfacePictureFitted()
{
    const SurfaceLibraryState& s = surfaceState;
    return s.projection.frameWidth >= s.eps && s.projection.frameHeight >= s.eps;
}

void surfaceFitPictureToFrame(float xmin, float xmax, float ymin, float ymax, float zlow,
                              float zhigh)
{
    (void)xmin, (void)xmax, (void)ymin, (void)ymax;
    SurfaceLibraryState& s = surfaceState;
    ProjectionTerms& p = s.projection;
    const SurfaceSettings& surf = s.surface;
    const float cw = s.digitWidth, ch = s.charHeight;
    double width = 0.0, height = 0.0;
    // The min of each pair gives the frame origin and the absolute difference its size, so the
    // corners may be given in either order.
    if (surfaceFlagOn(surf.surfaceFrameSet)) {
        p.frameX = std::min(surf.surfaceFrame[0], surf.surfaceFrame[1]);
        p.frameY = std::min(surf.surfaceFrame[2], surf.surfaceFrame[3]);
        width = std::fabs(static_cast<double>(surf.surfaceFrame[1]) - surf.surfaceFrame[0]);
        height = std::fabs(static_cast<double>(surf.surfaceFrame[3]) - surf.surfaceFrame[2]);
    } else {
        p.frameX = s.plotX1 + 10.0f * cw;
        p.frameY = s.plotY1 + 10.0f * ch;
        width = s.plotWidth - 20.0 * cw;
        height = s.plotHeight - 16.0 * ch;
        if (surfaceFlagOn(surf.keyOn) || surfaceFlagOn(s.fillKeyOn)) {
            width -= 15.0 * cw;
            // The fixed-format labels' width stands in for the annotation width in the key margin:
            // with cw = 1, annotationWidth 5 and labelWidth 3, width changes by -6 + 3 = -3.
            if (surfaceFlagOn(surf.annotationOn[2]) && surfaceFlagOn(s.contour.labelFixedFormat)) {
                width += -(surf.annotationWidth[2] + 1.0) * cw +
                    0.75 * (s.contour.labelWidth + 1.0) * cw;
            }
        }
    }
    // Stored before the check, so a frame too small to use leaves surfacePictureFitted false.
    p.frameWidth = surfaceNarrow(width);
    p.frameHeight = surfaceNarrow(height);
    if (!(width >= s.eps) || !(height >= s.eps)) return;

    // With rawMin 0 and scale 1 the transform gives the raw projection plus frameX and frameY,
    // which the loop subtracts back out.
    p.zOrigin = zlow;
    p.rawXMin = p.rawYMin = 0.0f;
    p.scaleX = p.scaleY = 1.0f;
    double lowX = 1e6, highX = -1e6, lowY = 1e6, highY = -1e6;
    for (int k = 0; k < 8; ++k) {
        float x = 0.0f, y = 0.0f, z = 0.0f, X = 0.0f, Y = 0.0f;
        boxCorner(p, k, zlow, zhigh, x, y, z);
        // A corner with no finite picture position leaves the frame unfitted.
        if (!surfaceProjectFinite(x, y, z, X, Y)) {
            p.frameWidth = p.frameHeight = 0.0f;
            return;
        }
        lowX = std::min(lowX, X - static_cast<double>(p.frameX));
        highX = std::max(highX, X - static_cast<double>(p.frameX));
        lowY = std::min(lowY, Y - static_cast<double>(p.frameY));
        highY = std::max(highY, Y - static_cast<double>(p.frameY));
    }
    const double spanX = highX - lowX, spanY = highY - lowY;
    // A box that projects with no width or height in either direction cannot be scaled.
    if (!(spanX > 0.0) || !(spanY > 0.0)) {
        p.frameWidth = p.frameHeight = 0.0f;
        return;
    }
    p.rawXMin = surfaceNarrow(lowX);
    p.rawXMax = surfaceNarrow(highX);
    p.rawYMin = surfaceNarrow(lowY);
    p.rawYMax = surfaceNarrow(highY);
    // One scale for both axes, the smaller ratio, and the other side shrinks to match. For
    // example, width 100, height 50 and spans 10 and 10 give sx 10 and sy 5, so sx becomes 5 and
    // width 50.
    double sx = width / spanX, sy = height / spanY;
    if (sx > sy) {
        sx = sy;
        width = sy * spanX;
    } else {
        sy = sx;
        height = sx * spanY;
    }
    p.scaleX = surfaceNarrow(sx);
    p.scaleY = surfaceNarrow(sy);
    p.frameWidth = surfaceNarrow(width);
    p.frameHeight = surfaceNarrow(height);
    // The picture point where raw x is 0 and raw y is tan(tilt) times eyeDistance, mapped by the
    // new offsets and scales.
    p.vanishX = surfaceNarrow(p.frameX - sx * lowX);
    p.vanishY = surfaceNarrow(
        (std::tan(static_cast<double>(p.tiltAngle)) * p.eyeDistance - lowY) * sy + p.frameY);
    // Projected again with the finished terms, so boxCorners hold frame positions in boxCorner
    // order.
    for (int k = 0; k < 8; ++k) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        boxCorner(p, k, zlow, zhigh, x, y, z);
        surfaceProjectPoint(x, y, z, p.boxCorners[k][0], p.boxCorners[k][1]);
    }
}

bool surfaceProjectFinite(float x, float y, float z, float& X, float& Y)
{
    float PX = 0.0f, PY = 0.0f;
    // The narrowed float can still be infinite. Working through PX and PY leaves X and Y untouched
    // on failure.
    if (!surfaceProjectPoint(x, y, z, PX, PY) || !std::isfinite(PX) || !std::isfinite(PY))
        return false;
    X = PX;
    Y = PY;
    return true;
}

}  // namespace surflib
