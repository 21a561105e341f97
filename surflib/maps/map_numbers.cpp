// map_numbers.cpp - the number labels of maps, frames and keys: a real formatted into a
// field of at most nine characters (fixed decimals, or rounded to a whole number), written
// right-aligned or left-trimmed at a picture point, and the direction labels are written in.
#include "maps/map_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/errors.h"
#include "maps/intervals.h"
#include "core/kernel_layer.h"
#include "core/numeric.h"
#include "core/state.h"

using namespace surflib;

namespace {

constexpr int kMaxLabel = 9;
constexpr int kLabelText = 10;

void limitWidth(int& width)
{
    if (width > kMaxLabel || width < -kMaxLabel) {
        surfaceReportError(kLabelTooWide);
        width = width > 0 ? kMaxLabel : -kMaxLabel;
    }
}

// Puts the label text[0..9] at (X, Y): width > 0 right-aligned ending at X (measured extent,
// at most 10 digit widths), otherwise starting at X with leading blanks trimmed when width < 0.
void placeLabel(float X, float Y, const char* text, int width)
{
    SurfaceLibraryState& s = surfaceState;
    int end = kLabelText;
    while (end > 0 && text[end - 1] == ' ') --end;
    int start = 0;
    if (width < 0) {
        while (start < end && text[start] == ' ') ++start;
    }
    const int length = end - start;
    s.lastUsedLength = width < 0 ? -length : length;
    if (length <= 0) return;

    float x = X;
    const int control = 1;  // a label of '*' is drawn as it stands
    if (width > 0) {
        int status = 0;
        float extent = 0.0f, r2 = 0.0f, r3 = 0.0f, height = 0.0f;
        surfaceMeasureText(text + start, length, status, extent, r2, r3, height, control);
        x = X - std::min(extent, 10.0f * s.digitWidth);
    }
    surfaceSuspendLineStyle();
    if (s.outputEnabled == 1) surfaceDrawText(x, Y, text + start, length, control);
    surfaceResumeLineStyle();
}

}  // namespace

namespace surflib {

// ---- Number texts ---------------------------------------------------------------------------

int surfaceFormatNumber(double value, int width, int decimals, char* text)
{
    std::memset(text, ' ', kLabelText);
    int field = std::min(width < 0 ? -width : width, kMaxLabel);
    decimals = std::clamp(decimals, 0, 40);
    char digits[96];
    int length = sizeof digits;
    if (std::isfinite(value) && std::fabs(value) < 1.0e40) {
        length = std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
        if (length > 1 && digits[0] == '-' &&
            std::strspn(digits + 1, "0.") == static_cast<size_t>(length - 1)) {
            // A value just below zero that shows only zeros is written without its sign.
            std::memmove(digits, digits + 1, static_cast<size_t>(length));
            length -= 1;
        }
    }
    if (field == 0) field = std::min(length, kMaxLabel);  // the shortest form
    const char* shown = digits;
    if (length > field && decimals > 0) {
        // A leading zero before the decimal point is dropped when that makes the number fit.
        if (length - 1 == field && std::strncmp(digits, "0.", 2) == 0) {
            shown = digits + 1;
            length -= 1;
        } else if (length - 1 == field && std::strncmp(digits, "-0.", 3) == 0) {
            digits[1] = '-';
            shown = digits + 1;
            length -= 1;
        }
    }
    if (length > field || length <= 0) {
        std::memset(text, '*', field);
        return field;
    }
    std::memcpy(text + field - length, shown, length);
    // A blank just before the decimal point becomes "0"; a "-" there becomes "-0" when there
    // is room before it.
    for (int i = 1; i < field; ++i) {
        if (text[i] != '.') continue;
        if (text[i - 1] == ' ') {
            text[i - 1] = '0';
        } else if (text[i - 1] == '-' && i >= 2 && text[i - 2] == ' ') {
            text[i - 2] = '-';
            text[i - 1] = '0';
        }
        break;
    }
    return field;
}

// ---- Number labels --------------------------------------------------------------------------

void surfaceDrawNumber(float X, float Y, float value, int& width, int& decimals, int power)
{
    if (decimals < 0) decimals = 0;
    if (decimals == 0) {
        surfaceDrawFixedNumber(X, Y, value, width, power);
        return;
    }
    double v = value;
    if (std::fabs(static_cast<double>(power)) < surfacePowerLimit()) {
        v = std::pow(10.0, power) * v;
    }
    limitWidth(width);
    char text[kLabelText];
    surfaceFormatNumber(v, width, decimals, text);
    placeLabel(X, Y, text, width);
}

void surfaceDrawFixedNumber(float X, float Y, float value, int& width, int power)
{
    double v = value;
    if (std::fabs(static_cast<double>(power)) < surfacePowerLimit()) {
        const double scale = std::pow(10.0, std::abs(power));
        v = power >= 0 ? v * scale : v / scale;
    }
    v = std::round(v);  // halves away from zero
    limitWidth(width);
    char text[kLabelText];
    const double largest = static_cast<double>(surfaceState.integerSetting4);
    if (!std::isfinite(v) || std::fabs(v) >= largest) {
        // Beyond the kernel's integers: the field shows that the number does not fit.
        const int field = width == 0 ? kMaxLabel : std::abs(width);
        std::memset(text, ' ', kLabelText);
        std::memset(text, '*', field);
    } else {
        surfaceFormatNumber(v, width, 0, text);
    }
    placeLabel(X, Y, text, width);
}

void surfaceSetLabelDirection(float /*width*/, float height, float angle)
{
    surfaceSetTextSize(height);
    const double a = (static_cast<double>(angle) + 90.0) * 0.0174533;
    surfaceState.labelDirection[0] = surfaceNarrow(std::cos(a));
    surfaceState.labelDirection[1] = surfaceNarrow(std::sin(a));
    surfaceSetTextAngle(surfaceState.labelDirection[0], surfaceState.labelDirection[1]);
}

}  // namespace surflib
