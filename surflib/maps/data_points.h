// data_points.h - the data-point markers of random-point and network maps.
#ifndef SURFLIB_MAPS_DATA_POINTS_H
#define SURFLIB_MAPS_DATA_POINTS_H

namespace surflib {

// Marks the data points of the current random-point map (kept in the workspace by the
// gridding) or network map, with value labels when pointMarker is negative.  wsize bounds
// every read of work.  The map drivers clear dataLabelWarned of the state at each map.
void surfaceDrawDataPoints(int wsize, const float* work);

}  // namespace surflib

#endif
