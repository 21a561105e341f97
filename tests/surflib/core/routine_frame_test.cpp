// Tests of the routine frame: the kernel calls of a first call of the process, the save and
// restore of the caller's kernel state around drawing routines, the error reporter, the
// routine table and library open and close.
#include <array>
#include <set>
#include <string>
#include <utility>

#include "core/routine_frame.h"
#include "surface_test.h"
#include "tterrlib.h"

using namespace surflib;

namespace {

// Everything of the kernel the frame may touch, read back through the enquiries.
struct KernelSnapshot {
    // Filled in the argument order of kernelEnquireTextAttributes: text mode, width, height, font,
    // fifth and angle; justification, style and colour come from their own enquiries.
    int mode = 0, font = 0, fifth = 0, justification = 0, style = 0, colour = 0;
    float width = 0, height = 0, angle = 0;
    std::array<float, 4> dash{};
    // Kernel table entries 1 to 16, four values each, entry i stored at index i - 1.
    std::array<std::array<int, 4>, 16> table{};
    // The single character read back by kernelEnquireControlChar.
    std::string control;

    // Builds the snapshot from enquiries alone, so two snapshots taken around a routine show what
    // it left changed; expectSame compares them field by field.
    static KernelSnapshot take()
    {
        KernelSnapshot s;
        kernelEnquireTextAttributes(s.mode, s.width, s.height, s.font, s.fifth, s.angle);
        kernelEnquireTextJustification(s.justification);
        // Only the style and colour of line set 0 are kept; the pen, width, width mode and last
        // value are read and dropped.
        int pen = 0, widthMode = 0, reserved = 0;
        float lineWidth = 0;
        kernelEnquireLineAttributes(0, pen, s.style, s.colour, lineWidth, widthMode, reserved);
        kernelEnquireDashPattern(s.dash[0], s.dash[1], s.dash[2], s.dash[3]);
        for (int i = 1; i <= 16; ++i) {
            auto& e = s.table[i - 1];
            kernelEnquireTableEntry(i, e[0], e[1], e[2], e[3]);
        }
        // A one-character buffer preset to a space; exactly one character of it is copied into
        // control.
        char ch[1] = {' '};
        kernelEnquireControlChar(ch, 1);
        s.control.assign(ch, 1);
        return s;
    }
};

// A caller's kernel drawing state.
struct CallerState {
    const char* name;
    int textMode;  // 0 or 1
    int font;      // -1: none
    float angle;
    // With -1, applyCallerState sets the dash pattern 5 2 1 2 in place of a line style, and the
    // entry then reads that pattern back.
    int style;  // -1: the dash pattern below
    int colour;
    int justification;
    // Table entries 1 to 3 get these first values; their other three values come from
    // applyCallerState.
    int firstTableValues[3];  // entries 1, 2, 3; the others stay 0
};

// The rows vary what the entry and exit must touch: row 1 needs the justification, dashes and a
// negated table value 3 restored, row 2 a positive value 7 negated, row 3 a selected font that the
// exit reselects.
const CallerState kCallerStates[] = {
    {"plain", 0, -1, 0.0f, 0, 1, -1, {0, 0, 0}},
    {"text mode 1, angle 30, dashes, table 3 0 -2", 1, -1, 30.0f, -1, 3, 1, {3, 0, -2}},
    {"style 4, centred, table all positive", 0, -1, 0.0f, 4, 5, 0, {7, 1, 2}},
    {"font selected, upright", 0, 7, 0.0f, 2, 6, -1, {3, 0, -2}},
};

// Every row gets the character size 12 by 18; the font only when one is given; entries 1 to 3
// become (v, 10, 20, 30), (v, 11, 20, 30) and (v, 12, 20, 30), and entries 4 to 16 are left as
// they were.
void applyCallerState(const CallerState& c)
{
    kernelSetTextMode(c.textMode);
    kernelSetCharSize(12.0f, 18.0f);
    if (c.font != -1) kernelSetFont(c.font, 0);
    kernelSetCharAngle(c.angle);
    if (c.style == -1) {
        kernelSetDashPattern(5.0f, 2.0f, 1.0f, 2.0f);
    } else {
        kernelSetLineStyle(c.style);
    }
    kernelSetColour(c.colour);
    kernelSetTextJustification(c.justification);
    for (int i = 0; i < 3; ++i) kernelSetTableEntry(i + 1, c.firstTableValues[i], 10 + i, 20, 30);
}

// With a font selected the exit reselects the font and leaves size, angle and text mode to it.
void expectSame(const KernelSnapshot& a, const KernelSnapshot& b, const std::string& row,
                bool textToFont = false)
{
    SCOPED_TRACE(row);
    // The font, justification, line, dash, table and control character are compared in every case.
    EXPECT_EQ(a.font, b.font);
    if (!textToFont) {
        EXPECT_EQ(a.mode, b.mode);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_EQ(a.angle, b.angle);
    }
    EXPECT_EQ(a.justification, b.justification);
    EXPECT_EQ(a.style, b.style);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.dash, b.dash);
    EXPECT_EQ(a.table, b.table);
    EXPECT_EQ(a.control, b.control);
}

// Expected log of the entry's pass over the 16 table entries after applyCallerState: a read of
// each entry, and for a positive first value a write of its negation with the other values kept.
// For {3, 0, -2}: entry 1 reads "3 10 20 30" and is written back as "-3 10 20 30"; entries 2 and 3
// are only read, and entries 4 to 16 read as zeros.
std::vector<std::string> tableEnquiries(const int* firstValues)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 16; ++i) {
        const int a = i <= 3 ? firstValues[i - 1] : 0;
        // 9 + i gives 10, 11 and 12 for entries 1 to 3, the second values applyCallerState wrote.
        const std::string b = i <= 3 ? std::to_string(9 + i) + " 20 30" : "0 0 0";
        lines.push_back("kernelEnquireTableEntry " + std::to_string(i) + " -> " +
                        std::to_string(a) + " " + b);
        if (a > 0) {
            lines.push_back("kernelSetTableEntry " + std::to_string(i) + " " + std::to_string(-a) +
                            " " + b);
        }
    }
    return lines;
}

}  // namespace

class RoutineFrameTest : public SurfaceTest {};

// CIRPTS is not among the drawing routines, so after opening the library and writing the defaults
// nothing of the caller's text or line state is saved or restored; the last call blanks the
// routine name with six spaces.
TEST_F(RoutineFrameTest, FirstCallOfTheProcessOpensTheLibraryAndWritesTheDefaults)
{
    capture();
    CIRPTS(5);
    const std::vector<std::string> expected = {
        "kernelSetRoutineName 2 \"krSetInterpolationPatch(CIRPTS)\"",
        "kernelEnquireLibraryOpen 3 -> 0",
        "kernelSetLibraryOpen 3 1",
        "kernelEnquireRealSetting 2 -> 3.40282e+38",
        "kernelEnquireIntegerSetting 4 -> 2147483647",
        "kernelEnquireSettingBlock91 -> 0 0 0 0 1 0",
        "kernelEnquireTextAttributes -> 0 10 10 -1 0 0",
        "kernelEnquireTextExtent \"8\" -> 10 1 10 10 1",
        "kernelEnquireLineAttributes 0 -> 1 0 1 0 1 0",
        "kernelEnquirePictureSpace 1 4 -> 0 [0 1000 0 750]",
        "kernelEnquireLineAttributes 0 -> 1 0 1 0 1 0",
        "kernelSetRoutineName 2 \"      \"",
    };
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(surfaceState.contour.patchPoints, 5);
}

TEST_F(RoutineFrameTest, FirstDrawingRoutineSavesTheCallerBeforeTheDefaultsMeasure)
{
    kernelSetCharSize(6.0f, 9.0f);
    kernelSetCharAngle(30.0f);
    capture();
    {
        // The scope is opened and closed at once, so the log holds only the frame's entry and
        // exit.
        SurfaceRoutineScope frame(SurfaceRoutineId::DRACON);
    }
    const std::vector<std::string> lines = calls();
    ASSERT_GE(lines.size(), 12u);
    // The entry: routine name, open check and open, then the text state saved and set to the
    // library's (text mode 1, angle 0), justification and line style read and set.
    const std::vector<std::string> head(lines.begin(), lines.begin() + 11);
    const std::vector<std::string> expected = {
        "kernelSetRoutineName 2 \"krDrawGriddedContourMap(DRACON)\"",
        "kernelEnquireLibraryOpen 3 -> 0",
        "kernelSetLibraryOpen 3 1",
        "kernelEnquireTextAttributes -> 0 6 9 -1 0 30",
        "kernelSetTextMode 1",
        "kernelEnquireTextAttributes -> 4 6 9 -1 0 30",
        "kernelSetCharAngle 0",
        "kernelEnquireTextJustification -> -1",
        "kernelEnquireLineAttributes 0 -> 1 0 1 0 1 0",
        "kernelSetLineStyle 0",
        "kernelSetSetting21 1",
    };
    EXPECT_EQ(head, expected);
    // The defaults come after the 16 table entries and measure "8" in the library's text
    // conditions (angle 0, text mode 1).
    const std::vector<std::string> measure = only(lines, "kernelEnquireTextExtent");
    ASSERT_EQ(measure.size(), 1u);
    EXPECT_EQ(measure[0], "kernelEnquireTextExtent \"8\" -> 6 1 9 9 1");
    // The first 11 calls are followed by the 16 table reads, none of them written since no first
    // value is positive, so the defaults' first enquiry sits at index 27.
    EXPECT_EQ(lines[11 + 16], "kernelEnquireRealSetting 2 -> 3.40282e+38");
    // The defaults measured "8" with the caller's size 6 by 9 but at angle 0, giving a digit width
    // of 6 and a character height of 9.
    EXPECT_EQ(surfaceState.digitWidth, 6.0f);
    EXPECT_EQ(surfaceState.charHeight, 9.0f);
    // and the caller's angle is back afterwards
    KernelSnapshot after = KernelSnapshot::take();
    EXPECT_EQ(after.angle, 30.0f);
    EXPECT_EQ(after.mode, 0);
}

TEST_F(RoutineFrameTest, DrawingRoutineEntryAndExitCalls)
{
    // The library is already open, so the entry log below reads the open flag as 1 and writes no
    // defaults.
    CIRPTS(5);  // the library is open and the defaults are written
    const CallerState& c = kCallerStates[1];
    applyCallerState(c);
    capture();
    {
        SurfaceRoutineScope frame(SurfaceRoutineId::ADDCON);
    }
    const std::vector<std::string> lines = calls();
    // No text mode switch appears since the caller already set text mode 1 (read back as 4);
    // justification is set to -1 only because the caller's is 1; the dash pattern is read only
    // because the style is -1.
    std::vector<std::string> expected = {
        "kernelSetRoutineName 2 \"krAddGriddedContour(ADDCON)\"",
        "kernelEnquireLibraryOpen 3 -> 1",
        "kernelEnquireTextAttributes -> 4 12 18 -1 0 30",
        "kernelSetCharAngle 0",
        "kernelEnquireTextJustification -> 1",
        "kernelSetTextJustification -1",
        "kernelEnquireLineAttributes 0 -> 1 -1 3 0 1 0",
        "kernelEnquireDashPattern -> 5 2 1 2",
        "kernelSetLineStyle 0",
        "kernelSetSetting21 1",
    };
    for (const std::string& l : tableEnquiries(c.firstTableValues)) expected.push_back(l);
    // The exit begins by reading the line attributes again, then restores size, angle, text mode,
    // justification, the caller's dashes (its style was -1) and colour.
    expected.push_back("kernelEnquireLineAttributes 0 -> 1 0 3 0 1 0");
    expected.push_back("kernelSetCharSize 12 18");
    expected.push_back("kernelSetCharAngle 30");
    expected.push_back("kernelSetTextMode 1");
    expected.push_back("kernelSetTextJustification 1");
    expected.push_back("kernelSetDashPattern 5 2 1 2");
    expected.push_back("kernelSetColour 3");
    // The exit reads and writes back all 16 entries: it puts the caller's first value in place of
    // the one read and keeps the rest as read. Entry 1 reads -3 and is written as 3; entry 3 reads
    // its own -2 and is written as -2.
    for (int i = 1; i <= 16; ++i) {
        const int a = i <= 3 ? c.firstTableValues[i - 1] : 0;
        const int inside = a > 0 ? -a : a;
        const std::string rest = i <= 3 ? std::to_string(9 + i) + " 20 30" : "0 0 0";
        expected.push_back("kernelEnquireTableEntry " + std::to_string(i) + " -> " +
                           std::to_string(inside) + " " + rest);
        expected.push_back("kernelSetTableEntry " + std::to_string(i) + " " + std::to_string(a) +
                           " " + rest);
    }
    expected.push_back("kernelSetRoutineName 2 \"      \"");
    EXPECT_EQ(lines, expected);
}

TEST_F(RoutineFrameTest, CallerKernelStateSurvivesEveryRoutine)
{
    CIRPTS(5);
    const SurfaceRoutineId routines[] = {SurfaceRoutineId::CONDEF, SurfaceRoutineId::DRACON};
    for (const CallerState& c : kCallerStates) {
        for (SurfaceRoutineId id : routines) {
            // A drawFlag of 1 marks a drawing routine; CONDEF is a settings routine and DRACON a
            // drawing one, so each caller state meets both kinds.
            const bool drawing = surfaceRoutineEntry(id).drawFlag == 1;
            const std::string row = std::string(c.name) + (drawing ? " / drawing" : " / settings");
            applyCallerState(c);
            const KernelSnapshot before = KernelSnapshot::take();
            {
                SurfaceRoutineScope frame(id);
                const KernelSnapshot inside = KernelSnapshot::take();
                // Inside a drawing routine the kernel holds the library's state: style 0, angle 0,
                // justification -1, text mode read as 4, and positive first table values negated.
                if (drawing) {
                    SCOPED_TRACE(row);
                    EXPECT_EQ(inside.style, 0);
                    EXPECT_EQ(inside.angle, 0.0f);
                    EXPECT_EQ(inside.justification, -1);
                    EXPECT_EQ(inside.mode, 4);
                    for (int i = 0; i < 3; ++i) {
                        const int a = c.firstTableValues[i];
                        EXPECT_EQ(inside.table[i][0], a > 0 ? -a : a);
                    }
                } else {
                    expectSame(before, inside, row + " inside");
                }
            }
            const KernelSnapshot after = KernelSnapshot::take();
            // For a drawing routine under a selected font the exit reselects the font, so size,
            // angle and text mode are not compared.
            expectSame(before, after, row, drawing && c.font != -1);
        }
    }
}

TEST_F(RoutineFrameTest, ExitPutsBackOnlyTheFirstValueOfTableEntries)
{
    CIRPTS(5);
    kernelSetTableEntry(1, 3, 4, 5, 6);
    {
        SurfaceRoutineScope frame(SurfaceRoutineId::LINCON);
        // The routine writes entry 1 wholly; after the exit only the first value returns to the
        // caller's 3, so the entry reads (3, 9, 8, 7), not (3, 4, 5, 6).
        kernelSetTableEntry(1, -3, 9, 8, 7);
    }
    int a = 0, b = 0, c = 0, d = 0;
    kernelEnquireTableEntry(1, a, b, c, d);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({3, 9, 8, 7}));
}

TEST_F(RoutineFrameTest, FontIsReselectedByTheAngleThreshold)
{
    struct Row {
        float angle;
        const char* expected;  // the font call at exit, "" for none
    };
    const Row rows[] = {{5.0f, "kernelSetFont 7 0"}, {20.0f, "kernelSetFont 7 1"}, {10.0f, ""}};
    CIRPTS(5);
    // Each row selects font 7 and sets an angle against this threshold: 5 gives the reselection
    // "kernelSetFont 7 0", 20 gives "kernelSetFont 7 1", and 10 gives no font call.
    tarv::setRealSetting(3, 1.0f);  // threshold 10 degrees
    for (const Row& r : rows) {
        kernelSetFont(7, 0);
        kernelSetCharAngle(r.angle);
        capture();
        {
            SurfaceRoutineScope frame(SurfaceRoutineId::CONGRD);
        }
        const std::vector<std::string> lines = calls();
        std::vector<std::string> expected;
        // An empty expected string stands for no font call at all.
        if (*r.expected) expected.push_back(r.expected);
        EXPECT_EQ(only(lines, "kernelSetFont"), expected) << r.angle;
        // size, angle and text mode are left to the font
        EXPECT_TRUE(only(lines, "kernelSetCharSize").empty());
        // The exit reads real setting 3 exactly once per routine.
        EXPECT_TRUE(only(lines, "kernelEnquireRealSetting 3").size() == 1);
    }
}

TEST_F(RoutineFrameTest, CharacterModeZeroSwitchesTextModeOnlyOnTheFirstDrawingAfterOpening)
{
    SURMOD(0);  // opens the library; the next drawing routine still switches
    // Records one empty drawing scope and keeps only the calls before "kernelSetSetting21 1", the
    // last call of the entry, then tells whether text mode 1 was set among them.
    auto entrySwitches = [this](SurfaceRoutineId id) {
        capture();
        {
            SurfaceRoutineScope frame(id);
        }
        std::vector<std::string> entry;
        for (const std::string& l : calls()) {
            if (l == "kernelSetSetting21 1") break;
            entry.push_back(l);
        }
        return only(entry, "kernelSetTextMode 1").size() == 1;
    };
    EXPECT_TRUE(entrySwitches(SurfaceRoutineId::DRACON));
    EXPECT_FALSE(entrySwitches(SurfaceRoutineId::DRACON));
    // SUREND closes the library and CIRPTS reopens it, after which the next drawing routine under
    // character mode 0 switches once more.
    SUREND();
    CIRPTS(3);  // reopens
    EXPECT_TRUE(entrySwitches(SurfaceRoutineId::FILCON));
    EXPECT_FALSE(entrySwitches(SurfaceRoutineId::FILCON));
    // Under character mode 1 the switch is made again.
    SURMOD(1);
    EXPECT_TRUE(entrySwitches(SurfaceRoutineId::FILCON));
}

TEST_F(RoutineFrameTest, ErrorNumbersMoveAwayFromZeroByOneThousand)
{
    const int numbers[] = {5, -21, 0, 2147483000, -2147483000};
    // Numbers move 1000 away from zero, and 0 becomes 1000; 2147483000 + 1000 saturates at INT_MAX
    // and -2147483000 - 1000 at INT_MIN, written as -2147483647 - 1 because 2147483648 does not
    // fit an int literal.
    const int expected[] = {1005, -1021, 1000, 2147483647, -2147483647 - 1};
    CIRPTS(5);
    tarv::errorLogClear();
    for (int n : numbers) surfaceReportError(n);
    EXPECT_EQ(reported(), std::vector<int>(std::begin(expected), std::end(expected)));
}

// The table of error numbers holds each number once, at the value the routines have always
// reported: callers test for these numbers, so a name must never drift from its number.
TEST_F(RoutineFrameTest, EveryErrorNumberIsNamedOnceAtItsValue)
{
    const std::pair<int, int> named[] = {{kNoBucketGrid, 1},
                                         {kPatchEnlarged, -1},
                                         {kTooFewPoints, 2},
                                         {kWorkspaceShort, 3},
                                         {kNoDrawingToAddTo, 4},
                                         {kTooFewNodes, 5},
                                         {kBadIntervalCount, 6},
                                         {kWindowBeyondData, -7},
                                         {kNoMap, 8},
                                         {kNegativePatch, -9},
                                         {kTextTooLong, -10},
                                         {kNegativeCount, -11},
                                         {kLabelTooWide, -12},
                                         {kDegenerateArea, 13},
                                         {kOneLevelBetweenLimits, -14},
                                         {kFlatXRange, 15},
                                         {kFlatYRange, 16},
                                         {kFlatData, 17},
                                         {kFlatHeights, -17},
                                         {kNoProjectedPicture, 18},
                                         {kNegativeValue, -19},
                                         {kFlatLimits, -20},
                                         {kBadSwitch, -21},
                                         {kNoDataPoints, -22},
                                         {kSingularFit, 23},
                                         {kSingularFitRetried, -23},
                                         {kFitOutsideBand, -24},
                                         {kNoPictureToAddTo, 25},
                                         {kOutsideWindow, 26},
                                         {kSamePoints, 27},
                                         {kLevelListFull, -28},
                                         {kBandTableFull, -29},
                                         {kOldLevelRoutine, -31},
                                         {kThinBand, 32},
                                         {kZeroStep, 34},
                                         {kZeroGridInterval, -34},
                                         {kBadElevation, -35},
                                         {kEyeOverGrid, 36},
                                         {kDistanceChanged, -36},
                                         {kOutlineFull, 37},
                                         {kPointsShort, -38},
                                         {kLinesShort, -39},
                                         {kStepUnusable, -42},
                                         {kOutsideLimits, -43},
                                         {kFormatTooNarrow, -44},
                                         {kBadLineSwitch, -45},
                                         {kClipped, -46},
                                         {kBadLabelWidth, -47},
                                         {kBadFrameType, -48},
                                         {kRatioZero, -49},
                                         {kLevelsCut, -50},
                                         {kProfileTooSmall, 61},
                                         {kTruncated, -61},
                                         {kFlatYExtent, 62},
                                         {kAxesRatioChanged, -62},
                                         {kHeightOutside, -63},
                                         {kBadLevelCount, -64},
                                         {kLevelsNotIncreasing, -65},
                                         {kLevelCountOutOfRange, 66},
                                         {kNoProjection, 67},
                                         {kTooFewNetworkPoints, 69},
                                         {kTriangleTableFull, 71},
                                         {kNetworkFitSingular, 72},
                                         {kFewNeighbours, -72},
                                         {kOutsideNetwork, -73},
                                         {kNoNetwork, 74},
                                         {kStepTooSmall, -75},
                                         {kDuplicatePoints, -76},
                                         {kClockwiseRegion, -78},
                                         {kNotSimpleRegion, 79},
                                         {kCollinear, 80},
                                         {kNotANumber, 81},
                                         {kMeasureFailed, 99}};
    // Each value may appear once; a number and its negation, such as kFlatData 17 and kFlatHeights
    // -17, are distinct values.
    std::set<int> seen;
    for (const auto& [name, number] : named) {
        EXPECT_EQ(name, number);
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

TEST_F(RoutineFrameTest, ErrorsCarryTheRoutineName)
{
    // A negative patch count reports one error, logged with the name text the entry set for
    // CIRPTS.
    CIRPTS(-5);
    ASSERT_EQ(tarv::errorLog().size(), 1u);
    EXPECT_EQ(tarv::errorLog()[0].number, asReported(kNegativePatch));
    EXPECT_EQ(tarv::errorLog()[0].routine, "krSetInterpolationPatch(CIRPTS)");
}

TEST_F(RoutineFrameTest, RoutineTableHoldsEveryLegacyRoutine)
{
    const std::set<std::string> drawing = {
        "ADDCON", "RANCON", "RANISO", "RANPER", "FUNCON", "FUNISO", "FUNPER", "GRDCON",
        "GRDISO", "DRACON", "FILCON", "ADDFIL", "LINCON", "CONGRD", "CRSSEC", "CONPTS",
        "ADTCON", "DRATRI", "FILTRI", "ADTFIL", "TRIBOU", "TRINET", "LINPRJ", "PERPRO",
        "ISOPRJ", "ISOFIL", "GRDPER", "PERPRJ", "PERLI3", "PERFIL", "COPPRJ", "PERAXE"};
    const std::set<std::string> bare = {"RANCON", "RANISO", "RANPER", "FUNCON", "FUNISO", "FUNPER",
                                        "GRDCON", "GRDISO", "ISOPRJ", "ISOFIL", "GRDPER", "PRJZAX"};
    // The table holds 82 routines with 82 distinct legacy names, and drawFlag 1 marks exactly the
    // 32 names in the drawing set.
    EXPECT_EQ(kSurfaceRoutineCount, 82);
    std::set<std::string> names, flagged;
    for (int i = 0; i < kSurfaceRoutineCount; ++i) {
        const SurfaceRoutineEntry& e = surfaceRoutineEntry(static_cast<SurfaceRoutineId>(i));
        const std::string legacy = e.legacyName, text = e.nameText;
        names.insert(legacy);
        if (e.drawFlag == 1) flagged.insert(legacy);
        // Name texts take three forms: "SURF  " padded to six characters, a bare legacy name for
        // the names in the bare set, or "kr..." ending in the legacy name in brackets.
        if (legacy == "SURF") {
            EXPECT_EQ(text, "SURF  ");
        } else if (bare.count(legacy)) {
            EXPECT_EQ(text, legacy);
        } else {
            EXPECT_EQ(text.substr(0, 2), "kr") << legacy;
            // The tail is the legacy name plus its two brackets: for "krCloseSurf(SUREND)", 19
            // characters, the substring from 19 - 6 - 2 = 11 is "(SUREND)".
            EXPECT_EQ(text.substr(text.size() - legacy.size() - 2), "(" + legacy + ")");
        }
    }
    EXPECT_EQ(names.size(), 82u);
    EXPECT_EQ(flagged, drawing);
}

TEST_F(RoutineFrameTest, OpenRegistersTheBareNameAndRunsTheDefaultsTwiceOnFirstUse)
{
    capture();
    krOpenSurf();
    const std::vector<std::string> lines = calls();
    EXPECT_EQ(lines.front(), "kernelSetRoutineName 2 \"SURF  \"");
    // On first use the defaults run twice, so real setting 2 is read twice.
    EXPECT_EQ(only(lines, "kernelEnquireRealSetting 2").size(), 2u);
}

TEST_F(RoutineFrameTest, CloseMarksTheLibraryClosedAndTheNextRoutineReopensIt)
{
    // LEVELS opens the library and sets limits 1 to 9, state that must outlive the close.
    LEVELS(1.0f, 9.0f);
    capture();
    krCloseSurf();
    const std::vector<std::string> closeLines = calls();
    EXPECT_EQ(closeLines.front(), "kernelSetRoutineName 2 \"krCloseSurf(SUREND)\"");
    EXPECT_EQ(only(closeLines, "kernelSetLibraryOpen"),
              std::vector<std::string>({"kernelSetLibraryOpen 3 0"}));
    int open = 1;
    kernelEnquireLibraryOpen(3, open);
    EXPECT_EQ(open, 0);
    // Any routine called after the close reopens the library and sets the open flag back to 1.
    CIRPTS(4);
    kernelEnquireLibraryOpen(3, open);
    EXPECT_EQ(open, 1);
    // the state was kept
    EXPECT_EQ(surfaceState.contour.zHigh, 9.0f);
    EXPECT_TRUE(surfaceFlagOn(surfaceState.contour.limitsOn));
}
