// filled.cpp - filled perspective surfaces and what works on them afterwards: PERFIL, the
// profile outline PERPRO, CONPER (contour maps laid on the picture at a height), COPPRJ
// (a polygon filled at a height), and the data-point markers of projected pictures.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/errors.h"
#include "core/kernel_layer.h"
#include "maps/map_numbers.h"
#include "maps/map_transform.h"
#include "maps/picture_workspace.h"
#include "core/routine_frame.h"
#include "core/state.h"
#include "core/workspace.h"
#include "surface/surface.h"
#include "tterrlib.h"

using namespace surflib;

// Draws the grid with fill mode on, then records a picture for later routines to add to, but only
// when a perspective was set and the picture fitted. It records the workspace size (PERPRO must be
// given the same one) and the picture's height range: the grid's z range, or the fixed range when
// one is set.
void PERFIL(const int& nx, const float& xmin, const float& xmax, const int& ny, const float& ymin,
            const float& ymax, const float* z, float& view1, const float& view2, const float& view3,
            const float* fillArray, const int& wsize, float* work)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::PERFIL);
    SurfaceLibraryState& s = surfaceState;
    SurfaceSettings& surf = s.surface;
    // Cleared before the draw, so a refused or unfitted draw leaves no picture for CONPER, COPPRJ
    // or PERPRO to add to.
    surf.perspectivePicture = 0;
    surf.profileWorkspaceSize = 0;
    surf.lineStyle = 0;
    surf.keyOn = 0;
    // With fill mode on, the hidden-line walk builds the outline of the first family and draws no
    // lines; fill mode is turned off again right after the draw.
    surf.fillMode = -1;
    surfaceDrawPerspectiveGrid(nx, xmin, xmax, ny, ymin, ymax, z, view1, view2, view3, wsize, work,
                               fillArray, 0);
    surf.fillMode = 0;
    if (!surfaceFlagOn(surf.perspectiveSet) || !surfacePictureFitted()) return;
    surf.perspectivePicture = -1;
    surf.profileWorkspaceSize = wsize;
    surf.pictureZLow = s.grid.zMin;
    surf.pictureZHigh = s.grid.zMax;
    if (surfaceFlagOn(surf.fixedZRange)) {
        surf.pictureZLow = surf.zRangeLow;
        surf.pictureZHigh = surf.zRangeHigh;
    }
}

// On return n holds the number of outline points copied: 0 when there is nothing to copy, -1 when
// there is no filled perspective picture recorded with this workspace size.
void PERPRO(int& n, float* x, float* y, const int& drawSwitch, const int& wsize, float* work)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::PERPRO);
    if (surfaceRefuseEmptyWorkspace(wsize, work)) {
        n = 0;
        return;
    }
    SurfaceLibraryState& s = surfaceState;
    const SurfaceSettings& surf = s.surface;
    const WorkspacePartition& p = s.partition;
    if (s.drawing.code != kDrawingPerspective || surf.profileWorkspaceSize == 0 ||
        wsize != surf.profileWorkspaceSize || work == nullptr) {
        surfaceReportError(kNoDrawingToAddTo);
        n = -1;
        return;
    }
    const int add = kAddToPicture;
    surfaceBeginDrawing(add);
    int sw = drawSwitch;
    // A bad switch is reported, and the outline is then copied and drawn as if the switch were 1.
    if (sw != 0 && sw != 1) {
        surfaceReportError(kBadSwitch);
        sw = 1;
    }
    surfaceSelectPen(surfaceEntryPen());
    if (n < 5 || x == nullptr || y == nullptr) {
        surfaceReportError(kProfileTooSmall);
        n = 0;
        return;
    }
    // An outline store that overflowed during the walk leaves outlineCount 0, so this returns
    // quietly with n = 0.
    if (perspectiveWorkEnd(p) > wsize || p.outlineLength < 1 || surf.outlineCount <= 0) {
        n = 0;
        return;
    }
    const OutlineStore store = perspectiveOutlineStore(work, p);
    // Points past the caller's room are dropped with an error: with 200 outline points and n =
    // 150, the first 150 are copied.
    int count = std::min(surf.outlineCount, store.profileCapacity());
    if (count > n) {
        surfaceReportError(kTruncated);
        count = n;
    }
    std::copy(store.profileX(), store.profileX() + count, x);
    std::copy(store.profileY(), store.profileY() + count, y);
    n = count;
    if (sw == 1 && n > 1) surfaceDrawPolyline(n, x, y);
}

namespace {

// The height check and frame copy of CONPER and COPPRJ.  false: no picture (error 18).
bool placeOnPicture(float height)
{
    // Contour height must lie within the picture's range as limited by surfaceLimitHeightRange.
    // Any other height, including NaN, is reported and the low end is used: with a range of 0 to
    // 100, a height of 150 is placed at 0.
    SurfaceLibraryState& s = surfaceState;
    SurfaceSettings& surf = s.surface;
    if (!surfaceFlagOn(surf.perspectivePicture) || !surfaceFlagOn(surf.perspectiveSet)) {
        surfaceReportError(kNoProjectedPicture);
        return false;
    }
    float lo = surf.pictureZLow, hi = surf.pictureZHigh;
    surfaceLimitHeightRange(lo, hi);
    float h = height;
    if (!(h >= lo && h <= hi)) {
        surfaceReportError(kHeightOutside);
        h = lo;
    }
    surf.contourHeight = h;
    // The surface frame, when one is set, becomes the frame of the contour map laid on the
    // picture.
    if (surfaceFlagOn(surf.surfaceFrameSet)) {
        for (int i = 0; i < 4; ++i) s.contour.mapFrame[i] = surf.surfaceFrame[i];
        s.contour.mapFrameSet = -1;
    }
    return true;
}

// Fills the buffer's points as a single polygon with the fill code in force.
void fillPiece(ContourPolylineBuffer& b)
{
    const float counts[1] = {static_cast<float>(b.count)};
    const int one = 1;
    surfaceFillPolygons(one, counts, b.x, b.y);
}

}  // namespace

void CONPER(const int& onOff, const float& height)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONPER);
    SurfaceSettings& surf = surfaceState.surface;
    if (!surfaceFlagOn(surf.perspectivePicture) || !surfaceFlagOn(surf.perspectiveSet)) {
        surfaceReportError(kNoProjectedPicture);
        return;
    }
    // Switching off needs no height, and the height is not checked; any value other than 0 or 1 is
    // reported and taken as on.
    if (onOff == 0) {
        surf.contourOnSurface = 0;
        return;
    }
    if (onOff != 1) surfaceReportError(kBadSwitch);
    if (!placeOnPicture(height)) return;
    surf.contourOnSurface = -1;
}

// Fills polygon x, y at the checked height, using fill code fillCode; a negative code or an empty
// polygon draws nothing. Points that do not project are skipped.
void COPPRJ(const int& n, const float* x, const float* y, const float& height, const int& fillCode)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::COPPRJ);
    SurfaceLibraryState& s = surfaceState;
    if (!placeOnPicture(height)) return;
    if (fillCode < 0 || n < 1 || surfaceRefuseMissingArrays({x, y})) return;
    surfaceSetFillCode(fillCode);
    ContourPolylineBuffer& b = s.lineBuffer;
    const float h = s.surface.contourHeight;
    b.count = 0;
    float firstX = 0.0f, firstY = 0.0f;
    bool haveFirst = false;
    for (int i = 0; i < n; ++i) {
        float X = 0.0f, Y = 0.0f;
        if (!surfaceProjectFinite(x[i], y[i], h, X, Y)) continue;
        if (!haveFirst) {
            firstX = X;
            firstY = Y;
            haveFirst = true;
        }
        b.x[b.count] = X;
        b.y[b.count] = Y;
        ++b.count;
        // A long polygon is filled as a fan of pieces that all start at its first point.
        if (b.count == kContourBufferPoints - 1) {
            // With a buffer of B points, the piece closes at B points, back to the first point.
            // The next piece then starts with the first point and the latest point, so the pieces
            // form a fan that covers the polygon without gaps.
            b.x[b.count] = firstX;
            b.y[b.count] = firstY;
            ++b.count;
            fillPiece(b);
            b.x[0] = firstX;
            b.y[0] = firstY;
            b.x[1] = X;
            b.y[1] = Y;
            b.count = 2;
        }
    }
    // Fewer than two projected points fill nothing; the shared line buffer is always left empty.
    if (b.count > 1) {
        b.x[b.count] = firstX;
        b.y[b.count] = firstY;
        ++b.count;
        fillPiece(b);
    }
    b.count = 0;
}

namespace surflib {

// Marks the gridded data points kept sorted in the workspace. Points are skipped when they lie
// outside the grid window or outside the level limits or fixed z range in force. Each point is
// projected as the current drawing is, isometric or perspective.
void surfaceDrawProjectedDataPoints(int wsize, const float* work)
{
    SurfaceLibraryState& s = surfaceState;
    const ContourSettings& c = s.contour;
    const SurfaceSettings& surf = s.surface;
    const WorkspacePartition& p = s.partition;
    const int n = s.grid.pointCount;
    if (work == nullptr || n < 1) return;
    const float cw = s.digitWidth, ch = s.charHeight;
    surfaceSelectPen(surfaceEntryPen());
    surfaceSetMarkerSymbol(std::abs(c.pointMarker));
    const ProjectionTerms& pt = s.projection;
    const float right = pt.frameX + pt.frameWidth, top = pt.frameY + pt.frameHeight;
    for (int k = 0; k < n; ++k) {
        const long long ix = static_cast<long long>(p.sortedX) + k;
        const long long iy = static_cast<long long>(p.sortedY) + k;
        const long long iz = static_cast<long long>(p.sortedZ) + k;
        // The first index that falls outside the workspace ends the loop, so no later point is
        // read.
        if (std::max({ix, iy, iz}) >= wsize || std::min({ix, iy, iz}) < 0) break;
        const float x = work[ix], y = work[iy], z = work[iz];
        if (!(x >= s.grid.xMin && x <= s.grid.xMax && y >= s.grid.yMin && y <= s.grid.yMax))
            continue;
        if (surfaceFlagOn(surf.levelLimitsOn) &&
            !(z >= surf.levelLimits[0] && z <= surf.levelLimits[1]))
            continue;
        if (surfaceFlagOn(surf.fixedZRange) && !(z >= surf.zRangeLow && z <= surf.zRangeHigh))
            continue;
        float X = 0.0f, Y = 0.0f;
        const bool ok = s.drawing.code == kDrawingIsometric ? surfaceProjectIsometric(x, y, z, X, Y)
                                                            : surfaceProjectFinite(x, y, z, X, Y);
        if (!ok) continue;
        surfaceDrawMarker(1, X, Y);
        // A negative marker code also labels each point with its height.
        if (c.pointMarker >= 0) continue;
        int width = -9,
            decimals = surfaceFlagOn(surf.annotationOn[2]) ? surf.annotationDecimals[2] : 2;
        float lx = X + cw;
        // The label starts one digit width right of the marker. When six digit widths from there
        // would pass the frame's right edge, it starts one digit width to the left instead, with
        // width 9.
        if (lx + 6.0f * cw > right) {
            lx = X - cw;
            width = 9;
        }
        // Keeps the label inside the frame vertically; the max keeps the clamp bounds in order
        // when the frame is shorter than a character.
        const float ly = std::clamp(Y, pt.frameY, std::max(pt.frameY, top - ch));
        surfaceDrawNumber(lx, ly, z, width, decimals, 9999);
    }
}

}  // namespace surflib
