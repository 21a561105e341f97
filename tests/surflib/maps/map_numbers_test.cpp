// Tests of the number labels: a table of values, widths, decimals and powers against the text
// written and where it starts, labels measured with the output off, the cap on a label's
// extent, and the label direction.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/kernel_layer.h"
#include "maps/map_numbers.h"
#include "surface_test.h"
#include "tterrlib.h"

using namespace surflib;

using Lines = std::vector<std::string>;
using MapNumberTest = OpenSurfaceTest;

// Each row draws one label with its call at (200, 300), then checks the text position and text the
// kernel got, the last used length, the width and decimals as the call left them, and the errors
// reported.
TEST_F(MapNumberTest, NumberLabels)
{
    struct Row {
        float value;
        int width, decimals, power;
        std::string text;
        // A positive width ends the label at X = 200, ten picture units a character, so width 5
        // starts at 150. A negative width starts the label at 200, and the used length comes back
        // negative.
        float x;   // where the label starts (the call is at X = 200)
        int used;  // last used length
        int widthAfter, decimalsAfter;
        std::vector<int> errors;
    };
    // A width over 9 is cut to 9 with kLabelTooWide, so width 12 starts at 110. Power 2 scales 2.5
    // to " 250.0" and power -2 scales it to "0.025". A value that does not fit, or NAN, is written
    // as stars. Decimals of -1 come back as 0.
    const Row rows[] = {
        {0.5f, 5, 2, 9999, " 0.50", 150, 5, 5, 2, {}},
        {-0.5f, 5, 2, 9999, "-0.50", 150, 5, 5, 2, {}},
        {-0.5f, -7, 2, 9999, "-0.50", 200, -5, -7, 2, {}},
        {12.345f, 12, 2, 9999, "    12.35", 110, 9, 9, 2, {asReported(kLabelTooWide)}},
        {12.345f, -12, 2, 9999, "12.35", 200, -5, -9, 2, {asReported(kLabelTooWide)}},
        {123456.7f, 5, 2, 9999, "*****", 150, 5, 5, 2, {}},
        {0.5f, 3, 2, 9999, ".50", 170, 3, 3, 2, {}},
        {-0.5f, 4, 2, 9999, "-.50", 160, 4, 4, 2, {}},
        {2.5f, 4, 1, 2, "****", 160, 4, 4, 1, {}},
        {2.5f, 6, 1, 2, " 250.0", 140, 6, 6, 1, {}},
        {2.5f, 5, 3, -2, "0.025", 150, 5, 5, 3, {}},
        {NAN, 5, 2, 9999, "*****", 150, 5, 5, 2, {}},
        {1234.5f, 6, -1, 9999, "  1235", 140, 6, 6, 0, {}},
        {2.5f, 4, 0, 0, "   3", 160, 4, 4, 0, {}},
        {-2.5f, -4, 0, 9999, "-3", 200, -2, -4, 0, {}},
        {12345.0f, 6, 0, -2, "   123", 140, 6, 6, 0, {}},
        {3.0e9f, 9, 0, 9999, "*********", 110, 9, 9, 0, {}},
        {7.0f, 0, 0, 9999, "7", 200, 1, 0, 0, {}},
        {1.5f, 99, 0, 40, "        2", 110, 9, 9, 0, {asReported(kLabelTooWide)}},
        {1.0e30f, 9, 0, 9999, "*********", 110, 9, 9, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.value << " " << r.width << " " << r.decimals << " " << r.power);
        // These are copies because the call takes width and decimals by reference and may rewrite
        // them.
        int width = r.width, decimals = r.decimals;
        // The log is cleared and the capture restarted for each row, so reported() and calls()
        // hold only this row's call.
        tarv::errorLogClear();
        capture();
        surfaceDrawNumber(200.0f, 300.0f, r.value, width, decimals, r.power);
        const Lines lines = calls();
        char x[32];
        // %g writes 150.0f as "150", which is how the call log prints the position.
        std::snprintf(x, sizeof x, "%g", r.x);
        EXPECT_EQ(only(lines, "kernelSetTextPosition"),
                  Lines({"kernelSetTextPosition " + std::string(x) + " 300"}));
        EXPECT_EQ(only(lines, "kernelDrawText"), Lines({"kernelDrawText \"" + r.text + "\""}));
        EXPECT_EQ(surfaceState.lastUsedLength, r.used);
        EXPECT_EQ(width, r.widthAfter);
        EXPECT_EQ(decimals, r.decimalsAfter);
        EXPECT_EQ(reported(), r.errors);
    }
}

TEST_F(MapNumberTest, LabelsAreMeasuredButNotDrawnWithOutputOff)
{
    surfaceState.outputEnabled = 0;
    int width = 6, decimals = 1;
    capture();
    surfaceDrawNumber(200.0f, 300.0f, 3.25f, width, decimals, 9999);
    const Lines lines = calls();
    EXPECT_TRUE(only(lines, "kernelDrawText").empty());
    // The label is still measured once, so lastUsedLength is set as if the label had been drawn.
    EXPECT_EQ(only(lines, "kernelEnquireTextExtent").size(), 1u);
    EXPECT_EQ(surfaceState.lastUsedLength, 6);
}

TEST_F(MapNumberTest, LabelExtentIsCappedAtTenDigitWidths)
{
    // The label " -1234.50" measures 90, which is over the cap of ten digit widths (10 × 4 = 40),
    // so the label starts at 200 - 40 = 160.
    surfaceState.digitWidth = 4.0f;  // the kernel measures 10 per character
    int width = 9, decimals = 2;
    capture();
    surfaceDrawNumber(200.0f, 0.0f, -1234.5f, width, decimals, 9999);
    EXPECT_EQ(only(calls(), "kernelSetTextPosition"), Lines({"kernelSetTextPosition 160 0"}));
}

TEST_F(MapNumberTest, LabelDirectionSetsHeightAndAngle)
{
    kernelSetCharSize(8.0f, 16.0f);
    // Height 20 with the 8:16 ratio kept gives width 10. The stored direction is at 30 + 90 = 120
    // degrees.
    surfaceSetLabelDirection(99.0f, 20.0f, 30.0f);
    int mode = 0, font = 0, fifth = 0;
    float w = 0, h = 0, angle = 0;
    kernelEnquireTextAttributes(mode, w, h, font, fifth, angle);
    EXPECT_FLOAT_EQ(w, 10.0f);
    EXPECT_FLOAT_EQ(h, 20.0f);
    EXPECT_NEAR(angle, 30.0f, 1e-3);
    EXPECT_NEAR(surfaceState.labelDirection[0], std::cos(120.0 * M_PI / 180.0), 1e-5);
    EXPECT_NEAR(surfaceState.labelDirection[1], std::sin(120.0 * M_PI / 180.0), 1e-5);
}
