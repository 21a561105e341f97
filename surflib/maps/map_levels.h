// map_levels.h - what the maps of both kinds keep of their levels as they draw them: the count
// of levels asked, the level list (the heights drawn and their pens), the pen of each level and
// of the other parts of a map, and the rhythm of labelled levels.
#ifndef SURFLIB_MAPS_MAP_LEVELS_H
#define SURFLIB_MAPS_MAP_LEVELS_H

namespace surflib {

// The level count of a map from the caller's: a negative one warns -11 and counts as its size.
int surfaceMapLevelCount(int ncont);
// Forgets what the map drawn before left: its fill bands and once-only warnings.
void surfaceClearMapRecords();

// ---- Pens -------------------------------------------------------------------------------------
// A pen of the map's settings (linePen, framePen, ...) while pens are set (CONPEN), else the
// kernel colour in force when the routine was entered.
int surfaceMapPen(int chosen);
// The pen of the k-th level of a map (k from 0): majorLinePen for the first and every
// (majorLineEvery + 1)-th level with pensSet, else linePen; the entry colour without pensSet.
int surfaceLevelPen(int k);
// Selects pen as the pen of the lines drawn next and the current pen code.
void surfaceUseLinePen(int pen);

// ---- The level list ---------------------------------------------------------------------------
// Empties the level list for the levels a map is about to draw.  Called only once the map is
// past every check that can refuse it: a refused map leaves the list, and the heights CONDEF
// gave, as they were.
void surfaceRestartLevelList();
// Appends a drawn level to the level list: up to 100 entries, the 101st marks overflow.
void surfaceListDrawnLevel(float level, int pen);
// Appends a level added to the map drawn last: warning -28 instead when the list is full.
void surfaceListAddedLevel(float level, int pen);

// ---- Labelled levels --------------------------------------------------------------------------
// Starts the rhythm of labelled levels at a map's first level (which is labelled).
void surfaceRestartLabelRhythm();
// Advances the rhythm of labelled levels by one level (labelSkip levels left unlabelled).
void surfaceAdvanceLabelRhythm();

}  // namespace surflib

#endif
