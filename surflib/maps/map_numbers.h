// map_numbers.h - number labels: a real written as a label of at most nine characters at a
// picture point, the text of such a label, and the direction labels are written in.
#ifndef SURFLIB_MAPS_MAP_NUMBERS_H
#define SURFLIB_MAPS_MAP_NUMBERS_H

namespace surflib {

// A real as a label of at most 9 characters: width > 0 right-aligned ending at X, width < 0
// left-trimmed starting at X.  |width| over 9 is cut to 9 (warning -12), negative decimals to
// 0, both in the caller's arguments.  power: the value is shown times 10^power (9999: as is).
void surfaceDrawNumber(float X, float Y, float value, int& width, int& decimals, int power);
void surfaceDrawFixedNumber(float X, float Y, float value, int& width, int power);
// The text size (height) and direction (angle in degrees from the x axis) of the labels
// written next; width is not used.
void surfaceSetLabelDirection(float width, float height, float angle);

// Formats value as the label text of surfaceDrawNumber (decimals > 0) or of
// surfaceDrawFixedNumber (decimals 0) into text[10]; |width| <= 9.  Returns the field length.
int surfaceFormatNumber(double value, int width, int decimals, char* text);

}  // namespace surflib

#endif
