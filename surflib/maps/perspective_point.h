// perspective_point.h - one map point at a height through the perspective projection of the
// surface drawings onto the picture.
#ifndef SURFLIB_MAPS_PERSPECTIVE_POINT_H
#define SURFLIB_MAPS_PERSPECTIVE_POINT_H

namespace surflib {

// Perspective transform of map point (x, y) at height z (in double, so that a point worked
// out from normalised network units keeps its digits however far from the origin it lies).
// Returns false (X, Y untouched) when the point lies in the plane of the eye and has no
// picture position.
bool surfaceProjectPoint(double x, double y, double z, float& X, float& Y);

}  // namespace surflib

#endif
