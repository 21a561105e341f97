// Tiled fills on a raster by the non-zero rule where rings cross or overlap, against the
// oracle of exact_fill.h: bow-ties crossing inside a pixel, a ring drawn round twice, a star,
// pieces of one colour that overlap, and a ring that crosses itself among the many pieces of
// a map.
#include <cmath>
#include <string>
#include <vector>

#include "exact_fill.h"
#include "kernel_fixture.h"
#include "tarvfills.h"

namespace {

constexpr int kWidth = 100, kHeight = 80;  // one kernel unit a pixel

using exact::Ring;

// Each ring a solid piece of one tiled section (pixel units, y down).
void fillPieces(const std::vector<Ring>& rings)
{
    tarv::beginTiledFills();
    for (const Ring& r : rings) {
        std::vector<float> x, y;
        for (size_t k = 1; k < r.size(); ++k) {
            x.push_back(static_cast<float>(r[k].x));
            y.push_back(static_cast<float>(kHeight - r[k].y));
        }
        kernelMovePen(static_cast<float>(r[0].x), static_cast<float>(kHeight - r[0].y));
        kernelFillPolygon(0, 1, 0, x.data(), y.data(), static_cast<int>(x.size()));
    }
    tarv::endTiledFills();
    kernelFlushOutput();
}

// The rings as the kernel takes them (single precision).
std::vector<Ring> asFilled(const std::vector<Ring>& rings)
{
    std::vector<Ring> out;
    for (const Ring& r : rings) {
        Ring q;
        for (const exact::Pt& p : r)
            q.push_back({double(float(p.x)), kHeight - double(float(kHeight - p.y))});
        out.push_back(q);
    }
    return out;
}

Ring twice(const Ring& r)
{
    Ring out = r;
    out.insert(out.end(), r.begin(), r.end());
    return out;
}

// A star of five points round (cx, cy): its middle is wound round twice.
Ring star(double cx, double cy, double radius)
{
    Ring r;
    for (int k = 0; k < 5; ++k) {
        const double a = 0.3 + 4.0 * M_PI * k / 5.0;
        r.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return r;
}

const Ring kTriangle{{10.3, 12.7}, {71.6, 20.2}, {30.9, 66.4}};

// Where the lobes of a bow-tie cross inside a pixel whose centre lies in neither, they cover
// parts of it winding opposite ways; where rings overlap up to a pixel whose centre lies
// outside, they cover parts of it twice.
const struct {
    const char* what;
    std::vector<Ring> rings;
} kCases[] = {
    {"bow-tie, lobes left and right", {{{20.5, 20.2}, {60.5, 60.2}, {60.5, 20.2}, {20.5, 60.2}}}},
    {"bow-tie, lobes above and below", {{{20.2, 20.5}, {60.2, 20.5}, {20.2, 60.5}, {60.2, 60.5}}}},
    {"ring drawn round twice", {twice(kTriangle)}},
    {"the same piece twice", {kTriangle, kTriangle}},
    {"pieces overlapping along an edge",
     {{{10.6, 10.6}, {60.3, 10.6}, {60.3, 50.9}, {10.6, 50.9}},
      {{10.6, 30.1}, {90.4, 30.1}, {90.4, 75.3}, {10.6, 75.3}}}},
    {"a piece inside another, near its edge",
     {{{10.55, 10.6}, {80.3, 10.6}, {80.3, 70.9}, {10.55, 70.9}},
      {{10.7, 20.3}, {40.2, 20.3}, {40.2, 60.8}, {10.7, 60.8}}}},
    {"star", {star(50.3, 40.6, 35.2)}},
};

TEST_F(KernelTest, TiledRingsThatCrossOrOverlapFillByTheNonZeroRule)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(kWidth, kHeight);
        kernelSetPictureSpace(0.0f, float(kWidth), 0.0f, float(kHeight));
        fillPieces(c.rings);
        std::string first;
        EXPECT_EQ(exact::wrongPixels(canvas.surface(), asFilled(c.rings), first), 0) << first;
    }
}

// Among the thousands of triangles of a map, bow-ties and a star: the pieces go by their sums,
// the rings that cross themselves by the rule.
TEST_F(KernelTest, TiledRingsThatCrossThemselvesAmongManyPiecesFillByTheNonZeroRule)
{
    std::vector<Ring> pieces;
    const double cell = 1.37;  // a strip of small triangles along the top, tiling it
    for (int i = 0; i < 70; ++i) {
        for (int j = 0; j < 12; ++j) {
            const double x = 2.1 + i * cell, y = 1.3 + j * cell;
            pieces.push_back({{x, y}, {x + cell, y}, {x + cell, y + cell}});
            pieces.push_back({{x, y}, {x + cell, y + cell}, {x, y + cell}});
        }
    }
    ASSERT_GT(pieces.size() * 3, 4096u);
    pieces.push_back({{5.5, 30.2}, {45.5, 70.2}, {45.5, 30.2}, {5.5, 70.2}});
    // Going down and up once, yet its two sides cross: lobes above and below.
    pieces.push_back({{50.2, 22.5}, {70.2, 22.5}, {50.2, 42.5}, {70.2, 42.5}});
    pieces.push_back(star(72.3, 56.6, 18.2));
    Canvas canvas(kWidth, kHeight);
    kernelSetPictureSpace(0.0f, float(kWidth), 0.0f, float(kHeight));
    fillPieces(pieces);
    std::string first;
    EXPECT_EQ(exact::wrongPixels(canvas.surface(), asFilled(pieces), first), 0) << first;
}

}  // namespace
