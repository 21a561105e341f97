// fuzz_network.cc - triangulated networks: builds from hostile point sets (duplicates, lines,
// grids of equal spacing, NaN and infinities), insertions, regions, heights, grids, hulls and
// network contour maps and fills, in any order on one workspace.  Calls after the build get
// the network's workspace with its own size or a smaller one; the array is never shorter than
// the size passed.
#include <cstdlib>

#include "core/state.h"
#include "hostile.h"
#include "raster.h"
#include "tarvcore.h"
#include "tterrlib.h"

namespace {

using namespace surflib;
using hostile::Input;
using hostile::Workspace;

// Point coordinates: plain reals, hostile ones, or small integers (many points on one line
// or circle, the cases that try a triangulation most).
std::vector<float> coordinates(Input& in, int n, int style)
{
    // Only style 2 makes its own values. Styles 0 and 1 both take the reals from the input, scaled
    // by 10.
    if (style != 2) return in.reals(n, 10.0f);
    // There are at least 4 entries even when n is 0 or negative. Each value is 0 to 4 (a byte mod
    // 5), so the points fall on a 5 by 5 lattice; for example, 30 points over 25 positions must
    // repeat some.
    std::vector<float> v(std::max(n, 4));
    for (float& f : v) f = static_cast<float>(in.byte() % 5);
    return v;
}

struct Points {
    int n;
    std::vector<float> x, y, z, dzdx, dzdy;
};

// The input is read in a fixed order: the count, the style byte, x, y, z, then both slope arrays.
// x and y share one style, so a style-2 set always lies on the lattice.
Points points(Input& in, int usual)
{
    Points p;
    p.n = in.backedCount(usual);
    const int style = in.byte() % 3;
    p.x = coordinates(in, p.n, style);
    p.y = coordinates(in, p.n, style);
    p.z = in.reals(p.n);
    p.dzdx = in.reals(p.n, 5.0f);
    p.dzdy = in.reals(p.n, 5.0f);
    return p;
}

// The size passed with the network's workspace: its own, or a smaller one.
int sizeOf(Input& in, Workspace& ws)
{
    // Seven bytes in eight, or a workspace of no size, pass the full size. Otherwise min keeps the
    // pick within the array: with size 20, a pick of 36 or 100 becomes 20.
    if (in.byte() % 8 != 0 || ws.size <= 0) return ws.size;
    return std::min(ws.size, in.pick<int>({0, 1, 4, 36, 100, ws.size / 2, ws.size - 1}));
}

void build(Input& in, Workspace& ws)
{
    Points p = points(in, 30);
    // The request is 36 per point plus one, plus 400. For 30 points that is 36 * 31 + 400 = 1516,
    // and a negative count asks for 436.
    ws.resize(in.workspaceSize(static_cast<int>(36LL * (std::max(p.n, 0) + 1) + 400)));
    // A flag chooses between RANTRI, given heights only, and TRIDER, given the two slope arrays as
    // well.
    if (in.flag()) RANTRI(p.n, p.x.data(), p.y.data(), p.z.data(), ws.size, ws.data());
    else
        TRIDER(p.n, p.x.data(), p.y.data(), p.z.data(), p.dzdx.data(), p.dzdy.data(), ws.size,
               ws.data());
}

void buildLongForm(Input& in, SurfaceWorkspace& lws)
{
    // The remainder keeps a large count below 4000 in magnitude.
    const int maxCount = in.count(40) % 4000;  // the workspace is made at this size
    const int n = in.backedCount(30);
    // At least one point, so data() has storage even for a count of 0 or less.
    std::vector<SurfacePoint3> pts(std::max(n, 1));
    for (auto& q : pts) q = {in.mostlyPlain(10.0f), in.mostlyPlain(10.0f), in.mostlyPlain()};
    krGenerateRandomNetwork(maxCount, n, pts.data(), lws);
    const float x = in.real(10.0f), y = in.real(10.0f);
    float h = 0.0f;
    SurfaceGradient g{};
    // h and g start defined, whether or not the query writes them.
    krReturnNetworkSpotHeight(x, y, h, g, lws);
    // The markers include 0 and 7 beside the two named constants.
    krDrawNetwork(in.pick<int>({kSurfMarkerWithValue, 0, kSurfMarkerPlain, 7}), in.count(5), lws);
}

void insert(Input& in, Workspace& ws)
{
    const int kind = in.count(2);
    const float x = in.real(10.0f), y = in.real(10.0f), z = in.real(), dx = in.real(),
                dy = in.real();
    TRIADD(kind, x, y, z, dx, dy, sizeOf(in, ws), ws.data());
}

void region(Input& in, Workspace& ws)
{
    const int kind = in.count(2);
    // A region takes its own point set, usually of about 8 points, read after its kind.
    Points p = points(in, 8);
    const int regionKind = in.count(2);
    TRIREG(kind, p.n, p.x.data(), p.y.data(), p.z.data(), p.dzdx.data(), p.dzdy.data(), regionKind,
           sizeOf(in, ws), ws.data());
}

void query(Input& in, Workspace& ws)
{
    switch (in.byte() % 4) {
    case 0: {
        const float x = in.real(10.0f), y = in.real(10.0f);
        float h = 0.0f, dx = 0.0f, dy = 0.0f;
        TRIHGT(x, y, h, dx, dy, sizeOf(in, ws), ws.data());
        break;
    }
    case 1: {
        const float xl = in.real(10.0f), xh = in.real(10.0f), yl = in.real(10.0f),
                    yh = in.real(10.0f);
        int nx, ny;
        in.gridCounts(nx, ny);
        // At least one element, so a grid whose element count is zero or negative still passes
        // real storage.
        std::vector<float> z(std::max<long long>(Input::elements(nx, ny), 1));
        TRIGRD(xl, xh, yl, yh, nx, ny, z.data(), sizeOf(in, ws), ws.data());
        break;
    }
    case 2: {
        int n = in.backedCount(60);
        const int draw = in.count(1);
        std::vector<float> x(std::max(n, 1)), y(std::max(n, 1));
        TRIBOU(n, draw, x.data(), y.data(), sizeOf(in, ws), ws.data());
        break;
    }
    default: TRINET(in.count(5), sizeOf(in, ws), ws.data());
    }
}

void contourMap(Input& in, Workspace& ws)
{
    const float xl = in.mostlyPlain(10.0f), xh = in.mostlyPlain(10.0f), yl = in.mostlyPlain(10.0f),
                yh = in.mostlyPlain(10.0f);
    // ncont is not const because the fill case may bring it below the element limit.
    int ncont = in.count(12);
    const int lineSwitch = in.count(1);
    switch (in.byte() % 5) {
    case 0: TRISET(xl, xh, yl, yh, sizeOf(in, ws), ws.data()); break;
    case 1: DRATRI(xl, xh, yl, yh, ncont, lineSwitch, sizeOf(in, ws), ws.data()); break;
    case 2: {
        // |ncont| + 1 codes, one per band.
        if (ncont > hostile::kMaxElements || ncont < -hostile::kMaxElements) ncont %= 1000;
        // ncont is widened before abs, so the most negative int still gives a positive count. The
        // codes lie in -3..8.
        const std::vector<int> codes = in.ints(std::abs(static_cast<long long>(ncont)) + 1, -3, 8);
        FILTRI(xl, xh, yl, yh, ncont, lineSwitch, codes.data(), in.count(1), sizeOf(in, ws),
               ws.data());
        break;
    }
    case 3: ADTCON(in.real(), lineSwitch, sizeOf(in, ws), ws.data()); break;
    default: {
        const float z1 = in.real(), z2 = in.real();
        const int code = in.count(8), lines = in.count(1);
        ADTFIL(z1, z2, code, lines, lineSwitch, sizeOf(in, ws), ws.data());
    }
    }
}

void settings(Input& in)
{
    switch (in.byte() % 4) {
    case 0: {
        const int method = in.count(2), neighbours = in.count(20), weighting = in.count(4);
        TRIINT(method, neighbours, weighting);
        break;
    }
    case 1: TRISTP(in.real()); break;
    case 2: CIRPTS(in.count(20)); break;
    default: {
        const float lo = in.real(), hi = in.real();
        LEVELS(lo, hi);
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The kernel, the raster and the library are all reset, so each input starts from the same
    // state whatever ran before.
    hostile::resetKernel();
    hostile::drawIntoRaster();
    surfaceResetLibraryForTests();
    Input in(data, size);
    Workspace ws;
    SurfaceWorkspace lws;
    // One input in eight runs without SURF.
    if (in.byte() % 8 != 0) SURF();
    // A build always comes first, so every later call finds a workspace sized for a network.
    build(in, ws);
    // At most 10 steps; the loop stops early when the input runs out.
    for (int step = 0; step < 10 && !in.empty(); ++step) {
        switch (in.byte() % 8) {
        case 0: build(in, ws); break;
        case 1: buildLongForm(in, lws); break;
        case 2: insert(in, ws); break;
        case 3: region(in, ws); break;
        // Queries take two cases of the eight.
        case 4:
        case 5: query(in, ws); break;
        case 6: contourMap(in, ws); break;
        default: settings(in);
        }
    }
    // The long-form workspace is freed before SUREND ends the run.
    krFreeWorkspace(lws);
    SUREND();
    return 0;
}
