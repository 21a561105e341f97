// cell_cover.cpp - the cover of the unfilled cells of a filled perspective picture: each cell as
// two triangles in bins over the picture, a polygon cut by them into the pieces they leave
// (clipped to the outer side of one triangle edge after another).
#include "surface/cell_cover.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace surflib {

namespace {

double cross(CoverPoint o, CoverPoint a, CoverPoint b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double area(const CoverPolygon& p)
{
    double sum = 0.0;
    for (size_t k = 0; k < p.size(); ++k) {
        const CoverPoint& a = p[k];
        const CoverPoint& b = p[(k + 1) % p.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return 0.5 * sum;
}

// Signed distance of p from the line a-b, positive on its left (the inside of a
// counter-clockwise triangle), widened by tolerance.
double side(CoverPoint a, CoverPoint b, CoverPoint p, double tolerance)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    return length > 0.0 ? cross(a, b, p) / length + tolerance : tolerance;
}

// The part of p on one side of the line a-b: inside (left, widened) or outside.
CoverPolygon clipToSide(const CoverPolygon& p, CoverPoint a, CoverPoint b, double tolerance,
                        bool inside)
{
    CoverPolygon out;
    const double sign = inside ? 1.0 : -1.0;
    for (size_t k = 0; k < p.size(); ++k) {
        const CoverPoint& u = p[k];
        const CoverPoint& v = p[(k + 1) % p.size()];
        const double su = sign * side(a, b, u, tolerance);
        const double sv = sign * side(a, b, v, tolerance);
        if (su >= 0.0) out.push_back(u);
        if ((su >= 0.0) != (sv >= 0.0)) {
            const double t = su / (su - sv);
            out.push_back({u.x + (v.x - u.x) * t, u.y + (v.y - u.y) * t});
        }
    }
    return out;
}

struct Box {
    double lowX, lowY, highX, highY;
    bool meets(const Box& o) const
    {
        return lowX <= o.highX && o.lowX <= highX && lowY <= o.highY && o.lowY <= highY;
    }
};

Box boxOf(const CoverPolygon& p)
{
    Box b{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const CoverPoint& q : p) {
        b.lowX = std::min(b.lowX, q.x);
        b.lowY = std::min(b.lowY, q.y);
        b.highX = std::max(b.highX, q.x);
        b.highY = std::max(b.highY, q.y);
    }
    return b;
}

// More pieces than this from one cell means a surface folded over itself many times; the
// pieces left are painted as they stand rather than cut on without end.
constexpr size_t kMostPieces = 4096;

}  // namespace

void UnfilledCover::addTriangle(CoverPoint a, CoverPoint b, CoverPoint c, int rank)
{
    const double twice = cross(a, b, c);
    if (!(std::fabs(twice) > 0.0)) return;  // no area, or not a number
    if (twice < 0.0) std::swap(b, c);
    Triangle t{{a, b, c}, 0.0, 0.0, 0.0, 0.0, rank};
    const Box box = boxOf({a, b, c});
    t.lowX = box.lowX - tolerance_;
    t.lowY = box.lowY - tolerance_;
    t.highX = box.highX + tolerance_;
    t.highY = box.highY + tolerance_;
    triangles_.push_back(t);
}

void UnfilledCover::add(const float xs[4], const float ys[4], int rank)
{
    CoverPoint p[4];
    for (int k = 0; k < 4; ++k) p[k] = {xs[k], ys[k]};
    // The diagonal that parts the other two corners, so that the triangles stay inside a
    // quadrilateral with a reflex corner.
    const bool first = (cross(p[0], p[2], p[1]) > 0.0) != (cross(p[0], p[2], p[3]) > 0.0);
    const bool second = (cross(p[1], p[3], p[0]) > 0.0) != (cross(p[1], p[3], p[2]) > 0.0);
    const int o = !first && second ? 1 : 0;
    addTriangle(p[o], p[o + 1], p[o + 2], rank);
    addTriangle(p[o], p[o + 2], p[(o + 3) % 4], rank);
}

int UnfilledCover::binOf(double v, double low, double size) const
{
    return std::clamp(static_cast<int>((v - low) / size), 0, kBins - 1);
}

void UnfilledCover::finish()
{
    bins_.assign(static_cast<size_t>(kBins) * kBins, {});
    if (triangles_.empty()) return;
    double highX = triangles_[0].highX, highY = triangles_[0].highY;
    lowX_ = triangles_[0].lowX;
    lowY_ = triangles_[0].lowY;
    for (const Triangle& t : triangles_) {
        lowX_ = std::min(lowX_, t.lowX);
        lowY_ = std::min(lowY_, t.lowY);
        highX = std::max(highX, t.highX);
        highY = std::max(highY, t.highY);
    }
    binW_ = highX > lowX_ ? (highX - lowX_) / kBins : 1.0;
    binH_ = highY > lowY_ ? (highY - lowY_) / kBins : 1.0;
    for (size_t k = 0; k < triangles_.size(); ++k) {
        const Triangle& t = triangles_[k];
        for (int i = binOf(t.lowX, lowX_, binW_); i <= binOf(t.highX, lowX_, binW_); ++i)
            for (int j = binOf(t.lowY, lowY_, binH_); j <= binOf(t.highY, lowY_, binH_); ++j)
                bins_[static_cast<size_t>(j) * kBins + i].push_back(static_cast<int>(k));
    }
}

std::vector<int> UnfilledCover::candidates(double lowX, double lowY, double highX, double highY,
                                           int rank) const
{
    assert(bins_.size() == static_cast<size_t>(kBins) * kBins || triangles_.empty());
    std::vector<int> out;
    if (triangles_.empty()) return out;
    const Box box{lowX, lowY, highX, highY};
    for (int i = binOf(lowX, lowX_, binW_); i <= binOf(highX, lowX_, binW_); ++i) {
        for (int j = binOf(lowY, lowY_, binH_); j <= binOf(highY, lowY_, binH_); ++j) {
            for (int k : bins_[static_cast<size_t>(j) * kBins + i]) {
                const Triangle& t = triangles_[static_cast<size_t>(k)];
                if (t.rank > rank && box.meets({t.lowX, t.lowY, t.highX, t.highY}))
                    out.push_back(k);
            }
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<CoverPolygon> UnfilledCover::uncovered(const CoverPolygon& p, int rank) const
{
    std::vector<CoverPolygon> pieces{p};
    if (p.size() < 3) return pieces;
    const Box box = boxOf(p);
    const double least = 1e-9 * (box.highX - box.lowX + box.highY - box.lowY) *
        (box.highX - box.lowX + box.highY - box.lowY);
    for (int k : candidates(box.lowX, box.lowY, box.highX, box.highY, rank)) {
        if (pieces.size() > kMostPieces) break;
        const Triangle& t = triangles_[static_cast<size_t>(k)];
        const Box cover{t.lowX, t.lowY, t.highX, t.highY};
        std::vector<CoverPolygon> next;
        for (const CoverPolygon& piece : pieces) {
            if (!boxOf(piece).meets(cover)) {
                next.push_back(piece);
                continue;
            }
            // Outside the first edge; inside it and outside the second; inside both and
            // outside the third.  What lies inside all three is covered.
            CoverPolygon rest = piece;
            for (int e = 0; e < 3 && rest.size() >= 3; ++e) {
                const CoverPoint a = t.p[e], b = t.p[(e + 1) % 3];
                CoverPolygon out = clipToSide(rest, a, b, tolerance_, false);
                if (out.size() >= 3 && std::fabs(area(out)) > least) next.push_back(out);
                rest = clipToSide(rest, a, b, tolerance_, true);
            }
        }
        pieces.swap(next);
    }
    return pieces;
}

}  // namespace surflib
