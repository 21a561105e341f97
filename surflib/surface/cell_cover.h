// cell_cover.h - what the unfilled cells of a filled perspective picture cover.  The cells are
// painted from the back to the front, so that a nearer filled cell paints over what lies
// behind it; an unfilled cell paints nothing, yet hides what lies behind it all the same.  The
// cover keeps the picture of every unfilled cell, as two triangles, with its place in the
// painting order, and cuts from the fill of each cell painted before it the parts it covers.
#ifndef SURFLIB_SURFACE_CELL_COVER_H
#define SURFLIB_SURFACE_CELL_COVER_H

#include <vector>

namespace surflib {

struct CoverPoint {
    double x, y;
};
using CoverPolygon = std::vector<CoverPoint>;

class UnfilledCover {
public:
    // tolerance: picture distance within which a point on a cover's edge counts as covered.
    explicit UnfilledCover(double tolerance) : tolerance_(tolerance) {}

    // The picture of an unfilled cell (corners in order round it), painted at place `rank`.
    void add(const float xs[4], const float ys[4], int rank);
    // After the last add: sorts the covers into bins for the look-ups.
    void finish();
    bool empty() const { return triangles_.empty(); }

    // The parts of polygon p that no cover of a place after `rank` covers (p whole once the
    // work budget is spent).
    std::vector<CoverPolygon> uncovered(const CoverPolygon& p, int rank) const;

private:
    // A triangle as the three lines of its edges: a point p lies on the inner side of edge e
    // (within the tolerance) when a[e] p.x + b[e] p.y + c[e] >= 0.
    struct Triangle {
        CoverPoint p[3];  // counter-clockwise
        double a[3], b[3], c[3];
        double lowX, lowY, highX, highY;
        int rank;
        int firstBinX, firstBinY;
        double side(int e, CoverPoint p) const { return a[e] * p.x + b[e] * p.y + c[e]; }
    };
    void addTriangle(CoverPoint p, CoverPoint q, CoverPoint r, int rank);
    // Calls visit(t) once for each cover of a place after rank whose box meets the box given.
    template <class Visit>
    void forCandidates(double lowX, double lowY, double highX, double highY, int rank,
                       Visit visit) const;
    int binX(double x) const;
    int binY(double y) const;
    static CoverPolygon clipToSide(const CoverPolygon& p, const Triangle& t, int e, bool inside);
    void cut(const CoverPolygon& piece, const Triangle& t, double least,
             std::vector<CoverPolygon>& out) const;

    double tolerance_;
    // Steps of the look-ups and cuts so far: past the budget (a surface of tens of thousands of
    // cells folded over itself, from a low eye) the cells are filled whole, as painted over.
    mutable long long work_ = 0;
    static constexpr long long kWorkBudget = 30'000'000;
    std::vector<Triangle> triangles_;
    int bins_ = 1;  // each way
    double lowX_ = 0.0, lowY_ = 0.0, binW_ = 1.0, binH_ = 1.0;
    std::vector<std::vector<int>> binned_;
};

}  // namespace surflib

#endif
