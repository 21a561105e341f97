// smooth_curve.h - smooth parametric curves through the points of a curved network contour.
#ifndef SURFLIB_NETWORK_SMOOTH_CURVE_H
#define SURFLIB_NETWORK_SMOOTH_CURVE_H

namespace surflib {

// Draws the n points as a smooth parametric cubic, 15 straight pieces per interval, in blocks
// of 200 points.  Condition -1 at either end takes the neighbour point stored in the kernel's
// curve ends.  n of 1 or 2 (or negative) reports kernel error 42 as it stands.
void surfaceDrawSmoothCurve(const float* x, const float* y, int n, int startCondition,
                            int endCondition);
// Interior tangents d(2..m-1) of the cubic spline through p(1..m) with d(1), d(m) given; a, b, c
// and rhs are work arrays of m values.
void surfaceSmoothCurveCoefficients(float* a, float* b, float* c, float* rhs, const float* p,
                                    float* d, int m);

}  // namespace surflib

#endif
