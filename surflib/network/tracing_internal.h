// tracing_internal.h - what the files of the contour tracer share among themselves and with
// no one else: the working marks of a level, high and low against the level, the line buffer
// (line_buffer.cpp), the curved mode (curved_tracing.cpp) and the boundary test of the phases
// (tracing.cpp).  The interface to the rest of the library is tracing.h.
#ifndef SURFLIB_NETWORK_TRACING_INTERNAL_H
#define SURFLIB_NETWORK_TRACING_INTERNAL_H

#include "core/state.h"
#include "network/network.h"

namespace surflib::tracer {

// The working marks of a level (tracing.h); the curved mode also keeps 2 .. 63.
constexpr float kNotVisited = 0.0f;
constexpr float kCandidate = 1.0f;
constexpr float kFinished = kLowestWorkingMark;
// Two points of a line lie more than 1000 eps apart in x or y.
constexpr float kMinStepFactor = 1000.0f;

inline NetworkPolylineBuffer& line() { return surfaceState.networkLine; }

inline float mark(const float* work, int t)
{
    return networkTriangleField(work, t, kTriRegionMark);
}
inline void setMark(float* work, int t, float m)
{
    networkTriangleField(work, t, kTriRegionMark) = m;
}

// Low or high against the level: a height equal to the level counts as high, one that is no
// number as low.
inline bool high(float z, float level) { return z >= level; }
inline bool crosses(float zp, float zq, float level) { return high(zp, level) != high(zq, level); }

// The edge after edge k counter-clockwise (and the vertex after vertex k).
inline int next(int k) { return k % 3 + 1; }

// ---- The phases (tracing.cpp) ------------------------------------------------------------------

// Edge k of t borders the hull, a negative region or an excluded triangle: an open line may
// start there.
bool boundaryEdge(const float* work, int t, int k);

// ---- The line buffer (line_buffer.cpp) ---------------------------------------------------------

// Starts a line at (x, y): the buffer's first point when it is empty, else appended to it;
// kept as the point a closed line ends on (its second point is kept when appended).
void startLineAt(float x, float y, float* work);
// Draws what the buffer holds as the end of a line that does not close, and empties it.
void endOpenLine(float* work);
// Closes the line on its start point, draws it and empties the buffer.
void endClosedLine(float* work);
// On: the first full piece of the next line is held back until the line ends, so that a line
// that closes can draw it with its last point but one as the neighbour before.  Off: pieces are
// drawn as they fill.
void holdFirstPieces(bool on);
// An empty buffer with no neighbour point on either side.
void emptyLine();
// emptyLine, and nothing appended or held: the state at the start of a level.
void resetLine();

// ---- The curved mode (curved_tracing.cpp) ------------------------------------------------------

// One step of the curved mode: the line enters t at the up crossing of edge `edge`, passes
// through the sub-triangles and leaves at a down crossing, whose edge is returned in edge.
// start as for surfaceTraceNetworkContour.  False when the entry is no untraced crossing of t
// or no way through is found.
bool curvedStep(float level, int t, int& start, int& edge, float* work);
// The edge of the last untraced up crossing of t (on a boundary edge only, when asked), 0 when
// there is none.
int curvedStart(int t, float level, bool boundaryOnly, float* work);
// t has been visited and still keeps crossings not yet traced in its mark.
bool keepsCrossings(const float* work, int t);

}  // namespace surflib::tracer

#endif
