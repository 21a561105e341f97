// State the kernel keeps and hands back: round trips of every enquiry, the library-open flags,
// the settings, and the format of the call log.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <functional>

#include "kernel_fixture.h"
#include "tarvcore.h"

namespace {

// Adds nothing to KernelTest; it only gathers the tests that read state back under one name.
class KernelState : public KernelTest {};

// One row of the round-trip table: `rule` labels the row in failure traces, `act` sets state
// through the kernel calls and `check` reads it back through the enquiries.
struct RoundTrip {
    const char* rule;
    std::function<void()> act;
    std::function<void()> check;
};

TEST_F(KernelState, EnquiriesReadBackWhatWasSet)
{
    const std::vector<RoundTrip> table = {
        {"text mode 1 reads back as 4 and leaves the other attributes",
         [] {
             // Size, angle and setting 196 are set before the text mode, so the check shows that
             // setting the mode leaves all three in place.
             kernelSetCharSize(7.5f, 12.0f);
             kernelSetCharAngle(30.0f);
             kernelSetTextSetting196(3);
             kernelSetTextMode(1);
         },
         [] {
             int mode, font, fifth;
             float w, h, a;
             kernelEnquireTextAttributes(mode, w, h, font, fifth, a);
             EXPECT_EQ(mode, 4);
             EXPECT_EQ(w, 7.5f);
             EXPECT_EQ(h, 12.0f);
             EXPECT_EQ(font, -1);
             EXPECT_EQ(fifth, 3);
             EXPECT_EQ(a, 30.0f);
         }},
        {"text mode 0 reads back as 0",
         [] {
             // Setting mode 1 first shows that a later 0 replaces it rather than being ignored.
             kernelSetTextMode(1);
             kernelSetTextMode(0);
         },
         [] {
             int mode, font, fifth;
             float w, h, a;
             kernelEnquireTextAttributes(mode, w, h, font, fifth, a);
             EXPECT_EQ(mode, 0);
         }},
        {"a dash pattern puts style -1 in force",
         [] {
             // Style 3 is put in force first, so reading -1 afterwards shows that the dash pattern
             // overrode it, through both enquiries.
             kernelSetLineStyle(3);
             kernelSetDashPattern(5.0f, 1.0f, 2.0f, 1.5f);
         },
         [] {
             // `style` starts at 0, so a check of -1 also fails if the enquiry leaves it
             // unwritten.
             int style = 0, pen, s2, colour, mode, reserved;
             float width, d[4];
             kernelEnquireLineStyle(style);
             EXPECT_EQ(style, -1);
             kernelEnquireLineAttributes(0, pen, s2, colour, width, mode, reserved);
             EXPECT_EQ(s2, -1);
             kernelEnquireDashPattern(d[0], d[1], d[2], d[3]);
             EXPECT_EQ(d[0], 5.0f);
             EXPECT_EQ(d[1], 1.0f);
             EXPECT_EQ(d[2], 2.0f);
             EXPECT_EQ(d[3], 1.5f);
         }},
        {"the six line values round trip", [] { kernelSetLineAttributes(0, 4, 2, 6, 1.25f, 2, 9); },
         [] {
             int pen, style, colour, mode, reserved;
             float width;
             kernelEnquireLineAttributes(0, pen, style, colour, width, mode, reserved);
             EXPECT_EQ(pen, 4);
             EXPECT_EQ(style, 2);
             EXPECT_EQ(colour, 6);
             EXPECT_EQ(width, 1.25f);
             EXPECT_EQ(mode, 2);
             EXPECT_EQ(reserved, 9);
             float w2;
             kernelEnquireLineWidth(w2);
             EXPECT_EQ(w2, 1.25f);
         }},
        {"a pen selects its colour; colour alone keeps the pen",
         [] {
             kernelSetPen(5);
             kernelSetColour(7);
         },
         [] {
             int pen, style, colour, mode, reserved;
             float width;
             kernelEnquireLineAttributes(0, pen, style, colour, width, mode, reserved);
             EXPECT_EQ(pen, 5);
             EXPECT_EQ(colour, 7);
         }},
        {"the eight mapping values round trip",
         [] { kernelSetMapping(0.0f, 1000.0f, 0.0f, 750.0f, 12.5f, 587.25f, 30.0f, 461.5f); },
         [] {
             // The values are binary fractions (12.5, 587.25, 461.5), exact in float, so the exact
             // comparisons below are sound.
             float m[8];
             kernelEnquireMapping(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7]);
             const float want[8] = {0.0f, 1000.0f, 0.0f, 750.0f, 12.5f, 587.25f, 30.0f, 461.5f};
             for (int k = 0; k < 8; ++k) EXPECT_EQ(m[k], want[k]) << k;
         }},
        {"pen and text share one current point", [] { kernelMovePen(12.0f, 34.0f); },
         [] {
             // Worked through: the pen moves to (12, 34) and the text position reads it; the text
             // position is then set to (50, 60), and a relative line of (5, -10) leaves the pen at
             // (55, 50).
             float x, y, u;
             kernelEnquireTextPosition(x, y, u);
             EXPECT_EQ(x, 12.0f);
             EXPECT_EQ(y, 34.0f);
             kernelSetTextPosition(50.0f, 60.0f);
             kernelDrawLineBy(5.0f, -10.0f);
             kernelEnquirePenPosition(x, y, u);
             EXPECT_EQ(x, 55.0f);
             EXPECT_EQ(y, 50.0f);
         }},
        {"curve ends round trip",
         [] { kernelSetCurveEnds(1.0f, 0.0f, 1.0f, 0.5f, -3.0f, 4.0f, 99.5f, -7.25f); },
         [] {
             float v[8];
             kernelEnquireCurveEnds(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
             const float want[8] = {1.0f, 0.0f, 1.0f, 0.5f, -3.0f, 4.0f, 99.5f, -7.25f};
             for (int k = 0; k < 8; ++k) EXPECT_EQ(v[k], want[k]) << k;
         }},
        {"picture space reads back in set order",
         [] { kernelSetPictureSpace(-5.0f, 95.0f, 10.0f, 60.0f); },
         [] {
             // `status` is preset to -1 and `v` to zeros, so an output the enquiry never writes
             // fails the check.
             int status = -1;
             float v[4] = {};
             kernelEnquirePictureSpace(status, 1, 4, v);
             EXPECT_EQ(status, 0);
             EXPECT_EQ(v[0], -5.0f);
             EXPECT_EQ(v[1], 95.0f);
             EXPECT_EQ(v[2], 10.0f);
             EXPECT_EQ(v[3], 60.0f);
         }},
        {"justification, font and control character round trip",
         [] {
             kernelSetTextJustification(1);
             kernelSetFont(3, 1);
             kernelSetControlChar("@", 1);
         },
         [] {
             int j, mode, font, fifth;
             float w, h, a;
             kernelEnquireTextJustification(j);
             EXPECT_EQ(j, 1);
             kernelEnquireTextAttributes(mode, w, h, font, fifth, a);
             EXPECT_EQ(font, 3);
             // The buffer is prefilled with 'x', so the expected "@  " shows that the enquiry pads
             // with blanks up to the length it is given.
             char c[3] = {'x', 'x', 'x'};
             kernelEnquireControlChar(c, 3);
             EXPECT_EQ(std::string(c, 3), "@  ");
         }},
        {"table entries round trip, index 1..16",
         [] {
             // Entries 1 and 16 are the two ends of the range; entry 2 is never set, so after the
             // reset it reads all zeros.
             kernelSetTableEntry(1, 5, -2, 3, 4);
             kernelSetTableEntry(16, -1, 0, 0, 7);
         },
         [] {
             int a, b, c, d;
             kernelEnquireTableEntry(1, a, b, c, d);
             EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{5, -2, 3, 4}));
             kernelEnquireTableEntry(16, a, b, c, d);
             EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{-1, 0, 0, 7}));
             kernelEnquireTableEntry(2, a, b, c, d);
             EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{0, 0, 0, 0}));
         }},
    };
    // Each row starts from resetState(), so no row sees settings left by an earlier one; act
    // always runs before check.
    for (const auto& row : table) {
        SCOPED_TRACE(row.rule);
        tarv::resetState();
        row.act();
        row.check();
    }
}

// No reset is called here, so these are the values the fixture leaves in force when a test begins.
TEST_F(KernelState, StartValues)
{
    int mode, font, fifth, j, pen, style, colour, wmode, reserved;
    float w, h, a, width;
    kernelEnquireTextAttributes(mode, w, h, font, fifth, a);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(w, 10.0f);
    EXPECT_EQ(h, 10.0f);
    EXPECT_EQ(font, -1);
    EXPECT_EQ(a, 0.0f);
    kernelEnquireTextJustification(j);
    EXPECT_EQ(j, -1);
    kernelEnquireLineAttributes(0, pen, style, colour, width, wmode, reserved);
    EXPECT_EQ(style, 0);
    EXPECT_EQ(colour, 1);
    EXPECT_EQ(width, 0.0f);
    char c = ' ';
    kernelEnquireControlChar(&c, 1);
    EXPECT_EQ(c, '*');
    // Default mapping: the whole picture space onto the whole default output area.
    float m[8];
    kernelEnquireMapping(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7]);
    EXPECT_EQ(m[0], 0.0f);
    EXPECT_EQ(m[1], 1000.0f);
    EXPECT_EQ(m[3], 750.0f);
    // Only the widths of the output area are checked (1000 by 750), so its offsets m[4] and m[6]
    // may be anything.
    EXPECT_EQ(m[5] - m[4], 1000.0f);
    EXPECT_EQ(m[7] - m[6], 750.0f);
}

TEST_F(KernelState, SettingsThePlatformFixes)
{
    EXPECT_EQ(kernelEnquireIntegerSetting(4), INT_MAX);
    EXPECT_EQ(kernelEnquireIntegerSetting(22), 0);
    EXPECT_EQ(kernelEnquireIntegerSetting(23), 0);
    EXPECT_EQ(kernelEnquireIntegerSetting(12345), 0);  // unknown code
    EXPECT_EQ(kernelEnquireRealSetting(2), FLT_MAX);
    EXPECT_EQ(kernelEnquireRealSetting(3), FLT_MIN);
    // Multiplying by 1000 staying above zero shows the value is the smallest positive normal
    // float, not zero.
    EXPECT_GT(1000.0f * kernelEnquireRealSetting(3), 0.0f);
    EXPECT_EQ(kernelEnquireRealSetting(-7), 0.0f);
    float v[6];
    kernelEnquireSettingBlock91(v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(v[4], 1.0f);
    // The tarv setters override the platform values; the block index is counted from 1, so index 5
    // changes v[4].
    tarv::setIntegerSetting(22, 1);
    tarv::setIntegerSetting(23, 3);
    tarv::setRealSetting(2, 1e30f);
    tarv::setSettingBlock91(5, 2.0f);
    EXPECT_EQ(kernelEnquireIntegerSetting(22), 1);
    EXPECT_EQ(kernelEnquireIntegerSetting(23), 3);
    EXPECT_EQ(kernelEnquireRealSetting(2), 1e30f);
    kernelEnquireSettingBlock91(v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(v[4], 2.0f);
    // resetState() puts the platform values back, as the zero for code 22 shows.
    tarv::resetState();
    EXPECT_EQ(kernelEnquireIntegerSetting(22), 0);
}

TEST_F(KernelState, SettingBlocksNeverWriteTheScratchArray)
{
    // The results start at -9 so that reading 0 shows they were written; the last call passes no
    // array at all.
    float scratch[2] = {123.0f, 456.0f};
    int r1 = -9, r2 = -9;
    kernelSettingBlock316(12, r1, r2, scratch);
    kernelSettingBlock315(0, r1, r2, scratch);
    kernelSettingBlock316(12, r1, r2, nullptr);
    EXPECT_EQ(r1, 0);
    EXPECT_EQ(r2, 0);
    EXPECT_EQ(scratch[0], 123.0f);
    EXPECT_EQ(scratch[1], 456.0f);
}

// Library flags survive kernelClose() and a plain resetState(); only resetState(true) clears them.
TEST_F(KernelState, LibraryFlagsLastTheProcess)
{
    int status = -1;
    kernelEnquireLibraryOpen(1, status);
    EXPECT_EQ(status, 0);
    kernelSetLibraryOpen(1, 1);
    kernelSetLibraryOpen(3, 1);
    kernelOpen();
    kernelOpenDevice();
    kernelCloseDevice();
    kernelClose();
    tarv::resetState();
    kernelEnquireLibraryOpen(1, status);
    EXPECT_EQ(status, 1);
    kernelSetLibraryOpen(3, 0);
    kernelEnquireLibraryOpen(3, status);
    EXPECT_EQ(status, 0);
    // A library number the kernel does not know reads as closed.
    kernelEnquireLibraryOpen(99, status);  // unknown library
    EXPECT_EQ(status, 0);
    kernelSetLibraryOpen(-4, 1);
    tarv::resetState(true);
    kernelEnquireLibraryOpen(1, status);
    EXPECT_EQ(status, 0);
}

TEST_F(KernelState, ReportErrorReturnsAndRecordsTheRoutineNameSetLast)
{
    const char* name = "kpAddGraphPolyline(GRAPOL)";
    // The length is given by strlen, so the whole name is taken with no cut.
    kernelSetRoutineName(2, name, static_cast<int>(std::strlen(name)));
    kernelReportError(515);
    kernelReportError(-547);
    // A name of nothing but blanks is recorded as the empty string.
    kernelSetRoutineName(2, "      ", 6);
    kernelReportError(42);
    ASSERT_EQ(tarv::errorLog().size(), 3u);
    EXPECT_EQ(tarv::errorLog()[0].number, 515);
    EXPECT_EQ(tarv::errorLog()[0].routine, name);
    EXPECT_EQ(tarv::errorLog()[1].number, -547);
    EXPECT_EQ(tarv::errorLog()[1].routine, name);
    EXPECT_EQ(tarv::errorLog()[2].routine, "");
}

// A long run of reports keeps only the latest ones in memory, in order, and counts them all;
// one report past the limit already drops the oldest.
TEST_F(KernelState, ErrorLogKeepsTheLatestReportsAndCountsAll)
{
    // The log may drop a batch of old records at once, so only a size between half the limit and
    // the limit is required.
    const int limit = static_cast<int>(tarv::kErrorLogLimit);
    for (int total : {limit + 1, 3 * limit + 5}) {
        SCOPED_TRACE(total);
        tarv::errorLogClear();
        for (int k = 1; k <= total; ++k) kernelReportError(k);
        const std::vector<tarv::ErrorRecord>& log = tarv::errorLog();
        ASSERT_LE(log.size(), tarv::kErrorLogLimit);
        ASSERT_GE(log.size(), tarv::kErrorLogLimit / 2);
        // The kept records must be the newest and consecutive: with total = limit + 1, the last
        // entry holds limit + 1, the one before it limit, and so on back.
        for (size_t i = 0; i < log.size(); ++i)
            EXPECT_EQ(log[i].number, total - static_cast<int>(log.size() - 1 - i));
        // errorCount() counts every report, including those dropped from the log.
        EXPECT_EQ(tarv::errorCount(), static_cast<std::uint64_t>(total));
    }
    tarv::errorLogClear();
    EXPECT_TRUE(tarv::errorLog().empty());
    EXPECT_EQ(tarv::errorCount(), 0u);
    kernelReportError(-7);
    EXPECT_EQ(tarv::errorCount(), 1u);
}

TEST_F(KernelState, ReportErrorEchoesOneLine)
{
    // With echo on, a positive number is printed as "error" and a negative one as "warning", each
    // on a line of its own.
    tarv::setErrorEcho(true);
    kernelSetRoutineName(2, "kpPlotGraph(GRAPH)", 18);
    ::testing::internal::CaptureStderr();
    kernelReportError(515);
    kernelReportError(-511);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "error 515 in kpPlotGraph(GRAPH)\nwarning -511 in kpPlotGraph(GRAPH)\n");
}

// The expected lines start with the first call below, so the call log must be empty when the test
// begins.
TEST_F(KernelState, CallLogFormat)
{
    float pts[4];
    int status;
    kernelMovePen(100.0f, 200.0f);
    kernelDrawText("Amplitude", 9);
    int mode, font, fifth;
    float w, h, a;
    // Every call makes one line; an enquiry appends "->" and its results, and the mode set as 1
    // reads back as 4.
    kernelSetTextMode(1);
    kernelEnquireTextAttributes(mode, w, h, font, fifth, a);
    kernelEnquirePictureSpace(status, 1, 4, pts);
    const float x[3] = {1, 2, 3}, y[3] = {4, 5, 6};
    kernelFillPolygon(0, 0, 0, x, y, 3);
    // The logged text keeps its trailing blanks, while the result, 2, counts only "ab".
    kernelUsedLength("ab  ", 4);
    // The length 18 cuts off "xyz", so only "kpPlotGraph(GRAPH)" is logged and used.
    kernelSetRoutineName(2, "kpPlotGraph(GRAPH)xyz", 18);
    // Reals are written shortest-first in %g style: 0.125 stays as it is and 1e-7 appears as
    // "1e-07".
    kernelDrawLineTo(0.125f, 1e-7f);
    char text[8];
    kernelFormatReal(12.5f, -6, 2, text, 8);
    const int counts[2] = {3, 1};
    const float mx[4] = {0, 1, 0, 5}, my[4] = {0, 0, 1, 5};
    // The counts [3 1] split the four points into rings of 3 and 1; the log lists counts, then all
    // x, then all y.
    kernelFillMultiPolygon(1, 2, 0, 2, counts, mx, my);
    kernelReportError(-503);
    const std::vector<std::string> want = {
        "kernelMovePen 100 200",
        "kernelDrawText \"Amplitude\"",
        "kernelSetTextMode 1",
        "kernelEnquireTextAttributes -> 4 10 10 -1 0 0",
        "kernelEnquirePictureSpace 1 4 -> 0 [0 1000 0 750]",
        "kernelFillPolygon 0 0 0 [1 2 3] [4 5 6] 3",
        "kernelUsedLength \"ab  \" -> 2",
        "kernelSetRoutineName 2 \"kpPlotGraph(GRAPH)\"",
        "kernelDrawLineTo 0.125 1e-07",
        "kernelFormatReal 12.5 -6 2 -> \"12.50\"",
        "kernelFillMultiPolygon 1 2 0 2 [3 1] [0 1 0 5] [0 0 1 5]",
        "kernelReportError -503",
    };
    EXPECT_EQ(tarv::traceLines(), want);
}

// Every input text is logged as the caller gave it, cut to its length: trailing blanks kept,
// whatever the operation makes of them.
TEST_F(KernelState, CallLogKeepsTheTrailingBlanksOfInputTexts)
{
    // Cut to 10 characters the text is "d18.png" followed by three blanks, and each case must log
    // exactly that.
    const char* const text = "d18.png   xyz";  // ten characters before the cut
    const struct {
        const char* operation;
        std::function<void()> call;
    } cases[] = {
        {"kernelSelectOutput", [&] { kernelSelectOutput(text, 10); }},
        {"kernelSetRoutineName 2", [&] { kernelSetRoutineName(2, text, 10); }},
        {"kernelDrawText", [&] { kernelDrawText(text, 10); }},
        {"kernelUsedLength", [&] { kernelUsedLength(text, 10); }},
        {"kernelEnquireUsedLength",
         [&] {
             int used = 0;
             kernelEnquireUsedLength(text, 10, used);
         }},
        {"kernelEnquireTextExtent",
         [&] {
             float e[5];
             kernelEnquireTextExtent(text, 10, e[0], e[1], e[2], e[3], e[4]);
         }},
        {"kernelSetControlChar", [&] { kernelSetControlChar(text, 10); }},
    };
    for (const auto& c : cases) {
        tarv::traceClear();
        c.call();
        ASSERT_FALSE(tarv::traceLines().empty()) << c.operation;
        const std::string want = std::string(c.operation) + " \"d18.png   \"";
        EXPECT_EQ(tarv::traceLines()[0].substr(0, want.size()), want);
    }
}

TEST_F(KernelState, CaptureKeepsNothingWhenOff)
{
    // Capture that is off throws calls away rather than holding them: after it is turned back on,
    // only the one new call appears.
    tarv::traceCapture(false);
    kernelMovePen(1.0f, 2.0f);
    EXPECT_TRUE(tarv::traceLines().empty());
    tarv::traceCapture(true);
    kernelMovePen(1.0f, 2.0f);
    EXPECT_EQ(tarv::traceLines().size(), 1u);
    tarv::traceClear();
    EXPECT_TRUE(tarv::traceLines().empty());
}

}  // namespace
