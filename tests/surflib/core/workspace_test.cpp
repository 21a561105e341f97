// Tests of the workspace record, the gridding workspace size and the start of drawings.
#include <climits>
#include <string>
#include <vector>

#include "core/workspace.h"
#include "surface_test.h"
#include "tterrlib.h"

using namespace surflib;

// The fixture starts each test with the library open.
class WorkspaceTest : public OpenSurfaceTest {};

TEST_F(WorkspaceTest, GriddingSizeIsTheLargestOfThreeTerms)
{
    struct Row {
        int nx, ny, npts, size;
    };
    // The size is the largest of 3 nx ny + 10000, nx ny + 4 npts + 20 max(nx, ny), and a third
    // term. For 31 by 31: 3 × 961 + 10000 = 12883. For 10, 10, 5000: 100 + 20000 + 200 = 20300.
    // For 2, 2, 3000: 4 + 12000 + 40 = 12044. For -5 by 3: 3 × -15 + 10000 = 9955.
    const Row rows[] = {
        {31, 31, 0, 12883},     // 3 nx ny + 10000
        {10, 10, 5000, 20300},  // nx ny + 4 npts + 20 max
        {200, 100, 0, 70000},   // 3 nx ny + 10000
        {2, 2, 3000, 12044},    // 4 npts + 2 nx ny
        {30000, 30000, 0, 0},   // beyond the integer range: no size
        {INT_MAX, INT_MAX, INT_MAX, 0},
        {-5, 3, 0, 9955},
        {-50000, 50000, 0, 0},  // negative: no size
    };
    for (const Row& r : rows) {
        // Starting at -1 shows that rows expecting 0 were written 0, not left alone.
        int size = -1;
        surfaceGriddingWorkspaceSize(r.nx, r.ny, r.npts, size);
        EXPECT_EQ(size, r.size) << r.nx << " " << r.ny << " " << r.npts;
    }
}

TEST_F(WorkspaceTest, MakeGivesAZeroFilledArrayAndReleasesTheOldOne)
{
    SurfaceWorkspace ws;
    krMakeWorkspace(100, ws);
    ASSERT_NE(ws.words, nullptr);
    EXPECT_EQ(ws.size, 100);
    for (int i = 0; i < 100; ++i) ws.words[i] = 7.0f;
    krMakeWorkspace(200, ws);  // the first array is released (the leak checker sees it)
    ASSERT_NE(ws.words, nullptr);
    EXPECT_EQ(ws.size, 200);
    // The new array is all zeros although the old one held 7s, so the second call made a fresh,
    // zero-filled array.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(ws.words[i], 0.0f) << i;
    krMakeWorkspace(0, ws);
    EXPECT_EQ(ws.words, nullptr);
    EXPECT_EQ(ws.size, 0);
    // A negative size is kept as given, with no array.
    krMakeWorkspace(-3, ws);
    EXPECT_EQ(ws.size, -3);
    EXPECT_EQ(ws.words, nullptr);
    krFreeWorkspace(ws);
    EXPECT_EQ(ws.size, 0);
    krMakeWorkspace(5, ws);
    krFreeWorkspace(ws);
    EXPECT_EQ(ws.words, nullptr);
    EXPECT_EQ(ws.size, 0);
    krFreeWorkspace(ws);  // twice is harmless
}

TEST_F(WorkspaceTest, DrawingTypesSetOrRequireTheirCodes)
{
    struct Row {
        int codeBefore, type, codeAfter;
        std::vector<int> errors;
    };
    // Each row is code before, drawing type, code after, errors. Types 1, 3, 5, 6 and 8 set a code
    // whatever it was. Type 2 needs code 2. Type 4 accepts codes 2 to 4. Type 7 accepts 5 but not
    // 2. Types 0 and 9 leave the code and report nothing.
    const Row rows[] = {
        {1, 1, 2, {}},
        {3, 1, 2, {}},
        {1, 2, 1, {asReported(kNoDrawingToAddTo)}},
        {2, 2, 2, {}},
        {4, 3, 3, {}},
        {1, 4, 1, {asReported(kNoPictureToAddTo)}},
        {5, 4, 5, {asReported(kNoPictureToAddTo)}},
        {6, 4, 6, {asReported(kNoPictureToAddTo)}},
        {2, 4, 2, {}},
        {3, 4, 3, {}},
        {4, 4, 4, {}},
        {1, 5, 4, {}},
        {2, 6, 5, {}},
        {2, 7, 2, {asReported(kNoDrawingToAddTo)}},
        {5, 7, 5, {}},
        {2, 8, 6, {}},
        {3, 0, 3, {}},
        {3, 9, 3, {}},
    };
    for (const Row& r : rows) {
        surfaceState.drawing.code = r.codeBefore;
        tarv::errorLogClear();
        surfaceBeginDrawing(r.type);
        EXPECT_EQ(surfaceState.drawing.code, r.codeAfter) << r.codeBefore << " " << r.type;
        EXPECT_EQ(reported(), r.errors) << r.codeBefore << " " << r.type;
    }
}

TEST_F(WorkspaceTest, BeginningMeasuresCharactersAndReadsTheFrameExceptForAdditions)
{
    kernelSetCharSize(7.0f, 11.0f);
    kernelSetPictureSpace(0.0f, 400.0f, 50.0f, 300.0f);
    surfaceState.drawing.code = 2;
    // Code 2 admits the addition, which takes the digit width and height from the character size 7
    // by 11 but keeps the frame's right edge at 1000.
    surfaceBeginDrawing(2);  // an addition measures but keeps the frame
    EXPECT_EQ(surfaceState.digitWidth, 7.0f);
    EXPECT_EQ(surfaceState.charHeight, 11.0f);
    EXPECT_EQ(surfaceState.plotX2, 1000.0f);
    // A new drawing reads the picture space: width 400 - 0 = 400 and height 300 - 50 = 250.
    surfaceBeginDrawing(1);
    EXPECT_EQ(surfaceState.plotX1, 0.0f);
    EXPECT_EQ(surfaceState.plotX2, 400.0f);
    EXPECT_EQ(surfaceState.plotY1, 50.0f);
    EXPECT_EQ(surfaceState.plotY2, 300.0f);
    EXPECT_EQ(surfaceState.plotWidth, 400.0f);
    EXPECT_EQ(surfaceState.plotHeight, 250.0f);
    // a refused addition measures nothing
    kernelSetCharSize(3.0f, 3.0f);
    surfaceState.drawing.code = 5;
    capture();
    // With code 5 the addition is refused before any text extent is measured, so the digit width
    // stays at 7.
    surfaceBeginDrawing(2);
    EXPECT_TRUE(only(calls(), "kernelEnquireTextExtent").empty());
    EXPECT_EQ(surfaceState.digitWidth, 7.0f);
}
