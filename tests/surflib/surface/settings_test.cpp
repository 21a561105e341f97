// settings_test.cpp - the setters of projected surfaces: stored values, corrections and
// warnings under the routine's name, and the polyline, spot height and point transform on the
// last projected picture.
#include <cfloat>
#include <cmath>
#include <functional>
#include <vector>

#include "core/state.h"
#include "picture_fixture.h"

using namespace surflib;

namespace {

// Each test starts from the state PictureFixture prepares, and reads the stored values straight
// from surfaceState.surface after each setter returns.
class SurfaceSettingsTest : public PictureFixture {};

// One call of HEIRAT or XYRAT with the value it should leave stored; warning holds the number as
// the kernel receives it (asReported already applied).
struct RatioCase {
    const char* name;
    bool height;  // HEIRAT, else XYRAT
    float given, stored;
    int warning;  // 0: none
};

TEST_F(SurfaceSettingsTest, RatiosAreCorrectedWithWarnings)
{
    // Corrections traced: a zero height ratio becomes 0.5, a negative one its magnitude (-2 gives
    // 2); an axes ratio of zero or as small as 1e-9 becomes 1.0, and -0.25 gives 0.25; 0.8 is kept
    // without a warning.
    const RatioCase cases[] = {
        {"zero height", true, 0.0f, 0.5f, asReported(kRatioZero)},
        {"negative height", true, -2.0f, 2.0f, asReported(kNegativeValue)},
        {"zero axes", false, 0.0f, 1.0f, asReported(kRatioZero)},
        {"tiny axes", false, 1e-9f, 1.0f, asReported(kRatioZero)},
        {"negative axes", false, -0.25f, 0.25f, asReported(kNegativeValue)},
        {"plain", true, 0.8f, 0.8f, 0},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that the size check below counts only this call's warnings.
        tarv::errorLogClear();
        if (c.height) HEIRAT(c.given);
        else XYRAT(c.given);
        const float stored =
            c.height ? surfaceState.surface.heightRatio : surfaceState.surface.axesRatio;
        EXPECT_FLOAT_EQ(stored, c.stored);
        if (c.warning == 0) {
            EXPECT_TRUE(tarv::errorLog().empty());
        } else {
            // ASSERT ends the test before errorLog()[0] is read from a log of the wrong size.
            ASSERT_EQ(tarv::errorLog().size(), 1u);
            EXPECT_EQ(tarv::errorLog()[0].number, c.warning);
            // The routine is recorded as the internal name followed by the public name in
            // parentheses.
            EXPECT_EQ(tarv::errorLog()[0].routine,
                      c.height ? "krSetHeightRatio(HEIRAT)" : "krSetSurfaceAxesRatio(XYRAT)");
        }
    }
}

TEST_F(SurfaceSettingsTest, GridIntervalsKeepValuesAndSwitchLinesOnlyWhenBothGiven)
{
    const SurfaceSettings& s = surfaceState.surface;
    // A zero x interval is stored as 0 with a warning, and with only one interval usable the grid
    // lines stay off.
    PRJGRD(0, 3);
    EXPECT_EQ(reported(), std::vector<int>({asReported(kZeroGridInterval)}));
    EXPECT_EQ(s.gridIntervals[0], 0);
    EXPECT_EQ(s.gridIntervals[1], 3);
    EXPECT_EQ(s.gridLinesOn, 0);

    tarv::errorLogClear();
    // A negative interval is stored as its magnitude (-2 gives 2) with a warning; both intervals
    // are then non-zero, so the lines switch on (-1).
    PRJGRD(-2, 3);
    EXPECT_EQ(reported(), std::vector<int>({asReported(kNegativeValue)}));
    EXPECT_EQ(s.gridIntervals[0], 2);
    EXPECT_EQ(s.gridIntervals[1], 3);
    EXPECT_EQ(s.gridLinesOn, -1);
}

TEST_F(SurfaceSettingsTest, LevelLimitsSortOrFallBackToTheDataRange)
{
    SurfaceSettings& s = surfaceState.surface;
    // Limits given high first are stored low first, and the limits switch on.
    PRJLEV(5.0f, 1.0f);
    EXPECT_EQ(s.levelLimitsOn, -1);
    EXPECT_FLOAT_EQ(s.levelLimits[0], 1.0f);
    EXPECT_FLOAT_EQ(s.levelLimits[1], 5.0f);

    // The grid's data range is set first because equal limits (2, 2) fall back to it: the stored
    // limits become -3 and 8, the switch stays off, and nothing is reported.
    surfaceState.grid.zMin = -3.0f;
    surfaceState.grid.zMax = 8.0f;
    PRJLEV(2.0f, 2.0f);
    EXPECT_EQ(s.levelLimitsOn, 0);
    EXPECT_FLOAT_EQ(s.levelLimits[0], -3.0f);
    EXPECT_FLOAT_EQ(s.levelLimits[1], 8.0f);
    EXPECT_TRUE(tarv::errorLog().empty());

    // The old form warns first, then does the same and keeps the values as passed.
    PRJZAX(9.0f, 4.0f, 7);
    EXPECT_EQ(reported(), std::vector<int>({asReported(kOldLevelRoutine), asReported(kBadSwitch)}));
    // The old-routine warning names PRJZAX alone, without an internal name.
    EXPECT_EQ(tarv::errorLog()[0].routine, "PRJZAX");
    EXPECT_FLOAT_EQ(s.levelLimits[0], 4.0f);
    EXPECT_EQ(s.axisLimitsSet, -1);
    EXPECT_FLOAT_EQ(s.axisLimits[0], 9.0f);
    EXPECT_EQ(s.zAxisSwitch, 1);
    // ... and the z range later pictures keep to.
    EXPECT_EQ(s.fixedZRange, -1);
    EXPECT_FLOAT_EQ(s.zRangeLow, 4.0f);
    EXPECT_FLOAT_EQ(s.zRangeHigh, 9.0f);
}

TEST_F(SurfaceSettingsTest, SwitchesAndCodesOutOfRangeTakeTheirDefaults)
{
    const SurfaceSettings& s = surfaceState.surface;
    // Three warnings are expected for the calls below: 7 here (stored as on, -1), the frame type 9
    // (stored as 0), and the mode 3 (stored as 0); the values 0 and 2 pass without one.
    PRJHID(7);
    EXPECT_EQ(s.hiddenLinesOn, -1);
    PRJHID(0);
    EXPECT_EQ(s.hiddenLinesOn, 0);
    PRJFRA(9);
    EXPECT_EQ(s.baseType, 0);
    PRJSEC(3);
    EXPECT_EQ(s.gridMode, 0);
    PRJSEC(2);
    EXPECT_EQ(s.gridMode, 2);
    EXPECT_EQ(reported(),
              std::vector<int>(
                  {asReported(kBadSwitch), asReported(kBadFrameType), asReported(kBadSwitch)}));

    const int pens[3] = {-1, 5, -1};
    // One usable pen among the three (5) marks the pens as used; the existing comment gives the
    // style's correction.
    PRJBAS(4, pens);
    EXPECT_EQ(s.basePensUsed, -1);
    EXPECT_EQ(s.baseStyleSet, -1);  // style 4 corrected to 0
    EXPECT_EQ(s.baseStyleOne, 0);
    const int none[3] = {-1, -1, -1};
    // With every pen -1 and style -1, neither the pens nor the style count as set.
    PRJBAS(-1, none);
    EXPECT_EQ(s.basePensUsed, 0);
    EXPECT_EQ(s.baseStyleSet, 0);

    // A negative pen number is stored as its magnitude at the given index.
    PRJLIN(1, -2, 3);
    EXPECT_EQ(s.linePens[1], 2);
    EXPECT_EQ(s.linePensSet, -1);

    // Zero and 1e-9 leave their axes' intervals unset; -2.5 is taken as 2.5 and marked given.
    PRJSCA(0.0f, -2.5f, 1e-9f);
    EXPECT_EQ(s.axesIntervalsGiven[0], 0);
    EXPECT_EQ(s.axesIntervalsGiven[1], -1);
    EXPECT_FLOAT_EQ(s.axesIntervals[1], 2.5f);
    EXPECT_EQ(s.axesIntervalsGiven[2], 0);
}

TEST_F(SurfaceSettingsTest, AxisAnnotationCases)
{
    const SurfaceSettings& s = surfaceState.surface;
    // An axis code of 4 sets all three axes alike, as the loop checks for each index.
    ANNDIG(4, 6, 2, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.annotationOn[i], -1);
        EXPECT_EQ(s.annotationWidth[i], 6);
        EXPECT_EQ(s.annotationExponent[i], 3);
    }
    EXPECT_TRUE(tarv::errorLog().empty());
    ANNDIG(2, 0, 3, 0);  // width 0: off without a warning, exponent kept
    EXPECT_EQ(s.annotationOn[1], 0);
    EXPECT_EQ(s.annotationExponent[1], 0);
    EXPECT_TRUE(tarv::errorLog().empty());
    // A width of 12 is refused with kBadLabelWidth.
    ANNDIG(2, 12, 3, 0);
    EXPECT_EQ(reported(), std::vector<int>({asReported(kBadLabelWidth)}));
    // Axis code 1 is index 0; the exponent read back is 9999 while the axis stays on.
    ANNDIG(1, 5, 1, 1000000);  // an exponent the kernel's reals cannot take is not kept
    EXPECT_EQ(s.annotationOn[0], -1);
    EXPECT_EQ(s.annotationExponent[0], 9999);
    // Code 5 leaves axes 0 and 2 off and adds a kBadSwitch warning after the earlier width
    // warning.
    ANNDIG(5, 6, 2, 0);
    EXPECT_EQ(s.annotationOn[0], 0);
    EXPECT_EQ(s.annotationOn[2], 0);
    EXPECT_EQ(reported(), std::vector<int>({asReported(kBadLabelWidth), asReported(kBadSwitch)}));
}

TEST_F(SurfaceSettingsTest, AxesStyleReplacesInvalidEntries)
{
    // Out-of-range entries are replaced, one warning each, six in all: 4, -1, 7 and 9 in the first
    // array, 5 and -2 in the second.
    const int a[6] = {4, 2, -1, 7, 3, 9};
    const int b[6] = {0, 5, 3, -2, 1, 2};
    PRJAXI(a, b);
    const SurfaceSettings& s = surfaceState.surface;
    EXPECT_EQ(s.axesStyle, -1);
    const int wantA[6] = {1, 2, 1, 0, 3, 1};
    const int wantB[6] = {0, 0, 3, 0, 1, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.axesCodes1[i], wantA[i]) << i;
        EXPECT_EQ(s.axesCodes2[i], wantB[i]) << i;
    }
    EXPECT_EQ(reported().size(), 6u);
}

TEST_F(SurfaceSettingsTest, SurfaceFrameIsCheckedAsAGridWindow)
{
    const SurfaceSettings& s = surfaceState.surface;
    // x limits given high first are stored sorted (100, 500) and the frame counts as set.
    PRJBND(500.0f, 100.0f, 50.0f, 400.0f);
    EXPECT_EQ(s.surfaceFrameSet, -1);
    EXPECT_FLOAT_EQ(s.surfaceFrame[0], 100.0f);
    EXPECT_FLOAT_EQ(s.surfaceFrame[1], 500.0f);
    // Equal x limits make an empty width: kFlatXRange, and the frame is left unset.
    PRJBND(100.0f, 100.0f, 50.0f, 400.0f);
    EXPECT_EQ(s.surfaceFrameSet, 0);
    EXPECT_EQ(reported(), std::vector<int>({asReported(kFlatXRange)}));
}

// ---- On a projected picture -------------------------------------------------------------

TEST_F(SurfaceSettingsTest, PolylineNeedsAPictureAndIsDrawnInJoinedChunks)
{
    // 81 points along y = 0.5 from x = 0 to x = 1, all at height 0.
    std::vector<float> x(81), y(81), z(81, 0.0f);
    for (int k = 0; k < 81; ++k) {
        x[k] = static_cast<float>(k) / 80.0f;
        y[k] = 0.5f;
    }
    capture();
    // No picture has been projected yet, so the call reports kNoProjectedPicture and draws no
    // line.
    LINPRJ(81, x.data(), y.data(), z.data());
    std::vector<std::string> log = calls();
    EXPECT_EQ(reported(), std::vector<int>({asReported(kNoProjectedPicture)}));
    EXPECT_EQ(count(log, "kernelDrawLineTo"), 0);

    float d = 0.0f;
    PERSET(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, d, 30.0f, 40.0f);
    tarv::errorLogClear();
    capture();
    LINPRJ(81, x.data(), y.data(), z.data());
    const std::vector<Polyline> lines = polylines(calls());
    // The 81 points come out as a chunk of 80 and a chunk of 2 whose first point repeats the last
    // drawn, so the line stays joined.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x.size(), 80u);
    EXPECT_EQ(lines[1].x.size(), 2u);
    EXPECT_EQ(lines[1].x[0], lines[0].x.back());
    float X = 0, Y = 0;
    // The same projection applied to the last input point gives the position the second chunk must
    // end at.
    PERSPA(x[80], y[80], z[80], X, Y);
    EXPECT_NEAR(lines[1].x[1], X, 1e-3);  // the log keeps six digits
    EXPECT_NEAR(lines[1].y[1], Y, 1e-3);
    EXPECT_TRUE(tarv::errorLog().empty());

    // 159 points fill two chunks exactly; no chunk of a single point follows.
    std::vector<float> lx(159), ly(159, 0.5f), lz(159, 0.0f);
    // 159 points = 80 in the first chunk plus 79 more, which with the shared point makes a second
    // chunk of 80.
    for (int k = 0; k < 159; ++k) lx[k] = static_cast<float>(k) / 158.0f;
    capture();
    LINPRJ(159, lx.data(), ly.data(), lz.data());
    const std::vector<std::string> log159 = calls();
    EXPECT_EQ(polylines(log159).size(), 2u);
    EXPECT_EQ(count(log159, "kernelMovePen"), 4);
}

TEST_F(SurfaceSettingsTest, SpotHeightOnTheGridOfThePicture)
{
    const int nx = 5, ny = 4;
    // Heights x + 10y on nodes one unit apart over [0, 4] by [0, 3], a plane, so reading between
    // nodes must give the exact value.
    std::vector<float> z =
        grid(nx, ny, 0.0f, 4.0f, 0.0f, 3.0f, [](float x, float y) { return x + 10.0f * y; });
    std::vector<float> work(4000);
    float h = -1.0f;
    // Before any picture the call reports kNoProjectedPicture and sets h to 0 rather than leaving
    // -1.
    PRJHGT(1.0f, 1.0f, h, 4000, work.data());
    EXPECT_EQ(reported(), std::vector<int>({asReported(kNoProjectedPicture)}));
    EXPECT_EQ(h, 0.0f);

    float d = 0.0f;
    PERPRJ(nx, 0.0f, 4.0f, ny, 0.0f, 3.0f, z.data(), d, 30.0f, 40.0f, 4000, work.data());
    tarv::errorLogClear();
    const struct {
        float x, y, z;
    } cases[] = {{1.0f, 2.0f, 21.0f}, {2.5f, 0.5f, 7.5f}, {4.0f, 3.0f, 34.0f}, {0.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        PRJHGT(c.x, c.y, h, 4000, work.data());
        EXPECT_NEAR(h, c.z, 1e-4) << c.x << " " << c.y;
    }
    EXPECT_TRUE(tarv::errorLog().empty());
    // x = 4.5 lies past the window's upper x of 4: kOutsideWindow and h = 0.
    PRJHGT(4.5f, 1.0f, h, 4000, work.data());
    EXPECT_EQ(reported(), std::vector<int>({asReported(kOutsideWindow)}));
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(tarv::errorLog()[0].routine, "krReturnSurfaceSpotHeight(PRJHGT)");
}

// The height function handed to FUNPER and FUNISO; it is never called in the refused cases below.
float sumHeight(const float& x, const float& y) { return x + y; }

// Drivers refused before they draw leave the picture before them standing: its spot heights are
// still read on its own grid, not on the window or workspace cut the refused call asked for.
TEST_F(SurfaceSettingsTest, RefusedPicturesLeaveTheSpotHeightsOfThePictureBefore)
{
    const int nx = 5, ny = 4;
    std::vector<float> z =
        grid(nx, ny, 0.0f, 4.0f, 0.0f, 3.0f, [](float x, float y) { return x + 10.0f * y; });
    // Infinite x limits are refused as kFlatXRange for FUNPER, infinite y limits as kFlatYRange
    // for FUNISO; a null function gives kNotANumber.
    const float inf = INFINITY;
    // Points spanning more than the reals (their window's width is no number), and too few.
    std::vector<float> wide{-FLT_MAX, 1, 2, 3, 4, 5, 6, 7, 8, 9}, ys{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Five points are refused with kTooFewPoints, while ten are enough to reach the window check.
    std::vector<float> few(5, 1.0f);
    const struct {
        const char* name;
        std::function<void()> call;
        int error;
    } cases[] = {
        {"FUNPER, infinite window",
         [&] {
             float d = 0.0f;
             FUNPER(-inf, 1.0f, 0.0f, 1.0f, sumHeight, d, 30.0f, 40.0f);
         },
         kFlatXRange},
        {"FUNISO, infinite window", [&] { FUNISO(0.0f, 1.0f, -inf, inf, sumHeight, 1); },
         kFlatYRange},
        {"FUNPER, no function",
         [&] {
             float d = 0.0f;
             FUNPER(0.0f, 100.0f, 0.0f, 100.0f, nullptr, d, 30.0f, 40.0f);
         },
         kNotANumber},
        {"FUNISO, no function", [&] { FUNISO(0.0f, 100.0f, 0.0f, 100.0f, nullptr, 1); },
         kNotANumber},
        {"RANPER, points wider than the reals",
         [&] {
             float d = 0.0f;
             RANPER(10, wide.data(), ys.data(), ys.data(), d, 30.0f, 40.0f);
         },
         kFlatXRange},
        {"RANISO, points wider than the reals",
         [&] { RANISO(10, ys.data(), wide.data(), ys.data(), 1); }, kFlatYRange},
        {"RANPER, too few points",
         [&] {
             float d = 0.0f;
             RANPER(5, few.data(), few.data(), few.data(), d, 30.0f, 40.0f);
         },
         kTooFewPoints},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first draws the 5 by 4 picture afresh, so the heights read after the refusal
        // can only come from it.
        std::vector<float> work(4000);
        float d = 0.0f;
        PERPRJ(nx, 0.0f, 4.0f, ny, 0.0f, 3.0f, z.data(), d, 30.0f, 40.0f, 4000, work.data());
        tarv::errorLogClear();
        c.call();
        EXPECT_EQ(reported(), std::vector<int>({asReported(c.error)}));
        tarv::errorLogClear();
        for (const auto& [x, y] : {std::pair{1.0f, 2.0f}, {2.5f, 0.5f}, {4.0f, 3.0f}}) {
            float h = -1.0f;
            PRJHGT(x, y, h, 4000, work.data());
            // The expected height is the same plane x + 10y used to build the grid.
            EXPECT_NEAR(h, x + 10.0f * y, 1e-4) << x << " " << y;
        }
        EXPECT_TRUE(tarv::errorLog().empty());
    }
}

}  // namespace
