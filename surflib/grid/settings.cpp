// settings.cpp - the setters of contour maps: interpolation patch, labels, limits and explicit
// levels, random interpolation, data-point markers, map and cross-section frames, pens,
// drawing switches, frame scale, titles and character mode.
//
// Each setter stores the value it is given and then replaces a refused value by the corrected
// one, with a warning; the corrected value is the one in force.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "core/errors.h"
#include "maps/intervals.h"
#include "core/routine_frame.h"
#include "core/state.h"
#include "tarvcore.h"
#include "tterrlib.h"

using namespace surflib;

namespace {

constexpr int kDefaultPatch = 24;
constexpr int kNoPower = 9999;

// |v| without the overflow of the most negative integer.
int magnitude(int v) { return v == INT_MIN ? INT_MAX : std::abs(v); }

// Returns how many leading characters of text the kernel reports as used, clamped to 0..length so
// the copies in TITSTR and ANNSTR never read past the given length. Null text or a length of zero
// or less gives 0 without asking the kernel.
int usedLength(const char* text, int length)
{
    if (length <= 0 || text == nullptr) return 0;
    int used = 0;
    kernelEnquireUsedLength(text, length, used);
    return std::clamp(used, 0, length);
}

// Swaps each reversed pair into place, stores the rectangle and reports a flat range; true
// when both ranges are usable.
bool storeFrame(float* frame, float xmin, float xmax, float ymin, float ymax)
{
    if (xmax < xmin) std::swap(xmin, xmax);
    if (ymax < ymin) std::swap(ymin, ymax);
    frame[0] = xmin;
    frame[1] = xmax;
    frame[2] = ymin;
    frame[3] = ymax;
    const float eps = surfaceState.eps;
    // Both ranges are checked before returning, so a frame with two flat ranges reports both
    // warnings.
    bool good = true;
    // The negated test also catches a NaN width, and isfinite catches a width that overflows: xmin
    // -3e38 and xmax 3e38 give an infinite difference in float.
    if (!(xmax - xmin >= eps) || !std::isfinite(xmax - xmin)) {
        surfaceReportError(kFlatXRange);
        good = false;
    }
    if (!(ymax - ymin >= eps) || !std::isfinite(ymax - ymin)) {
        surfaceReportError(kFlatYRange);
        good = false;
    }
    return good;
}

}  // namespace

void CIRPTS(const int& n)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CIRPTS);
    ContourSettings& c = surfaceState.contour;
    // n = -5 warns and leaves 24 in force; n = 0 gives 24 with no warning.
    c.patchPoints = n;
    if (n < 0) surfaceReportError(kNegativePatch);
    if (n <= 0) c.patchPoints = kDefaultPatch;
}

void CONANN(const int& skip, const float& spacing, const float& size, const int& width,
            const int& decimals, const int& exponent, const int& pen, const int& alongLine)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONANN);
    ContourSettings& c = surfaceState.contour;
    const float eps = surfaceState.eps;
    // magnitude keeps INT_MIN from overflowing, and the comparison is made in double against
    // surfacePowerLimit(). An exponent at or beyond the limit becomes kNoPower.
    const int candidate =
        static_cast<double>(magnitude(exponent)) < surfacePowerLimit() ? exponent : kNoPower;

    // -1 is the on state in these settings and 0 the off state. A negative skip turns labels off
    // and stores a skip of 0.
    c.labelsOn = -1;
    c.labelSkip = skip;
    c.labelFixedFormat = 0;
    if (skip < 0) {
        c.labelsOn = 0;
        c.labelSkip = 0;
    }
    // Only alongLine == 1 switches it on; every other value leaves it off.
    c.labelAlongLine = alongLine == 1 ? -1 : 0;
    // A given spacing is kept as given; the fallback is the plain 60.0.
    c.labelSpacing = spacing > eps ? spacing : 60.0f;
    c.labelSize = size;
    c.labelPen = pen;
    c.labelStyleGiven = (pen > 0 || std::fabs(size) > eps) ? -1 : 0;
    c.labelWidth = width;
    c.labelDecimals = decimals;
    // Widths 1..9 select the fixed format and 0 is silent. Any other width is stored as given,
    // with a warning, and the fixed format stays off.
    if (width >= 1 && width <= 9) {
        c.labelFixedFormat = -1;
    } else if (width != 0) {
        surfaceReportError(kBadLabelWidth);
    }
    // A width of 0 discards the exponent whatever it was.
    c.labelExponent = width == 0 ? kNoPower : candidate;
}

void LEVELS(const float& zlow, const float& zhigh)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::LEVELS);
    ContourSettings& c = surfaceState.contour;
    const float eps = surfaceState.eps;
    // Limits and an explicit level list exclude each other; CONDEF switches them the other way.
    c.limitsOn = -1;
    c.levelListOn = 0;
    float low = zlow, high = zhigh;
    // LEVELS(5, 1) is stored as 1..5.
    if (zhigh < zlow) std::swap(low, high);
    if (!std::isfinite(low) || !std::isfinite(high)) {
        // No range can be drawn between limits that are no number or infinite: the maps go
        // on without limits, as after limits of zero.
        surfaceReportError(kFlatLimits);
        c.limitsOn = 0;
    } else if (std::fabs(low) < eps && std::fabs(high) < eps) {
        // Both limits within eps of zero switch limits off silently. The values are still stored
        // below.
        c.limitsOn = 0;
    } else if (high - low < eps) {
        // Widened upwards by a thousandth of its size (at least the tolerance), so that equal
        // negative limits are not turned round.
        surfaceReportError(kFlatLimits);
        // LEVELS(100, 100) stores 100 and 100.1 when eps is below 0.1; LEVELS(-2, -2) stores -2
        // and -1.998.
        high = high + std::max(0.001f * std::fabs(high), eps);
    }
    c.zLow = low;
    c.zHigh = high;
}

void CONDEF(const int& n, const float* z)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONDEF);
    ContourSettings& c = surfaceState.contour;
    ContourLevelList& list = surfaceState.levels;
    // A refused count switches the list off but leaves list.count and the stored heights as they
    // were.
    if (n < 1 || n > 99 || z == nullptr) {
        surfaceReportError(kBadLevelCount);
        c.levelListOn = 0;
        return;
    }
    // The count is written before the heights are checked. When a check fails, only levelListOn
    // marks the list as unusable.
    list.count = n;
    c.levelListOn = -1;
    c.limitsOn = 0;
    // A height that is no number or infinite has no line to draw: the list fails as one that
    // does not increase.
    for (int i = 0; i < n; ++i) {
        // For z = {1, 3, 3}, heights[0] is written and i = 1 fails, because 3 < 3 is false.
        if (!std::isfinite(z[i]) || (i + 1 < n && !(z[i] < z[i + 1]))) {
            surfaceReportError(kLevelsNotIncreasing);
            c.levelListOn = 0;
            return;
        }
        list.heights[i] = z[i];
    }
}

void RANINT(const int& method, const float& value)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::RANINT);
    ContourSettings& c = surfaceState.contour;
    c.randomMethod = method;
    // A method outside 0..2 becomes 0. A negative value is stored as its magnitude.
    if (method < 0 || method > 2) {
        surfaceReportError(kBadSwitch);
        c.randomMethod = 0;
    }
    c.randomValue = value;
    if (value < 0.0f) {
        surfaceReportError(kNegativeValue);
        c.randomValue = -value;
    }
}

void RANPTS(const int& marker)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::RANPTS);
    ContourSettings& c = surfaceState.contour;
    c.pointMarker = marker;
    // Any nonzero marker switches the markers on.
    c.pointMarkersOn = marker != 0 ? -1 : 0;
}

void CONBND(const float& xmin, const float& xmax, const float& ymin, const float& ymax)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONBND);
    SurfaceLibraryState& s = surfaceState;
    // A usable frame also clears the perspective and contour-on-surface flags. A refused one is
    // still stored, but with mapFrameSet off.
    if (storeFrame(s.contour.mapFrame, xmin, xmax, ymin, ymax)) {
        s.contour.mapFrameSet = -1;
        s.surface.perspectiveSet = 0;
        s.surface.contourOnSurface = 0;
    } else {
        s.contour.mapFrameSet = 0;
    }
}

void CONLIN(const int& framePen, const int& linePen, const int& majorPen, const int& majorEvery)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONLIN);
    ContourSettings& c = surfaceState.contour;
    int* fields[4] = {&c.framePen, &c.linePen, &c.majorLinePen, &c.majorLineEvery};
    const int values[4] = {framePen, linePen, majorPen, majorEvery};
    // Each negative value gives its own warning and is stored as its magnitude. pensSet is
    // switched on in every case.
    for (int i = 0; i < 4; ++i) {
        *fields[i] = values[i];
        if (values[i] < 0) {
            surfaceReportError(kNegativeValue);
            *fields[i] = magnitude(values[i]);
        }
    }
    c.pensSet = -1;
}

void CONFRA(const int& type)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONFRA);
    ContourSettings& c = surfaceState.contour;
    c.mapFrameType = type;
    if (type < 0 || type > 2) {
        surfaceReportError(kBadFrameType);
        c.mapFrameType = 0;
    }
}

void CONSWI(const int& value)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONSWI);
    ContourSettings& c = surfaceState.contour;
    c.fillLinesSwitch = value;
    c.surfaceLinesSwitch = value;
    if (value != 0 && value != 1) {
        surfaceReportError(kBadSwitch);
        c.fillLinesSwitch = 1;
        c.surfaceLinesSwitch = 0;
    }
}

void CONSCA(const float& s1, const float& s2, const float& s3, const int& kind)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CONSCA);
    ContourSettings& c = surfaceState.contour;
    const float eps = surfaceState.eps;
    int k = kind;
    if (k < 0 || k > 3) {
        surfaceReportError(kBadSwitch);
        k = 0;
    }
    // Kind 0 sets only the first flag, 1 neither, 2 both and 3 only the second.
    c.frameScaleFirstKind = (k == 0 || k == 2) ? -1 : 0;
    c.frameScaleSecondKind = (k == 2 || k == 3) ? -1 : 0;
    const float values[3] = {s1, s2, s3};
    for (int i = 0; i < 3; ++i) {
        c.frameScale[i] = values[i];
        // A value within eps of zero is stored but marked as not given. A negative one is stored
        // as its magnitude and marked as given.
        if (values[i] > eps) {
            c.frameScaleGiven[i] = -1;
        } else if (values[i] < -eps) {
            surfaceReportError(kNegativeValue);
            c.frameScale[i] = -values[i];
            c.frameScaleGiven[i] = -1;
        } else {
            c.frameScaleGiven[i] = 0;
        }
    }
}

void TITSTR(const char* text, int length)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::TITSTR);
    ContourSettings& c = surfaceState.contour;
    // The title is switched off first, so empty text clears it.
    c.titleOn = 0;
    c.titleLength = usedLength(text, length);
    if (c.titleLength <= 0) return;
    if (c.titleLength > kSurfaceTitleChars) {
        surfaceReportError(kTextTooLong);
        c.titleLength = kSurfaceTitleChars;
    }
    // Padding with blanks stops a shorter title from keeping the tail of an earlier, longer one.
    std::memset(c.title, ' ', kSurfaceTitleChars);
    std::memcpy(c.title, text, c.titleLength);
    c.titleOn = -1;
}

void SURMOD(const int& mode)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::SURMOD);
    ContourSettings& c = surfaceState.contour;
    c.charMode = mode;
    if (mode != 0 && mode != 1) {
        surfaceReportError(kBadSwitch);
        c.charMode = 1;
    }
}

void CRSFRA(const int& type)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CRSFRA);
    ContourSettings& c = surfaceState.contour;
    c.crossSectionFrameType = type;
    if (type < 0 || type > 3) {
        surfaceReportError(kBadFrameType);
        c.crossSectionFrameType = 0;
    }
}

void CRSBND(const float& xmin, const float& xmax, const float& ymin, const float& ymax)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::CRSBND);
    ContourSettings& c = surfaceState.contour;
    c.crossSectionFrameSet = storeFrame(c.crossSectionFrame, xmin, xmax, ymin, ymax) ? -1 : 0;
}

void ANNSTR(const int& selector, const char* text, int length)
{
    SurfaceRoutineScope frame(SurfaceRoutineId::ANNSTR);
    SurfaceTitles& t = surfaceState.titles;
    // A selector outside -2..7 is ignored without a warning. -2 sets mode 2 alone; -1 and 0 set
    // modes 1 and 0 and write the default titles.
    if (selector < -2 || selector > 7) return;
    if (selector == -2) {
        t.titleMode = 2;
        return;
    }
    // Selectors 1..7 also reset the mode to 0, even when the text turns out to be empty.
    t.titleMode = selector == -1 ? 1 : 0;
    if (selector <= 0) {
        surfaceWriteDefaultTitles();
        return;
    }
    int used = usedLength(text, length);
    if (used <= 0) return;
    if (used > kSurfaceAxisTitleChars) {
        surfaceReportError(kTextTooLong);
        used = kSurfaceAxisTitleChars;
    }
    // Selector 1..7 addresses title row 0..6.
    char* title = t.titles[selector - 1];
    std::memset(title, ' ', kSurfaceAxisTitleChars);
    std::memcpy(title, text, used);
    t.lengths[selector - 1] = used;
}
