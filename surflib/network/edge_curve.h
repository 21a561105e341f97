// edge_curve.h - the curve the cubic patch follows along a network edge: the Hermite cubic of
// the two end heights and the two end slopes.  The level index bounds the edge's heights by
// this curve and the crossing search finds its roots, so both read the end slopes here: an
// index built on other slopes than the search's would leave out triangles the search crosses.
#ifndef SURFLIB_NETWORK_EDGE_CURVE_H
#define SURFLIB_NETWORK_EDGE_CURVE_H

#include "network/network.h"

namespace surflib {

// The slopes of the edge from point a to point b at its two ends, per unit of the edge's
// parameter (0 at a, 1 at b): each end's stored gradient along the edge vector.
struct NetworkEdgeSlopes {
    double atA, atB;
};

inline NetworkEdgeSlopes networkEdgeSlopes(const float* work, int a, int b)
{
    const double dx = static_cast<double>(networkX(work, b)) - networkX(work, a);
    const double dy = static_cast<double>(networkY(work, b)) - networkY(work, a);
    return {networkPointField(work, a, kNetDzdx) * dx + networkPointField(work, a, kNetDzdy) * dy,
            networkPointField(work, b, kNetDzdx) * dx + networkPointField(work, b, kNetDzdy) * dy};
}

}  // namespace surflib

#endif
