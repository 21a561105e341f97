// Tests of the data-point markers: which points of a map are marked, their value labels and
// the power-of-ten line under the map, on a map laid out by hand and on a random-point map.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "maps/data_points.h"
#include "grid/map_fixture.h"

using namespace surflib;

namespace {

// An 11 by 11 grid over 0..10 by 0..10 (one map unit is 44 picture units with equal scale),
// bilinear in each cell.
class DataPointTest : public MapFixture {
protected:
    void makeSquareMap()
    {
        makeMap(11, 11, 0, 10, 0, 10, [](float x, float y) { return x + 2.0f * y + 0.5f * x * y; });
    }
};

}  // namespace

TEST_F(DataPointTest, DataPointMarkers)
{
    makeSquareMap();
    SurfaceLibraryState& s = surfaceState;
    // Three points behind the grid and its flags: inside, a marker fully inside the left edge,
    // and one half a marker beyond it.
    const int base = 2 * 121;
    const float px[3] = {5, 0.1f, 0};
    const float py[3] = {5, 5, 5};
    const float pz[3] = {500, 510, 520};
    for (int k = 0; k < 3; ++k) {
        work[static_cast<size_t>(base + k)] = px[k];
        work[static_cast<size_t>(base + 3 + k)] = py[k];
        work[static_cast<size_t>(base + 6 + k)] = pz[k];
    }
    s.partition.sortedX = base;
    s.partition.sortedY = base + 3;
    s.partition.sortedZ = base + 6;
    s.grid.pointCount = 3;
    s.map.zFactor = 1.0f;
    s.contour.pointMarker = 4;
    capture();
    surfaceDrawDataPoints(wsize(), work.data());
    std::vector<std::string> log = calls();
    EXPECT_EQ(only(log, "kernelDrawMarker"), std::vector<std::string>(2, "kernelDrawMarker 4"));
    EXPECT_TRUE(texts(log).empty());

    // Value labels in the fixed label format, with the power of ten as a legend line when
    // contour labels are off.
    s.contour.pointMarker = -4;
    s.contour.labelsOn = 0;
    s.contour.labelFixedFormat = -1;
    s.contour.labelWidth = 6;
    s.contour.labelDecimals = 1;
    s.contour.labelExponent = 2;
    capture();
    surfaceDrawDataPoints(wsize(), work.data());
    log = calls();
    EXPECT_EQ(texts(log), std::vector<std::string>({"5.0", "5.1", "Contour Height", " *10", "2"}));
    const auto at = textPositions(log);
    EXPECT_FLOAT_EQ(at[0].first, 100.0f + 5 * 44.0f + 6.0f);  // one marker width right of it
    EXPECT_FLOAT_EQ(at[2].first, 100.0f + 0.6f * 440.0f);
    EXPECT_FLOAT_EQ(at[2].second, 40.0f);

    // Whole-number labels beyond the kernel's integers fall back to the automatic format, with
    // one warning per map.
    s.contour.labelDecimals = 0;
    s.contour.labelExponent = -10;
    tarv::errorLogClear();
    capture();
    surfaceDrawDataPoints(wsize(), work.data());
    EXPECT_EQ(texts(calls()), std::vector<std::string>({"500.00", "510.00"}));
    EXPECT_EQ(reported(), std::vector<int>({asReported(kFormatTooNarrow)}));

    // No data points: warning -22; a workspace too short for them: nothing read beyond it.
    s.grid.pointCount = 0;
    tarv::errorLogClear();
    surfaceDrawDataPoints(wsize(), work.data());
    EXPECT_EQ(reported(), std::vector<int>({asReported(kNoDataPoints)}));
    s.grid.pointCount = 1000000;
    capture();
    surfaceDrawDataPoints(wsize(), work.data());
    EXPECT_EQ(count(calls(), "kernelDrawMarker"), 2);
}

TEST_F(DataPointTest, DataPointsOfARandomPointMap)
{
    // The four corner points lie on the map's edges: half their marker box is outside, so they
    // are not marked; the six inner points are, with their heights beside them.
    float x[10] = {1, 9, 1, 9, 5, 3, 6, 4, 7, 2};
    float y[10] = {1, 1, 9, 9, 5, 4, 7, 2, 3, 6};
    float z[10];
    for (int k = 0; k < 10; ++k) z[k] = 10.0f * x[k] + y[k];
    RANPTS(-3);
    capture();
    RANCON(10, x, y, z, 4, 0);
    const std::vector<std::string> log = calls();
    ASSERT_TRUE(reported().empty());
    EXPECT_EQ(only(log, "kernelDrawMarker"), std::vector<std::string>(6, "kernelDrawMarker 3"));
    const std::vector<std::string> shown = texts(log);
    for (const char* label : {"55.00", "34.00", "67.00", "42.00", "73.00", "26.00"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(label)), shown.end()) << label;
    }
}
