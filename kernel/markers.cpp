// markers.cpp - marker symbols at the current point: 0 dot, 1 plus, 2 asterisk, 3 circle,
// 4 cross, 5 square, 6 triangle, 7 diamond, then filled and further forms.  The size follows
// the character height; the current point stays where it is.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "state.h"

namespace tarv {

void deviceMarker(double kx, double ky, int symbol)
{
    DeviceState& d = state().device;
    if (d.cr == nullptr) return;
    // Pending strokes and fills go onto the target first, so the marker lies above them.
    deviceFlushPending();
    double x, y;
    deviceMapPoint(kx, ky, x, y);
    if (!insideGuard(d, x, y)) return;  // a marker's half size is at most a tenth of that
    // Half the character height in device units, held between 1 and 1e4: a height of 10 at scale 2
    // gives s = 10, and a height of zero still draws a marker one unit across each way.
    double s = std::clamp(0.5 * std::fabs(static_cast<double>(state().text.height)) * deviceScale(),
                          1.0, 1.0e4);
    cairo_t* cr = d.cr;
    // Save and restore confine the colour, width, join, dash and antialias set below to this
    // marker.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    deviceSetColour(cr, state().line.colour);
    cairo_set_line_width(cr, deviceStrokeWidth());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // Markers are always drawn solid, whatever the current line style.
    cairo_set_dash(cr, nullptr, 0, 0.0);
    const double pi = std::numbers::pi;
    // Corners lie evenly on a circle of `radius`, the first at angle `start` counterclockwise; y
    // is subtracted because device y runs down. polygon(4, pi/4, s*sqrt2) puts corners at (x±s,
    // y±s), a square 2s wide.
    auto polygon = [&](int corners, double start, double radius) {
        for (int k = 0; k < corners; ++k) {
            double a = start + 2.0 * pi * k / corners;
            double px = x + radius * std::cos(a), py = y - radius * std::sin(a);
            if (k == 0) cairo_move_to(cr, px, py);
            else cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
    };
    auto spokes = [&](int count, double start) {
        for (int k = 0; k < count; ++k) {
            double a = start + pi * k / count;
            cairo_move_to(cr, x - s * std::cos(a), y + s * std::sin(a));
            cairo_line_to(cr, x + s * std::cos(a), y - s * std::sin(a));
        }
    };
    // The symbol is never negative here, so 16 and 17 draw as 0 and 1, and 15 falls to the filled
    // hexagon.
    int m = symbol % 16;
    bool filled = false;
    switch (m) {
    case 0:
        cairo_arc(cr, x, y, std::max(1.0, 0.25 * s), 0.0, 2.0 * pi);
        filled = true;
        break;
    case 1: spokes(2, 0.0); break;
    case 2: spokes(4, 0.0); break;
    case 3: cairo_arc(cr, x, y, s, 0.0, 2.0 * pi); break;
    case 4: spokes(2, pi / 4.0); break;
    case 5: polygon(4, pi / 4.0, s * std::numbers::sqrt2); break;
    case 6: polygon(3, pi / 2.0, s); break;
    case 7: polygon(4, 0.0, s); break;
    case 8:
        cairo_arc(cr, x, y, s, 0.0, 2.0 * pi);
        filled = true;
        break;
    case 9:
        polygon(4, pi / 4.0, s * std::numbers::sqrt2);
        filled = true;
        break;
    case 10:
        polygon(3, pi / 2.0, s);
        filled = true;
        break;
    case 11:
        polygon(4, 0.0, s);
        filled = true;
        break;
    case 12: polygon(3, -pi / 2.0, s); break;
    case 13:
        polygon(3, -pi / 2.0, s);
        filled = true;
        break;
    case 14: polygon(5, pi / 2.0, s); break;
    default:
        polygon(6, 0.0, s);
        filled = true;
        break;
    }
    if (filled) cairo_fill(cr);
    else cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace tarv

using namespace tarv;

void kernelDrawMarker(const int& symbol)
{
    if (tracing()) TraceLine("kernelDrawMarker").i(symbol).emit();
    // The pen position is only read, so the current point does not move.
    if (symbol < 0 || !deviceActive()) return;
    deviceMarker(state().pen.x, state().pen.y, symbol);
}
