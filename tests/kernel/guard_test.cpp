// Fills with a point far off the target: on a raster, filled alone or as a piece of a tiled
// area, every pixel is that of the exact triangle (exact_fill.h); on an SVG page the edges
// through the far point keep their direction up to where the page's path leaves off.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "exact_fill.h"
#include "kernel_fixture.h"
#include "scratch_folder.h"
#include "tarvfills.h"

namespace {

constexpr int kWidth = 100, kHeight = 80;  // one kernel unit a pixel

struct Far {
    const char* what;
    double x, y;  // the far point's offset from the first near one, kernel units
};
const Far kFar[] = {
    {"1e6 right, 27 degrees up", 1.0e6, 0.5e6},
    {"1e9 left, 18 degrees up", -1.0e9, 0.33e9},
    {"3e38 down, slanted", 1.5e38, -3.0e38},
    {"3e38 right, 3 degrees down", 3.0e38, -0.16e38},
};

// A triangle of two points on the raster and one far off, as the kernel takes it (single
// precision): in kernel units and as the rings of the oracle (pixel units, y down).
struct Triangle {
    float x[3], y[3];
    std::vector<exact::Ring> rings() const
    {
        exact::Ring r;
        for (int k = 0; k < 3; ++k) r.push_back({double(x[k]), kHeight - double(y[k])});
        return {r};
    }
};

Triangle towards(const Far& f)
{
    const double ax = 30.3, ay = 30.7;
    return {{float(ax), 64.6f, float(ax + f.x)}, {float(ay), 58.2f, float(ay + f.y)}};
}

void fill(const Triangle& t, bool tiled)
{
    if (tiled) tarv::beginTiledFills();
    kernelMovePen(t.x[0], t.y[0]);
    kernelFillPolygon(0, 1, 0, t.x + 1, t.y + 1, 2);
    if (tiled) tarv::endTiledFills();
    kernelFlushOutput();
}

TEST_F(KernelTest, FillsWithAPointFarOffGiveTheExactPixels)
{
    for (const bool tiled : {true, false}) {
        for (const Far& f : kFar) {
            SCOPED_TRACE(std::string(f.what) + (tiled ? ", tiled" : ", alone"));
            Canvas canvas(kWidth, kHeight);
            kernelSetPictureSpace(0.0f, float(kWidth), 0.0f, float(kHeight));
            const Triangle t = towards(f);
            fill(t, tiled);
            // Alone, the fill goes through Cairo, whose fast antialiasing gives the pixels
            // beyond the centres only roughly their share.
            const int slack = tiled ? 16 : 255;
            std::string first;
            EXPECT_EQ(exact::wrongPixels(canvas.surface(), t.rings(), first, slack), 0) << first;
        }
    }
}

// The points of every path an SVG file draws, in the page's units.
std::vector<std::vector<exact::Pt>> svgPaths(const std::string& svg)
{
    std::vector<std::vector<exact::Pt>> out;
    for (size_t at = svg.find(" d=\""); at != std::string::npos; at = svg.find(" d=\"", at + 1)) {
        const size_t end = svg.find('"', at + 4);
        std::istringstream in(svg.substr(at + 4, end - at - 4));
        std::vector<exact::Pt> points;
        std::string word;
        std::vector<double> numbers;
        while (in >> word) {
            if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0]))) continue;
            numbers.push_back(std::stod(word));
        }
        for (size_t k = 0; k + 1 < numbers.size(); k += 2)
            points.push_back({numbers[k], numbers[k + 1]});
        out.push_back(points);
    }
    return out;
}

// On a page the triangle's path, cut where it reaches far off, keeps to the lines through its
// edges: each of its points lies on one of them or far off, and the edges through the far
// point reach far off along their own direction.
TEST_F(KernelTest, FillsWithAPointFarOffKeepTheirEdgesOnAPage)
{
    for (const bool tiled : {true, false}) {
        for (const Far& f : kFar) {
            SCOPED_TRACE(std::string(f.what) + (tiled ? ", tiled" : ", alone"));
            const ScratchFolder folder("kernel_guard_");
            const std::string name = folder.file("far.svg");
            kernelSetPictureSpace(0.0f, float(kWidth), 0.0f, float(kHeight));
            kernelSelectOutput(name.c_str(), static_cast<int>(name.size()));
            kernelOpenDevice();
            const Triangle t = towards(f);
            fill(t, tiled);
            kernelCloseDevice();
            const double scale = 1000.0 / kWidth;  // a page 1000 points wide
            std::vector<exact::Pt> corner;
            for (int k = 0; k < 3; ++k)
                corner.push_back({t.x[k] * scale, (kHeight - double(t.y[k])) * scale});
            // Distance of p from the line through corners a and b, from the nearer one.
            auto offLine = [&](const exact::Pt& p, int a, int b) {
                const double dx = corner[b].x - corner[a].x, dy = corner[b].y - corner[a].y;
                return std::fabs((p.x - corner[a].x) * dy - (p.y - corner[a].y) * dx) /
                    std::hypot(dx, dy);
            };
            int points = 0, offEdges = 0, farAlong = 0;
            for (const auto& path : svgPaths(slurp(name))) {
                for (const exact::Pt& p : path) {
                    ++points;
                    const double d =
                        std::min({offLine(p, 0, 1), offLine(p, 1, 2), offLine(p, 2, 0)});
                    const bool farOff = std::fabs(p.x) > 5.0e4 || std::fabs(p.y) > 5.0e4;
                    offEdges += d > 0.01 && !farOff;
                    farAlong += farOff && (offLine(p, 0, 2) < 0.01 || offLine(p, 1, 2) < 0.01);
                }
            }
            EXPECT_GE(points, 3);
            EXPECT_EQ(offEdges, 0);
            EXPECT_GE(farAlong, 2);
        }
    }
}

}  // namespace
