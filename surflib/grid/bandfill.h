// bandfill.h - band-filled contour maps of gridded heights: the area between two heights filled
// cell by cell.  What the network band fills share with them is in maps/filled_map.h.
#ifndef SURFLIB_GRID_BANDFILL_H
#define SURFLIB_GRID_BANDFILL_H

namespace surflib {

class SurfaceCellSweep;
struct SurfaceCellQuery;

// One band between low and high on the gridded map drawn last in this workspace, with fill
// code `code`; lines 1 also traces the contour lines at both heights.  The band is listed in
// FillBandTable; when it is full, warning -29 with warnFull, else the band goes unlisted.
// Given a sweep of the map's bands (surfaceBandQuery) that holds this one, only the cells the
// band meets are visited.
void surfaceFillGridBand(float low, float high, int code, int lines, int lineSwitch, int wsize,
                         float* work, bool warnFull, SurfaceCellSweep* cells = nullptr);
// Fills every cell part between lo and hi with the current fill code (grid and polygon
// buffers of the fill partition), visiting only the cells the band meets when the sweep holds
// it; the polygons come out as from a pass over every cell.
void surfaceFillGridCells(float lo, float hi, float* work, SurfaceCellSweep* cells = nullptr);
// The query of a sweep (grid/cell_sweep.h) for the cells surfaceFillGridCells(lo, hi) fills.
SurfaceCellQuery surfaceBandCells(float lo, float hi);

}  // namespace surflib

#endif
