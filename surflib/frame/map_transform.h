// map_transform.h - drawing in map coordinates: map polylines, fills and number labels (bent
// through the network normalisation or the perspective projection when those are in force).
#ifndef SURFLIB_FRAME_MAP_TRANSFORM_H
#define SURFLIB_FRAME_MAP_TRANSFORM_H

namespace surflib {

// The transform of MapTransform in double, neither rounded nor guarded against a zero scale or
// factor: picture X, Y to map x, y and back.
double surfacePictureXToMap(double X);
double surfacePictureYToMap(double Y);
double surfaceMapXToPicture(double x);
double surfaceMapYToPicture(double y);
// Map to picture coordinates through MapTransform (the origin of the map area while it has no
// factor); a map coordinate held in double keeps its digits however far out the window lies.
float surfaceMapToPictureX(double x);
float surfaceMapToPictureY(double y);
float surfacePictureToMapX(float X);
float surfacePictureToMapY(float Y);
// Map to picture from a value held in double, with no guard against a zero factor: for
// callers that have checked the transform is laid out, or take what it gives.
float surfaceMapValueToPictureX(double x);
float surfaceMapValueToPictureY(double y);
// True once a frame has given the map area a size and the transform usable scales (the
// factors may still be infinite).
bool surfaceMapAreaLaidOut();

// Converts the n points in place and draws them; n < 1 draws nothing.  The points are picture
// points of the flat map, or normalised network coordinates while a network routine is active
// (networkRoutineActive); either way they are brought onto the projected surface when the map
// lies on one.
void surfaceDrawMapPolyline(int n, float* x, float* y);
// np areas of counts[k] points (reals, rounded; points as for surfaceDrawMapPolyline) one
// after another, converted in place, filled
// with the current fill code.  Areas that enclose nothing (fewer than three distinct corners,
// or no area) are dropped before the kernel: their counts become 0 and the points of the
// areas kept move up over theirs.
void surfaceFillMapAreas(int np, float* counts, float* x, float* y);
// A number label at a map picture point; on a projected surface the point is projected first
// and written back.
void surfaceDrawMapNumber(float& X, float& Y, float value, int& width, int& decimals, int power);

}  // namespace surflib

#endif
