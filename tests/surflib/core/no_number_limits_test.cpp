// Tests of contour limits, level lists and added levels that are no number or infinite: each is
// reported with its routine's number, and a map drawn after a refused setting draws what it
// draws without it (not an empty map).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../surface_test.h"
#include "core/state.h"
#include "tterrlib.h"

using namespace surflib;

namespace {

// Checks that contour limits and level lists that are NaN or infinite are refused with their
// routine's number, and that the map drawn afterwards matches the one drawn before the setting.
// This is checked across gridded lines, gridded bands, network lines and network bands. SetUp
// fills a 12 by 12 grid of u * u + v on the unit square and repeats the nodes as scattered points.
// open() restarts the library and triangulates again, draw() picks the routine for a Map, and
// drawing() keeps only pen moves, lines and polygon fills. A second test adds NaN or infinite
// single levels and checks the level count is unchanged and that a finite level still goes in.
enum class Map { Lines, Bands, NetworkLines, NetworkBands };

class NoNumberLimitsTest : public SurfacePictureTest {
protected:
    static constexpr int kNodes = 12;
    std::vector<float> grid, x, y, z, networkWork, gridWork;
    // Seven fill codes, all 3, given to FILCON and FILTRI.
    std::vector<int> codes = std::vector<int>(7, 3);

    void SetUp() override
    {
        SurfacePictureTest::SetUp();
        for (int j = 0; j < kNodes; ++j) {
            for (int i = 0; i < kNodes; ++i) {
                // u and v run 0..1 (i = 11 gives u = 1), so heights range from 0 at (0, 0) to 2 at
                // (1, 1).
                const float u = i / (kNodes - 1.0f), v = j / (kNodes - 1.0f);
                grid.push_back(u * u + v);
                x.push_back(u);
                y.push_back(v);
                z.push_back(grid.back());
            }
        }
        // 3 * 144 + 1000 = 1432 grid words; the network gets 40 * 145 + 100 = 5900.
        gridWork.assign(3 * kNodes * kNodes + 1000, 0.0f);
        networkWork.assign(40 * (x.size() + 1) + 100, 0.0f);
        open();
    }

    // The library opened afresh, with the network built again (SURF forgets it).
    void open()
    {
        SURF();
        const int n = static_cast<int>(x.size()), wsize = static_cast<int>(networkWork.size());
        // Triangulates all 144 nodes. The log is cleared so the triangulation's own reports never
        // count.
        RANTRI(n, x.data(), y.data(), z.data(), wsize, networkWork.data());
        tarv::errorLogClear();
    }

    void draw(Map map)
    {
        const int count = 5, plain = 0, key = 0;
        const int gsize = static_cast<int>(gridWork.size());
        const int nsize = static_cast<int>(networkWork.size());
        switch (map) {
        case Map::Lines:
            DRACON(kNodes, 0.0f, 1.0f, kNodes, 0.0f, 1.0f, grid.data(), count, plain, gsize,
                   gridWork.data());
            break;
        case Map::Bands:
            FILCON(kNodes, 0.0f, 1.0f, kNodes, 0.0f, 1.0f, grid.data(), count, plain, codes.data(),
                   key, gsize, gridWork.data());
            break;
        case Map::NetworkLines:
            DRATRI(0.0f, 1.0f, 0.0f, 1.0f, count, plain, nsize, networkWork.data());
            break;
        case Map::NetworkBands:
            FILTRI(0.0f, 1.0f, 0.0f, 1.0f, count, plain, codes.data(), key, nsize,
                   networkWork.data());
            break;
        }
    }

    // The lines and fills a map drew.
    std::vector<std::string> drawing(Map map)
    {
        capture();
        draw(map);
        std::vector<std::string> out;
        // Only geometry takes part in the comparison; other log entries may differ.
        for (const std::string& l : calls()) {
            if (l.rfind("kernelMovePen", 0) == 0 || l.rfind("kernelDrawLineTo", 0) == 0 ||
                l.rfind("kernelFillPolygon", 0) == 0)
                out.push_back(l);
        }
        return out;
    }
};

TEST_F(NoNumberLimitsTest, LimitsAndLevelsThatAreNoNumberAreReported)
{
    const float nan = NAN, inf = INFINITY;
    struct Case {
        const char* what;
        std::function<void()> set;
        Map map;
        int number;
    };
    const std::vector<float> endless = {-inf, 0.5f, inf}, noNumber = {nan};
    const std::vector<Case> cases{
        {"LEVELS(NaN, NaN), DRACON", [&] { LEVELS(nan, nan); }, Map::Lines, kFlatLimits},
        {"LEVELS(NaN, NaN), FILTRI", [&] { LEVELS(nan, nan); }, Map::NetworkBands, kFlatLimits},
        {"LEVELS(-inf, inf), DRACON", [&] { LEVELS(-inf, inf); }, Map::Lines, kFlatLimits},
        {"LEVELS(-inf, inf), FILCON", [&] { LEVELS(-inf, inf); }, Map::Bands, kFlatLimits},
        {"LEVELS(-inf, inf), DRATRI", [&] { LEVELS(-inf, inf); }, Map::NetworkLines, kFlatLimits},
        {"LEVELS(-inf, inf), FILTRI", [&] { LEVELS(-inf, inf); }, Map::NetworkBands, kFlatLimits},
        {"LEVELS(0.2, NaN), FILCON", [&] { LEVELS(0.2f, nan); }, Map::Bands, kFlatLimits},
        {"LEVELS(inf, 0.2), DRATRI", [&] { LEVELS(inf, 0.2f); }, Map::NetworkLines, kFlatLimits},
        {"CONDEF(-inf, 0.5, inf), DRACON", [&] { CONDEF(3, endless.data()); }, Map::Lines,
         kLevelsNotIncreasing},
        {"CONDEF(-inf, 0.5, inf), DRATRI", [&] { CONDEF(3, endless.data()); }, Map::NetworkLines,
         kLevelsNotIncreasing},
        {"CONDEF(NaN), FILTRI", [&] { CONDEF(1, noNumber.data()); }, Map::NetworkBands,
         kLevelsNotIncreasing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts fresh, so one case's limits never reach the next, and the plain and
        // refused drawings share one starting state.
        open();
        const std::vector<std::string> plain = drawing(c.map);
        ASSERT_FALSE(plain.empty());
        ASSERT_TRUE(reported().empty());
        c.set();
        // Exactly one report, with the case's own number.
        EXPECT_EQ(reported(), std::vector<int>{asReported(c.number)});
        tarv::errorLogClear();
        // The map goes on without the limits or list: as it is drawn without them.
        EXPECT_EQ(drawing(c.map), plain);
        EXPECT_TRUE(reported().empty());
    }
}

TEST_F(NoNumberLimitsTest, AddedLevelsThatAreNoNumberAreRefused)
{
    for (const float level : {NAN, INFINITY, -INFINITY}) {
        for (const bool network : {false, true}) {
            SCOPED_TRACE(std::to_string(level) + (network ? " ADTCON" : " ADDCON"));
            draw(network ? Map::NetworkLines : Map::Lines);
            // Read after each draw, because the loop never reopens the library: levels added by
            // earlier iterations stay listed.
            const int listed = surfaceState.levels.count;
            tarv::errorLogClear();
            capture();
            if (network) {
                ADTCON(level, 0, static_cast<int>(networkWork.size()), networkWork.data());
            } else {
                ADDCON(level, 0, static_cast<int>(gridWork.size()), gridWork.data());
            }
            EXPECT_TRUE(only(calls(), "kernelDrawLineTo").empty());
            EXPECT_EQ(reported(), std::vector<int>{asReported(kNotANumber)});
            // A refused level is neither drawn nor listed.
            EXPECT_EQ(surfaceState.levels.count, listed);
            // The map can still be added to.
            tarv::errorLogClear();
            if (network) {
                ADTCON(0.5f, 0, static_cast<int>(networkWork.size()), networkWork.data());
            } else {
                ADDCON(0.5f, 0, static_cast<int>(gridWork.size()), gridWork.data());
            }
            EXPECT_TRUE(reported().empty());
            // A finite level added after the refusal is listed, one more than before.
            EXPECT_EQ(surfaceState.levels.count, listed + 1);
        }
    }
}

}  // namespace
