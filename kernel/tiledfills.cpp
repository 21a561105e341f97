// tiledfills.cpp - the pieces of a tiled area, joined into one path per colour.
//
// A library that fills an area piece by piece (the bands of a contour map, cell by cell or
// triangle by triangle) opens a tiled section: its pieces do not overlap.  Each solid piece of
// one boundary is then kept with the other pieces of its colour instead of being filled at
// once; every boundary is turned the same way round, so that the non-zero rule fills the
// union of the pieces.  Pieces that share an edge are then one area to whatever rasterises
// the path (the reader of a PDF or SVG file), and no background shows along the edge.  As the
// pieces do not overlap, filling the colours one after another in place of the pieces' own
// order does not show.  The paths are filled at the end of the section, before anything else
// is drawn, and when the device changes or is brought up to date.
//
// On a raster the kernel fills the groups itself, by the area they cover of each pixel
// (coverage.cpp), in passes of rows that the kernel's worker threads share when the pieces are
// many: a pixel's colour depends only on the pieces over it, so the passes together give what
// one fill of the whole raster gives, on any number of threads.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "state.h"
#include "tarvfills.h"

namespace tarv {

namespace {

// Points kept waiting at most (about 32 MB); more are filled and the gathering starts again.
constexpr size_t kMaxWaiting = size_t{1} << 21;

// Room a group keeps from one section to the next, so that a map of many bands does not grow
// its paths anew for each band.
constexpr size_t kKeptPoints = size_t{1} << 18;

FillGroup& groupOf(TiledFills& t, int colour)
{
    for (size_t k = 0; k < t.used; ++k) {
        if (t.groups[k].colour == colour) return t.groups[k];
    }
    if (t.used == t.groups.size()) t.groups.emplace_back();
    FillGroup& g = t.groups[t.used++];
    g.colour = colour;
    return g;
}

// Empties the groups, keeping the room of those that stayed small.
void emptyGroups(TiledFills& t)
{
    for (FillGroup& g : t.groups) {
        g.points.clear();
        g.sizes.clear();
        g.rows.clear();
        g.simple = true;
        if (g.points.capacity() > kKeptPoints) {
            g.points.shrink_to_fit();
            g.sizes.shrink_to_fit();
            g.rows.shrink_to_fit();
        }
    }
    t.used = 0;
    t.points = 0;
}

// Points the fill threads' caches keep of a fill they shared, at the most (4 MB): the rings of
// a larger fill have for the most part left them, and rings written over them stay in this
// thread's cache for the next fill to read.
constexpr size_t kStreamedPoints = size_t{1} << 18;

// Points a thread fills at the least: the passes of fewer are shared among fewer threads, and
// a small map is filled on the calling thread alone.  A thread taking part costs about as much
// as filling a few thousand points.
constexpr size_t kPointsPerThread = 8192;

// The target's pixels when it is an image surface of 32-bit pixels lying one to one under the
// device units, brought up to date for writing; false for any other target.
bool imageRows(const DeviceState& d, ImageRows& im)
{
    cairo_surface_t* image = d.crTarget;
    if (d.vector || image == nullptr || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    const cairo_format_t format = cairo_image_surface_get_format(image);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return false;
    double ox, oy, sx, sy;
    cairo_surface_get_device_offset(image, &ox, &oy);
    cairo_surface_get_device_scale(image, &sx, &sy);
    if (ox != 0.0 || oy != 0.0 || sx != 1.0 || sy != 1.0) return false;
    cairo_surface_flush(image);
    im.data = cairo_image_surface_get_data(image);
    im.width = cairo_image_surface_get_width(image);
    im.height = cairo_image_surface_get_height(image);
    im.stride = cairo_image_surface_get_stride(image);
    return im.data != nullptr;
}

// Fills the groups into the image, pass by pass, on as many threads as their points pay for.
// Each pass is rows of its own, so the passes may be filled in any order and side by side.
// Returns the threads that filled them.
int fillImage(DeviceState& d, const ImageRows& im, const TiledFills& t)
{
    CoverageScratch& scratch = d.coverage;
    handOverStreamed();
    const int passes = coverageIndex(im, t, scratch.index);
    if (passes == 0) return 0;  // no ring reaches the image
    const size_t wanted = t.stripes ? t.points / kPointsPerThread : 1;
    const int threads = static_cast<int>(
        std::clamp<size_t>(wanted, 1, static_cast<size_t>(std::min(passes, t.cores))));
    if (scratch.cells.size() < static_cast<size_t>(threads)) scratch.cells.resize(threads);
    shareWork(passes, threads - 1, [&](int pass, int seat) {
        coveragePass(im, t, scratch.index, pass, scratch.cells[static_cast<size_t>(seat)]);
    });
    cairo_surface_mark_dirty(d.crTarget);
    return threads;
}

// Fills the groups as paths on any other target, one path a colour.
void fillPaths(cairo_t* cr, const TiledFills& t)
{
    for (size_t k = 0; k < t.used; ++k) {
        const FillGroup& g = t.groups[k];
        cairo_new_path(cr);
        const Point* p = g.points.data();
        for (size_t n : g.sizes) {
            cairo_move_to(cr, p[0].x, p[0].y);
            for (size_t i = 1; i < n; ++i) cairo_line_to(cr, p[i].x, p[i].y);
            cairo_close_path(cr);
            p += n;
        }
        deviceFillSolid(cr, g.colour, CAIRO_FILL_RULE_WINDING);
    }
}

// Fills what the groups hold onto the target.
void flushFills()
{
    DeviceState& d = state().device;
    TiledFills& t = d.tiled;
    if (t.used == 0) return;
    t.sharedPoints = 0;
    if (d.cr != nullptr) {
        ImageRows im;
        if (!imageRows(d, im)) fillPaths(d.cr, t);
        else if (fillImage(d, im, t) > 1) t.sharedPoints = t.points;
    }
    emptyGroups(t);
}

// Twice the signed area of the ring.
double signedArea(const Point* p, size_t n)
{
    double sum = 0.0;
    for (size_t k = 0, prev = n - 1; k < n; prev = k++)
        sum += p[prev].x * p[k].y - p[k].x * p[prev].y;
    return sum;
}

}  // namespace

namespace {

// Takes one boundary of n points into its colour's group: at(k) gives its k-th point in kernel
// units.  The points are mapped into a buffer of their own first, and go into the group the way
// round the group's boundaries all turn.
template <class PointAt> void joinRing(DeviceState& d, int colour, size_t n, PointAt at)
{
    deviceFlushStroke();
    static std::vector<Point> mapped, guarded;  // kept from call to call: a map fills many pieces
    mapped.resize(n);
    double lo = INFINITY, hi = -INFINITY, left = INFINITY, right = -INFINITY;
    for (size_t k = 0; k < n; ++k) {
        const Point q = at(k);
        deviceMapPoint(d, q.x, q.y, mapped[k].x, mapped[k].y);
        lo = std::min(lo, mapped[k].y);
        hi = std::max(hi, mapped[k].y);
        left = std::min(left, mapped[k].x);
        right = std::max(right, mapped[k].x);
    }
    const std::vector<Point>* ring = &mapped;
    if (!insideGuard(d, left, lo) || !insideGuard(d, right, hi)) {
        // Far points: the part within the guard rectangle, as exact as the rest.
        guardRing(d, mapped.data(), n, guarded);
        if (guarded.size() < 3) return;
        ring = &guarded;
        lo = INFINITY;
        hi = -INFINITY;
        for (const Point& p : guarded) {
            lo = std::min(lo, p.y);
            hi = std::max(hi, p.y);
        }
    }
    TiledFills& t = d.tiled;
    FillGroup& g = groupOf(t, colour);
    // The rings of the last fill that threads shared are still in those threads' caches when
    // they were few enough, and these take their place (handover.h).
    const bool streamed = t.sharedPoints > 0 && t.sharedPoints <= kStreamedPoints;
    const bool reversed = signedArea(ring->data(), ring->size()) < 0.0;
    appendHanded(g.points, ring->data(), ring->size(), reversed, streamed);
    const size_t size = ring->size();
    appendHanded(g.sizes, &size, 1, false, streamed);
    const RingSpan span{lo, hi};
    appendHanded(g.rows, &span, 1, false, streamed);
    g.simple = g.simple && t.unpromised == 0;
    t.points += ring->size();
    if (t.points > kMaxWaiting) deviceFlushFills();
}

}  // namespace

bool deviceJoinFill(const std::vector<std::vector<Point>>& rings, int style, int colour)
{
    DeviceState& d = state().device;
    if (!deviceTiling() || style != 0 || rings.size() != 1) return false;
    const std::vector<Point>& ring = rings[0];
    joinRing(d, colour, ring.size(), [&](size_t k) { return ring[k]; });
    return true;
}

bool deviceJoinPolygon(double x0, double y0, const float* x, const float* y, int count, int colour)
{
    DeviceState& d = state().device;
    if (!deviceTiling()) return false;
    joinRing(d, colour, static_cast<size_t>(count) + 1, [&](size_t k) {
        return k == 0 ? Point{x0, y0} : Point{x[k - 1], y[k - 1]};
    });
    return true;
}

bool deviceTiling()
{
    const DeviceState& d = state().device;
    return d.tiled.depth > 0 && d.cr != nullptr;
}

void deviceFlushFills() { flushFills(); }

void resetTiledFills()
{
    TiledFills& t = state().device.tiled;
    emptyGroups(t);
    t.depth = 0;
    t.promised.clear();
    t.unpromised = 0;
    t.stripes = true;
}

void beginTiledFills(bool simplePieces)
{
    TiledFills& t = state().device.tiled;
    if (t.depth == 0) t.cores = usableCores();
    ++t.depth;
    t.promised.push_back(simplePieces);
    t.unpromised += !simplePieces;
}

void endTiledFills()
{
    TiledFills& t = state().device.tiled;
    if (t.depth > 0) {
        --t.depth;
        t.unpromised -= !t.promised.back();
        t.promised.pop_back();
    }
    if (t.depth == 0) flushFills();
}

}  // namespace tarv
