// Tiled fills on a raster against an oracle of the test's own: each pixel's share of a polygon,
// found by clipping the polygon to the pixel's square, and whether the pixel's centre lies
// inside, by a ray test.  A pixel whose centre lies inside takes the colour whole, any other the
// colour in the share it is covered.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "kernel_fixture.h"
#include "state.h"
#include "tarvfills.h"

namespace {

constexpr int kWidth = 1000, kHeight = 750;  // the canvas, one kernel unit a pixel

// A polygon in pixel units: x to the right, y down from the top row.
struct Polygon {
    std::vector<double> x, y;
};

// The polygon with every point as the kernel takes it (single precision, y up) and back.
Polygon asFilled(const Polygon& p)
{
    Polygon q;
    for (size_t k = 0; k < p.x.size(); ++k) {
        q.x.push_back(static_cast<float>(p.x[k]));
        q.y.push_back(kHeight - static_cast<double>(static_cast<float>(kHeight - p.y[k])));
    }
    return q;
}

// Solid fills of the polygons, each one piece of the tiled section.
void fillPieces(const std::vector<Polygon>& pieces, int colour)
{
    tarv::beginTiledFills();
    for (const Polygon& p : pieces) {
        std::vector<float> x, y;
        for (size_t k = 1; k < p.x.size(); ++k) {
            x.push_back(static_cast<float>(p.x[k]));
            y.push_back(static_cast<float>(kHeight - p.y[k]));
        }
        kernelMovePen(static_cast<float>(p.x[0]), static_cast<float>(kHeight - p.y[0]));
        kernelFillPolygon(0, colour, 0, x.data(), y.data(), static_cast<int>(x.size()));
    }
    tarv::endTiledFills();
}

// The area of the polygon within the pixel's square: the polygon clipped to each side in turn.
double coveredShare(const Polygon& p, int col, int row)
{
    std::vector<std::pair<double, double>> ring;
    for (size_t k = 0; k < p.x.size(); ++k) ring.emplace_back(p.x[k], p.y[k]);
    const double bounds[4] = {double(col), double(col + 1), double(row), double(row + 1)};
    for (int side = 0; side < 4 && !ring.empty(); ++side) {
        const int axis = side / 2;
        const bool keepAbove = side % 2 == 0;
        auto value = [&](const std::pair<double, double>& q) { return axis ? q.second : q.first; };
        auto in = [&](const std::pair<double, double>& q) {
            return keepAbove ? value(q) >= bounds[side] : value(q) <= bounds[side];
        };
        std::vector<std::pair<double, double>> out;
        for (size_t k = 0; k < ring.size(); ++k) {
            const auto& a = ring[k];
            const auto& b = ring[(k + 1) % ring.size()];
            if (in(a)) out.push_back(a);
            if (in(a) != in(b)) {
                const double t = (bounds[side] - value(a)) / (value(b) - value(a));
                out.emplace_back(a.first + t * (b.first - a.first),
                                 a.second + t * (b.second - a.second));
            }
        }
        ring = out;
    }
    double area = 0.0;
    for (size_t k = 0; k < ring.size(); ++k) {
        const auto& a = ring[k];
        const auto& b = ring[(k + 1) % ring.size()];
        area += a.first * b.second - b.first * a.second;
    }
    return std::fabs(area) / 2.0;
}

// Crossing-number test of a point.
bool insideAt(const Polygon& p, double px, double py)
{
    bool in = false;
    for (size_t k = 0, j = p.x.size() - 1; k < p.x.size(); j = k++) {
        if ((p.y[k] > py) != (p.y[j] > py) &&
            px < p.x[j] + (py - p.y[j]) * (p.x[k] - p.x[j]) / (p.y[k] - p.y[j]))
            in = !in;
    }
    return in;
}

// Pixel centres within this height of an edge may fall on either side (the raster works in
// 256ths of a pixel down).
constexpr double kCentreSlack = 1.0 / 256.0;
constexpr int kShareSlack = 3;  // levels of 255 a covered share may be off

struct Expected {
    bool either;  // the centre lies on the edge: inside or not
    bool inside;
    double share;
};

Expected expectedAt(const Polygon& p, int col, int row)
{
    const double cx = col + 0.5, cy = row + 0.5;
    const bool above = insideAt(p, cx, cy - kCentreSlack),
               below = insideAt(p, cx, cy + kCentreSlack);
    return {above != below, insideAt(p, cx, cy), coveredShare(p, col, row)};
}

uint32_t pixel(cairo_surface_t* s, int col, int row)
{
    uint32_t v;
    std::memcpy(
        &v, cairo_image_surface_get_data(s) + row * cairo_image_surface_get_stride(s) + 4 * col, 4);
    return v;
}

// The grey a share of black gives over white, as the raster blends it.
int greyOf(double share)
{
    const int a = static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * 255.0));
    return (255 * (255 - a) + 127) / 255;
}

// Counts the pixels of the canvas (black on white) that the oracle of `shape` does not allow.
int wrongPixels(cairo_surface_t* s, const Polygon& shape, std::string& first)
{
    int wrong = 0;
    for (int row = 0; row < kHeight; ++row) {
        for (int col = 0; col < kWidth; ++col) {
            const Expected e = expectedAt(shape, col, row);
            const int got = static_cast<int>((pixel(s, col, row) >> 16) & 0xFF);
            const bool asInside = got == 0;
            const bool asShare = std::abs(got - greyOf(e.share)) <= kShareSlack;
            const bool ok = e.either ? asInside || asShare : (e.inside ? asInside : asShare);
            if (!ok && wrong++ == 0) {
                first = "pixel " + std::to_string(col) + "," + std::to_string(row) + " is " +
                    std::to_string(got) + ", share " + std::to_string(e.share) +
                    (e.inside ? " centre inside" : "");
            }
        }
    }
    return wrong;
}

// Polygons on the pixel grid and off it, every slope, concave, thinner than a pixel, and past
// each side of the raster.
const struct {
    const char* what;
    Polygon shape;
} kShapes[] = {
    {"slanted triangle", {{100.3, 300.9, 150.1}, {50.7, 80.2, 260.6}}},
    {"concave arrow",
     {{400.2, 520.7, 470.3, 560.9, 401.1, 430.6}, {300.1, 310.4, 360.2, 420.8, 430.3, 365.5}}},
    {"sliver along a row", {{10.2, 400.7, 400.7, 10.2}, {100.1, 100.1, 100.4, 100.4}}},
    {"slanted sliver", {{20.3, 610.8, 610.8, 20.3}, {200.2, 240.7, 241.0, 200.5}}},
    {"inside one pixel", {{700.2, 700.8, 700.5}, {500.1, 500.3, 500.9}}},
    {"past the left and top sides", {{-50.3, 120.7, 30.2}, {-40.6, 20.4, 180.9}}},
    {"past the right and bottom sides", {{930.4, 1080.6, 990.1}, {700.3, 690.8, 790.2}}},
    {"over the whole raster", {{-900.0, 1900.0, 1900.0, -900.0}, {-800.0, -800.0, 1600.0, 1600.0}}},
};

TEST_F(KernelTest, TiledPiecesOnARasterCoverEachPixelByItsShare)
{
    for (const auto& c : kShapes) {
        SCOPED_TRACE(c.what);
        Canvas canvas;
        fillPieces({c.shape}, 1);
        kernelFlushOutput();
        std::string first;
        EXPECT_EQ(wrongPixels(canvas.surface(), asFilled(c.shape), first), 0) << first;
    }
}

// A rectangle cut into triangles round jittered points: where the pieces meet, their edges
// cancel, and the raster shows the rectangle alone.
TEST_F(KernelTest, TiledPiecesOnARasterFillTheirUnion)
{
    const double left = 200.37, top = 150.61, cell = 7.3;
    const int cols = 40, rows = 30;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-0.3 * cell, 0.3 * cell);
    std::vector<double> gx((cols + 1) * (rows + 1)), gy(gx.size());
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            const bool rim = i == 0 || j == 0 || i == cols || j == rows;
            gx[j * (cols + 1) + i] =
                static_cast<float>(left + i * cell + (rim ? 0.0 : jitter(random)));
            gy[j * (cols + 1) + i] = kHeight -
                static_cast<float>(kHeight - (top + j * cell + (rim ? 0.0 : jitter(random))));
        }
    }
    std::vector<Polygon> pieces;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            const int a = j * (cols + 1) + i, b = a + 1, c = a + cols + 2, d = a + cols + 1;
            // Each piece turned its own way: the kernel turns them alike.
            pieces.push_back({{gx[a], gx[b], gx[c]}, {gy[a], gy[b], gy[c]}});
            pieces.push_back({{gx[a], gx[d], gx[c]}, {gy[a], gy[d], gy[c]}});
        }
    }
    Canvas canvas;
    fillPieces(pieces, 1);
    kernelFlushOutput();
    const Polygon whole{{gx[0], gx[cols], gx[gx.size() - 1], gx[rows * (cols + 1)]},
                        {gy[0], gy[cols], gy[gy.size() - 1], gy[rows * (cols + 1)]}};
    std::string first;
    EXPECT_EQ(wrongPixels(canvas.surface(), whole, first), 0) << first;
}

// Two colours meeting along a jagged line, filled in sections one after the other as the bands
// of a map are: every pixel within their union mixes the two colours, none shows the white
// under them, and each pixel whose centre lies in the second takes it whole.
TEST_F(KernelTest, TiledColoursFilledInTurnLeaveNoBackgroundWhereTheyMeet)
{
    const double top = 100.2, bottom = 600.7, left = 100.6, right = 900.3;
    Polygon jag;  // the line between them, from the top down
    for (int k = 0; k <= 50; ++k) {
        jag.x.push_back(500.0 + ((k % 2 == 0) ? -13.7 : 21.9) + 0.37 * k);
        jag.y.push_back(top + (bottom - top) * k / 50.0);
    }
    Polygon first{{left}, {top}}, second{{right}, {bottom}};
    first.x.insert(first.x.end(), jag.x.begin(), jag.x.end());
    first.y.insert(first.y.end(), jag.y.begin(), jag.y.end());
    first.x.push_back(left);
    first.y.push_back(bottom);
    second.x.push_back(right);
    second.y.push_back(top);
    second.x.insert(second.x.end(), jag.x.begin(), jag.x.end());
    second.y.insert(second.y.end(), jag.y.begin(), jag.y.end());
    Canvas canvas;
    fillPieces({first}, 2);
    fillPieces({second}, 4);
    kernelFlushOutput();
    const uint32_t red = pixel(canvas.surface(), 200, 300),
                   blue = pixel(canvas.surface(), 800, 300);
    ASSERT_NE(red & 0xFFFFFF, blue & 0xFFFFFF);
    const Polygon secondAsFilled = asFilled(second);
    int background = 0, notWhole = 0;
    for (int row = static_cast<int>(top) + 1; row < static_cast<int>(bottom); ++row) {
        for (int col = static_cast<int>(left) + 1; col < static_cast<int>(right); ++col) {
            const uint32_t v = pixel(canvas.surface(), col, row);
            for (int shift = 0; shift < 24; shift += 8) {
                const int c = (v >> shift) & 0xFF, r = (red >> shift) & 0xFF,
                          b = (blue >> shift) & 0xFF;
                background += c > std::max(r, b) + 1 || c < std::min(r, b) - 1;
            }
            const Expected e = expectedAt(secondAsFilled, col, row);
            notWhole += e.inside && !e.either && (v & 0xFFFFFF) != (blue & 0xFFFFFF);
        }
    }
    EXPECT_EQ(background, 0);
    EXPECT_EQ(notWhole, 0);
}

// A raster with an alpha channel, clear to begin with: covered pixels become opaque in the
// share covered, their colour premultiplied by it.
TEST_F(KernelTest, TiledPiecesOnAClearRasterGiveOpacityByShare)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    tarv::linkRasterTarget(s);
    const Polygon shape = kShapes[0].shape;
    fillPieces({shape}, 2);
    kernelFlushOutput();
    const Polygon filled = asFilled(shape);
    double r, g, b;
    tarv::paletteColour(2, r, g, b);
    const int red = static_cast<int>(r * 65535.0 + 0.5) >> 8;
    int wrong = 0, partial = 0;
    for (int row = 40; row < 270; ++row) {
        for (int col = 90; col < 310; ++col) {
            const Expected e = expectedAt(filled, col, row);
            const uint32_t v = pixel(s, col, row);
            const int alpha = static_cast<int>(v >> 24);
            const int want = e.inside ? 255 : static_cast<int>(std::lround(e.share * 255.0));
            wrong += !e.either && std::abs(alpha - want) > kShareSlack;
            const int premultiplied = (red * alpha + 127) / 255;
            wrong += std::abs(static_cast<int>((v >> 16) & 0xFF) - premultiplied) > 1;
            partial += alpha > 0 && alpha < 255;
        }
    }
    tarv::linkRasterTarget(nullptr);
    cairo_surface_destroy(s);
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(partial, 100);
}

}  // namespace

// The widest raster, where a pass over the accumulators is a single row: thin upright strips
// reaching through every row are listed with each pass they reach while there are few of them,
// and walked through by every pass when there are so many that the lists would grow past
// bounds.  Either way each pixel holds the strips' share of it, worked out here from the strips'
// sides.
TEST_F(KernelTest, TiledStripsOnTheWidestRasterCoverEachPixelByItsShare)
{
    constexpr int kWide = 32000, kTall = 300;
    // Strips across a pixel boundary and clear of the pixel centres: two columns in shares.
    constexpr double kTop = 0.75, kBottom = 298.25, kStripWidth = 0.5, kOffset = 0.55;
    for (const int strips : {100, 4000}) {
        SCOPED_TRACE(strips);
        Canvas canvas(kWide, kTall);
        kernelSetPictureSpace(0.0f, float(kWide), 0.0f, float(kTall));
        const double spacing = double(kWide) / strips;
        std::vector<Polygon> pieces;
        for (int k = 0; k < strips; ++k) {
            const double left = k * spacing + kOffset;
            pieces.push_back({{left, left + kStripWidth, left + kStripWidth, left},
                              {kTop + kHeight - kTall, kTop + kHeight - kTall,
                               kBottom + kHeight - kTall, kBottom + kHeight - kTall}});
        }
        fillPieces(pieces, 1);
        kernelFlushOutput();
        int wrong = 0;
        std::string first;
        for (int row = 0; row < kTall; ++row) {
            const double across =
                std::clamp(std::min(row + 1.0, kBottom) - std::max(row + 0.0, kTop), 0.0, 1.0);
            for (int col = 0; col < kWide; ++col) {
                const int k = static_cast<int>(col / spacing);
                const double left = k * spacing + kOffset;
                const double along = std::clamp(
                    std::min(col + 1.0, left + kStripWidth) - std::max(col + 0.0, left), 0.0, 1.0);
                const int got = static_cast<int>((pixel(canvas.surface(), col, row) >> 16) & 0xFF);
                if (std::abs(got - greyOf(along * across)) > kShareSlack && wrong++ == 0)
                    first = std::to_string(col) + "," + std::to_string(row);
            }
        }
        EXPECT_EQ(wrong, 0) << "first at " << first;
    }
}
