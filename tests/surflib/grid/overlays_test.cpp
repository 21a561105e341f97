// Tests of the map overlays and queries: polylines and grid lines in map coordinates, spot
// heights on known grids and contour data sets, with their errors and degenerate input.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "grid/overlays.h"
#include "map_fixture.h"

using namespace surflib;

namespace {

// Bilinear in each cell, so the spot heights are exact anywhere.
float bilinear(float x, float y) { return x + 2.0f * y + 0.5f * x * y; }

const float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

class OverlayTest : public MapFixture {
protected:
    // An 11 by 11 grid over 0..10 by 0..10: with equal scale one map unit is 44 picture units
    // and the map's lower-left corner lies at (100, 100).
    void makeSquareMap(const std::function<float(float, float)>& f = bilinear)
    {
        makeMap(11, 11, 0, 10, 0, 10, f);
    }
    static float mapX(float X) { return (X - 100.0f) / 44.0f; }
    static float mapY(float Y) { return (Y - 100.0f) / 44.0f; }
};

TEST_F(OverlayTest, PolylineBlocks)
{
    makeSquareMap();
    struct Row {
        int n;
        int lineTos, moves;
    };
    // 80 points per block, each later block starting with the last point of the one before;
    // 159 points leave a last block of one point, which only moves the pen.
    const Row rows[] = {{1, 0, 0}, {2, 1, 2}, {80, 79, 2}, {81, 80, 4}, {159, 158, 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        std::vector<float> x(static_cast<size_t>(r.n)), y(static_cast<size_t>(r.n));
        for (int k = 0; k < r.n; ++k) {
            x[k] = 10.0f * k / 160.0f;
            y[k] = 5.0f;
        }
        capture();
        LINCON(r.n, x.data(), y.data());
        const std::vector<std::string> log = calls();
        EXPECT_EQ(count(log, "kernelDrawLineTo"), r.lineTos);
        EXPECT_EQ(count(log, "kernelMovePen"), r.moves);
        // The caller's points are left as they were.
        EXPECT_EQ(x.back(), 10.0f * (r.n - 1) / 160.0f);
        if (r.n == 81) {
            const std::vector<DrawnLine> lines = polylines(only(log, "kernel"));
            ASSERT_EQ(lines.size(), 1u);  // the second block continues the first
            EXPECT_EQ(lines[0].x.size(), 81u);
            EXPECT_FLOAT_EQ(lines[0].x[80], 100.0f + 44.0f * 5.0f);
            EXPECT_FLOAT_EQ(lines[0].y[80], 100.0f + 44.0f * 5.0f);
        }
    }
    EXPECT_TRUE(reported().empty());
}

TEST_F(OverlayTest, PolylineNeedsAMapAndBreaksAtMissingPoints)
{
    makeSquareMap();
    const float x[5] = {1, 2, kNaN, 4, 5};
    const float y[5] = {1, 2, 3, 4, kNaN};
    const float y2[5] = {1, 2, 3, 4, 5};
    capture();
    LINCON(5, x, y2);
    std::vector<DrawnLine> lines = polylines(calls());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x, std::vector<float>({144, 188}));
    EXPECT_EQ(lines[1].x, std::vector<float>({276, 320}));
    capture();
    LINCON(5, x, y);  // the second run keeps one point only
    EXPECT_EQ(polylines(calls()).size(), 1u);

    // Without a map: error 8; with a map whose frame failed: nothing, silently.
    surfaceState.drawing.code = kDrawingIsometric;
    capture();
    LINCON(5, x, y2);
    EXPECT_EQ(count(calls(), "kernelDrawLineTo"), 0);
    EXPECT_EQ(reported(), std::vector<int>({asReported(kNoMap)}));
    EXPECT_EQ(routines(), std::vector<std::string>({"krAddContourPolyline(LINCON)"}));
    tarv::errorLogClear();
    surfaceState.drawing.code = kDrawingNetworkMap;
    surfaceState.map.mapWidth = 0.0f;
    capture();
    LINCON(5, x, y2);
    EXPECT_EQ(count(calls(), "kernelDrawLineTo"), 0);
    EXPECT_TRUE(reported().empty());
}

TEST_F(OverlayTest, GridLines)
{
    makeSquareMap();
    // Lines of constant y at 0, 5, 10 (the step divides the range: 10 is drawn once), then of
    // constant x at 0, 3, 6, 9 and 10, running each way in turn, each of two points.
    const std::vector<std::vector<float>> expected = {
        {0, 0, 10, 0}, {10, 5, 0, 5}, {0, 10, 10, 10}, {0, 0, 0, 10},
        {3, 10, 3, 0}, {6, 0, 6, 10}, {9, 10, 9, 0},   {10, 0, 10, 10}};
    struct Row {
        const char* name;
        float x1, x2, xs, y1, y2, ys;
        std::vector<int> errors;
    };
    const Row rows[] = {
        {"plain", 0, 10, 3, 0, 10, 5, {}},
        {"beyond the window", -1, 12, 3, 0, 10, 5, {asReported(kClipped), asReported(kClipped)}},
        {"reversed and negative", 10, 0, -3, 10, 0, 5, {asReported(kNegativeValue)}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tarv::errorLogClear();
        capture();
        CONGRD(r.x1, r.x2, r.xs, r.y1, r.y2, r.ys);
        const std::vector<DrawnLine> lines = polylines(calls());
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t k = 0; k < lines.size(); ++k) {
            ASSERT_EQ(lines[k].x.size(), 2u) << k;
            const std::vector<float> got = {mapX(lines[k].x[0]), mapY(lines[k].y[0]),
                                            mapX(lines[k].x[1]), mapY(lines[k].y[1])};
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], expected[k][c], 1e-5) << k;
        }
        EXPECT_EQ(reported(), r.errors);
    }
    struct Refused {
        const char* name;
        float x1, x2, xs, y1, y2, ys;
        std::vector<int> errors;
    };
    const Refused refused[] = {
        {"flat x range", 4, 4, 1, 0, 10, 1, {asReported(kFlatXRange)}},
        {"flat y range", 0, 10, 1, 2, 2, 1, {asReported(kFlatYRange)}},
        {"zero step", 0, 10, 0, 0, 10, 1, {asReported(kZeroStep)}},
        {"lines too close to tell apart", 0, 10, 1e-4f, 0, 10, 1, {asReported(kZeroStep)}},
        {"range outside the window", 11, 12, 1, 0, 10, 1, {asReported(kClipped)}},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        tarv::errorLogClear();
        capture();
        CONGRD(r.x1, r.x2, r.xs, r.y1, r.y2, r.ys);
        EXPECT_EQ(count(calls(), "kernelDrawLineTo"), 0);
        EXPECT_EQ(reported(), r.errors);
    }
    tarv::errorLogClear();
    surfaceState.drawing.code = kDrawingNone;
    CONGRD(0, 10, 1, 0, 10, 1);
    EXPECT_EQ(reported(), std::vector<int>({asReported(kNoMap)}));
    EXPECT_EQ(routines(), std::vector<std::string>({"krAddContourMapGrid(CONGRD)"}));
}

TEST_F(OverlayTest, SpotHeights)
{
    makeSquareMap();
    struct Row {
        float x, y;
    };
    // Nodes, cell edges, cell interiors, the window's corners and edges.
    const Row rows[] = {{0, 0},   {3, 4},     {3.5f, 4},  {3, 4.25f}, {3.3f, 4.8f},
                        {10, 10}, {10, 4.5f}, {7.5f, 10}, {0, 9.99f}, {9.999f, 0.001f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.x) + " " + std::to_string(r.y));
        float z = -1.0f;
        CONHGT(r.x, r.y, z, wsize(), work.data());
        EXPECT_NEAR(z, bilinear(r.x, r.y), 2e-5f * (1.0f + std::fabs(z)));
    }
    // Grids with more columns than rows and the other way round: a point in every row of
    // cells, and on the top row of nodes.
    for (const auto& [nx, ny] : {std::pair{11, 4}, std::pair{4, 11}}) {
        SCOPED_TRACE(std::to_string(nx) + " by " + std::to_string(ny));
        makeMap(nx, ny, 0, 10, 0, 6, bilinear);
        for (int j = 0; j < ny; ++j) {
            const float x = 10.0f * 0.37f, y = 6.0f * (static_cast<float>(j) + 0.4f) / (ny - 1);
            const float at = j + 1 < ny ? y : 6.0f;
            float z = -1.0f;
            CONHGT(x, at, z, wsize(), work.data());
            EXPECT_NEAR(z, bilinear(x, at), 2e-5f * (1.0f + std::fabs(z))) << j;
        }
    }
    EXPECT_TRUE(reported().empty());

    struct Refused {
        const char* name;
        std::function<void()> setup;
        float x, y;
        float z;  // what z holds afterwards (starting from -1)
        std::vector<int> errors;
    };
    const Refused refused[] = {
        {"just outside", [] {}, 10.001f, 5, 0.0f, {asReported(kOutsideWindow)}},
        {"below", [] {}, 5, -0.5f, 0.0f, {asReported(kOutsideWindow)}},
        {"not a number", [] {}, kNaN, 5, 0.0f, {asReported(kOutsideWindow)}},
        {"map without a size", [] { surfaceState.map.mapHeight = 0.0f; }, 5, 5, 0.0f, {}},
        {"network map",
         [] { surfaceState.drawing.code = kDrawingNetworkMap; },
         5,
         5,
         -1.0f,
         {asReported(kNoDrawingToAddTo)}},
        {"another workspace",
         [] { surfaceState.grid.mapWorkspaceSize = 12; },
         5,
         5,
         -1.0f,
         {asReported(kNoDrawingToAddTo)}},
        {"no map recorded",
         [] { surfaceState.grid.mapWorkspaceSize = 0; },
         5,
         5,
         -1.0f,
         {asReported(kNoDrawingToAddTo)}},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        makeSquareMap();
        r.setup();
        tarv::errorLogClear();
        float z = -1.0f;
        CONHGT(r.x, r.y, z, wsize(), work.data());
        EXPECT_EQ(z, r.z);
        EXPECT_EQ(reported(), r.errors);
        if (!r.errors.empty()) { EXPECT_EQ(routines()[0], "krReturnContourSpotHeight(CONHGT)"); }
    }
}

TEST_F(OverlayTest, GridCellHeightStaysInTheWorkspace)
{
    makeSquareMap();
    // The last node's neighbour along y lies beyond a workspace cut right after the grid: the
    // node's own value is taken, nothing is read beyond the words given.
    const int last = 121;
    const int nodesOnly = 121;
    EXPECT_FLOAT_EQ(surfaceGridCellHeight(0.5f, last, 2, nodesOnly, work.data()), bilinear(10, 10));
    EXPECT_FLOAT_EQ(surfaceGridCellHeight(1.0f, last, 2, nodesOnly, work.data()), 0.0f);
    EXPECT_FLOAT_EQ(surfaceGridCellHeight(0.5f, -3, 1, nodesOnly, work.data()), 0.0f);
    float z = -1;
    surfaceGridHeightAt(z, 0.5f, 0.5f, 1, 0, nullptr);
    EXPECT_EQ(z, 0.0f);
}

TEST_F(OverlayTest, ContourDataSets)
{
    // Heights |x - 5|: the level 2.5 gives two open lines, x = 7.5 started on the bottom row
    // and x = 2.5 started on the top row (the boundary is walked anticlockwise).
    makeSquareMap([](float x, float) { return std::fabs(x - 5.0f); });
    std::vector<float> x(200, -7.0f), y(200, -7.0f);
    std::vector<int> lengths(5, -7);
    int npts = 200, nlines = 5;
    capture();
    CONPTS(2.5f, 0, 0, npts, x.data(), y.data(), nlines, lengths.data(), wsize(), work.data());
    EXPECT_EQ(count(calls(), "kernelDrawLineTo"), 0);  // draw 0: returned only
    EXPECT_TRUE(reported().empty());
    ASSERT_EQ(nlines, 2);
    EXPECT_EQ(lengths[0] + lengths[1], npts);
    EXPECT_EQ(lengths[2], -7);
    EXPECT_EQ(x[static_cast<size_t>(npts)], -7.0f);
    for (int k = 0; k < npts; ++k) EXPECT_NEAR(x[k], k < lengths[0] ? 7.5f : 2.5f, 1e-5) << k;
    EXPECT_FLOAT_EQ(y[0], 0.0f);
    EXPECT_FLOAT_EQ(y[static_cast<size_t>(lengths[0] - 1)], 10.0f);
    EXPECT_FLOAT_EQ(y[static_cast<size_t>(lengths[0])], 10.0f);
    EXPECT_EQ(surfaceState.levels.count, 0);

    // A closed line: the ring of radius 3 around a pit ends where it began.
    makeSquareMap([](float px, float py) { return (px - 5) * (px - 5) + (py - 5) * (py - 5); });
    npts = 200;
    nlines = 5;
    CONPTS(9.0f, 0, 1, npts, x.data(), y.data(), nlines, lengths.data(), wsize(), work.data());
    ASSERT_EQ(nlines, 1);
    EXPECT_EQ(lengths[0], npts);
    EXPECT_FLOAT_EQ(x[0], x[static_cast<size_t>(npts - 1)]);
    EXPECT_FLOAT_EQ(y[0], y[static_cast<size_t>(npts - 1)]);
    for (int k = 0; k < npts; ++k) {
        const float r = std::hypot(x[k] - 5, y[k] - 5);
        EXPECT_GT(r, 2.8f);
        EXPECT_LT(r, 3.2f);
    }
    // draw 1 lists the level in the entry pen.
    EXPECT_EQ(surfaceState.levels.count, 1);
    EXPECT_EQ(surfaceState.levels.heights[0], 9.0f);
}

TEST_F(OverlayTest, ContourDataSetCapacitiesAndSwitches)
{
    makeSquareMap([](float x, float) { return std::fabs(x - 5.0f); });
    std::vector<float> x(200, -7.0f), y(200, -7.0f);
    std::vector<int> lengths(5, -7);
    // 10 points only: the first 10 stored and counted, warning -38 once; one line length.
    int npts = 10, nlines = 1;
    capture();
    CONPTS(2.5f, 0, 1, npts, x.data(), y.data(), nlines, lengths.data(), wsize(), work.data());
    const std::vector<std::string> log = calls();
    EXPECT_EQ(npts, 10);
    EXPECT_EQ(x[10], -7.0f);
    EXPECT_EQ(nlines, 2);
    EXPECT_EQ(lengths[0], 10);
    EXPECT_EQ(lengths[1], -7);
    EXPECT_EQ(reported(), std::vector<int>({asReported(kPointsShort), asReported(kLinesShort)}));
    EXPECT_GT(count(log, "kernelDrawLineTo"), 10);  // drawing goes on past the capacity

    struct Row {
        const char* name;
        int kind, draw;
        std::function<void()> setup;
        std::vector<int> errors;
        int listed;
    };
    const Row rows[] = {
        {"bad kind", 7, 0, [] {}, {asReported(kBadLineSwitch)}, 0},
        {"bad draw switch", 0, 5, [] {}, {asReported(kBadSwitch)}, 1},
        {"full level list",
         0,
         1,
         [] { surfaceState.levels.count = 100; },
         {asReported(kLevelListFull)},
         100},
        {"overflowed list",
         0,
         1,
         [] { surfaceState.levels.count = 101; },
         {asReported(kLevelListFull)},
         101},
        {"smoothed", 1, 1, [] {}, {}, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        makeSquareMap([](float px, float) { return std::fabs(px - 5.0f); });
        surfaceState.levels.count = 0;
        r.setup();
        tarv::errorLogClear();
        x.assign(4000, 0.0f);
        y.assign(4000, 0.0f);
        npts = 4000;
        nlines = 5;
        // The map's switch the other way from the kind asked for.
        const int smoothing = r.kind == 1 ? 0 : 1;
        surfaceState.smoothedLines = smoothing;
        CONPTS(2.5f, r.kind, r.draw, npts, x.data(), y.data(), nlines, lengths.data(), wsize(),
               work.data());
        EXPECT_EQ(surfaceState.smoothedLines, smoothing);  // the map's own switch is back
        EXPECT_EQ(reported(), r.errors);
        EXPECT_EQ(nlines, 2);
        EXPECT_EQ(lengths[0] + lengths[1], npts);
        EXPECT_EQ(surfaceState.levels.count, r.listed);
        EXPECT_EQ(surfaceState.outputEnabled, 1);
        EXPECT_TRUE(surfaceFlagOn(surfaceState.contour.labelsOn));
    }

    // Another workspace, or no gridded map: error 4, nothing returned.
    const std::function<void()> refusals[] = {
        [] { surfaceState.grid.mapWorkspaceSize = 50; },
        [] { surfaceState.drawing.code = kDrawingNetworkMap; },
    };
    for (const auto& refuse : refusals) {
        makeSquareMap([](float px, float) { return std::fabs(px - 5.0f); });
        refuse();
        tarv::errorLogClear();
        npts = 7;
        nlines = 3;
        x[0] = -7.0f;
        CONPTS(2.5f, 0, 1, npts, x.data(), y.data(), nlines, lengths.data(), wsize(), work.data());
        EXPECT_EQ(reported(), std::vector<int>({asReported(kNoDrawingToAddTo)}));
        EXPECT_EQ(routines()[0], "krReturnContourDataset(CONPTS)");
        EXPECT_EQ(npts, 7);
        EXPECT_EQ(nlines, 3);
        EXPECT_EQ(x[0], -7.0f);
    }
}

TEST_F(OverlayTest, OnAMapDrawnByTheMapDriver)
{
    std::vector<float> z(121);
    for (int j = 0; j < 11; ++j) {
        for (int i = 0; i < 11; ++i) z[static_cast<size_t>(j * 11 + i)] = bilinear(i, j);
    }
    std::vector<float> ws(2 * 121 + 3 * 11 + 10, 0.0f);
    const int size = static_cast<int>(ws.size());
    DRACON(11, 0, 10, 11, 0, 10, z.data(), 5, 0, size, ws.data());
    ASSERT_TRUE(reported().empty());
    float h = -1;
    CONHGT(3.3f, 7.7f, h, size, ws.data());
    EXPECT_NEAR(h, bilinear(3.3f, 7.7f), 1e-4);
    std::vector<float> x(500), y(500);
    std::vector<int> lengths(4);
    int npts = 500, nlines = 4;
    CONPTS(20.0f, 0, 1, npts, x.data(), y.data(), nlines, lengths.data(), size, ws.data());
    ASSERT_GE(nlines, 1);
    for (int k = 0; k < npts; ++k) EXPECT_NEAR(bilinear(x[k], y[k]), 20.0f, 0.6f) << k;
    const float lx[2] = {0, 10}, ly[2] = {0, 10};
    capture();
    LINCON(2, lx, ly);
    const std::vector<DrawnLine> line = polylines(calls());
    ASSERT_EQ(line.size(), 1u);
    float X = 0, Y = 0;
    CONSPA(10, 10, X, Y);
    EXPECT_EQ(line[0].x[1], X);
    EXPECT_EQ(line[0].y[1], Y);
    CRSSEC(0, 5, 10, 5, size, ws.data());
    EXPECT_EQ(surfaceState.sectionCount, 11);
    EXPECT_TRUE(reported().empty());
    // A section adds to the map: its grid still answers spot heights.
    CONHGT(3.3f, 7.7f, h, size, ws.data());
    EXPECT_NEAR(h, bilinear(3.3f, 7.7f), 1e-4);
}

namespace {

// The level set of the gridded surface as the tracer defines it, found cell by cell on its own:
// each cell split at its centre (the mean of its corners) into four triangles, linear on each;
// a node is high at or above the level and low below it, a missing height low at every level;
// a crossing towards a missing height lies in the middle of its side.  One segment for each
// triangle the level crosses, those of no length left out.
struct Segment {
    double ax, ay, bx, by;
};

std::vector<Segment> levelSet(int nx, int ny, const std::vector<float>& z, float level)
{
    struct Corner {
        double x, y, h;
    };
    auto high = [&](double h) { return h >= level; };
    auto cut = [&](const Corner& p, const Corner& q) {
        double t = (p.h - level) / (p.h - q.h);
        if (!(t >= 0.0 && t <= 1.0)) t = 0.5;
        return Corner{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), 0.0};
    };
    std::vector<Segment> out;
    for (int j = 0; j + 1 < ny; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            auto at = [&](int di, int dj) {
                return Corner{static_cast<double>(i + di), static_cast<double>(j + dj),
                              z[static_cast<size_t>((j + dj) * nx + i + di)]};
            };
            const Corner ring[4] = {at(0, 0), at(1, 0), at(1, 1), at(0, 1)};
            const double mean = (static_cast<double>(static_cast<float>(ring[0].h)) + ring[1].h +
                                 ring[2].h + ring[3].h) /
                4.0;
            const Corner m{i + 0.5, j + 0.5, static_cast<float>(mean)};
            for (int k = 0; k < 4; ++k) {
                const Corner tri[3] = {ring[k], ring[(k + 1) % 4], m};
                std::vector<Corner> cuts;
                for (int e = 0; e < 3; ++e) {
                    const Corner &p = tri[e], &q = tri[(e + 1) % 3];
                    if (high(p.h) != high(q.h)) cuts.push_back(high(p.h) ? cut(p, q) : cut(q, p));
                }
                if (cuts.size() == 2 &&
                    std::hypot(cuts[0].x - cuts[1].x, cuts[0].y - cuts[1].y) > 1e-6) {
                    out.push_back({cuts[0].x, cuts[0].y, cuts[1].x, cuts[1].y});
                }
            }
        }
    }
    return out;
}

// Whether two segments join the same two points, either way round.
bool sameSegment(const Segment& s, const Segment& t)
{
    auto near = [](double a, double b, double c, double d) {
        return std::hypot(a - c, b - d) < 1e-4;
    };
    return (near(s.ax, s.ay, t.ax, t.ay) && near(s.bx, s.by, t.bx, t.by)) ||
        (near(s.ax, s.ay, t.bx, t.by) && near(s.bx, s.by, t.ax, t.ay));
}

}  // namespace

// The lines of CONPTS against the level set of the cell triangles and against the lines DRACON
// draws, on planes falling in four directions with one height missing at a corner or on an
// edge of the grid, at every half level: each segment of the level set once, no point twice in
// a row, and the lines DRACON draws, point for point.
TEST_F(OverlayTest, ContourDataSetsAreTheLevelSetsDrawnBesideMissingHeights)
{
    const int n = 6, count = 12;
    const float low = -5.5f;  // every half level, one apart
    const std::function<float(int, int)> planes[] = {
        [](int i, int j) { return static_cast<float>(j - i); },
        [](int i, int j) { return static_cast<float>(i + j - 5); },
        [](int i, int) { return static_cast<float>(i) - 2.0f; },
        [](int, int j) { return 3.0f - static_cast<float>(j); },
    };
    const int places[][2] = {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {2, 0}, {5, 3}, {3, 5}, {0, 2}};
    CONFRA(1);                              // a plain box
    CONANN(-1, 0.0f, 0.0f, 0, 0, 0, 0, 0);  // lines without labels
    std::vector<std::string> wrong;
    for (size_t p = 0; p < std::size(planes); ++p) {
        for (const auto& place : places) {
            std::vector<float> z;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) z.push_back(planes[p](i, j));
            }
            z[static_cast<size_t>(place[1] * n + place[0])] = kNaN;
            std::vector<float> ws(2 * n * n + 3 * n + 10, 0.0f);
            const int size = static_cast<int>(ws.size());
            for (int k = 0; k < count; ++k) {
                // The map of this level alone, then its data set.
                const float level = low + static_cast<float>(k);
                CONDEF(1, &level);
                capture();
                DRACON(n, 0, n - 1, n, 0, n - 1, z.data(), 1, 0, size, ws.data());
                std::vector<DrawnLine> drawn = polylines(calls());
                drawn.pop_back();  // the frame
                std::vector<float> x(400), y(400);
                std::vector<int> lengths(20);
                int npts = 400, nlines = 20;
                CONPTS(level, 0, 0, npts, x.data(), y.data(), nlines, lengths.data(), size,
                       ws.data());
                ASSERT_TRUE(reported().empty()) << reported()[0];
                const MapTransform& m = surfaceState.map;
                bool drawnAlike = drawn.size() == static_cast<size_t>(nlines), repeats = false;
                std::vector<Segment> got;
                for (int l = 0, start = 0; l < nlines; start += lengths[l++]) {
                    const DrawnLine d = drawnAlike ? drawn[static_cast<size_t>(l)] : DrawnLine{};
                    drawnAlike = drawnAlike && d.x.size() == static_cast<size_t>(lengths[l]);
                    for (int q = 0; drawnAlike && q < lengths[l]; ++q) {
                        const double dx = (d.x[q] - m.originX) / m.scaleX + m.startX;
                        const double dy = (d.y[q] - m.originY) / m.scaleY + m.startY;
                        drawnAlike = std::hypot(dx - x[start + q], dy - y[start + q]) < 1e-4;
                    }
                    for (int a = start + 1; a < start + lengths[l]; ++a) {
                        repeats = repeats || (x[a] == x[a - 1] && y[a] == y[a - 1]);
                        got.push_back({x[a - 1], y[a - 1], x[a], y[a]});
                    }
                }
                const std::vector<Segment> truth = levelSet(n, n, z, level);
                bool levelSetAlike = got.size() == truth.size();
                for (const Segment& s : truth) {
                    levelSetAlike = levelSetAlike &&
                        std::count_if(got.begin(), got.end(),
                                      [&](const Segment& g) { return sameSegment(g, s); }) == 1;
                }
                if (!drawnAlike || repeats || !levelSetAlike) {
                    wrong.push_back("plane " + std::to_string(p) + ", missing (" +
                                    std::to_string(place[0]) + ", " + std::to_string(place[1]) +
                                    "), level " + std::to_string(level) +
                                    (drawnAlike ? "" : ": not the lines drawn") +
                                    (repeats ? ": a point repeated" : "") +
                                    (levelSetAlike ? "" : ": not the level set"));
                }
            }
        }
    }
    std::string list;
    for (const std::string& w : wrong) list += w + "\n";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " levels wrong:\n" << list;
}
