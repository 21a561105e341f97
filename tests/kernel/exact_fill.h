// exact_fill.h - what a solid fill must put on a raster, worked out here independently of the
// kernel: the non-zero region of a set of rings (pixel units, y down), each pixel's share of
// it by 64 x 64 samples tested one by one, and whether its centre lies inside.  A pixel whose
// centre lies inside takes the colour whole, any other the share covered.  Edges are crossed
// from their end nearer the sample, so that a vertex far off (1e38 units) does not bend them.
#ifndef TARV_TESTS_KERNEL_EXACT_FILL_H
#define TARV_TESTS_KERNEL_EXACT_FILL_H

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace exact {

struct Pt {
    double x, y;
};
using Ring = std::vector<Pt>;

// How many times the rings wind round (px, py): the signed crossings of the ray to the right.
inline int winding(const std::vector<Ring>& rings, double px, double py)
{
    int w = 0;
    for (const Ring& r : rings) {
        for (size_t k = 0, j = r.size() - 1; k < r.size(); j = k++) {
            const Pt &a = r[j], &b = r[k];
            if ((a.y > py) == (b.y > py)) continue;
            const bool fromA = std::fabs(a.x) + std::fabs(a.y) <= std::fabs(b.x) + std::fabs(b.y);
            const Pt &n = fromA ? a : b, &f = fromA ? b : a;
            const double x = n.x + (py - n.y) * ((f.x - n.x) / (f.y - n.y));
            if (x > px) w += b.y > a.y ? 1 : -1;
        }
    }
    return w;
}

struct Expected {
    bool either;  // the centre lies within a 256th of a pixel of an edge: whole or share
    bool inside;
    double share;
};

// The rings that reach the pixel's square (any other winds round none of its points); `cut`
// tells whether an edge of them passes through it (else they wind alike round all its points).
inline std::vector<Ring> ringsAt(const std::vector<Ring>& rings, int col, int row, bool& cut)
{
    std::vector<Ring> out;
    cut = false;
    auto overlaps = [&](double x0, double x1, double y0, double y1) {
        return x0 <= col + 1 && x1 >= col && y0 <= row + 1 && y1 >= row;
    };
    for (const Ring& r : rings) {
        double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
        for (const Pt& p : r) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        if (!overlaps(x0, x1, y0, y1)) continue;
        out.push_back(r);
        for (size_t k = 0, j = r.size() - 1; k < r.size(); j = k++) {
            cut = cut ||
                overlaps(std::min(r[j].x, r[k].x), std::max(r[j].x, r[k].x),
                         std::min(r[j].y, r[k].y), std::max(r[j].y, r[k].y));
        }
    }
    return out;
}

inline Expected expectedAt(const std::vector<Ring>& all, int col, int row)
{
    bool cut;
    const std::vector<Ring> rings = ringsAt(all, col, row, cut);
    const double cx = col + 0.5, cy = row + 0.5, slack = 1.0 / 256.0;
    const bool inside = winding(rings, cx, cy) != 0;
    if (!cut) return {false, inside, inside ? 1.0 : 0.0};
    constexpr int kSamples = 64;
    int in = 0;
    for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
            in += winding(rings, col + (i + 0.5) / kSamples, row + (j + 0.5) / kSamples) != 0;
        }
    }
    const bool either = (winding(rings, cx, cy - slack) != 0) != inside ||
        (winding(rings, cx, cy + slack) != 0) != inside;
    return {either, inside, double(in) / (kSamples * kSamples)};
}

// The share of black over white in a pixel of an RGB24 raster (its red byte).
inline int inkAt(cairo_surface_t* s, int col, int row)
{
    uint32_t v;
    std::memcpy(
        &v, cairo_image_surface_get_data(s) + row * cairo_image_surface_get_stride(s) + 4 * col, 4);
    return 255 - static_cast<int>((v >> 16) & 0xFF);
}

// Pixels of a raster (black fill on white) off the rings' fill: whole where the centre lies
// inside, untouched where no sample is covered, else more than `slack` levels of 255 off the
// share; `first` describes the first of them.
inline int wrongPixels(cairo_surface_t* s, const std::vector<Ring>& rings, std::string& first,
                       int slack = 16)
{
    int wrong = 0;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const Expected e = expectedAt(rings, col, row);
            const int got = inkAt(s, col, row);
            const int share = static_cast<int>(std::lround(e.share * 255.0));
            const bool asShare = e.share > 0.0 ? std::abs(got - share) <= slack : got == 0;
            const bool asInside = got == 255;
            const bool ok = e.either ? asInside || asShare : (e.inside ? asInside : asShare);
            if (!ok && wrong++ == 0) {
                first = "pixel " + std::to_string(col) + "," + std::to_string(row) + " has " +
                    std::to_string(got) + ", share " + std::to_string(share) +
                    (e.inside ? ", centre inside" : "");
            }
        }
    }
    return wrong;
}

}  // namespace exact

#endif
