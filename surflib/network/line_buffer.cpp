// line_buffer.cpp - the points of the contour line being traced, on their way to the output
// (tracing_output.cpp): the buffer of the state takes at most 195 points; a full buffer is
// drawn as a piece that shares its last segment with the next one, and each piece passes its
// neighbour points on as end conditions, so that the joints of a smooth line stay smooth.
//
// A line that may close (the closed-line phase) holds its first full piece back: its neighbour
// before is the line's last point but one, known only when the line has closed.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/state.h"
#include "network/tracing.h"
#include "network/tracing_internal.h"

namespace surflib::tracer {

namespace {

void flushIfFull(float* work)
{
    NetworkPolylineBuffer& b = line();
    assert(b.count <= kNetworkLinePoints);
    if (b.count < kNetworkLinePoints) return;
    const int n = kNetworkLinePoints;
    b.continuesAfter = -1;
    b.afterX = b.x[n - 1];
    b.afterY = b.y[n - 1];
    if (surfaceFlagOn(b.holdFirstPiece) && !surfaceFlagOn(b.continuedFromBefore)) {
        // The first piece of a line that may close: its neighbour before is known only then.
        std::copy(b.x, b.x + n - 1, b.heldX);
        std::copy(b.y, b.y + n - 1, b.heldY);
        b.heldCount = n - 1;
        b.heldAfterX = b.afterX;
        b.heldAfterY = b.afterY;
    } else {
        surfaceDrawNetworkContour(n - 1, b.x, b.y, work);
    }
    b.continuedFromBefore = -1;
    b.beforeX = b.x[n - 3];
    b.beforeY = b.y[n - 3];
    b.x[0] = b.x[n - 2];
    b.y[0] = b.y[n - 2];
    b.x[1] = b.x[n - 1];
    b.y[1] = b.y[n - 1];
    b.count = 2;
    b.continuesAfter = 0;
}

void putFirst(float x, float y)
{
    NetworkPolylineBuffer& b = line();
    b.x[0] = x;
    b.y[0] = y;
    b.count = 1;
    b.appended = 0;
}

// Draws the held first piece of a line: from its start with the given neighbour point before
// it (a closed line) or free, and into the piece after it.
void drawHeldPiece(bool closed, float beforeX, float beforeY, float* work)
{
    NetworkPolylineBuffer& b = line();
    if (b.heldCount < 2) {
        b.heldCount = 0;
        return;
    }
    assert(b.heldCount < kNetworkLinePoints);
    const int fromBefore = b.continuedFromBefore, after = b.continuesAfter;
    const float bx = b.beforeX, by = b.beforeY, ax = b.afterX, ay = b.afterY;
    b.continuedFromBefore = closed ? -1 : 0;
    b.beforeX = beforeX;
    b.beforeY = beforeY;
    b.continuesAfter = -1;
    b.afterX = b.heldAfterX;
    b.afterY = b.heldAfterY;
    surfaceDrawNetworkContour(b.heldCount, b.heldX, b.heldY, work);
    b.heldCount = 0;
    b.continuedFromBefore = fromBefore;
    b.beforeX = bx;
    b.beforeY = by;
    b.continuesAfter = after;
    b.afterX = ax;
    b.afterY = ay;
}

}  // namespace

// A piece that follows a flushed one keeps its joint smooth; its far end is free.
void endOpenLine(float* work)
{
    NetworkPolylineBuffer& b = line();
    if (b.heldCount > 0) drawHeldPiece(false, 0.0f, 0.0f, work);
    b.continuesAfter = 0;
    if (b.count >= 2) surfaceDrawNetworkContour(b.count, b.x, b.y, work);
    emptyLine();
}

// The line is drawn with neighbour points on both sides, so that a smooth closed line has no
// corner at its start.
void endClosedLine(float* work)
{
    NetworkPolylineBuffer& b = line();
    const float step = kMinStepFactor * surfaceState.eps;
    if (b.count >= 1 && std::fabs(b.x[b.count - 1] - b.firstX) <= step &&
        std::fabs(b.y[b.count - 1] - b.firstY) <= step) {
        b.x[b.count - 1] = b.firstX;
        b.y[b.count - 1] = b.firstY;
    } else {
        surfaceAppendContourPoint(b.firstX, b.firstY, work);
    }
    if (b.heldCount > 0 && b.count >= 2)
        drawHeldPiece(true, b.x[b.count - 2], b.y[b.count - 2], work);
    if (b.count >= 3 && !std::isnan(b.secondX)) {
        if (!surfaceFlagOn(b.continuedFromBefore)) {
            b.continuedFromBefore = -1;
            b.beforeX = b.x[b.count - 2];
            b.beforeY = b.y[b.count - 2];
        }
        b.continuesAfter = -1;
        b.afterX = b.secondX;
        b.afterY = b.secondY;
    }
    if (b.count >= 2) surfaceDrawNetworkContour(b.count, b.x, b.y, work);
    emptyLine();
}

void startLineAt(float x, float y, float* work)
{
    NetworkPolylineBuffer& b = line();
    if (b.count <= 0) {
        putFirst(x, y);
    } else {
        surfaceAppendContourPoint(x, y, work);
    }
    b.firstX = x;
    b.firstY = y;
    // The point that will follow the start, where a closed line's end must lead into, is taken
    // when it is appended.
    b.secondX = NAN;
    b.secondY = NAN;
}

void holdFirstPieces(bool on)
{
    NetworkPolylineBuffer& b = line();
    if (!on) {
        b.holdFirstPiece = 0;
        return;
    }
    b.continuedFromBefore = 0;
    b.continuesAfter = 0;
    b.holdFirstPiece = -1;
    b.heldCount = 0;
}

void emptyLine()
{
    NetworkPolylineBuffer& b = line();
    b.count = 0;
    b.continuedFromBefore = 0;
    b.continuesAfter = 0;
}

void resetLine()
{
    NetworkPolylineBuffer& b = line();
    emptyLine();
    b.appended = -1;
    b.holdFirstPiece = 0;
    b.heldCount = 0;
}

}  // namespace surflib::tracer

namespace surflib {

using namespace tracer;

void surfaceAppendContourPoint(float x, float y, float* work)
{
    NetworkPolylineBuffer& b = line();
    flushIfFull(work);
    if (b.count <= 0) {
        b.appended = -1;
        return;
    }
    // A full buffer was drawn above: there is room for one more point.
    assert(b.count < kNetworkLinePoints);
    const float step = kMinStepFactor * surfaceState.eps;
    if (!(std::fabs(x - b.x[b.count - 1]) > step || std::fabs(y - b.y[b.count - 1]) > step)) {
        b.appended = -1;
        return;
    }
    b.x[b.count] = x;
    b.y[b.count] = y;
    ++b.count;
    b.appended = 0;
    if (b.count == 2 && std::isnan(b.secondX)) {
        b.secondX = x;
        b.secondY = y;
    }
    flushIfFull(work);
}

}  // namespace surflib
