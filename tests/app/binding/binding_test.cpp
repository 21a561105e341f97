// binding_test.cpp - the binding's checks: each routine's failing checks report code + 1600
// under the routine's name and do nothing else; and the paths that do act.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "binding/binding.h"
#include "scratch_folder.h"
#include "state.h"
#include "tarvcore.h"
#include "tpanel.h"

namespace {

// A toolkit run on an empty script; with `master`, a master window holding a menu bar, a
// "File" title with its pop-up and one item, a dialog and a graphics frame.
class Binding : public ::testing::Test {
public:
    void SetUp() override
    {
        // Writing an empty string through a temporary stream creates or truncates the script file,
        // so every test starts from a script that exists and holds nothing.
        std::ofstream(script_) << "";
        // The variable is set before bindingStartUp runs, so it is already in place when the
        // binding starts.
        setenv("TPANEL_SCRIPT", script_.c_str(), 1);
        resetAppState();
        tarv::resetState(true);
        // Error echo is off while the tests provoke failing checks, so each one is only logged;
        // TearDown turns echo back on.
        tarv::setErrorEcho(false);
        tarv::errorLogClear();
        bindingStartUp();
    }
    void TearDown() override
    {
        // The toolkit run ends first; only then are echo and the environment restored, undoing
        // SetUp's steps in reverse.
        WinExit();
        tarv::setErrorEcho(true);
        unsetenv("TPANEL_SCRIPT");
    }
    // Each widget is built on the one made before it: the master, the bar on the master, the
    // "File" title on the bar, its pop-up, the "Open" item in the pop-up, then the dialog and the
    // frame on the master.
    void buildMaster()
    {
        MASTER(0, 2, master);
        MENBAR(master, -1, -1, bar);
        MENENT(bar, "File", 4, 'F', entry);
        MENPOP(entry, 0, 0, pop);
        MENENT(pop, "Open", 4, 'O', item);
        DIACMP(master, 3, 3, dialog);
        WIDMIN(32, 22);
        FRADEF(master, 0, 0, 1000.0f, 750.0f, frame);
        // An ASSERT inside a helper returns only from the helper, so the calling test still goes
        // on after a failure here.
        ASSERT_TRUE(tarv::errorLog().empty());
    }
    // scratch_ must stay declared before script_, because members are initialised in declaration
    // order and script_ is built from scratch_.file.
    const ScratchFolder scratch_{"binding_test_"};
    const std::string script_ = scratch_.file("empty.script");
    // These stay 0 until buildMaster fills them, so the misuse lambdas read them when they are
    // called, not when the table is built.
    int master = 0, bar = 0, entry = 0, pop = 0, item = 0, dialog = 0, frame = 0;
};

// One provoked failure: the routine name the log must show, whether the master must exist first,
// the call itself, and the number expected.
struct Misuse {
    const char* routine;
    bool withMaster;
    std::function<void(Binding&)> call;
    int number;
};

TEST_F(Binding, EachFailingCheckReportsItsNumberUnderTheRoutineName)
{
    // The result is reset to -77 before every call, so a routine that wrote a result despite its
    // failing check would be caught.
    int r = 0;
    float x = 0;
    char text[80] = {};
    int info[4] = {};
    char name[80], dir[80];
    // Order matters: every entry without a master comes before the first entry with one, because
    // the master is built once and never torn down. A no-master entry placed later would run with
    // a master present.
    const Misuse misuses[] = {
        // No master window yet: every routine that needs one.
        {"CALLBK", false, [&](Binding&) { CALLBK(1, 5); }, 1601},
        {"MENBAR", false, [&](Binding&) { MENBAR(1, -1, -1, r); }, 1601},
        {"MENENT", false, [&](Binding&) { MENENT(1, "x", 1, 0, r); }, 1601},
        {"MENPOP", false, [&](Binding&) { MENPOP(1, 0, 0, r); }, 1601},
        {"MENSEP", false, [&](Binding&) { MENSEP(1, r); }, 1601},
        {"DIACMP", false, [&](Binding&) { DIACMP(1, 0, 0, r); }, 1601},
        {"TEXENT", false, [&](Binding&) { TEXENT(1, 0, 0, "x", 1, 1, 1, r); }, 1601},
        {"BUTTON", false, [&](Binding&) { BUTTON(1, 0, 0, "x", 1, 0, r); }, 1601},
        {"FRADEF", false, [&](Binding&) { FRADEF(1, 0, 0, 1.0f, 1.0f, r); }, 1601},
        {"CALLEX", false, [&](Binding&) { CALLEX(2, 1); }, 1601},
        {"MANAGE", false, [&](Binding&) { MANAGE(); }, 1601},
        {"BROWSE", false, [&](Binding&) { BROWSE(1, 1, 15, 19, name, 80, dir, 80, "*.in", 4); },
         1601},
        {"FRAACT", false, [&](Binding&) { FRAACT(2); }, 1601},
        {"FRACLE", false, [&](Binding&) { FRACLE(2); }, 1601},
        {"WIDINF", false, [&](Binding&) { WIDINF(1, text, 80, info, 16, r, 1); }, 1601},
        {"WIDCHA", false, [&](Binding&) { WIDCHA(1, text, 80, info, 16, r, 1); }, 1601},
        {"GUIPRT", false, [&](Binding&) { GUIPRT(0, r); }, 1601},
        {"FRAENQ", false, [&](Binding&) { FRAENQ(0, x, x, x, x); }, 1601},
        {"WINDRA", false, [&](Binding&) { WINDRA(1); }, 1601},
        {"ACTWIN", false, [&](Binding&) { ACTWIN(0); }, 1601},
        {"WINREM", false, [&](Binding&) { WINREM(1); }, 1601},
        // Checks that need no master.
        {"TEXATR", false, [&](Binding&) { TEXATR(-1, 0, 0, 0); }, 1619},
        {"TEXATR", false, [&](Binding&) { TEXATR(0, 0, -1, 5); }, 1619},
        {"TEXATR", false, [&](Binding&) { TEXATR(0, 0, 0, 2); }, 1635},
        {"TEXATR", false, [&](Binding&) { TEXATR(0, 0, 0, -2); }, 1635},
        {"WIDTTL", false, [&](Binding&) { WIDTTL(-16); }, 1635},
        // With a master: identifiers first (26), then values, then widget types.
        {"MASTER", true, [&](Binding&) { MASTER(0, 2, r); }, 1618},
        {"CALLBK", true, [&](Binding&) { CALLBK(0, 5); }, 1626},
        {"CALLBK", true, [&](Binding& b) { CALLBK(b.bar, 5); }, 1630},
        {"CALLBK", true, [&](Binding&) { CALLBK(999, 5); }, 1630},
        {"MENBAR", true, [&](Binding&) { MENBAR(0, -1, -1, r); }, 1626},
        {"MENBAR", true, [&](Binding& b) { MENBAR(b.item, -1, -1, r); }, 1607},
        {"MENBAR", true, [&](Binding& b) { MENBAR(b.item, 0, -1, r); }, 1607},
        {"MENBAR", true, [&](Binding& b) { MENBAR(b.master, 0, -1, r); }, 1648},
        {"MENENT", true, [&](Binding&) { MENENT(-4, "x", 1, 0, r); }, 1626},
        {"MENENT", true, [&](Binding& b) { MENENT(b.frame, "x", 1, 0, r); }, 1607},
        {"MENPOP", true, [&](Binding&) { MENPOP(0, 0, 0, r); }, 1626},
        {"MENPOP", true, [&](Binding& b) { MENPOP(b.bar, 0, 0, r); }, 1607},
        {"MENSEP", true, [&](Binding&) { MENSEP(0, r); }, 1626},
        {"MENSEP", true, [&](Binding& b) { MENSEP(b.bar, r); }, 1607},
        {"DIACMP", true, [&](Binding&) { DIACMP(0, 0, 0, r); }, 1626},
        {"DIACMP", true, [&](Binding& b) { DIACMP(b.frame, 0, 0, r); }, 1607},
        {"TEXENT", true, [&](Binding&) { TEXENT(0, 0, 0, "x", 1, 1, 1, r); }, 1626},
        {"TEXENT", true, [&](Binding& b) { TEXENT(b.pop, 0, 0, "x", 1, 1, 1, r); }, 1607},
        {"TEXENT", true, [&](Binding& b) { TEXENT(b.master, 0, 0, "x", 1, 1, 1, r); }, 1607},
        {"BUTTON", true, [&](Binding&) { BUTTON(-1, 0, 0, "x", 1, 0, r); }, 1626},
        {"BUTTON", true, [&](Binding& b) { BUTTON(b.pop, 0, 0, "x", 1, 0, r); }, 1607},
        {"FRADEF", true, [&](Binding&) { FRADEF(0, 0, 0, 0.0f, 1.0f, r); }, 1626},
        {"FRADEF", true, [&](Binding& b) { FRADEF(b.item, 0, 0, 0.0f, 750.0f, r); }, 1610},
        {"FRADEF", true, [&](Binding& b) { FRADEF(b.master, 0, 0, 1000.0f, -1.0f, r); }, 1610},
        {"FRADEF", true, [&](Binding& b) { FRADEF(b.item, 0, 0, 1000.0f, 750.0f, r); }, 1607},
        {"CALLEX", true, [&](Binding&) { CALLEX(0, 1); }, 1626},
        {"CALLEX", true, [&](Binding& b) { CALLEX(b.master, 1); }, 1631},
        {"FRAACT", true, [&](Binding& b) { FRAACT(b.master); }, 1626},
        {"FRAACT", true, [&](Binding& b) { FRAACT(b.dialog); }, 1631},
        {"FRACLE", true, [&](Binding&) { FRACLE(0); }, 1626},
        {"FRACLE", true, [&](Binding& b) { FRACLE(b.item); }, 1631},
        {"WIDINF", true, [&](Binding&) { WIDINF(0, text, 80, info, 16, r, 1); }, 1626},
        {"WIDCHA", true, [&](Binding&) { WIDCHA(-1, text, 80, info, 16, r, 1); }, 1626},
        {"GUIPRT", true, [&](Binding&) { GUIPRT(4, r); }, 1635},
        {"GUIPRT", true, [&](Binding&) { GUIPRT(-2, r); }, 1635},
        {"FRAENQ", true, [&](Binding& b) { FRAENQ(b.master, x, x, x, x); }, 1631},
        {"WINDRA", true, [&](Binding&) { WINDRA(0); }, 1626},
        {"WINDRA", true, [&](Binding& b) { WINDRA(b.item); }, 1625},
        {"WINDRA", true, [&](Binding& b) { WINDRA(b.frame); }, 1625},
        {"ACTWIN", true, [&](Binding&) { ACTWIN(-1); }, 1626},
        {"ACTWIN", true, [&](Binding& b) { ACTWIN(b.item); }, 1625},
        {"WINREM", true, [&](Binding&) { WINREM(0); }, 1626},
        {"WINREM", true, [&](Binding& b) { WINREM(b.pop); }, 1625},
    };
    bool built = false;
    for (const Misuse& m : misuses) {
        SCOPED_TRACE(std::string(m.routine) + " " + std::to_string(m.number));
        // The log is cleared before buildMaster because buildMaster asserts that the log is empty,
        // and the previous entry left its error there.
        if (m.withMaster && !built) {
            tarv::errorLogClear();
            buildMaster();
            built = true;
        }
        tarv::errorLogClear();
        // The next identifier is taken before the call, to show afterwards that the failing call
        // allocated none.
        const int next = IGetNextIdentifier();
        // Capture covers only the call, so the three trace lines checked below are the call's own.
        tarv::traceCapture(true);
        r = -77;
        m.call(*this);
        tarv::traceCapture(false);
        ASSERT_EQ(tarv::errorLog().size(), 1u);
        EXPECT_EQ(tarv::errorLog()[0].number, m.number);
        EXPECT_EQ(tarv::errorLog()[0].routine, m.routine);
        // Nothing else happened: no widget, no result, the name cleared on the way out.
        EXPECT_EQ(IGetNextIdentifier(), next);
        // FRAENQ writes its results to x, not to r, so r says nothing about it.
        if (std::string(m.routine) != "FRAENQ") { EXPECT_EQ(r, -77); }
        const auto& lines = tarv::traceLines();
        // A failing check makes exactly three kernel calls: it sets the routine name, reports the
        // number, and resets the name to six blanks.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], std::string("kernelSetRoutineName 2 \"") + m.routine + "\"");
        EXPECT_EQ(lines[1], "kernelReportError " + std::to_string(m.number));
        EXPECT_EQ(lines[2], "kernelSetRoutineName 2 \"      \"");
    }
}

TEST_F(Binding, TitleTypeIsRegisteredEvenAfterItsError)
{
    // WIDTTL(2) is reported as 1635, as WIDTTL(-16) is in the misuse table, yet its value is still
    // stored.
    WIDTTL(2);
    ASSERT_EQ(tarv::errorLog().size(), 1u);
    EXPECT_EQ(tarv::errorLog()[0].number, 1635);
    EXPECT_EQ(GetTitleType(), 2);
}

TEST_F(Binding, MenusDispatchOnTheParentType)
{
    buildMaster();
    EXPECT_EQ(IGetWidgetType(entry), 103);  // MENENT on the bar: the title entry (new - 1)
    EXPECT_EQ(pop, entry + 1);              // MENPOP on a title entry: its pop-up
    EXPECT_EQ(IGetWidgetType(pop), 4);
    EXPECT_EQ(IGetWidgetType(item), 5);
    int again = 0, sep = 0;
    // A second MENPOP on the same title entry gives back the existing pop-up instead of making a
    // new one.
    MENPOP(entry, 0, 0, again);
    EXPECT_EQ(again, pop);
    MENSEP(pop, sep);
    EXPECT_EQ(IGetWidgetType(sep), 12);
    // A callback on a pop-up item passes, whereas the misuse table shows CALLBK on the bar
    // reporting 1630.
    CALLBK(item, 40);
    EXPECT_TRUE(tarv::errorLog().empty());
}

TEST_F(Binding, FrameActivationSetsTheRasterAndTheOutputArea)
{
    buildMaster();
    float x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    // FRAENQ with 0 asks for the active frame; with none activated yet, all four values come back
    // as zeros.
    FRAENQ(0, x0, y0, x1, y1);  // before any activation: zeros
    EXPECT_EQ((std::vector<float>{x0, y0, x1, y1}), (std::vector<float>{0, 0, 0, 0}));
    int pw = 0, ph = 0;
    // The bitmap size is read before activation because the expected raster line is built from it.
    GetBitmapSize(frame, pw, ph);
    tarv::traceCapture(true);
    FRAACT(frame);
    tarv::traceCapture(false);
    char expected[160];
    // The line carries the pixel width and height and the units per pixel. For a 500 by 375 bitmap
    // it would read "kernelSetRasterOutput 500 375 2 2 0 0", since 1000/500 and 750/375 are both
    // 2.
    std::snprintf(expected, sizeof expected, "kernelSetRasterOutput %d %d %.6g %.6g 0 0", pw, ph,
                  1000.0f / pw, 750.0f / ph);
    // The raster line is the middle of three traced lines.
    ASSERT_EQ(tarv::traceLines().size(), 3u);
    EXPECT_EQ(tarv::traceLines()[1], expected);
    // After activation, the active frame (0) and the frame asked for by its identifier both report
    // the frame's full 1000 by 750 area.
    FRAENQ(0, x0, y0, x1, y1);
    EXPECT_EQ((std::vector<float>{x0, y0, x1, y1}), (std::vector<float>{0, 0, 1000, 750}));
    FRAENQ(frame, x0, y0, x1, y1);
    EXPECT_EQ((std::vector<float>{x0, y0, x1, y1}), (std::vector<float>{0, 0, 1000, 750}));
}

TEST_F(Binding, ButtonLabelsAndTexts)
{
    buildMaster();
    int ok = 0, blank = 0, line = 0;
    // Four characters given, read back into eight: the label "OK  " comes back padded with blanks
    // to "OK      ".
    BUTTON(dialog, 4, 1, "OK  ", 4, 'O', ok);
    BUTTON(dialog, 5, 1, "    ", 4, 'Q', blank);
    WIDMIN(8, 1);
    // The 35 in the call is the text's length. The test only checks, through info[2], that the
    // line is at least that wide.
    TEXENT(dialog, 1, 4, "Discrete Fourier Transform Analysis", 35, 18, 1, line);
    char text[8];
    int info[4], kind = 0;
    WIDINF(ok, text, 8, info, 16, kind, 1);
    EXPECT_EQ(std::string(text, 8), "OK      ");
    WIDINF(blank, text, 8, info, 16, kind, 1);
    EXPECT_EQ(std::string(text, 8), "        ");  // a one-blank label
    EXPECT_EQ(IGetWidgetType(line), 7);           // a static text line
    WIDINF(line, text, 8, info, 16, kind, 1);
    EXPECT_GE(info[2], 35);  // at least as wide as its text
    // A label goes to the toolkit with the caller's length, trailing blanks included.
    int wide = 0;
    WIDMIN(1, 1);
    // A 20-character label gives a width of 22, so the label's trailing blanks count toward the
    // width just as its letters do.
    BUTTON(dialog, 6, 1, "OK                  ", 20, 'O', wide);
    WIDINF(wide, text, 8, info, 16, kind, 1);
    EXPECT_EQ(info[2], 22);
    EXPECT_TRUE(tarv::errorLog().empty());
}

TEST_F(Binding, MasterTitleIsCutAt80Characters)
{
    // 79 'a's plus 21 more letters make the 100-character title.
    const std::string title = std::string(79, 'a') + "bcdefghijklmnopqrstu";  // 100 characters
    // WIDSTR supplies the text that the following MASTER takes as its title.
    WIDSTR(title.c_str(), 100);
    MASTER(0, 2, master);
    char text[100];
    int info[4], kind = 0;
    WIDINF(master, text, 100, info, 16, kind, 1);
    // Read back into 100 characters, the title keeps its first 80 characters followed by 20
    // blanks.
    EXPECT_EQ(std::string(text, 100), title.substr(0, 80) + std::string(20, ' '));
}

TEST_F(Binding, ConsoleMessagesAndBoxes)
{
    // A title with an asterisk goes to the message console without it; others make a box.
    std::string longText(300, 'y');
    ::testing::internal::CaptureStderr();
    GUIERR("*Console Title", 14, "to the console", 14);
    GUIERR("Print Request", 13, "Printer Request Failed", 22);
    // The 300-character text reaches the console cut to its first 256 characters, followed by a
    // newline.
    GUIERR("*Long", 5, longText.c_str(), 300);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Console Title caused to the console"), std::string::npos) << err;
    EXPECT_EQ(err.find("*Console Title"), std::string::npos) << err;
    EXPECT_NE(err.find("Long caused " + std::string(256, 'y') + "\n"), std::string::npos);
    // Only the title without an asterisk produced a box; the two asterisk titles went to the
    // console alone.
    ASSERT_EQ(tpanel::transcript().size(), 1u);
    EXPECT_EQ(tpanel::transcript()[0], "message box \"Print Request\": Printer Request Failed");
}

// A title that is the asterisk alone still sends the message to the console, with an empty
// title; a title of one other character makes a box, and a title the length gives as empty
// makes a box too.
TEST_F(Binding, ConsoleOrBoxByTheTitlesFirstCharacterWhateverItsLength)
{
    const struct {
        const char* title;
        int length;
        const char* console;  // what the console shows, or null for a box
        const char* box;      // the box the toolkit shows, or null for the console
    } cases[] = {
        {"*", 1, " caused alone", nullptr},
        {"*A", 2, "A caused alone", nullptr},
        {"*ABC", 1, " caused alone", nullptr},  // the length cuts the title to the asterisk
        {"A", 1, nullptr, "message box \"A\": alone"},
        {"*", 0, nullptr, "message box \"\": alone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.length));
        // The transcript builds up across cases, so each case compares against the count taken
        // before its own call.
        const size_t boxes = tpanel::transcript().size();
        ::testing::internal::CaptureStderr();
        GUIERR(c.title, c.length, "alone", 5);
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (c.console != nullptr) {
            EXPECT_NE(err.find(c.console), std::string::npos) << err;
            EXPECT_EQ(tpanel::transcript().size(), boxes);
        } else {
            // For a box, stderr must not show the console's "caused" form at all.
            EXPECT_EQ(err.find("caused"), std::string::npos) << err;
            ASSERT_EQ(tpanel::transcript().size(), boxes + 1);
            EXPECT_EQ(tpanel::transcript().back(), c.box);
        }
    }
    EXPECT_TRUE(tarv::errorLog().empty());
}

TEST_F(Binding, ActionWithoutAMasterAbandonsTheProgram)
{
    // EXPECT_EXIT runs the block in a child process. The child must exit with EXIT_FAILURE, and
    // its stderr must match the given pattern, a regular expression built from the routine's abort
    // message.
    EXPECT_EXIT(
        {
            int value = 0;
            ACTION(value);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE),
        "Program Abort caused ACTION called without a master window defined");
}

}  // namespace
