// winding.cpp - the non-zero rule for rings that cross or overlap.
//
// The coverage fill adds up each edge's signed area: exact where the rings wind at most once
// round every point, and the same way, as the pieces of a map do.  Where they wind twice
// (a ring drawn round twice, pieces that overlap) or both ways (the lobes of a bow-tie) the
// sums count an area twice or cancel it.  For such rings the parts of the edges that bound
// the non-zero region are found here: row by row, the row is cut into slabs at the edges'
// ends and where two edges cross, so that within a slab the edges keep their order; walking
// the edges of a slab from the left, an edge where the winding turns from zero to not zero
// or back bounds the region.  Those parts alone, each turned so that the region lies to its
// right, wind once round the region and nowhere else, and their sums are exact again.
//
// Each row is worked out from its own edges alone, and every part keeps the ends of the edge
// it belongs to, so that a row's parts are the same however the rows are shared out.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "state.h"

namespace tarv {

namespace {

// Which side of the edge from a down to b (a.y < b.y) the point q lies at its height: > 0 right
// (greater x), < 0 left.
double sideOf(const Point& a, const Point& b, const Point& q)
{
    return (q.x - a.x) * (b.y - a.y) - (b.x - a.x) * (q.y - a.y);
}

}  // namespace

bool windsOnce(const Point* p, size_t n)
{
    if (n <= 3) return true;  // a triangle winds once round its inside (or nowhere)
    // Going down and up once only: the heights rise once and fall once round the ring...
    size_t top = 0;
    double bottomY = p[0].y, firstDy = 0.0, lastDy = 0.0;
    int changes = 0;
    for (size_t k = 0, prev = n - 1; k < n; prev = k++) {
        if (p[k].y < p[top].y) top = k;
        bottomY = std::max(bottomY, p[k].y);
        const double dy = p[k].y - p[prev].y;
        if (dy == 0.0) continue;
        if (lastDy == 0.0) firstDy = dy;
        else changes += (dy > 0.0) != (lastDy > 0.0);
        lastDy = dy;
    }
    if (lastDy == 0.0) return true;  // level: it winds round nothing
    changes += (firstDy > 0.0) != (lastDy > 0.0);
    if (changes > 2) return false;
    // ...so that it is two chains from its top down to its bottom, one each way round.  It
    // winds once round what lies between them unless they cross: unless the one that is left
    // of the other changes.  Going down both, each point is put beside the other chain's edge
    // at its height (between two such heights both chains are straight).
    bool left = false, right = false;  // the first chain left of the second somewhere, right
    size_t a = top, b = top;           // the points the chains have come down to
    for (;;) {
        const size_t na = a + 1 == n ? 0 : a + 1, nb = b == 0 ? n - 1 : b - 1;
        const Point &a0 = p[a], &a1 = p[na], &b0 = p[b], &b1 = p[nb];
        const bool fromA = a1.y <= b1.y;
        double d = 0.0;  // of the sign of the first chain's x less the second's
        if (fromA && b1.y > b0.y) d = sideOf(b0, b1, a1);
        else if (!fromA && a1.y > a0.y) d = -sideOf(a0, a1, b1);
        left = left || d < 0.0;
        right = right || d > 0.0;
        if (a1.y == bottomY && b1.y == bottomY) break;
        if (fromA) a = na;
        else b = nb;
    }
    return !(left && right);
}

namespace {

// Work allowed for one call (edges looked at in slabs): rings crossing one another in great
// numbers are filled by their sums instead, which bounds the time a fill can take.
constexpr long long kMostWork = 1LL << 24;

double xAt(const WindingEdge& e, double q)
{
    return q == e.q0 ? e.x0
                     : (q == e.q1 ? e.x1 : e.x0 + (e.x1 - e.x0) * (q - e.q0) / (e.q1 - e.q0));
}

struct Slabs {
    Slabs(const std::vector<WindingEdge>& e, std::vector<BoundaryPart>& p) : edges(e), parts(p) {}
    const std::vector<WindingEdge>& edges;
    std::vector<BoundaryPart>& parts;
    long long work = 0;
    std::vector<uint32_t> across;  // the edges spanning the slab, by their x in its middle
    std::vector<std::pair<double, uint32_t>> byX;
    std::vector<std::pair<int, int>> pending;

    // The slabs from..to of the edges in `live` (each spans them all); false when the work
    // allowed ran out.
    bool cut(const std::vector<uint32_t>& live, int from, int to)
    {
        pending.assign(1, {from, to});
        while (!pending.empty()) {
            const auto [a, b] = pending.back();
            pending.pop_back();
            work += static_cast<long long>(live.size()) + 1;
            if (work > kMostWork) return false;
            const int c = crossing(live, a, b);
            if (c > a) {
                pending.emplace_back(c, b);
                pending.emplace_back(a, c);
                continue;
            }
            walk(a, b);
        }
        return true;
    }

    // Orders the edges of `live` by their x in the middle of the slab a..b; a height strictly
    // inside it, to a step, where two of them cross, or a when none do.
    int crossing(const std::vector<uint32_t>& live, int a, int b)
    {
        const double mid = 0.5 * (a + b);
        byX.clear();
        for (uint32_t e : live) {
            if (edges[e].q0 <= a && edges[e].q1 >= b) byX.emplace_back(xAt(edges[e], mid), e);
        }
        std::sort(byX.begin(), byX.end());
        across.clear();
        for (const auto& [x, e] : byX) across.push_back(e);
        for (size_t i = 0; i + 1 < across.size(); ++i) {
            const WindingEdge &u = edges[across[i]], &v = edges[across[i + 1]];
            const double da = xAt(u, a) - xAt(v, a), db = xAt(u, b) - xAt(v, b);
            if (!(da > 0.0 || db > 0.0)) continue;
            const double at = std::round(a + (b - a) * da / (da - db));
            if (at > a && at < b) return static_cast<int>(at);
        }
        return a;
    }

    // The edges of the slab a..b (in `across`, ordered) where the winding turns from zero
    // or to it, each as a part with the region to its right.
    void walk(int a, int b)
    {
        int w = 0;
        for (uint32_t e : across) {
            const int before = w;
            w += edges[e].sign;
            if ((before == 0) != (w == 0)) parts.push_back({e, a, b, before == 0 ? 1 : -1});
        }
    }
};

}  // namespace

bool nonZeroBoundary(const std::vector<WindingEdge>& edges, int top, int bottom, int rowSteps,
                     std::vector<BoundaryPart>& parts)
{
    parts.clear();
    std::vector<uint32_t> order(edges.size()), live;
    for (uint32_t e = 0; e < edges.size(); ++e) {
        assert(edges[e].q0 < edges[e].q1);
        order[e] = e;
    }
    std::sort(order.begin(), order.end(),
              [&](uint32_t u, uint32_t v) { return edges[u].q0 < edges[v].q0; });
    Slabs slabs(edges, parts);
    std::vector<int> heights;
    size_t next = 0;
    for (int row = top; row < bottom; row += rowSteps) {
        const int end = std::min(row + rowSteps, bottom);
        std::erase_if(live, [&](uint32_t e) { return edges[e].q1 <= row; });
        for (; next < order.size() && edges[order[next]].q0 < end; ++next) {
            if (edges[order[next]].q1 > row) live.push_back(order[next]);
        }
        if (live.empty()) continue;
        // The row's slabs between the ends of its edges.
        heights.assign({row, end});
        for (uint32_t e : live) {
            if (edges[e].q0 > row) heights.push_back(edges[e].q0);
            if (edges[e].q1 < end) heights.push_back(edges[e].q1);
        }
        std::sort(heights.begin(), heights.end());
        heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
        for (size_t k = 0; k + 1 < heights.size(); ++k) {
            if (!slabs.cut(live, heights[k], heights[k + 1])) return false;
        }
    }
    return true;
}

}  // namespace tarv
