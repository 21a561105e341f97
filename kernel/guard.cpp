// guard.cpp - fill boundaries cut to the guard rectangle round the target.
//
// A point of a fill far off the target cannot be moved nearer without turning both of its
// edges, which would then cross the target elsewhere.  The boundary is cut instead, in double
// precision before anything rounds it, to the guard rectangle: the target widened by
// kDeviceFar on every side.  Within the rectangle every point is enclosed exactly as often as
// before (what the cut takes away is replaced by runs along the rectangle's sides, far off the
// target, and each part cut away closes with its run into a loop that lies wholly outside), so
// the picture is that of the exact boundary, filled by either rule.  Cairo's fixed-point
// arithmetic and the coverage fill's whole steps then see only coordinates near the target.
#include <cassert>

#include "state.h"

namespace tarv {

namespace {

// One side of the rectangle: keeps the part of the ring whose coordinate `axis` (0 x, 1 y)
// lies at or above `bound` (keepAbove) or at or below it.  Where an edge crosses the side the
// point is worked out from the end that is kept, so that an edge shared by two rings, in
// whichever direction each runs it, is cut at the same point.
void cutSide(const std::vector<Point>& in, std::vector<Point>& out, int axis, double bound,
             bool keepAbove)
{
    out.clear();
    const auto at = [axis](const Point& p) { return axis == 0 ? p.x : p.y; };
    const auto kept = [&](const Point& p) { return keepAbove ? at(p) >= bound : at(p) <= bound; };
    const auto crossing = [&](const Point& near, const Point& far) {
        const double t = (bound - at(near)) / (at(far) - at(near));
        return axis == 0 ? Point{bound, near.y + t * (far.y - near.y)}
                         : Point{near.x + t * (far.x - near.x), bound};
    };
    const size_t n = in.size();
    for (size_t k = 0, prev = n - 1; k < n; prev = k++) {
        const Point &a = in[prev], &b = in[k];
        const bool ka = kept(a), kb = kept(b);
        if (ka != kb) out.push_back(ka ? crossing(a, b) : crossing(b, a));
        if (kb) out.push_back(b);
    }
}

}  // namespace

void guardRing(const DeviceState& d, const Point* p, size_t n, std::vector<Point>& out)
{
    thread_local std::vector<Point> other;
    out.assign(p, p + n);
    const double sides[4] = {-kDeviceFar, d.targetWidth + kDeviceFar, -kDeviceFar,
                             d.targetHeight + kDeviceFar};
    for (int side = 0; side < 4 && !out.empty(); ++side) {
        cutSide(out, other, side / 2, sides[side], side % 2 == 0);
        std::swap(out, other);
    }
    assert(out.empty() || insideGuard(d, out.front().x, out.front().y));
}

}  // namespace tarv
