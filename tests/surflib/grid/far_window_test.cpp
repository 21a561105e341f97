// far_window_test.cpp - gridded maps of one terrain with the window at the origin and moved far
// from it (to where a single-precision map coordinate steps by 8, 32 and 64 units): measured
// from the window's corner, every map draws what it draws at the origin (lines plain and
// smoothed with their labels, bands with their lines, and lines and bands added by ADDCON and
// ADDFIL), and on a raster the bands leave no pixel white that the origin's bands fill.  The
// window's ends are whole multiples of 64, exact in single precision at every placement, so the
// nodes stand at the same places in the window wherever it lies.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../network/contour_log.h"
#include "plain_map_test.h"
#include "scratch_folder.h"

namespace {

// 136 and 100 steps of 64.  The frame's ticks go every 500 map units on both axes, a step
// single precision holds exactly, so that the frame lays the window out on the same picture
// place at every placement.
constexpr float kWidth = 8704.0f, kHeight = 6400.0f;

struct Placement {
    const char* name;
    float offset;  // added to both window ends on both axes
};
const Placement kPlacements[] = {{"1e8", 1.0e8f}, {"3e8", 3.0e8f}, {"1e9", 1.0e9f}};

// Heights of a terrain of hills and valleys, about 240 to 1070, by the place in the window.
float terrain(double u, double v)
{
    constexpr double kTau = 6.283185307179586;
    return static_cast<float>(
        656.0 + 250.0 * std::sin(kTau * (1.3 * u + 0.2 * v)) * std::cos(kTau * 0.9 * v) +
        120.0 * std::sin(kTau * 4.1 * u) * std::sin(kTau * (3.7 * v + 0.1)) +
        40.0 * std::cos(kTau * (9.0 * u + 7.0 * v)));
}

// One kernel call that draws or places a label, with its picture coordinates measured from the
// window's corner.
struct Drawn {
    std::string op;
    std::vector<float> numbers;
};

class FarWindowTest : public PlainMapTest {
public:
    std::vector<float> work;
    int wsize() const { return static_cast<int>(work.size()); }

protected:
    int nx_ = 0, ny_ = 0;
    std::vector<float> z_;
    float x0_ = 0, y0_ = 0;  // the window's lower-left corner

    void SetUp() override
    {
        PlainMapTest::SetUp();
        CONFRA(2);  // no box and no axis numbers: the numbers differ from place to place
    }

    void makeGrid(int nx, int ny)
    {
        nx_ = nx;
        ny_ = ny;
        z_.clear();
        for (int j = 0; j < ny; ++j) {
            for (int i = 0; i < nx; ++i)
                z_.push_back(
                    terrain(static_cast<double>(i) / (nx - 1), static_cast<double>(j) / (ny - 1)));
        }
        work.assign(static_cast<size_t>(4 * nx * ny + 4000), 0.0f);
    }
    void place(float offset)
    {
        x0_ = offset;
        y0_ = offset;
    }

    // What the map drew, relative to the picture point of the window's corner.
    std::vector<Drawn> drawing(const std::vector<std::string>& log) const
    {
        float X0 = 0.0f, Y0 = 0.0f;
        CONSPA(x0_, y0_, X0, Y0);
        std::vector<Drawn> out;
        for (const std::string& line : log) {
            const size_t blank = line.find(' ');
            const std::string op = line.substr(0, blank);
            const bool point =
                op == "kernelMovePen" || op == "kernelDrawLineTo" || op == "kernelSetTextPosition";
            const bool fill = op == "kernelFillPolygon";
            if (!point && !fill && op != "kernelDrawText" && op != "kernelSetCharAngle") continue;
            Drawn d{op, {}};
            if (op == "kernelDrawText") {
                d.op += line.substr(blank);  // the label's text
            } else {
                d.numbers = netlog::numbersIn(line.substr(blank));
            }
            if (point) {
                d.numbers[0] -= X0;
                d.numbers[1] -= Y0;
            } else if (fill) {
                // style, pen, reserved, the x and the y of its corners, their count
                const size_t n = (d.numbers.size() - 4) / 2;
                for (size_t k = 0; k < n; ++k) {
                    d.numbers[3 + k] -= X0;
                    d.numbers[3 + n + k] -= Y0;
                }
            }
            out.push_back(std::move(d));
        }
        return out;
    }

    std::vector<Drawn> drawn(void (*map)(FarWindowTest&))
    {
        capture();
        map(*this);
        return drawing(calls());
    }

public:
    void contourLines(int lineSwitch)
    {
        DRACON(nx_, x0_, x0_ + kWidth, ny_, y0_, y0_ + kHeight, z_.data(), 15, lineSwitch, wsize(),
               work.data());
    }
    void bands(int lines)
    {
        CONSWI(lines);
        std::vector<int> codes;
        for (int k = 0; k <= 15; ++k) codes.push_back(2 + k % 12);
        FILCON(nx_, x0_, x0_ + kWidth, ny_, y0_, y0_ + kHeight, z_.data(), 15, 0, codes.data(), 0,
               wsize(), work.data());
    }
};

struct MapKind {
    const char* name;
    int nx, ny;
    void (*draw)(FarWindowTest& t);
    bool labelled, filled;  // labels and fills the map draws at the origin
};

void plainLines(FarWindowTest& t) { t.contourLines(0); }
void smoothedLines(FarWindowTest& t) { t.contourLines(1); }
void bandsWithLines(FarWindowTest& t) { t.bands(1); }
// A map of two levels with a line and a band added to it.
void addedLinesAndBand(FarWindowTest& t)
{
    t.contourLines(0);
    ADDCON(512.5f, 0, t.wsize(), t.work.data());
    ADDCON(777.0f, 1, t.wsize(), t.work.data());
    ADDFIL(600.0f, 700.0f, 5, 1, 0, t.wsize(), t.work.data());
}

// The labelled maps on a grid of cells some 8 picture units wide, where labels find room.
const MapKind kMaps[] = {{"plain lines, labelled", 101, 86, plainLines, true, false},
                         {"smoothed lines, labelled", 101, 86, smoothedLines, true, false},
                         {"plain lines, fine grid", 201, 172, plainLines, false, false},
                         {"bands with lines", 201, 172, bandsWithLines, false, true},
                         {"ADDCON, ADDFIL", 101, 86, addedLinesAndBand, true, true}};

// Measured from the window's corner, every call draws where it draws at the origin, to well
// within a picture unit (the last digits of the picture coordinates themselves).
TEST_F(FarWindowTest, MapsDrawFromTheWindowWhatTheyDrawAtTheOrigin)
{
    CONANN(0, 0.0f, 0.0f, 0, 0, 0, 0, 0);  // every level labelled
    for (const MapKind& map : kMaps) {
        makeGrid(map.nx, map.ny);
        place(0.0f);
        const std::vector<Drawn> reference = drawn(map.draw);
        const std::vector<int> errors = reported();
        int labels = 0, fills = 0;
        for (const Drawn& d : reference) {
            labels += d.op.rfind("kernelDrawText", 0) == 0;
            fills += d.op == "kernelFillPolygon";
        }
        EXPECT_TRUE(!map.labelled || labels > 5) << map.name;
        EXPECT_TRUE(!map.filled || fills > 100) << map.name;
        for (const Placement& p : kPlacements) {
            SCOPED_TRACE(std::string(map.name) + " at " + p.name);
            tarv::errorLogClear();
            place(p.offset);
            const std::vector<Drawn> moved = drawn(map.draw);
            EXPECT_EQ(reported(), errors);
            EXPECT_EQ(moved.size(), reference.size());
            if (moved.size() != reference.size()) continue;
            int differing = 0;
            float worst = 0.0f;
            for (size_t i = 0; i < moved.size(); ++i) {
                bool same = moved[i].op == reference[i].op &&
                    moved[i].numbers.size() == reference[i].numbers.size();
                for (size_t k = 0; same && k < moved[i].numbers.size(); ++k) {
                    const float d = std::fabs(moved[i].numbers[k] - reference[i].numbers[k]);
                    worst = std::max(worst, d);
                    same = d <= 0.01f;
                }
                differing += same ? 0 : 1;
            }
            EXPECT_EQ(differing, 0) << "largest difference " << worst;
        }
        tarv::errorLogClear();
    }
}

// The frame lays a window out on the same picture place and scale wherever it lies, also where
// its ticks go every 0.1 of a power of ten, a step single precision does not hold: counted
// from the origin over millions of steps, the single-precision step would put the first tick a
// whole step below a window starting on a tick, and shrink the map by that step.
TEST_F(FarWindowTest, FramesLayTheWindowOutAlikeWhereverItLies)
{
    struct Extent {
        float width, height;
    };
    const Extent extents[] = {{10240.0f, 8704.0f}, {kWidth, kHeight}, {1024.0f, 2560.0f}};
    const float offsets[] = {0.0f, 1.0e8f, 3.0e8f, 7.0e8f, 1.0e9f};
    for (const Extent& e : extents) {
        makeGrid(11, 9);
        float reference[4] = {};
        for (const float offset : offsets) {
            SCOPED_TRACE(std::to_string(e.width) + " at " + std::to_string(offset));
            DRACON(nx_, offset, offset + e.width, ny_, offset, offset + e.height, z_.data(), 5, 0,
                   wsize(), work.data());
            float corners[4] = {};
            CONSPA(offset, offset, corners[0], corners[1]);
            CONSPA(offset + e.width, offset + e.height, corners[2], corners[3]);
            if (offset == 0.0f) std::copy(corners, corners + 4, reference);
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(corners[k], reference[k], 1e-3) << k;
        }
    }
    EXPECT_TRUE(reported().empty());
}

// The pixels of a raster of the bands alone: white (0xFFFFFF) where nothing was filled.
std::vector<uint32_t> bandPixels(FarWindowTest& t, int& width, int& height)
{
    const ScratchFolder folder("surflib_far_bands_");
    const std::string png = folder.file("bands.png");
    kernelSelectOutput(png.c_str(), static_cast<int>(png.size()));
    kernelOpenDevice();
    t.bands(0);
    kernelCloseDevice();
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    width = cairo_image_surface_get_width(s);
    height = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            uint32_t v = 0;
            std::memcpy(&v, data + row * stride + 4 * col, 4);
            pixels[static_cast<size_t>(row) * width + col] = v & 0xFFFFFF;
        }
    }
    cairo_surface_destroy(s);
    return pixels;
}

// On a raster, the bands of the moved window fill every pixel the origin's bands fill: a map
// worked in single-precision map coordinates far out leaves rows and columns between cells
// unfilled.  The window lands on the same picture place at every placement.
TEST_F(FarWindowTest, BandsFarOutLeaveNoPixelWhiteThatTheOriginFills)
{
    makeGrid(201, 172);
    place(0.0f);
    int width = 0, height = 0;
    const std::vector<uint32_t> reference = bandPixels(*this, width, height);
    float X0 = 0.0f, Y0 = 0.0f;
    CONSPA(x0_, y0_, X0, Y0);
    long long filled = 0;
    for (const uint32_t v : reference) filled += v != 0xFFFFFF;
    ASSERT_GT(filled, 100000);
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        place(p.offset);
        int w = 0, h = 0;
        const std::vector<uint32_t> moved = bandPixels(*this, w, h);
        ASSERT_EQ(w, width);
        ASSERT_EQ(h, height);
        float X = 0.0f, Y = 0.0f;
        CONSPA(x0_, y0_, X, Y);
        ASSERT_NEAR(X, X0, 1e-3);
        ASSERT_NEAR(Y, Y0, 1e-3);
        long long holes = 0;
        for (size_t k = 0; k < moved.size(); ++k)
            holes += reference[k] != 0xFFFFFF && moved[k] == 0xFFFFFF;
        EXPECT_EQ(holes, 0);
    }
    EXPECT_TRUE(reported().empty());
}

}  // namespace
