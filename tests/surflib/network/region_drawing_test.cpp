// region_drawing_test.cpp - regions checked by what the maps draw of them: a polygon moved in
// small steps over a network of a few thousand scattered points, near the origin and far from
// it, its contour lines (DRATRI) and band fills (FILTRI) read back from the kernel's call log
// and tested against the polygon with a point-in-polygon test of their own, in picture units.
#include <algorithm>
#include <cmath>

#include "contour_log.h"
#include "network_fixture.h"

namespace {

// Crossed waves over the map of 1000 by 700 units.
float crossedWaves(float x, float y)
{
    return 50.0f * std::sin(x / 60.0f) + 40.0f * std::cos(y / 45.0f) +
        15.0f * std::sin((x + y) / 35.0f);
}

struct PictureXY {
    double x, y;
};
using Polygon = std::vector<PictureXY>;

// Even-odd point-in-polygon test.
bool insidePolygon(const Polygon& poly, PictureXY p)
{
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const PictureXY a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            in = !in;
    }
    return in;
}

double distanceToSides(const Polygon& poly, PictureXY p)
{
    double best = INFINITY;
    for (size_t i = 0; i < poly.size(); ++i) {
        const PictureXY a = poly[i], b = poly[(i + 1) % poly.size()];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double u =
            std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - a.x - u * dx, p.y - a.y - u * dy));
    }
    return best;
}

double polygonArea(const std::vector<double>& x, const std::vector<double>& y)
{
    double a = 0.0;
    for (size_t i = 0, j = x.size() - 1; i < x.size(); j = i++) a += x[j] * y[i] - x[i] * y[j];
    return 0.5 * std::fabs(a);
}

// Contour line length on either side of the polygon, pieces within the margin of its sides
// (or of the window's edges, where the map frame runs) left out.
struct Sides {
    double inside = 0.0, outside = 0.0;
};

class RegionDrawing : public NetworkTest {
protected:
    static constexpr float kWidth = 1000.0f, kHeight = 700.0f;
    static constexpr double kMargin = 2.0;  // picture units
    float dy = 0.0f;                        // the data's offset in y

    void SetUp() override
    {
        NetworkTest::SetUp();
        CONANN(-1, 0.0f, 0.0f, 0, 0, 0, 0, 0);  // no labels
        tarv::errorLogClear();
    }
    void buildScattered()
    {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> ux(0.0f, kWidth), uy(0.0f, kHeight);
        std::vector<NetPoint> pts;
        for (int i = 0; i < 3000; ++i) {
            const float x = ux(rng), y = uy(rng);
            pts.push_back({x, y + dy, crossedWaves(x, y)});
        }
        build(pts, 600);
    }
    // The picture position of map point (x, y), in double from the map transform in force.
    static PictureXY picture(double x, double y)
    {
        const MapTransform& m = surfaceState.map;
        return {(x / m.factorX - m.startX) * m.scaleX + m.originX,
                (y / m.factorY - m.startY) * m.scaleY + m.originY};
    }
    // The quadrilateral moved by d along both axes, in the caller's floats.
    void corners(double d, std::vector<float>& x, std::vector<float>& y) const
    {
        const double at[4][2] = {{300, 200}, {640, 230}, {600, 480}, {320, 450}};
        x.clear();
        y.clear();
        for (const auto& c : at) {
            x.push_back(static_cast<float>(c[0] + d));
            y.push_back(static_cast<float>(c[1] + d + dy));
        }
    }
    void region(double d, int regionKind)
    {
        std::vector<float> x, y, z(4, 0.0f), g(4, 0.0f);
        corners(d, x, y);
        tarv::errorLogClear();
        TRIREG(0, 4, x.data(), y.data(), z.data(), g.data(), g.data(), regionKind, wsize,
               work.data());
    }
    Polygon pictureCorners(double d) const
    {
        std::vector<float> x, y;
        corners(d, x, y);
        Polygon out;
        for (size_t i = 0; i < x.size(); ++i) out.push_back(picture(x[i], y[i]));
        return out;
    }
    void drawLines() { DRATRI(0.0f, kWidth, dy, dy + kHeight, 12, 0, wsize, work.data()); }
    void fillBands()
    {
        std::vector<int> codes;
        for (int k = 1; k <= 9; ++k) codes.push_back(2000 + k);
        FILTRI(0.0f, kWidth, dy, dy + kHeight, 8, 0, codes.data(), 0, wsize, work.data());
    }
    enum class Map { Lines, Fills };
    // The call log of a map (DRATRI lines or FILTRI fills) of a new network with the region
    // of placement d and kind regionKind, or with none when regionKind is negative.
    std::vector<std::string> drawn(Map map, double d = 0.0, int regionKind = -1)
    {
        buildScattered();
        TRIINT(0, 10, 1);
        if (regionKind >= 0) {
            region(d, regionKind);
            EXPECT_TRUE(reported().empty()) << "region kind " << regionKind;
        }
        capture();
        if (map == Map::Lines) {
            drawLines();
        } else {
            fillBands();
        }
        return calls();
    }
    // Whether p lies clear of the window's edges, where the frame is drawn.
    bool clearOfFrame(PictureXY p) const
    {
        const PictureXY lo = picture(0.0, dy), hi = picture(kWidth, dy + kHeight);
        return p.x > lo.x + kMargin && p.x < hi.x - kMargin && p.y > lo.y + kMargin &&
            p.y < hi.y - kMargin;
    }
    // The contour line pieces of the log by the side of the polygon their middles lie on.
    Sides lineSides(const std::vector<std::string>& log, const Polygon& poly) const
    {
        Sides s;
        for (const netlog::Line& l : netlog::polylines(log)) {
            for (size_t i = 0; i + 1 < l.x.size(); ++i) {
                const PictureXY mid{0.5 * (l.x[i] + l.x[i + 1]), 0.5 * (l.y[i] + l.y[i + 1])};
                if (!clearOfFrame(mid) || distanceToSides(poly, mid) <= kMargin) continue;
                const double length = std::hypot(l.x[i + 1] - l.x[i], l.y[i + 1] - l.y[i]);
                (insidePolygon(poly, mid) ? s.inside : s.outside) += length;
            }
        }
        return s;
    }
    // The filled area of the log by the side of the polygon each piece's centroid lies on;
    // pieces whose centroid lies within the margin of a side count to neither.
    Sides fillSides(const std::vector<std::string>& log, const Polygon& poly) const
    {
        Sides s;
        for (const netlog::Fill& f : netlog::fills(log)) {
            const std::vector<double> x(f.x.begin(), f.x.end()), y(f.y.begin(), f.y.end());
            PictureXY c{0.0, 0.0};
            for (size_t i = 0; i < x.size(); ++i) {
                c.x += x[i] / static_cast<double>(x.size());
                c.y += y[i] / static_cast<double>(y.size());
            }
            if (distanceToSides(poly, c) <= kMargin) continue;
            (insidePolygon(poly, c) ? s.inside : s.outside) += polygonArea(x, y);
        }
        return s;
    }
    static double filledArea(const std::vector<std::string>& log)
    {
        double total = 0.0;
        for (const netlog::Fill& f : netlog::fills(log))
            total += polygonArea({f.x.begin(), f.x.end()}, {f.y.begin(), f.y.end()});
        return total;
    }
};

// Placements of one quadrilateral 3.7 units apart, with the data at the origin and far from
// it: region kind 0 leaves out exactly the lines inside, kind 2 exactly those outside.  The
// length drawn on the kept side is what the map without the region draws there (the added
// points take the network's heights, so the lines hardly move).
TEST_F(RegionDrawing, LinesAreLeftOutOnTheRegionsSideAtEveryPlacement)
{
    for (const float offset : {0.0f, 2.0e4f, 5.0e6f}) {
        dy = offset;
        const std::vector<std::string> plain = drawn(Map::Lines);
        for (int step = 0; step < 20; ++step) {
            const double d = 3.7 * step;
            SCOPED_TRACE("offset " + std::to_string(offset) + ", step " + std::to_string(step));
            const Polygon poly = pictureCorners(d);
            const Sides before = lineSides(plain, poly);
            ASSERT_GT(before.inside, 500.0);
            ASSERT_GT(before.outside, 2000.0);
            for (const int kind : {0, 2}) {
                const Sides after = lineSides(drawn(Map::Lines, d, kind), poly);
                if (kind == 0) {
                    EXPECT_EQ(after.inside, 0.0);
                    EXPECT_NEAR(after.outside, before.outside, 0.02 * before.outside);
                } else {
                    EXPECT_EQ(after.outside, 0.0);
                    EXPECT_NEAR(after.inside, before.inside, 0.02 * before.inside);
                }
            }
        }
    }
}

// The band fills of the same placements (every fourth): kind 0 fills the network less the
// polygon, kind 2 the polygon alone.
TEST_F(RegionDrawing, FillsCoverExactlyTheKeptSide)
{
    for (const float offset : {0.0f, 5.0e6f}) {
        dy = offset;
        const double network = filledArea(drawn(Map::Fills));
        for (int step = 0; step < 20; step += 4) {
            const double d = 3.7 * step;
            SCOPED_TRACE("offset " + std::to_string(offset) + ", step " + std::to_string(step));
            const Polygon poly = pictureCorners(d);
            std::vector<double> px, py;
            double perimeter = 0.0;
            for (size_t i = 0; i < poly.size(); ++i) {
                px.push_back(poly[i].x);
                py.push_back(poly[i].y);
                const PictureXY b = poly[(i + 1) % poly.size()];
                perimeter += std::hypot(b.x - poly[i].x, b.y - poly[i].y);
            }
            const double area = polygonArea(px, py);
            // the region's sides follow the polygon's within a tenth of a picture unit
            const double tolerance = 1e-4 * network + 0.1 * perimeter;
            for (const int kind : {0, 2}) {
                const std::vector<std::string> log = drawn(Map::Fills, d, kind);
                const Sides after = fillSides(log, poly);
                if (kind == 0) {
                    EXPECT_EQ(after.inside, 0.0);
                    EXPECT_NEAR(filledArea(log), network - area, tolerance);
                } else {
                    EXPECT_EQ(after.outside, 0.0);
                    EXPECT_NEAR(filledArea(log), area, tolerance);
                }
            }
        }
    }
}

}  // namespace
