// coverage.cpp - the tiled pieces of a raster filled by the exact area each covers of a pixel.
//
// A group's rings (device units, every one turned the same way) are laid into a few rows of
// accumulators at a time.  Each edge adds, to the pixels of each row it passes, the signed area
// it leaves to its right there, and the winding it adds at the pixel centres to its right; a
// running sum along the row then gives every pixel the share of it the group covers and
// whether its centre lies inside.  The sums are whole numbers (heights in 256ths of a pixel,
// areas in 65536ths), so that two pieces sharing an edge add exactly opposite amounts along
// it, which cancel: the group is filled as the union of its pieces, as one path with the
// non-zero rule would be, and a row's sums come back to exactly nothing past its last piece.
// Only the cells of a row that edges reach are summed one by one; between them the sums stay
// as they are, and the pixels are filled or passed over as a run.
//
// The sums are the share covered where the rings wind once round what they cover, as pieces
// that neither cross themselves nor overlap do.  Rings that may cross or overlap lay in only
// the parts of their edges that bound the region they wind round (winding.cpp): the non-zero
// rule.
//
// A pixel whose centre lies inside takes the colour whole; any other pixel the group reaches
// takes it in the share covered, over what is there.  So pieces of two colours meeting on an
// edge (filled one after the other, even in separate sections) leave no background between
// them: each pixel along the edge has its centre in one of them.  This is what filling the
// path first without antialiasing and then with it gives, at a fraction of the cost: the work
// goes with the edges and the pixels they reach.
//
// Each row's sums depend on that row's edges alone, worked out from the edges' own ends, so
// passes of rows filled apart, on any threads, give the pixels of one fill of the whole raster.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "state.h"

namespace tarv {

namespace {

// The heights a fill meets, biased, stay positive (see steps below).
static_assert((kDeviceFar + kLargestImageSide + 1.0) * kSteps < kStepBias,
              "the step bias covers every height within the guard rectangle");

// Accumulator cells in one pass (8 bytes each): an eighth of a megabyte, which stays in the
// processor's nearer caches while the edges are laid in, and which each fill thread keeps.
constexpr long long kPassCells = 1LL << 14;

// The rows of accumulators of one pass: rows first .. first + count - 1 of the image, each
// width + 2 cells (an edge at the right edge of the image adds to the two past it).
struct Pass {
    int first, count, width;
    CoverageCell* cells;
    uint64_t* reach;  // per row, a bit for each cell added to
    size_t words;     // words of `reach` a row
};

size_t rowCells(int width) { return static_cast<size_t>(width) + 2; }
size_t rowWords(int width) { return (rowCells(width) + 63) / 64; }

// Marks cells from .. to of the row as added to.
void touch(const Pass& p, int row, int from, int to)
{
    uint64_t* bits = p.reach + static_cast<size_t>(row) * p.words;
    const auto a = static_cast<unsigned>(from), b = static_cast<unsigned>(to);
    if (a / 64 == b / 64) {  // within one word, as nearly always
        bits[a / 64] |= (~uint64_t{0} >> (63 - (b - a))) << (a % 64);
        return;
    }
    for (unsigned c = a; c <= b; ++c) bits[c / 64] |= uint64_t{1} << (c % 64);
}

// A height in whole steps, rounded.  Device heights lie within kDeviceFar of the target, so
// that the biased value stays positive and the cast rounds it down.
int steps(double y)
{
    constexpr double kBias = kStepBias;
    assert(y > -kBias / kSteps && y < kBias / kSteps);
    return static_cast<int>(y * kSteps + (kBias + 0.5)) - kStepBias;
}

// The share of a pixel right of an upright edge at distance v left of the pixel's right side is
// v held to 0 .. 1; ramp(v) is its integral from 0, so that the mean share along a slanted part
// of an edge is a difference of two ramps over the part's width.
double ramp(double v)
{
    if (v <= 0.0) return 0.0;
    if (v <= 1.0) return 0.5 * v * v;
    return v - 0.5;
}

// The part of an edge within one row, from x = xa to xb inside the image, `rise` steps down,
// the sign saying which way the edge runs.  Pixel i of the row ends up with the mean, along
// the part, of the share of the pixel right of the edge, times the part's area; what is added
// to a cell is the difference of that from the pixel before, so that the cells of the part add
// up to its area exactly.
void addInsidePart(const Pass& p, int row, double xa, double xb, int rise, int sign)
{
    const double xl = std::min(xa, xb), xr = std::max(xa, xb);
    assert(xl >= 0.0 && xr <= p.width);
    CoverageCell* a = p.cells + static_cast<size_t>(row) * rowCells(p.width);
    const int il = static_cast<int>(xl);
    const int whole = rise * (kFull / kSteps);
    const auto put = [&](int i, int amount) {
        a[i].area += static_cast<uint32_t>(sign > 0 ? amount : -amount);
    };
    if (xr <= il + 1.0) {  // within one pixel
        const int left = static_cast<int>(whole * (il + 1.0 - 0.5 * (xl + xr)) + 0.5);
        put(il, left);
        put(il + 1, whole - left);
        touch(p, row, il, il + 1);
        return;
    }
    const int ir = static_cast<int>(xr) + 1;  // the first pixel wholly right of the part
    assert(ir <= p.width + 1);
    const double scale = whole / (xr - xl);
    int before = 0;
    for (int i = il; i <= ir; ++i) {
        const int now = i == ir
            ? whole
            : static_cast<int>(scale * (ramp(i + 1.0 - xl) - ramp(i + 1.0 - xr)) + 0.5);
        put(i, now - before);
        before = now;
    }
    touch(p, row, il, ir);
}

// The part of an edge within one row, from x = xa to xb, `rise` steps down.  What lies left of
// the image covers the whole of every pixel of the row right of it, as a part at x = 0 would;
// what lies right of it covers none: the part is cut there, the rise shared out along it.
void addRowPart(const Pass& p, int row, double xa, double xb, int rise, int sign)
{
    const double w = p.width;
    if (xa >= 0.0 && xb >= 0.0 && xa <= w && xb <= w) {
        addInsidePart(p, row, xa, xb, rise, sign);
        return;
    }
    const double xl = std::min(xa, xb), xr = std::max(xa, xb), span = xr - xl;
    auto riseUpTo = [&](double x) {  // of the rise, the part left of x
        if (!(span > 0.0)) return xl < x ? rise : 0;
        return static_cast<int>(rise * (std::clamp(x, xl, xr) - xl) / span + 0.5);
    };
    const int left = riseUpTo(0.0), right = rise - riseUpTo(w);
    if (left > 0) addInsidePart(p, row, 0.0, 0.0, left, sign);
    if (rise - left - right > 0)
        addInsidePart(p, row, std::clamp(xl, 0.0, w), std::clamp(xr, 0.0, w), rise - left - right,
                      sign);
    if (right > 0) addInsidePart(p, row, w, w, right, sign);
}

// The first pixel whose centre lies at or right of x, within 0 .. width.
int centreColumn(double x, int width)
{
    const double v = std::clamp(x - 0.5, 0.0, static_cast<double>(width));
    const int c = static_cast<int>(v);
    return c < v ? c + 1 : c;
}

// The edge crossing the centre line of the row at x: the winding it adds at the first pixel
// whose centre lies at or right of the crossing.
void addCrossing(const Pass& p, int row, double x, int sign)
{
    const int c = centreColumn(x, p.width);
    p.cells[static_cast<size_t>(row) * rowCells(p.width) + static_cast<size_t>(c)].wind += sign;
    touch(p, row, c, c);
}

// The part between heights `from` and `to` of the edge from (x0, q0) down to (x1, q1) (x in
// device units, heights in steps, q0 <= from < to <= q1) into the rows of the pass, adding
// `sign` to the winding right of it.  Each row's part comes from the edge's ends alone.  The
// centre line of a row counts the edges that cross it in [from, to), so that a ring's point
// between two edges counts once.
inline void addEdgePart(const Pass& p, double x0, int q0, double x1, int q1, int from, int to,
                        int sign)
{
    const int top = p.first * kSteps, bottom = (p.first + p.count) * kSteps;
    const int qa = std::max(from, top), qe = std::min(to, bottom);
    if (qa >= qe) return;
    constexpr int kHalf = kSteps / 2;  // a row's centre line, down from its top
    // Worked out where asked only: most edges of a fine map lie within one row and cross no
    // centre line, and need neither end moved nor the division.
    auto xAt = [&](int q) {
        return q == q0 ? x0 : (q == q1 ? x1 : x0 + (x1 - x0) * (q - q0) / (q1 - q0));
    };
    assert(qa >= 0 && qe > 0);
    const int rowA = qa >> kStepBits, rowE = (qe - 1) >> kStepBits;  // both rows of the pass
    if (rowA == rowE) {  // most edges of a fine map: within one row
        addRowPart(p, rowA - p.first, xAt(qa), xAt(qe), qe - qa, sign);
        const int centre = rowA * kSteps + kHalf;
        if (qa <= centre && centre < qe) addCrossing(p, rowA - p.first, xAt(centre), sign);
        return;
    }
    double xa = xAt(qa);
    for (int row = rowA, q = qa; row <= rowE; ++row) {
        const int next = std::min(qe, (row + 1) * kSteps);
        const double xb = xAt(next);
        addRowPart(p, row - p.first, xa, xb, next - q, sign);
        const int centre = row * kSteps + kHalf;
        if (qa <= centre && centre < qe) addCrossing(p, row - p.first, xAt(centre), sign);
        q = next;
        xa = xb;
    }
}

// One edge of a ring, from (x0, q0) to (x1, q1), into the rows of the pass.  The edge is taken
// downwards whichever way it runs, so that an edge shared by two pieces gives both the same
// places.
void addEdge(const Pass& p, double x0, int q0, double x1, int q1)
{
    if (q0 == q1) return;  // level: it adds nothing
    int sign = 1;
    if (q0 > q1) {
        std::swap(x0, x1);
        std::swap(q0, q1);
        sign = -1;
    }
    addEdgePart(p, x0, q0, x1, q1, q0, q1, sign);
}

// A colour as Cairo puts it on a pixel: each channel to 16 bits, rounded, then its top byte.
uint32_t pixelColour(int colour)
{
    double rgb[3];
    paletteColour(colour, rgb[0], rgb[1], rgb[2]);
    uint32_t v = 0xFFu << 24;
    for (int k = 0; k < 3; ++k) {
        const auto wide = static_cast<uint32_t>(std::clamp(rgb[k], 0.0, 1.0) * 65535.0 + 0.5);
        v |= (wide >> 8) << (16 - 8 * k);
    }
    return v;
}

// The colour over the pixel in the share a (0..255 of 255), each of the four bytes alike:
// premultiplied, with the colour opaque.
uint32_t blend(uint32_t under, uint32_t colour, uint32_t a)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t u = (under >> shift) & 0xFFu, c = (colour >> shift) & 0xFFu;
        out |= ((u * (255u - a) + c * a + 127u) / 255u) << shift;
    }
    return out;
}

// Pixels from .. to - 1 of a row, all under the same sums: the colour where their centres lie
// inside, else over them in the share covered.
void paintRun(uint32_t* px, int from, int to, uint32_t area, int inside, uint32_t colour)
{
    if (from >= to) return;
    if (inside != 0) {
        std::fill(px + from, px + to, colour);
        return;
    }
    const long long covered = std::llabs(static_cast<int32_t>(area));
    const auto share = static_cast<uint32_t>(std::min(255LL, (covered * 255 + kFull / 2) / kFull));
    if (share == 0) return;
    for (int i = from; i < to; ++i) px[i] = blend(px[i], colour, share);
}

// The running sums of rows top .. bottom - 1 of the pass put on the image in the colour: cell
// by cell where edges added to them, as runs between; the accumulators are left zero.
void paintRows(const Pass& p, int top, int bottom, const ImageRows& im, uint32_t colour)
{
    const size_t cells = rowCells(p.width);
    for (int row = top; row < bottom; ++row) {
        CoverageCell* a = p.cells + static_cast<size_t>(row) * cells;
        uint64_t* bits = p.reach + static_cast<size_t>(row) * p.words;
        auto* px = reinterpret_cast<uint32_t*>(im.data +
                                               static_cast<ptrdiff_t>(p.first + row) * im.stride);
        uint32_t area = 0;
        int inside = 0, done = 0;  // the pixels before `done` are painted
        for (size_t w = 0; w < p.words; ++w) {
            for (; bits[w] != 0; bits[w] &= bits[w] - 1) {
                const int i = static_cast<int>(w * 64) + std::countr_zero(bits[w]);
                paintRun(px, done, std::min(i, p.width), area, inside, colour);
                area += a[i].area;
                inside += a[i].wind;
                a[i] = CoverageCell{};
                if (i < p.width) paintRun(px, i, i + 1, area, inside, colour);
                done = i + 1;
            }
        }
        // Every ring reaching the row crosses it both ways: nothing is left past its last cell.
        assert(area == 0 && inside == 0);
    }
}

// The rows of the image the rings of the group reach (an empty range when none).
std::pair<int, int> rowsReached(const FillGroup& g, int height)
{
    double lo = INFINITY, hi = -INFINITY;
    for (const RingSpan& r : g.rows) {
        lo = std::min(lo, r.low);
        hi = std::max(hi, r.high);
    }
    if (!(lo <= hi)) return {0, 0};
    // A row more each way: the rings' heights are kept unrounded, and a height within half a
    // step of a row's edge is rounded into the row beyond it.
    const double top = std::clamp(std::floor(lo) - 1.0, 0.0, double(height));
    const double bottom = std::clamp(std::ceil(hi) + 1.0, 0.0, double(height));
    return {static_cast<int>(top), static_cast<int>(bottom)};
}

// The group's rings sorted by the passes they reach (passes of `rows` rows from row `from`,
// `passes` of them), so that each pass goes through its own rings only: a ring reaching
// several passes is listed in each.  Rings reaching very many passes each (tall rings on a
// raster so wide that a pass is a row or two) would make the lists long: the passes then go
// through every ring instead.
void indexRings(const FillGroup& g, int from, int rows, int passes, CoverageRings& ix)
{
    const size_t n = g.sizes.size();
    ix.start.resize(n);
    ix.passStart.assign(static_cast<size_t>(passes) + 1, 0);
    const double top = from, bottom = static_cast<double>(from) + double(passes) * rows;
    auto passOf = [&](double y) {
        return static_cast<int>((std::clamp(y, top, bottom - 1.0) - top) / rows);
    };
    // The passes ring r reaches: first .. last, none when last < first.
    auto span = [&](size_t r) {
        const RingSpan y = g.rows[r];
        if (y.high < top || y.low >= bottom) return std::pair<int, int>{0, -1};
        return std::pair<int, int>{passOf(y.low), passOf(y.high)};
    };
    // The lists may hold four entries a ring, and a million besides, so that a group of few
    // rings, however tall, is still listed: past that, building and holding the lists would cost
    // more than letting each pass look at every ring, which passes over one it does not reach at
    // the cost of a comparison.
    const size_t most = 4 * n + (size_t{1} << 20);
    size_t at = 0, listed = 0;
    ix.everyRing = false;
    for (size_t r = 0; r < n; ++r) {
        ix.start[r] = at;
        at += g.sizes[r];
        const auto [first, last] = span(r);
        listed += static_cast<size_t>(last - first + 1);
        if (listed > most) ix.everyRing = true;
        if (ix.everyRing) continue;
        for (int k = first; k <= last; ++k) ++ix.passStart[static_cast<size_t>(k) + 1];
    }
    if (ix.everyRing) return;
    for (size_t k = 1; k < ix.passStart.size(); ++k) ix.passStart[k] += ix.passStart[k - 1];
    ix.order.resize(listed);
    ix.cursor.assign(ix.passStart.begin(), ix.passStart.end() - 1);
    for (size_t r = 0; r < n; ++r) {
        const auto [first, last] = span(r);
        for (int k = first; k <= last; ++k)
            ix.order[ix.cursor[static_cast<size_t>(k)]++] = static_cast<uint32_t>(r);
    }
}

// How the rings of a group are laid in.  Pieces promised simple (traced bands) go by their
// edges' sums, which is exact for them.  Other groups of no more points than kRuledPoints go
// by the non-zero rule proper (winding.cpp): they cost little either way, and pieces of them
// that overlap one another come out right too; in larger ones, which are the pieces of a map
// that do not overlap, only a ring that may cross itself goes that way.
enum class Laying { Sums, RingByRing, Rule };
constexpr size_t kRuledPoints = 4096;

Laying layingOf(const FillGroup& g)
{
    if (g.simple) return Laying::Sums;
    return g.points.size() <= kRuledPoints ? Laying::Rule : Laying::RingByRing;
}

// The edges of the rings of one group that go by the rule within a pass, and the parts of them
// that bound the region filled.  Each thread has its own.
struct Ruled {
    std::vector<WindingEdge> edges;
    std::vector<BoundaryPart> parts;
};
Ruled& ruled()
{
    thread_local Ruled r;
    return r;
}

// The edges of the ring (heights in steps) that reach the pass, kept for the rule.
void keepRing(const Pass& p, const Point* pt, size_t n, std::vector<WindingEdge>& edges)
{
    const int top = p.first * kSteps, bottom = (p.first + p.count) * kSteps;
    int qPrev = steps(pt[n - 1].y);
    for (size_t j = 0, prev = n - 1; j < n; prev = j++) {
        const int q = steps(pt[j].y);
        const WindingEdge e = qPrev < q ? WindingEdge{pt[prev].x, pt[j].x, qPrev, q, 1}
                                        : WindingEdge{pt[j].x, pt[prev].x, q, qPrev, -1};
        if (q != qPrev && e.q1 > top && e.q0 < bottom) edges.push_back(e);
        qPrev = q;
    }
}

// Ring r of the group into the pass: its edges' sums, or kept for the rule.
void addRing(const Pass& p, const FillGroup& g, const CoverageRings& ix, size_t r, Laying laying)
{
    const Point* pt = g.points.data() + ix.start[r];
    const size_t n = g.sizes[r];
    assert(n > 0);
    if (laying == Laying::Rule || (laying == Laying::RingByRing && !windsOnce(pt, n))) {
        keepRing(p, pt, n, ruled().edges);
        return;
    }
    // Each point's height in steps worked out once, for both its edges.
    int qPrev = steps(pt[n - 1].y);
    for (size_t j = 0, prev = n - 1; j < n; prev = j++) {
        const int q = steps(pt[j].y);
        addEdge(p, pt[prev].x, qPrev, pt[j].x, q);
        qPrev = q;
    }
}

// The edges kept for the rule into the pass: the parts that bound the region they wind round,
// or, when they cross one another too often to sort out, the edges themselves.
void addRuled(const Pass& p)
{
    Ruled& r = ruled();
    if (r.edges.empty()) return;
    const int top = p.first * kSteps, bottom = (p.first + p.count) * kSteps;
    if (nonZeroBoundary(r.edges, top, bottom, kSteps, r.parts)) {
        for (const BoundaryPart& b : r.parts) {
            const WindingEdge& e = r.edges[b.edge];
            addEdgePart(p, e.x0, e.q0, e.x1, e.q1, b.from, b.to, b.sign);
        }
    } else {
        for (const WindingEdge& e : r.edges)
            addEdgePart(p, e.x0, e.q0, e.x1, e.q1, e.q0, e.q1, e.sign);
    }
    r.edges.clear();
}

// The rings of the group that reach pass k, edge by edge.
void addRings(const Pass& p, const FillGroup& g, const CoverageRings& ix, int k)
{
    const Laying laying = layingOf(g);
    if (ix.everyRing) {
        const double top = p.first, bottom = static_cast<double>(p.first) + p.count;
        for (size_t r = 0; r < g.sizes.size(); ++r) {
            if (g.rows[r].high >= top && g.rows[r].low < bottom) addRing(p, g, ix, r, laying);
        }
    } else {
        const auto at = static_cast<size_t>(k);
        for (size_t i = ix.passStart[at]; i < ix.passStart[at + 1]; ++i)
            addRing(p, g, ix, ix.order[i], laying);
    }
    addRuled(p);
}

}  // namespace

int coverageIndex(const ImageRows& im, const TiledFills& t, CoverageIndex& ix)
{
    ix.passes = 0;
    if (im.width <= 0 || im.height <= 0) return 0;
    // Rows of a pass: as many as kPassCells hold.
    ix.rows = static_cast<int>(std::clamp(kPassCells / static_cast<long long>(rowCells(im.width)),
                                          1LL, static_cast<long long>(im.height)));
    // Only the rows some ring reaches are worked through, for each group the rows its rings do.
    ix.reached.resize(t.used);
    ix.from = im.height;
    ix.to = 0;
    for (size_t k = 0; k < t.used; ++k) {
        ix.reached[k] = rowsReached(t.groups[k], im.height);
        if (ix.reached[k].first >= ix.reached[k].second) continue;
        ix.from = std::min(ix.from, ix.reached[k].first);
        ix.to = std::max(ix.to, ix.reached[k].second);
    }
    if (ix.from >= ix.to) return 0;
    ix.passes = (ix.to - ix.from + ix.rows - 1) / ix.rows;
    if (ix.rings.size() < t.used) ix.rings.resize(t.used);
    for (size_t k = 0; k < t.used; ++k)
        indexRings(t.groups[k], ix.from, ix.rows, ix.passes, ix.rings[k]);
    return ix.passes;
}

void coveragePass(const ImageRows& im, const TiledFills& t, const CoverageIndex& ix, int pass,
                  CoverageCells& cells)
{
    assert(pass >= 0 && pass < ix.passes);
    const size_t width = rowCells(im.width), words = rowWords(im.width);
    if (cells.width != im.width || cells.rows < ix.rows) {
        cells.cells.assign(width * static_cast<size_t>(ix.rows), CoverageCell{});
        cells.reach.assign(words * static_cast<size_t>(ix.rows), 0);
        cells.width = im.width;
        cells.rows = ix.rows;
    }
    const int at = ix.from + pass * ix.rows;
    const Pass p{
        at, std::min(ix.rows, ix.to - at), im.width, cells.cells.data(), cells.reach.data(), words};
    for (size_t g = 0; g < t.used; ++g) {
        const int top = std::max(ix.reached[g].first, at) - at;
        const int bottom = std::min(ix.reached[g].second, at + p.count) - at;
        if (top >= bottom) continue;
        addRings(p, t.groups[g], ix.rings[g], pass);
        paintRows(p, top, bottom, im, pixelColour(t.groups[g].colour));
    }
}

}  // namespace tarv
