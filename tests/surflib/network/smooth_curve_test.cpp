// Tests of the smooth parametric curves of curved network contours: straight points stay
// straight in equal pieces, the kernel's curve ends steer a free end, long curves go in blocks
// that join smoothly, and too few points give the kernel's error.
#include <string>
#include <vector>

#include "grid/map_fixture.h"
#include "network/smooth_curve.h"
#include "tarvcore.h"

using namespace surflib;

using SmoothCurveTest = MapFixture;

TEST_F(SmoothCurveTest, SmoothCurves)
{
    // Points on a line with clamped ends reproduce the line: 15 equal pieces per interval.
    const float x[3] = {0, 1, 2};
    const float y[3] = {0, 0, 0};
    capture();
    surfaceDrawSmoothCurve(x, y, 3, 0, 0);
    std::vector<std::string> log = calls();
    std::vector<DrawnLine> lines = polylines(log);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].x.size(), 31u);
    for (int k = 0; k <= 30; ++k) EXPECT_NEAR(lines[0].x[k], k / 15.0f, 1e-5) << k;

    // Start condition -1 takes the point before the first from the kernel's curve ends.
    kernelSetCurveEnds(0, 0, 0, 0, -3, 0, 3, 0);
    capture();
    surfaceDrawSmoothCurve(x, y, 3, -1, 0);
    lines = polylines(calls());
    const float d0 = 2.0f, d1 = (6.0f - 2.0f - 1.0f) / 4.0f, t = 1.0f / 15.0f;
    const float first = (((d0 + d1 - 2.0f) * t + (3.0f - 2.0f * d0 - d1)) * t + d0) * t;
    EXPECT_NEAR(lines[0].x[1], first, 1e-6);
    EXPECT_GT(first, 0.1f);  // not the line's own 1/15

    // 201 points: a block of 200 and a block of the joint point and the last point.
    std::vector<float> bx(201), by(201);
    for (int k = 0; k < 201; ++k) {
        bx[k] = static_cast<float>(k);
        by[k] = static_cast<float>(k % 7);
    }
    capture();
    surfaceDrawSmoothCurve(bx.data(), by.data(), 201, 0, 0);
    log = calls();
    EXPECT_EQ(count(log, "kernelDrawLineTo"), 200 * 15);
    EXPECT_EQ(only(log, "kernelMovePen"),
              std::vector<std::string>({"kernelMovePen 0 0", "kernelMovePen 199 3"}));
    lines = polylines(log);
    EXPECT_NEAR(lines.back().x.back(), 200.0f, 1e-3);
    EXPECT_NEAR(lines.back().y.back(), 200 % 7, 1e-3);
    // Equally spaced points on a line stay on it in equal pieces, also across the joint of the
    // blocks (small coordinates, which the call log keeps to a millionth).
    for (int k = 0; k < 201; ++k) {
        bx[k] = 0.01f * static_cast<float>(k);
        by[k] = 0.5f * bx[k];
    }
    capture();
    surfaceDrawSmoothCurve(bx.data(), by.data(), 201, 0, 0);
    lines = polylines(calls());
    int pieces = 0;
    for (const DrawnLine& l : lines) {
        for (size_t k = 1; k < l.x.size(); ++k, ++pieces) {
            EXPECT_NEAR(l.x[k] - l.x[k - 1], 0.01f / 15.0f, 1e-5f) << l.x[k];
            EXPECT_NEAR(l.y[k], 0.5f * l.x[k], 1e-5f) << l.x[k];
        }
    }
    EXPECT_EQ(pieces, 200 * 15);
    EXPECT_TRUE(reported().empty());

    // Too few points: the kernel's error 42 as it stands; none: nothing.
    capture();
    surfaceDrawSmoothCurve(x, y, 2, 0, 0);
    surfaceDrawSmoothCurve(x, y, -4, 0, 0);
    surfaceDrawSmoothCurve(x, y, 0, 0, 0);
    EXPECT_EQ(count(calls(), "kernelDrawLineTo"), 0);
    EXPECT_EQ(reported(), std::vector<int>({42, 42}));
}

TEST_F(SmoothCurveTest, SplineTangentsOfAQuadratic)
{
    // p(i) = i^2 with its true end tangents: the spline is the quadratic, tangents 2i.
    float p[6], d[6], a[6], b[6], c[6], rhs[6];
    for (int i = 0; i < 6; ++i) p[i] = static_cast<float>(i * i);
    d[0] = 0.0f;
    d[5] = 10.0f;
    surfaceSmoothCurveCoefficients(a, b, c, rhs, p, d, 6);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(d[i], 2.0f * i, 1e-5) << i;
}
