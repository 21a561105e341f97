// map_transform.h - drawing in map coordinates: map polylines, fills and number labels (bent
// through the network normalisation or the perspective projection when those are in force).
#ifndef SURFLIB_MAPS_MAP_TRANSFORM_H
#define SURFLIB_MAPS_MAP_TRANSFORM_H

namespace surflib {

// The conversions through MapTransform, named for what sets them apart:
//     ...Double    double result, neither rounded nor guarded: a zero scale or factor gives
//                  what the arithmetic gives (infinities, not-a-number);
//     ...Float     the Double conversion narrowed to float (surfaceNarrow), still unguarded:
//                  for callers that have checked the transform is laid out, or take what it
//                  gives;
//     ...Guarded   float, and a transform with no size along that axis gives a fixed value:
//                  map to picture the area's origin while the factor is zero, picture to map
//                  start * factor while the scale is zero.
// A map coordinate held in double keeps its digits however far out the window lies.
double surfacePictureToMapXDouble(double X);
double surfacePictureToMapYDouble(double Y);
double surfaceMapToPictureXDouble(double x);
double surfaceMapToPictureYDouble(double y);
float surfaceMapToPictureXFloat(double x);
float surfaceMapToPictureYFloat(double y);
float surfaceMapToPictureXGuarded(double x);
float surfaceMapToPictureYGuarded(double y);
float surfacePictureToMapXGuarded(float X);
float surfacePictureToMapYGuarded(float Y);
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
