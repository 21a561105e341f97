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

    // The parts of polygon p that no cover of a place after `rank` covers.
    std::vector<CoverPolygon> uncovered(const CoverPolygon& p, int rank) const;

private:
    struct Triangle {
        CoverPoint p[3];  // counter-clockwise
        double lowX, lowY, highX, highY;
        int rank;
    };
    void addTriangle(CoverPoint a, CoverPoint b, CoverPoint c, int rank);
    // The covers of a place after rank that the box may meet.
    std::vector<int> candidates(double lowX, double lowY, double highX, double highY,
                                int rank) const;
    int binOf(double v, double low, double size) const;

    double tolerance_;
    std::vector<Triangle> triangles_;
    static constexpr int kBins = 32;  // each way
    double lowX_ = 0.0, lowY_ = 0.0, binW_ = 1.0, binH_ = 1.0;
    std::vector<std::vector<int>> bins_;
};

}  // namespace surflib

#endif
