// perspective_point.cpp - the perspective transform of one map point at a height onto the
// picture of the projected surface, as the surface drawings set it up (ProjectionTerms): what
// brings a contour map laid on a surface, its lines, fills and labels, onto that surface.
#include "maps/perspective_point.h"

#include <cmath>

#include "core/numeric.h"
#include "core/state.h"

using namespace surflib;

namespace surflib {

bool surfaceProjectPoint(double x, double y, double z, float& X, float& Y)
{
    const ProjectionTerms& p = surfaceState.projection;
    const double dx = x - p.centreX;
    const double dy = (y - p.centreY) * surfaceState.surface.axesRatio;
    const double dz = (z - p.zOrigin) * p.zScale;
    const double depth = p.sinAzSinTilt * dx + p.cosAzSinTilt * dy + p.cosTilt * dz;
    const double denominator = p.eyeDistance - depth;
    if (denominator == 0.0) return false;
    const double g = p.eyeDistance / denominator;
    const double px =
        (g * (p.cosAzimuth * dx - p.sinAzimuth * dy) - p.rawXMin) * p.scaleX + p.frameX;
    const double py =
        (g * (p.sinAzCosTilt * dx + p.cosAzCosTilt * dy - p.sinTilt * dz) - p.rawYMin) * p.scaleY +
        p.frameY;
    if (!std::isfinite(px) || !std::isfinite(py)) return false;
    X = surfaceNarrow(px);
    Y = surfaceNarrow(py);
    return true;
}

}  // namespace surflib
