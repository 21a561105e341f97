// smooth_curve.cpp - the smooth parametric cubic that the curved network contour lines are
// drawn as: each coordinate a spline in the point number, its interior tangents solved from the
// tridiagonal system of the spline's continuity, drawn as straight pieces in blocks of points.
#include "network/smooth_curve.h"

#include "core/errors.h"
#include "core/kernel_layer.h"
#include "tarvcore.h"

using namespace surflib;

namespace {

// Each block solves for at most 200 new points; later blocks also take the last point of the block
// before, so the work arrays need room for 201.
constexpr int kCurveBlock = 200;
constexpr int kCurvePieces = 15;

// With a point before the curve, the tangent is a central difference across the first point.
// Without one, it is the one-sided second-order difference: for p = 0, 1, 4 it gives (4 - 0 - 4) /
// 2 = 0, the exact slope of t² at the start.
float endTangentStart(const float* p, int first, bool useBefore, float before)
{
    if (useBefore) return (p[first + 1] - before) * 0.5f;
    return (4.0f * p[first + 1] - 3.0f * p[first] - p[first + 2]) * 0.5f;
}

// This mirrors the start tangent. For p = 0, 1, 4 the one-sided form gives (12 - 4 + 0) / 2 = 4,
// the slope of t² at t = 2.
float endTangentEnd(const float* p, int last, bool useAfter, float after)
{
    if (useAfter) return (after - p[last - 1]) * 0.5f;
    return (3.0f * p[last] - 4.0f * p[last - 1] + p[last - 2]) * 0.5f;
}

}  // namespace

namespace surflib {

void surfaceSmoothCurveCoefficients(float* a, float* b, float* c, float* rhs, const float* p,
                                    float* d, int m)
{
    // Two points leave no interior tangent, so d keeps just the two given end tangents.
    if (m < 3) return;
    // Unknowns d(2)..d(m-1) at rows 0..k-1: d(i-1) + 4 d(i) + d(i+1) = 3 (p(i+1) - p(i-1)).
    const int k = m - 2;
    for (int r = 0; r < k; ++r) {
        a[r] = 1.0f;
        b[r] = 4.0f;
        c[r] = 1.0f;
        rhs[r] = 3.0f * (p[r + 2] - p[r]);
    }
    // The known end tangents d(1) and d(m) are moved to the right-hand side of the first and last
    // rows.
    rhs[0] -= d[0];
    rhs[k - 1] -= d[m - 1];
    // Forward elimination, then back substitution.
    for (int r = 1; r < k; ++r) {
        const float f = a[r] / b[r - 1];
        b[r] -= f * c[r - 1];
        rhs[r] -= f * rhs[r - 1];
    }
    // Worked example: for m = 3, p = 0, 1, 4 and d = 0, ?, 4, rhs = 12 - 0 - 4 = 8, so d(2) = 8 /
    // 4 = 2, the slope of t² at 1.
    d[k] = rhs[k - 1] / b[k - 1];
    for (int r = k - 2; r >= 0; --r) d[r + 1] = (rhs[r] - c[r] * d[r + 2]) / b[r];
}

void surfaceDrawSmoothCurve(const float* x, const float* y, int n, int startCondition,
                            int endCondition)
{
    if (n == 0) return;
    if (n < 3 || x == nullptr || y == nullptr) {
        kernelReportError(kCurveTooShort);
        return;
    }
    float ends[8] = {};
    kernelEnquireCurveEnds(ends[0], ends[1], ends[2], ends[3], ends[4], ends[5], ends[6], ends[7]);
    // Worked example: for n = 450 there are 3 blocks covering points 0-199, 199-399 and 399-449,
    // with m = 200, 201 and 51.
    const int blocks = (n - 1) / kCurveBlock + 1;
    constexpr int room = kCurveBlock + 1;
    float wa[room], wb[room], wc[room], rhs[room], dx[room], dy[room];
    for (int b = 0; b < blocks; ++b) {
        const int fresh = b < blocks - 1 ? kCurveBlock : (n - 1) % kCurveBlock + 1;
        const int first = b == 0 ? 0 : b * kCurveBlock - 1;
        const int last = b * kCurveBlock + fresh - 1;
        const int m = last - first + 1;
        if (b == 0) {
            dx[0] = endTangentStart(x, 0, startCondition == -1, ends[4]);
            dy[0] = endTangentStart(y, 0, startCondition == -1, ends[5]);
        } else {
            // At a join between blocks, both blocks use the same central difference, so the curve
            // keeps one tangent where they meet.
            dx[0] = (x[first + 1] - x[first - 1]) * 0.5f;
            dy[0] = (y[first + 1] - y[first - 1]) * 0.5f;
        }
        if (b == blocks - 1) {
            dx[m - 1] = endTangentEnd(x, n - 1, endCondition == -1, ends[6]);
            dy[m - 1] = endTangentEnd(y, n - 1, endCondition == -1, ends[7]);
        } else {
            dx[m - 1] = (x[last + 1] - x[last - 1]) * 0.5f;
            dy[m - 1] = (y[last + 1] - y[last - 1]) * 0.5f;
        }
        surfaceSmoothCurveCoefficients(wa, wb, wc, rhs, x + first, dx, m);
        surfaceSmoothCurveCoefficients(wa, wb, wc, rhs, y + first, dy, m);
        // For each block after the first, this is the point where the previous block stopped.
        kernelMovePen(x[first], y[first]);
        for (int i = 0; i + 1 < m; ++i) {
            const float px0 = x[first + i], px1 = x[first + i + 1];
            const float py0 = y[first + i], py1 = y[first + i + 1];
            // These are the Hermite coefficients, giving P(t) = ax·t³ + bx·t² + dx·t + px0, which
            // reaches px1 with tangent dx[i + 1] at t = 1.
            const float ax = dx[i] + dx[i + 1] + 2.0f * (px0 - px1);
            const float bx = 3.0f * (px1 - px0) - 2.0f * dx[i] - dx[i + 1];
            const float ay = dy[i] + dy[i + 1] + 2.0f * (py0 - py1);
            const float by = 3.0f * (py1 - py0) - 2.0f * dy[i] - dy[i + 1];
            for (int j = 1; j <= kCurvePieces; ++j) {
                const float t = static_cast<float>(j) / kCurvePieces;
                const float cx = ((ax * t + bx) * t + dx[i]) * t + px0;
                const float cy = ((ay * t + by) * t + dy[i]) * t + py0;
                kernelDrawLineTo(cx, cy);
            }
        }
    }
}

}  // namespace surflib
