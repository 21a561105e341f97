// Heights that are no number or infinite, read back without a report: the spot heights of
// CONHGT and PRJHGT in the cells round such a node, and the profile CRSSEC draws over it.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../surface_test.h"
#include "contour_test_util.h"
#include "tterrlib.h"

namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class MissingHeightsTest : public SurfaceTest {
protected:
    void SetUp() override
    {
        SurfaceTest::SetUp();
        SURF();
    }
    // 5 x 5 nodes over 0..4 by 0..4 on the plane z = x + y, node (2, 2) given `hole`.
    static std::vector<float> grid(float hole)
    {
        std::vector<float> z;
        for (int j = 0; j < 5; ++j) {
            for (int i = 0; i < 5; ++i) z.push_back(i == 2 && j == 2 ? hole : float(i + j));
        }
        return z;
    }
    void contourMap(const std::vector<float>& z)
    {
        DRACON(5, 0.0f, 4.0f, 5, 0.0f, 4.0f, z.data(), 4, 0, kWords, work.data());
    }
    void perspective(const std::vector<float>& z)
    {
        float distance = 0.0f;
        PERPRJ(5, 0.0f, 4.0f, 5, 0.0f, 4.0f, z.data(), distance, 30.0f, 30.0f, kWords, work.data());
    }
    // The profile points of a section along y = 2 (between the outline's feet).
    std::vector<Pt> profile()
    {
        capture();
        CRSSEC(0.0f, 2.0f, 4.0f, 2.0f, kWords, work.data());
        const Line outline = polylinesOf(calls()).back();
        return std::vector<Pt>(outline.begin() + 1, outline.end() - 2);
    }
    static constexpr int kWords = 4000;
    std::vector<float> work = std::vector<float>(kWords, 0.0f);
};

// Within the four cells about the node (the node, the sides that meet at it, the cells'
// insides) a spot height is what the node holds; on their outer sides and beyond, the plane's.
TEST_F(MissingHeightsTest, SpotHeightsRoundTheNodeAreWhatItHolds)
{
    const struct {
        float x, y;
        bool touched;
    } points[] = {{2, 2, true},         {2.5f, 2, true},    {2, 1.25f, true}, {1.5f, 1.5f, true},
                  {1.01f, 2.99f, true}, {1, 2, false},      {3, 3, false},    {2.99f, 1, false},
                  {3, 2.5f, false},     {0.5f, 3.5f, false}};
    for (const float hole : {kNan, kInf, -kInf}) {
        SCOPED_TRACE(hole);
        for (int picture = 0; picture < 2; ++picture) {
            SetUp();
            if (picture == 0) contourMap(grid(hole));
            else perspective(grid(hole));
            for (const auto& p : points) {
                SCOPED_TRACE(std::to_string(p.x) + " " + std::to_string(p.y));
                float z = -7.0f;
                if (picture == 0) CONHGT(p.x, p.y, z, kWords, work.data());
                else PRJHGT(p.x, p.y, z, kWords, work.data());
                if (!p.touched) {
                    EXPECT_NEAR(z, p.x + p.y, 1e-5);
                } else if (std::isnan(hole)) {
                    EXPECT_TRUE(std::isnan(z)) << z;
                } else {
                    EXPECT_EQ(z, hole);
                }
            }
            EXPECT_TRUE(reported().empty());
        }
    }
}

// A section over the node: its point there lies on the frame's bottom (no number, -infinity)
// or top (+infinity); the others are those of the whole plane.
TEST_F(MissingHeightsTest, SectionPointOverTheNodeLiesOnTheFrame)
{
    contourMap(grid(4.0f));
    const std::vector<Pt> plane = profile();
    ASSERT_EQ(plane.size(), 5u);
    for (const float hole : {kNan, kInf, -kInf}) {
        SCOPED_TRACE(hole);
        SetUp();
        contourMap(grid(hole));
        const std::vector<Pt> p = profile();
        EXPECT_TRUE(reported().empty());
        ASSERT_EQ(p.size(), 5u);
        const MapTransform& m = surfaceState.map;
        for (size_t k = 0; k < p.size(); ++k) {
            EXPECT_EQ(p[k].x, plane[k].x);
            if (k != 2) { EXPECT_EQ(p[k].y, plane[k].y); }
        }
        EXPECT_EQ(p[2].y, hole > 0.0f ? m.originY + m.mapHeight : m.originY);
    }
}

}  // namespace
