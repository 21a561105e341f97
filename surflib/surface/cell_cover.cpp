// cell_cover.cpp - the cover of the unfilled cells of a filled perspective picture: each cell as
// two triangles in bins over the picture, and a polygon cut by them into the pieces they leave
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

// Whether point q lies inside polygon p (even-odd).
bool insidePolygon(const CoverPolygon& p, CoverPoint q)
{
    bool in = false;
    for (size_t a = 0, b = p.size() - 1; a < p.size(); b = a++) {
        if ((p[a].y > q.y) != (p[b].y > q.y) &&
            q.x < p[a].x + (p[b].x - p[a].x) * (q.y - p[a].y) / (p[b].y - p[a].y))
            in = !in;
    }
    return in;
}

// Whether segments a-b and c-d cross or touch.
bool segmentsMeet(CoverPoint a, CoverPoint b, CoverPoint c, CoverPoint d)
{
    const double d1 = cross(a, b, c), d2 = cross(a, b, d);
    const double d3 = cross(c, d, a), d4 = cross(c, d, b);
    return ((d1 <= 0.0 && d2 >= 0.0) || (d1 >= 0.0 && d2 <= 0.0)) &&
        ((d3 <= 0.0 && d4 >= 0.0) || (d3 >= 0.0 && d4 <= 0.0));
}

// Whether an edge of polygon p crosses an edge of triangle corners t.
bool edgesCross(const CoverPolygon& p, const CoverPoint* t)
{
    for (size_t a = 0, b = p.size() - 1; a < p.size(); b = a++)
        for (int e = 0; e < 3; ++e)
            if (segmentsMeet(p[b], p[a], t[e], t[(e + 1) % 3])) return true;
    return false;
}

// More pieces than this from one cell means a surface folded over itself many times; the
// pieces left are painted as they stand rather than cut on without end.
constexpr size_t kMostPieces = 4096;

}  // namespace

void UnfilledCover::addTriangle(CoverPoint p, CoverPoint q, CoverPoint r, int rank)
{
    const double twice = cross(p, q, r);
    if (!(std::fabs(twice) > 0.0)) return;  // no area, or not a number
    if (twice < 0.0) std::swap(q, r);
    const CoverPoint corner[3] = {p, q, r};
    Triangle t{};
    std::copy(corner, corner + 3, t.p);
    for (int e = 0; e < 3; ++e) {
        const CoverPoint u = corner[e], v = corner[(e + 1) % 3];
        const double length = std::hypot(v.x - u.x, v.y - u.y);
        t.a[e] = -(v.y - u.y) / length;
        t.b[e] = (v.x - u.x) / length;
        t.c[e] = -(t.a[e] * u.x + t.b[e] * u.y) + tolerance_;
    }
    const Box box = boxOf({p, q, r});
    t.lowX = box.lowX - tolerance_;
    t.lowY = box.lowY - tolerance_;
    t.highX = box.highX + tolerance_;
    t.highY = box.highY + tolerance_;
    t.rank = rank;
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

int UnfilledCover::binX(double x) const
{
    return std::clamp(static_cast<int>((x - lowX_) / binW_), 0, bins_ - 1);
}

int UnfilledCover::binY(double y) const
{
    return std::clamp(static_cast<int>((y - lowY_) / binH_), 0, bins_ - 1);
}

void UnfilledCover::finish()
{
    if (triangles_.empty()) return;
    // About two triangles to a bin where they spread evenly.
    bins_ = std::clamp(static_cast<int>(std::sqrt(triangles_.size() / 2.0)), 1, 256);
    double highX = triangles_[0].highX, highY = triangles_[0].highY;
    lowX_ = triangles_[0].lowX;
    lowY_ = triangles_[0].lowY;
    for (const Triangle& t : triangles_) {
        lowX_ = std::min(lowX_, t.lowX);
        lowY_ = std::min(lowY_, t.lowY);
        highX = std::max(highX, t.highX);
        highY = std::max(highY, t.highY);
    }
    binW_ = highX > lowX_ ? (highX - lowX_) / bins_ : 1.0;
    binH_ = highY > lowY_ ? (highY - lowY_) / bins_ : 1.0;
    // Each bin lists its triangles in the order they were added: by rank.
    binned_.assign(static_cast<size_t>(bins_) * bins_, {});
    for (size_t k = 0; k < triangles_.size(); ++k) {
        Triangle& t = triangles_[k];
        assert(k == 0 || triangles_[k - 1].rank <= t.rank);
        t.firstBinX = binX(t.lowX);
        t.firstBinY = binY(t.lowY);
        for (int j = binY(t.lowY); j <= binY(t.highY); ++j)
            for (int i = binX(t.lowX); i <= binX(t.highX); ++i)
                binned_[static_cast<size_t>(j) * bins_ + i].push_back(static_cast<int>(k));
    }
}

template <class Visit>
void UnfilledCover::forCandidates(double lowX, double lowY, double highX, double highY, int rank,
                                  Visit visit) const
{
    if (triangles_.empty()) return;
    const Box box{lowX, lowY, highX, highY};
    const int i0 = binX(lowX), j0 = binY(lowY);
    for (int j = j0; j <= binY(highY); ++j) {
        for (int i = i0; i <= binX(highX); ++i) {
            // From the last rank down to the first not after `rank`.
            const std::vector<int>& bin = binned_[static_cast<size_t>(j) * bins_ + i];
            for (auto k = bin.rbegin(); k != bin.rend(); ++k) {
                ++work_;
                const Triangle& t = triangles_[static_cast<size_t>(*k)];
                if (t.rank <= rank) break;
                // A triangle in several bins is taken in the first of them the box reaches.
                if (i != std::max(i0, t.firstBinX) || j != std::max(j0, t.firstBinY)) continue;
                if (box.meets({t.lowX, t.lowY, t.highX, t.highY})) visit(t);
            }
        }
    }
}

CoverPolygon UnfilledCover::clipToSide(const CoverPolygon& p, const Triangle& t, int e, bool inside)
{
    CoverPolygon out;
    const double sign = inside ? 1.0 : -1.0;
    for (size_t k = 0; k < p.size(); ++k) {
        const CoverPoint& u = p[k];
        const CoverPoint& v = p[(k + 1) % p.size()];
        const double su = sign * t.side(e, u), sv = sign * t.side(e, v);
        if (su >= 0.0) out.push_back(u);
        if ((su >= 0.0) != (sv >= 0.0)) {
            const double f = su / (su - sv);
            out.push_back({u.x + (v.x - u.x) * f, u.y + (v.y - u.y) * f});
        }
    }
    return out;
}

// The pieces of `piece` outside triangle t: outside its first edge; inside that and outside
// the second; inside both and outside the third.  What lies inside all three is covered.
void UnfilledCover::cut(const CoverPolygon& piece, const Triangle& t, double least,
                        std::vector<CoverPolygon>& out) const
{
    work_ += 3 * static_cast<long long>(piece.size());
    // Wholly outside one edge: the triangle does not reach the piece.
    for (int e = 0; e < 3; ++e) {
        const bool outside = std::all_of(piece.begin(), piece.end(),
                                         [&](const CoverPoint& q) { return t.side(e, q) < 0.0; });
        if (outside) {
            out.push_back(piece);
            return;
        }
    }
    // Nor when no corner of either lies in the other and no edges cross (cutting would only
    // split the piece).
    const bool meets =
        std::any_of(piece.begin(), piece.end(),
                    [&](const CoverPoint& q) {
                        return t.side(0, q) >= 0.0 && t.side(1, q) >= 0.0 && t.side(2, q) >= 0.0;
                    }) ||
        std::any_of(t.p, t.p + 3, [&](const CoverPoint& q) { return insidePolygon(piece, q); }) ||
        edgesCross(piece, t.p);
    if (!meets) {
        out.push_back(piece);
        return;
    }
    CoverPolygon rest = piece;
    for (int e = 0; e < 3 && rest.size() >= 3; ++e) {
        CoverPolygon beyond = clipToSide(rest, t, e, false);
        if (beyond.size() >= 3 && std::fabs(area(beyond)) > least) out.push_back(beyond);
        rest = clipToSide(rest, t, e, true);
    }
}

std::vector<CoverPolygon> UnfilledCover::uncovered(const CoverPolygon& p, int rank) const
{
    if (p.size() < 3 || work_ > kWorkBudget) return {p};
    const Box box = boxOf(p);
    const double span = box.highX - box.lowX + box.highY - box.lowY;
    const double least = 1e-9 * span * span;
    std::vector<CoverPolygon> pieces{p}, next, cutPieces;
    std::vector<Box> boxes{box}, nextBoxes;
    forCandidates(box.lowX, box.lowY, box.highX, box.highY, rank, [&](const Triangle& t) {
        if (pieces.empty() || pieces.size() > kMostPieces || work_ > kWorkBudget) return;
        const Box cover{t.lowX, t.lowY, t.highX, t.highY};
        next.clear();
        nextBoxes.clear();
        for (size_t k = 0; k < pieces.size(); ++k) {
            if (!boxes[k].meets(cover)) {
                next.push_back(std::move(pieces[k]));
                nextBoxes.push_back(boxes[k]);
                continue;
            }
            cutPieces.clear();
            cut(pieces[k], t, least, cutPieces);
            for (CoverPolygon& c : cutPieces) {
                nextBoxes.push_back(boxOf(c));
                next.push_back(std::move(c));
            }
        }
        pieces.swap(next);
        boxes.swap(nextBoxes);
    });
    return pieces;
}

}  // namespace surflib
