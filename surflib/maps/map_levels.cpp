// map_levels.cpp - the levels of a map as it draws them, shared by the gridded and the network
// maps: the count asked, the pens, the level list and the rhythm of labelled levels.
#include "maps/map_levels.h"

#include <climits>

#include "core/errors.h"
#include "core/kernel_layer.h"
#include "core/state.h"

namespace surflib {

int surfaceMapLevelCount(int ncont)
{
    if (ncont >= 0) return ncont;
    surfaceReportError(kNegativeCount);
    return ncont == INT_MIN ? INT_MAX : -ncont;
}

void surfaceClearMapRecords()
{
    SurfaceLibraryState& s = surfaceState;
    s.fillBandCount = 0;
    s.numberFormatWarned = 0;
    s.dataLabelWarned = 0;
}

// ---- Pens -------------------------------------------------------------------------------------

int surfaceMapPen(int chosen)
{
    const SurfaceLibraryState& s = surfaceState;
    return surfaceFlagOn(s.contour.pensSet) ? chosen : s.saved.entryColour;
}

int surfaceLevelPen(int k)
{
    const SurfaceLibraryState& s = surfaceState;
    const ContourSettings& c = s.contour;
    // Counted wide: a highlight rhythm of the largest integer must not overflow.
    const long long every = static_cast<long long>(c.majorLineEvery) + 1;
    return surfaceMapPen(every > 0 && k % every == 0 ? c.majorLinePen : c.linePen);
}

void surfaceUseLinePen(int pen)
{
    surfaceState.currentPenCode = pen;
    surfaceSelectPen(pen);
}

// ---- The level list ---------------------------------------------------------------------------

void surfaceRestartLevelList() { surfaceState.levels.count = 0; }

void surfaceListDrawnLevel(float level, int pen)
{
    ContourLevelList& l = surfaceState.levels;
    if (l.count >= 0 && l.count < kSurfaceMaxLevels) {
        l.heights[l.count] = level;
        l.pens[l.count] = pen;
        ++l.count;
    } else if (l.count == kSurfaceMaxLevels) {
        l.count = kSurfaceLevelOverflow;
    }
}

void surfaceListAddedLevel(float level, int pen)
{
    const ContourLevelList& l = surfaceState.levels;
    if (l.count >= 0 && l.count < kSurfaceMaxLevels) {
        surfaceListDrawnLevel(level, pen);
    } else {
        surfaceReportError(kLevelListFull);
    }
}

// ---- Labelled levels --------------------------------------------------------------------------

void surfaceRestartLabelRhythm()
{
    SurfaceLibraryState& s = surfaceState;
    s.levelLabelCounter = 0;
    s.labelNextLevel = 1;
}

void surfaceAdvanceLabelRhythm()
{
    SurfaceLibraryState& s = surfaceState;
    s.levelLabelCounter += 1;
    if (s.levelLabelCounter > s.contour.labelSkip) {
        s.labelNextLevel = 1;
        s.levelLabelCounter = 0;
    } else {
        s.labelNextLevel = 0;
    }
}

}  // namespace surflib
