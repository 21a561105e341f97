// Axis positions, scaling and set-up: AXISCA / AXIPOS / AXIINT cases through both interval
// modes, reversed axes, equal limits, logarithmic axes and their substitutes, cell-centred
// axes, and the minor-tick layout.
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "axes/scaling.h"
#include "frame/frame.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "support/plot_fixture.h"

using namespace plotlib;

namespace {

// Adds one helper to the library test base: it reads the current axis's settings and transform
// while a routine frame is open, because the frame's exit changes what the axis holds.
class ScalingTest : public PlotLibraryTest {
protected:
    // Sets up the current axis inside a routine frame and keeps a copy of what the set-up
    // left before the exit gives a type-5 interval back.
    void setUpCurrentAxis(AxisSettings& settings, AxisTransform& transform)
    {
        // The frame name is a plain character array passed with its length, 4, rather than a
        // terminated string.
        static const char name[] = "TEST";
        graphEnterRoutine(2, 0, name, 4);
        // Both copies are taken before graphExitRoutine. CellCentredAxisShowsEveryCategory depends
        // on this order: the copy holds 3 intervals while graphAxis(1) holds 4 after the exit.
        settings = graphAxis(graphState.graph.currentAxis);
        transform = graphTransform(graphState.graph.currentAxis);
        graphExitRoutine(0);
    }
};

// One row of the set-up table. The fields up to digits are the inputs to AXISCA and to the axis's
// digits word. reports lists the error codes expected from AXISCA, in order. The rest are the
// range, interval count and step left on the axis, and the label start, step, exponent, decimals
// and width left in its transform.
struct ScalingCase {
    const char* what;
    int type, count;
    float minimum, maximum;
    int axis, digits;
    std::vector<int> reports;
    float outMinimum, outMaximum;
    int outCount;
    float step, labelStart, labelStep;
    int exponent, decimals, width;
};

TEST_F(ScalingTest, SetUpGivesRangeStepsAndLabels)
{
    // The last row feeds this as the minimum; the set-up reports -520 and falls back to 1..10.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One case a row, laid out by hand.
    // clang-format off
    const ScalingCase cases[] = {
        {"nice steps, numbers in full", 1, 10, 0.0f, 1000.0f, 1, 40, {},
         0.0f, 1000.0f, 10, 100.0f, 0.0f, 100.0f, 0, 0, 4},
        {"nice steps, exponent taken out", 1, 10, 0.0f, 1e6f, 1, 40, {},
         0.0f, 1e6f, 10, 1e5f, 0.0f, 1.0f, 5, 0, 2},
        {"exponent in multiples of three", 1, 10, 0.0f, 1e6f, 1, 41, {},
         0.0f, 1e6f, 10, 1e5f, 0.0f, 100.0f, 3, 0, 4},
        {"fixed exponent 0", 1, 10, 0.0f, 1e6f, 1, 0, {},
         0.0f, 1e6f, 10, 1e5f, 0.0f, 1e5f, 0, 0, 7},
        {"tenths give exactly ten intervals", 1, 10, 0.0f, 1.0f, 1, 40, {},
         0.0f, 1.0f, 10, 0.1f, 0.0f, 0.1f, 0, 1, 4},
        {"mode 1 widens outward", 1, 4, 0.3f, 9.2f, 2, 40, {},
         0.0f, 10.0f, 5, 2.0f, 0.0f, 2.0f, 0, 0, 2},
        {"mode 2 keeps the count and centres", 2, 3, 0.0f, 7.0f, 1, 40, {},
         0.0f, 15.0f, 3, 5.0f, 0.0f, 5.0f, 0, 0, 2},
        {"mode 2 centring moves the start down", 2, 8, 2.0f, 7.0f, 1, 40, {},
         1.0f, 9.0f, 8, 1.0f, 1.0f, 1.0f, 0, 0, 2},
        {"reversed", 1, 10, 1000.0f, 0.0f, 1, 40, {},
         1000.0f, 0.0f, 10, -100.0f, 1000.0f, -100.0f, 0, 0, 4},
        {"reversed negative range", 2, 5, -1.0f, -6.0f, 2, 40, {},
         -1.0f, -6.0f, 5, -1.0f, -1.0f, -1.0f, 0, 0, 3},
        {"equal limits widened", 3, 9, 5.0f, 5.0f, 1, 40, {-520},
         0.0f, 9.5f, 9, 9.5f / 9.0f, 0.0f, 9.5f / 9.0f, 0, 2, 5},
        {"by count", 3, 4, 0.0f, 0.002f, 1, 40, {},
         0.0f, 0.002f, 4, 0.0005f, 0.0f, 5.0f, -4, 0, 6},
        {"type out of range, count below 1", 7, 0, 0.0f, 10.0f, 1, 40, {-518, -519},
         0.0f, 10.0f, 9, 10.0f / 9.0f, 0.0f, 10.0f / 9.0f, 0, 2, 6},
        {"count beyond any picture", 3, 2147483647, 0.0f, 10.0f, 1, 40, {-519},
         0.0f, 10.0f, 9, 10.0f / 9.0f, 0.0f, 10.0f / 9.0f, 0, 2, 6},
        {"small count runs past the step table", 2, 1, 1.9f, 2.1f, 1, 40, {},
         0.0f, 5.0f, 1, 5.0f, 0.0f, 5.0f, 0, 0, 2},
        {"small count past the table, second case", 2, 1, 95.0f, 104.9f, 2, 40, {},
         0.0f, 200.0f, 1, 200.0f, 0.0f, 200.0f, 0, 0, 3},
        {"one interval cannot hold both signs", 2, 1, -1.0f, 1.0f, 1, 40, {},
         -2.0f, 2.0f, 2, 2.0f, -2.0f, 2.0f, 0, 0, 3},
        {"not a number: default range", 3, 9, nan, 5.0f, 1, 40, {-520},
         1.0f, 10.0f, 9, 1.0f, 1.0f, 1.0f, 0, 0, 3},
    };
    // clang-format on
    for (const ScalingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a reset library, so axis settings and errors from the previous row
        // do not carry over.
        graphResetLibraryForTests();
        firstCallDone();
        // The digits word is set before AXISCA. The rows show its effect on 0..1e6: 40 takes
        // exponent 5 out (label step 1, width 2), 41 keeps the exponent a multiple of three
        // (exponent 3, step 100), and 0 keeps it at 0 with width 7.
        graphAxis(c.axis).digits = c.digits;
        AXISCA(c.type, c.count, c.minimum, c.maximum, c.axis);
        // A bad type and a count below 1 give two reports (-518, -519); the set-up then falls back
        // to 9 intervals over the given range.
        EXPECT_EQ(errors(), c.reports);
        AxisSettings a{};
        AxisTransform t{};
        setUpCurrentAxis(a, t);
        EXPECT_FLOAT_EQ(a.minimum, c.outMinimum);
        EXPECT_FLOAT_EQ(a.maximum, c.outMaximum);
        EXPECT_EQ(a.intervalCount, c.outCount);
        EXPECT_FLOAT_EQ(a.step, c.step);
        EXPECT_NEAR(t.labelStart, c.labelStart, 1e-5);
        EXPECT_FLOAT_EQ(t.labelStep, c.labelStep);
        EXPECT_EQ(t.labelExponent, c.exponent);
        EXPECT_EQ(t.labelDecimals, c.decimals);
        EXPECT_EQ(t.labelWidth, c.width);
        // One tick more than intervals, because both ends of the axis carry a tick.
        EXPECT_EQ(t.tickCount, c.outCount + 1);
        // These are the axis lengths the shown expectations rely on: 870 for x and 650 for y.
        const float length = c.axis == 1 ? 870.0f : 650.0f;
        EXPECT_FLOAT_EQ(t.tickSpacing, length / c.outCount);

        // The set-up wrote back the widened range: doing it again changes nothing.
        graphAxis(c.axis).setUp = 0;
        AxisSettings again{};
        AxisTransform t2{};
        setUpCurrentAxis(again, t2);
        EXPECT_EQ(again.minimum, a.minimum);
        EXPECT_EQ(again.maximum, a.maximum);
        EXPECT_EQ(again.intervalCount, a.intervalCount);
        EXPECT_EQ(t2.labelStart, t.labelStart);
        EXPECT_EQ(t2.scale, t.scale);
    }
}

// One log-axis row: limits and axis in, reports expected, then the decade range and count, first
// label exponent, label step and label width.
struct LogCase {
    const char* what;
    float minimum, maximum;
    int axis;
    std::vector<int> reports;
    float outMinimum, outMaximum;
    int outCount;
    float low, labelStep;
    int width;
};

// Worked row: 2..300 widens to whole decades 1..1000, so there are 3 intervals, labels start at
// exponent 0 and step 1, and the scale is 870 / 3 = 290 per decade.
TEST_F(ScalingTest, LogarithmicAxesTakeWholeDecadesAndSubstitutes)
{
    const LogCase cases[] = {
        {"decades around the range", 2.0f, 300.0f, 1, {}, 1.0f, 1000.0f, 3, 0.0f, 1.0f, 2},
        {"zero minimum on x", 0.0f, 100.0f, 1, {513}, 0.01f, 100.0f, 4, -2.0f, 1.0f, 2},
        {"zero minimum on y", 0.0f, 100.0f, 2, {514}, 0.01f, 100.0f, 4, -2.0f, 1.0f, 2},
        {"zero maximum, reversed", 100.0f, 0.0f, 1, {513}, 100.0f, 0.01f, 4, 2.0f, -1.0f, 2},
        {"equal limits", 10.0f, 10.0f, 1, {-520}, 1.0f, 100.0f, 2, 0.0f, 1.0f, 2},
        {"one decade at least", 20.0f, 30.0f, 1, {}, 10.0f, 100.0f, 1, 1.0f, 1.0f, 2},
        {"large exponents widen the numbers",
         1e-12f,
         1e15f,
         2,
         {},
         1e-12f,
         1e15f,
         27,
         -12.0f,
         1.0f,
         3},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.what);
        graphResetLibraryForTests();
        firstCallDone();
        // The count 5 is passed but not kept: the interval count always comes from the number of
        // decades.
        AXISCA(4, 5, c.minimum, c.maximum, c.axis);
        EXPECT_EQ(errors(), c.reports);
        AxisSettings a{};
        AxisTransform t{};
        setUpCurrentAxis(a, t);
        EXPECT_FLOAT_EQ(a.minimum, c.outMinimum);
        EXPECT_FLOAT_EQ(a.maximum, c.outMaximum);
        EXPECT_EQ(a.intervalCount, c.outCount);
        EXPECT_EQ(t.labelStart, c.low);
        EXPECT_EQ(t.labelStep, c.labelStep);
        EXPECT_EQ(a.step, c.labelStep);
        EXPECT_EQ(t.labelDecimals, 0);
        EXPECT_EQ(t.labelWidth, c.width);
        EXPECT_EQ(t.labelExponent, 0);  // digits word 40 is above 15
        const float length = c.axis == 1 ? 870.0f : 650.0f;
        // The magnitude is taken because a reversed axis, such as 100..0.01, has a negative scale.
        EXPECT_FLOAT_EQ(std::fabs(t.scale), length / c.outCount);
    }
}

// Data on a date axis goes where its day falls between the axis's ends: a day axis over the
// year 2000 (whole days from the first date, code 3) 800 units long, either way round, and a
// polyline through three dates of it.  Where each date should fall is counted here from the
// civil calendar.
TEST_F(ScalingTest, DataOnADateAxisFallsAtItsDay)
{
    using namespace std::chrono;
    const sys_days newYear = sys_days{year{2000} / January / 1};
    const sys_days lastDay = sys_days{year{2000} / December / 31};
    // 2000 is a leap year, so the span from the first to the last day is 365 days.
    const double span = static_cast<double>((lastDay - newYear).count());
    const struct {
        const char* text;
        sys_days day;
    } dates[] = {{"1/3/2000", sys_days{year{2000} / March / 1}},
                 {"15/7/2000", sys_days{year{2000} / July / 15}},
                 {"30/12/2000", sys_days{year{2000} / December / 30}}};
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "forward");
        graphResetLibraryForTests();
        firstCallDone();
        // The x axis starts at 100,100 and is 800 long, so day d lands at 100 + 800 d / 365.
        AXIPOS(1, 100.0f, 100.0f, 800.0f, 1);
        const char* first = reversed ? "31/12/2000" : "1/1/2000";
        const char* last = reversed ? "1/1/2000" : "31/12/2000";
        DATSCA(3, 5, first, static_cast<int>(std::strlen(first)), last,
               static_cast<int>(std::strlen(last)), 1);
        // The y axis is 500 long over 0..10 in 10 intervals, which is 50 units per value; hence
        // 100 + 50 y below.
        AXIPOS(1, 100.0f, 100.0f, 500.0f, 2);
        AXISCA(3, 10, 0.0f, 10.0f, 2);
        float x[3], y[3];
        for (int i = 0; i < 3; ++i) {
            // DATGRA turns each date text into the x value used by the polyline.
            DATGRA(dates[i].text, static_cast<int>(std::strlen(dates[i].text)), x[i]);
            y[i] = 2.0f * static_cast<float>(i + 1);
        }
        ASSERT_TRUE(errors().empty());
        // Logging starts here, so only the polyline's pen moves are collected.
        startLog();
        GRAPOL(x, y, 3);
        std::vector<std::vector<float>> points;
        for (const std::string& l : calls()) {
            if (l.rfind("kernelMovePen ", 0) == 0 || l.rfind("kernelDrawLineTo ", 0) == 0)
                points.push_back(numbersAfterName(l));
        }
        ASSERT_EQ(points.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const double days = static_cast<double>((dates[i].day - newYear).count());
            // Reversed, the first date sits at the far end. Example: 1 March is day 60, which
            // gives 100 + 800 × 60 / 365 ≈ 231.51 forward and 100 + 800 × 305 / 365 ≈ 768.49
            // reversed.
            const double along = reversed ? span - days : days;
            EXPECT_NEAR(points[i][0], 100.0 + 800.0 * along / span, 1e-2) << dates[i].text;
            EXPECT_NEAR(points[i][1], 100.0 + 50.0 * y[i], 1e-3) << dates[i].text;
        }
        EXPECT_TRUE(errors().empty());
    }
}

TEST_F(ScalingTest, TinyLogMinimumGetsItsSubstitute)
{
    firstCallDone();
    // A minimum at or below zero on a log axis is replaced by 100 times the library's tiny value,
    // with report 513.
    AXISCA(4, 0, -5.0f, 0.5f, 1);
    EXPECT_EQ(errors(), std::vector<int>{513});
    EXPECT_FLOAT_EQ(graphAxis(1).minimum, 100.0f * graphState.nice.tiny);
    // A maximum of zero gets its own, larger substitute; a positive minimum below 1 is left as
    // given.
    AXISCA(4, 0, 0.5f, 0.0f, 1);  // maximum replaced, minimum below 1 stays
    EXPECT_FLOAT_EQ(graphAxis(1).maximum, 1000.0f * graphState.nice.tiny);
    EXPECT_FLOAT_EQ(graphAxis(1).minimum, 0.5f);
}

TEST_F(ScalingTest, HugeRangesStayInsideTheFloatRange)
{
    // 3.0e38 lies close to the float limit, so any widening or rounding outward would overflow if
    // the set-up did not stay inside the range.
    const float big = 3.0e38f;
    const float cases[][2] = {{-big, big}, {big, big}, {-big, -big}, {big, -big}};
    for (const auto& c : cases) {
        // Every scaling type from 1 to 5 gets each of the four extreme pairs.
        for (int type = 1; type <= 5; ++type) {
            graphResetLibraryForTests();
            firstCallDone();
            AXISCA(type, 9, c[0], c[1], 1);
            AxisSettings a{};
            AxisTransform t{};
            setUpCurrentAxis(a, t);
            EXPECT_TRUE(std::isfinite(a.minimum) && std::isfinite(a.maximum)) << type;
            EXPECT_GE(a.intervalCount, 1) << type;
        }
    }
}

// Type 5 puts each value in the middle of its own cell. For 1..4 there are 4 cells of 870 / 4 =
// 217.5, so the first tick sits half a cell in, at 90 + 108.75, while 3 intervals are stored
// during the frame.
TEST_F(ScalingTest, CellCentredAxisShowsEveryCategory)
{
    firstCallDone();
    AXISCA(5, 4, 1.0f, 4.0f, 1);
    AxisSettings a{};
    AxisTransform t{};
    setUpCurrentAxis(a, t);
    EXPECT_EQ(a.intervalCount, 3);
    EXPECT_EQ(t.tickCount, 4);
    EXPECT_FLOAT_EQ(t.tickSpacing, 870.0f / 4.0f);
    EXPECT_FLOAT_EQ(t.firstTick, 90.0f + 870.0f / 8.0f);
    EXPECT_FLOAT_EQ(t.labelStart, 1.0f);
    EXPECT_FLOAT_EQ(t.labelStep, 1.0f);
    float kx = 0.0f, ky = 0.0f;
    graphToKernelCoords(4.0f, 1.0f, kx, ky);
    EXPECT_FLOAT_EQ(kx, 90.0f + 870.0f * 7.0f / 8.0f);  // centre of the last cell
    EXPECT_EQ(graphAxis(1).intervalCount, 4);           // given back at the exit

    // With equal limits 3..3 there is one cell and no interval; its tick is the middle of the y
    // axis, 50 + 650 / 2.
    AXISCA(5, 1, 3.0f, 3.0f, 2);  // a single cell: step 1
    setUpCurrentAxis(a, t);
    EXPECT_EQ(a.intervalCount, 0);
    EXPECT_FLOAT_EQ(t.firstTick, 50.0f + 325.0f);
}

TEST_F(ScalingTest, PositionTypesPlaceTheAxisLine)
{
    firstCallDone();
    // Position type 0 places the value 0 on the given point. For -5..5 over 500 units (50 per
    // unit) the axis therefore starts at 100 - 5 × 50 = -150 and ends at 350.
    AXIPOS(0, 100.0f, 200.0f, 500.0f, 1);
    AXISCA(3, 10, -5.0f, 5.0f, 1);
    AxisSettings a{};
    AxisTransform t{};
    setUpCurrentAxis(a, t);
    EXPECT_FLOAT_EQ(t.startX, -150.0f);  // value 0 lies on the given point
    EXPECT_FLOAT_EQ(t.endX, 350.0f);
    EXPECT_FLOAT_EQ(t.startY, 200.0f);
    EXPECT_FLOAT_EQ(t.firstTick, -150.0f);
    EXPECT_FLOAT_EQ(0.0f * t.scale + t.offset, 100.0f);

    AXIPOS(0, 100.0f, 200.0f, 500.0f, 2);
    AXISCA(3, 10, 1.0f, 11.0f, 2);  // range without zero: no shift
    setUpCurrentAxis(a, t);
    EXPECT_FLOAT_EQ(t.startY, 200.0f);
    EXPECT_FLOAT_EQ(t.endY, 700.0f);
    EXPECT_FLOAT_EQ(t.startX, 100.0f);

    // Type 1 puts the axis start itself on the point, whatever the range.
    AXIPOS(1, 100.0f, 200.0f, 500.0f, 1);
    setUpCurrentAxis(a, t);
    EXPECT_FLOAT_EQ(t.startX, 100.0f);
    EXPECT_TRUE(errors().empty());
}

TEST_F(ScalingTest, PositionKeepsItsLengthWhenGivenNone)
{
    firstCallDone();
    AXIPOS(1, 10.0f, 20.0f, 300.0f, 5);  // any axis above 1 is y
    EXPECT_EQ(graphState.graph.currentAxis, 2);
    EXPECT_EQ(graphAxis(2).positioned, 1);
    // Each of a zero, NaN and infinite length is reported with -517. The origin still moves to
    // 30,40, while the length keeps its earlier 300.
    AXIPOS(1, 30.0f, 40.0f, 0.0f, 2);
    AXIPOS(1, 30.0f, 40.0f, std::numeric_limits<float>::quiet_NaN(), 2);
    AXIPOS(1, 30.0f, 40.0f, std::numeric_limits<float>::infinity(), 2);
    EXPECT_EQ(errors(), (std::vector<int>{-517, -517, -517}));
    // The error log names the routine as the internal name with the user routine in brackets.
    EXPECT_EQ(tarv::errorLog()[0].routine, "kpSetAxesPos(AXIPOS)");
    EXPECT_FLOAT_EQ(graphAxis(2).length, 300.0f);
    EXPECT_FLOAT_EQ(graphAxis(2).originX, 30.0f);
}

TEST_F(ScalingTest, IntervalSettingGoesToANormalisedAxis)
{
    firstCallDone();
    // Axis 3 is taken as y, and AXIINT makes it the current axis. Axis 0 below is taken as x.
    AXIINT(4, 3);
    EXPECT_EQ(graphState.graph.currentAxis, 2);
    EXPECT_EQ(graphAxis(2).intervalSetting, 4);
    // -1 is the setting of an axis AXIINT has not touched.
    EXPECT_EQ(graphAxis(1).intervalSetting, -1);
    AXIINT(-7, 0);
    EXPECT_EQ(graphState.graph.currentAxis, 1);
    EXPECT_EQ(graphAxis(1).intervalSetting, -7);
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(callsOf("kernelSetRoutineName")[0], "kernelSetRoutineName 2 \"AXIINT\"");
}

// The interval setting is read by the layout, so changing it on an axis that a drawing has
// already laid out must lay the axis out again.
TEST_F(ScalingTest, ChangedIntervalSettingReachesAnAxisAlreadyLaidOut)
{
    firstCallDone();
    AXIPOS(1, 100.0f, 100.0f, 500.0f, 1);
    AXISCA(3, 5, 0.0f, 10.0f, 1);
    // GRAMOV draws with the current axes, which lays x out; the default setting gives it minor
    // ticks.
    GRAMOV(1.0f, 1.0f);
    ASSERT_NE(graphTransform(1).minorFirst, 0);
    AXIINT(0, 1);
    GRAMOV(1.0f, 1.0f);
    EXPECT_EQ(graphTransform(1).minorFirst, 0);
    // Setting 4 gives fifths, so the first minor tick is the second tenth, the same as the
    // "interval setting" row of the minor-tick table.
    AXIINT(4, 1);
    GRAMOV(1.0f, 1.0f);
    EXPECT_EQ(graphTransform(1).minorFirst, 2);
}

// One minor-tick row: axis inputs, AXIINT setting and character width, then the expected first
// index and step into the fraction table and the fractions met on the way.
struct MinorCase {
    const char* what;
    int type;
    float minimum, maximum;
    int count, interval;
    float characterWidth;
    int first, step;
    std::vector<float> fractions;  // the fractions from `first` on, every `step`
};

TEST_F(ScalingTest, MinorTicksFollowTheRoomBetweenTicks)
{
    // Within a decade the minor ticks lie at log10 of 2..9. Reversed, they are mirrored: j = 2
    // gives 1 - log10 9.
    std::vector<float> logs, reversedLogs;
    for (int j = 2; j <= 9; ++j) {
        logs.push_back(static_cast<float>(std::log10(j)));
        reversedLogs.push_back(static_cast<float>(1.0 - std::log10(11 - j)));
    }
    const MinorCase cases[] = {
        {"room for tenths",
         3,
         0.0f,
         10.0f,
         5,
         -1,
         10.0f,
         1,
         1,
         {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}},
        {"room for fifths", 3, 0.0f, 10.0f, 5, -1, 40.0f, 2, 2, {0.2f, 0.4f, 0.6f, 0.8f}},
        {"room for a half", 3, 0.0f, 10.0f, 5, -1, 60.0f, 5, 5, {0.5f}},
        {"no minor ticks", 3, 0.0f, 10.0f, 5, 0, 10.0f, 0, 0, {}},
        {"interval setting", 3, 0.0f, 10.0f, 5, 4, 10.0f, 2, 2, {0.2f, 0.4f, 0.6f, 0.8f}},
        {"no character width: full room",
         3,
         0.0f,
         10.0f,
         5,
         -1,
         0.0f,
         1,
         1,
         {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}},
        {"logarithmic", 4, 1.0f, 1000.0f, 0, -1, 10.0f, 2, 1, logs},
        {"reversed logarithmic", 4, 1000.0f, 1.0f, 0, -1, 10.0f, 2, 1, reversedLogs},
    };
    for (const MinorCase& c : cases) {
        SCOPED_TRACE(c.what);
        graphResetLibraryForTests();
        // The character width is set first because the choice depends on it. Major ticks here are
        // 870 / 5 = 174 apart: width 10 leaves room for tenths, 40 for fifths and 60 only for a
        // half.
        kernelSetCharSize(c.characterWidth, 10.0f);
        firstCallDone();
        AXISCA(c.type, c.count, c.minimum, c.maximum, 1);
        AXIINT(c.interval, 1);
        AxisSettings a{};
        AxisTransform t{};
        setUpCurrentAxis(a, t);
        EXPECT_EQ(t.minorFirst, c.first);
        // A first index of 0 means no minor ticks, so step and table are not read.
        if (c.first == 0) continue;
        EXPECT_EQ(t.minorStep, c.step);
        EXPECT_EQ(t.minorLast, 9);
        std::vector<float> got;
        for (int j = t.minorFirst; j <= t.minorLast; j += t.minorStep)
            got.push_back(t.minorFractions[j - 1]);
        ASSERT_EQ(got.size(), c.fractions.size());
        for (size_t k = 0; k < got.size(); ++k) EXPECT_FLOAT_EQ(got[k], c.fractions[k]);
        EXPECT_EQ(t.annotationCount, t.tickCount);
        EXPECT_EQ(t.annotationEvery, 1);
    }
}

// A year axis with room for eleven month ticks has eleven minor fractions.
TEST_F(ScalingTest, YearAxisMinorTicksAllFitTheTable)
{
    firstCallDone();
    AxisSettings& a = graphAxis(1);
    AxisTransform& t = graphTransform(1);
    // The fields are set by hand, without AXISCA, so graphCountAxisTicks works on exactly these
    // values.
    graphState.graph.currentAxis = 1;
    a.scalingType = -2;
    a.dateUnit = 2;
    a.intervalSetting = 12;
    t.tickCount = 4;
    graphCountAxisTicks();
    EXPECT_EQ(t.minorFirst, 1);
    EXPECT_EQ(t.minorLast, 11);
    // The eleventh month tick of twelve is at 11/12, the last slot the table is required to hold.
    EXPECT_FLOAT_EQ(t.minorFractions[10], 11.0f / 12.0f);
    a.dateUnit = 3;  // months: never minor ticks
    graphCountAxisTicks();
    EXPECT_EQ(t.minorFirst, 0);
}

TEST_F(ScalingTest, SplitPowerOfTen)
{
    firstCallDone();
    struct Row {
        float value, mantissa;
        int exponent;
    };
    // The mantissa keeps the value's sign and lies in 1..10. 9.999999 rounds to mantissa 1 with
    // exponent 1, zero gives 0 and 0, and infinity gives 1 with exponent 39.
    const Row rows[] = {
        {1000.0f, 1.0f, 3},
        {0.01f, 1.0f, -2},
        {-2500.0f, -2.5f, 3},
        {9.999999f, 1.0f, 1},
        {0.0f, 0.0f, 0},
        {3.4e38f, 3.4f, 38},
        {std::numeric_limits<float>::infinity(), 1.0f, 39},
    };
    for (const Row& r : rows) {
        // These sentinels make a row fail if graphSplitPowerOfTen leaves an output unwritten.
        float m = -1.0f;
        int e = -99;
        graphSplitPowerOfTen(r.value, m, e);
        EXPECT_FLOAT_EQ(m, r.mantissa) << r.value;
        EXPECT_EQ(e, r.exponent) << r.value;
    }
}

TEST_F(ScalingTest, DefaultIntervalCountFromARange)
{
    firstCallDone();
    struct Row {
        float range;
        int count;
    };
    // Ranges with a natural step keep a matching count (5 gives 5, 12 gives 12, 0.7 gives 7). 1
    // and 2 give 10. 35, and a zero, negative or NaN range, give the default of 9.
    const Row rows[] = {{35.0f, 9},  {1.0f, 10}, {5.0f, 5},
                        {12.0f, 12}, {0.7f, 7},  {2.0f, 10},
                        {0.0f, 9},   {-4.0f, 9}, {std::numeric_limits<float>::quiet_NaN(), 9}};
    for (const Row& r : rows) {
        int count = -1;
        graphDefaultIntervalCount(r.range, count);
        EXPECT_EQ(count, r.count) << r.range;
    }
}

TEST_F(ScalingTest, EqualScalingOfBothAxes)
{
    firstCallDone();
    // In mode 3 the set-up makes both axes use one unit per interval: the x axis takes y's unit.
    graphState.graph.scalingMode = 3;
    AXISCA(3, 10, 0.0f, 10.0f, 1);  // 1 per interval
    AXISCA(3, 5, 0.0f, 20.0f, 2);   // 4 per interval
    graphSetUpChartAxes();
    EXPECT_EQ(graphAxis(1).intervalCount, 3);  // x takes y's unit: 10 x 1 / 4, nearest
    EXPECT_FLOAT_EQ(graphAxis(1).maximum, 12.0f);

    AXISCA(3, 10, 10.0f, 0.0f, 1);  // reversed x: -1 per interval
    AXISCA(3, 5, 0.0f, 20.0f, 2);
    graphSetUpChartAxes();
    EXPECT_EQ(graphAxis(1).intervalCount, 3);
    EXPECT_FLOAT_EQ(graphAxis(1).maximum, -2.0f);  // keeps its own direction
    EXPECT_FLOAT_EQ(graphAxis(2).maximum, 20.0f);

    AXISCA(3, 2, 0.0f, 0.002f, 1);  // units 1000 times apart: never 0 intervals
    AXISCA(3, 2, 0.0f, 20.0f, 2);
    graphSetUpChartAxes();
    EXPECT_EQ(graphAxis(1).intervalCount, 1);
    EXPECT_TRUE(errors().empty());

    // Mode 4 equalises length per interval instead. x has 600 / 10 = 60 and y has 500 / 5 = 100,
    // so y is shortened to 5 × 60 = 300 and x keeps its length.
    graphState.graph.scalingMode = 4;
    AXIPOS(1, 100.0f, 100.0f, 600.0f, 1);  // 60 per interval
    AXISCA(3, 10, 0.0f, 10.0f, 1);
    AXIPOS(1, 100.0f, 100.0f, 500.0f, 2);  // 100 per interval
    AXISCA(3, 5, 0.0f, 10.0f, 2);
    graphSetUpChartAxes();
    EXPECT_FLOAT_EQ(graphAxis(2).length, 300.0f);  // y shortened to 5 x 60
    EXPECT_FLOAT_EQ(graphAxis(1).length, 600.0f);
}

}  // namespace
