// dft_test.cpp - the analysis on files: the table byte for byte on the console and in the result
// file, the ranges, the working directory, and the files that give no analysis.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "analysis/dft.h"
#include "analysis/table.h"
#include "scratch_directory.h"
#include "state.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p)
{
    // Binary mode keeps every byte, carriage returns included, so the tables compare byte for
    // byte; a file that cannot be opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& text)
{
    // The temporary stream truncates the file and is closed at the end of this statement, so the
    // whole text is on disk before DFT reads it.
    std::ofstream(p, std::ios::binary) << text;
}

// Console output starts with this title; the result file has kHeading after it as well, and then
// the same rows.
const std::string kTitle =
    "       FREQUENCY (HZ), AMPLITUDE, POWER, AND PHASE DATA FROM DFT ANALYSIS\n";
const std::string kHeading =
    "    K-TH FREQUENCY    FREQ(K)     AMPLITUDE(K)      POWER(K)       PHASE(K)\n";

// A scratch directory with the sample file in "in/" and the result file in "out/"; the file
// selection names both by absolute directories, as the browse dialog returns them.
class AnalysisFiles : public ScratchDirectoryTest {
public:
    void SetUp() override
    {
        // Clears the app records left by an earlier test, so counts and ranges come only from this
        // test's runs.
        resetAppState();
        makeScratchDirectory("/tmp/specvue-dft-");
        // Without the scratch directory root_ names nothing usable, so the default file choice is
        // not made.
        if (HasFatalFailure()) return;
        choose("data.in", root_ / "in", "result.out", root_ / "out");
    }
    // The four text fields of the file selection, with names and directories kept apart as the
    // dialog keeps them.
    void choose(const std::string& in, const fs::path& inDir, const std::string& out,
                const fs::path& outDir)
    {
        setText(app.files.inputName, in);
        setText(app.files.inputDir, inDir.string());
        setText(app.files.outputName, out);
        setText(app.files.outputDir, outDir.string());
    }
    // Runs the analysis on `samples` and returns what it wrote to standard output.
    std::string run(const std::string& samples)
    {
        // The same sample file is overwritten on every call, so a loop of cases reuses one input
        // path.
        writeFile(root_ / "in" / "data.in", samples);
        return runAsIs();
    }
    // Runs DFT on the files as they stand, with no new samples; only what DFT prints between
    // capture and release is returned.
    std::string runAsIs()
    {
        ::testing::internal::CaptureStdout();
        DFT();
        return ::testing::internal::GetCapturedStdout();
    }
    // Always reads out/result.out, even after choose points elsewhere, so refused runs can be
    // checked to leave it unchanged.
    std::string result() { return readFile(root_ / "out" / "result.out"); }
};

// samples holds "time value" lines; lines holds the expected table rows without title or heading.
struct GoldenCase {
    const char* name;
    const char* samples;
    const char* lines;
};

// Expected tables worked out independently (double-precision sums, the 6.28318 numerator).
const GoldenCase kGolden[] = {
    {"nine samples, odd count",
     "0 1.0\n0.1 2.5\n0.2 -0.5\n0.3 3.0\n0.4 0.0\n0.5 -2.0\n0.6 1.5\n0.7 0.25\n0.8 -1.0\n",
     "          1             1.111            0.87          0.376         -1.334\n"
     "          2             2.222            0.53          0.138          1.137\n"
     "          3             3.333            1.78          1.576         -0.303\n"
     "          4             4.444            0.75          0.278         -0.655\n"},
    {"eight samples at 0.1 s, a negative zero phase",
     "0 0\n0.1 1\n0.2 0\n0.3 -1\n0.4 0\n0.5 1\n0.6 0\n0.7 -1\n",
     "          1             1.250            0.00          0.000         -0.785\n"
     "          2             2.500            1.00          0.500         -0.000\n"
     "          3             3.750            0.00          0.000          0.785\n"
     "          4             5.000            0.00          0.000          1.571\n"},
    {"values too wide for their fields", "0 1000\n1e-6 -2000\n2e-6 3000\n3e-6 -500\n",
     "          1          ********         1250.00        *******         -0.927\n"
     "          2          ********         3250.00        *******         -0.000\n"},
};

TEST_F(AnalysisFiles, TableOnConsoleAndInResultFile)
{
    // Several analyses in one test also show that each run replaces the previous table in the
    // result file.
    for (const GoldenCase& c : kGolden) {
        SCOPED_TRACE(c.name);
        const std::string console = run(c.samples);
        EXPECT_EQ(console, kTitle + c.lines);
        EXPECT_EQ(result(), kTitle + kHeading + c.lines);
    }
}

TEST_F(AnalysisFiles, RecordsAndRangesOfAnAnalysis)
{
    // Times 0 to 0.8 in steps of 0.1 give FS = 1 / 0.1 = 10 and a frequency step of FS / N = 10 /
    // 9; rows k = 1 to 4 span 1.111 to 4.444 Hz.
    run("0 1.0\n0.1 2.5\n0.2 -0.5\n0.3 3.0\n0.4 0.0\n0.5 -2.0\n0.6 1.5\n0.7 0.25\n0.8 -1.0\n");
    EXPECT_EQ(app.samples.N, 9);
    EXPECT_EQ(app.ranges.N, 9);
    EXPECT_DOUBLE_EQ(app.spectrum.FS, 10.0);
    EXPECT_DOUBLE_EQ(app.ranges.TMIN, 0.0);
    EXPECT_DOUBLE_EQ(app.ranges.TMAX, 0.8);
    // The raw range covers all nine values, the second half of the file included.
    EXPECT_DOUBLE_EQ(app.ranges.XMIN, -2.0);
    EXPECT_DOUBLE_EQ(app.ranges.XMAX, 3.0);
    EXPECT_DOUBLE_EQ(app.ranges.FMIN, 1.0 * (10.0 / 9.0));
    EXPECT_DOUBLE_EQ(app.ranges.FMAX, 4.0 * (10.0 / 9.0));
    // These match the golden table: the least amplitude is row 2 (0.53), the greatest row 3 (1.78,
    // power 1.576), and the phases run from row 1 (-1.334) to row 2 (1.137).
    EXPECT_NEAR(app.ranges.AMIN, 0.5257, 1e-4);
    EXPECT_NEAR(app.ranges.AMAX, 1.7752, 1e-4);
    EXPECT_NEAR(app.ranges.PWMAX, 1.5756, 1e-4);
    EXPECT_NEAR(app.ranges.PHMIN, -1.3335, 1e-4);
    EXPECT_NEAR(app.ranges.PHMAX, 1.1373, 1e-4);
    // The process is left in the output directory.
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "out"));
}

TEST_F(AnalysisFiles, SilentSignalHasPhaseZero)
{
    // Four zero values one second apart: FS = 1, rows at 0.25 and 0.5 Hz, and every phase printed
    // as 0.000.
    const std::string console = run("0 0\n1 0\n2 0\n3 0\n");
    EXPECT_EQ(console,
              kTitle +
                  "          1             0.250            0.00          0.000          0.000\n"
                  "          2             0.500            0.00          0.000          0.000\n");
    EXPECT_EQ(app.ranges.PHMIN, 0.0);
    EXPECT_EQ(app.ranges.PHMAX, 0.0);
}

TEST_F(AnalysisFiles, ResultFileIsOverwrittenWhole)
{
    // A 5001-byte file, longer than the new table, shows that the result file is truncated rather
    // than written over its start.
    writeFile(root_ / "out" / "result.out", std::string(5000, 'x') + "\n");
    run("0 1\n0.5 2\n");
    // Two samples 0.5 s apart: FS = 2 and a single row at FS / 2 = 1 Hz.
    EXPECT_EQ(result(),
              kTitle + kHeading +
                  "          1             1.000            1.00          0.500         -0.000\n");
}

// The rate comes from the first two times whatever the others do: the table stays as they make
// it, on the console and in the result file, and a line before it on the console says when the
// times fall or stand unevenly.  Steps within a hundredth of the first (times written to three
// decimals) count as even.
TEST_F(AnalysisFiles, TimesThatFallOrStandUnevenlyAreAnalysedAtTheRateOfTheFirstTwo)
{
    const struct {
        const char* name;
        const char* samples;
        // The note, when present, is the first console line, before the title.
        const char* note;  // nullptr: no note
        // The rate expected from the first two times; for "even to three decimals" the steps
        // 0.333, 0.334 and 0.333 stay within a hundredth of the first, so FS is 1 / 0.333 and no
        // note is printed.
        double fs;
    } cases[] = {
        {"falling", "0.3 1\n0.2 2\n0.1 0\n0 -1\n",
         "The sample times of 'data.in' fall; the sampling rate, -10 Hz, was taken from the "
         "first two times (0.3 and 0.2), so the frequencies of the table are negative.",
         -10.0},
        {"falling unevenly", "0.3 1\n0.2 2\n0 0\n-0.1 -1\n",
         "The sample times of 'data.in' fall and are not evenly spaced (samples 2 and 3 at 0.2 "
         "and 0); the sampling rate, -10 Hz, was taken from the first two times (0.3 and 0.2), "
         "so the frequencies of the table are negative.",
         -10.0},
        {"shuffled", "0 1\n0.1 2\n0.3 0\n0.2 -1\n",
         "The sample times of 'data.in' are not evenly spaced (samples 2 and 3 at 0.1 and 0.3); "
         "the sampling rate, 10 Hz, was taken from the first two times (0 and 0.1).",
         10.0},
        {"falling later", "0 1\n0.1 2\n0.2 0\n0.1 -1\n",
         "The sample times of 'data.in' fall at sample 4 (0.2, then 0.1); the sampling rate, "
         "10 Hz, was taken from the first two times (0 and 0.1).",
         10.0},
        {"repeated", "0 1\n0.1 2\n0.1 0\n0.2 -1\n",
         "The sample times of 'data.in' stand still at sample 3 (0.1 twice); the sampling "
         "rate, 10 Hz, was taken from the first two times (0 and 0.1).",
         10.0},
        {"even to three decimals", "0 1\n0.333 2\n0.667 0\n1 -1\n", nullptr, 1.0 / 0.333},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string console = run(c.samples);
        const std::string note = c.note == nullptr ? "" : std::string(c.note) + "\n";
        // Only the leading note and title are compared; the rows are checked one by one below.
        EXPECT_EQ(console.substr(0, note.size() + kTitle.size()), note + kTitle);
        const std::string table = result();
        // rfind from position 0 returning 0 tests that the file starts with title and heading.
        EXPECT_EQ(table.rfind(kTitle + kHeading, 0), 0u);
        // Four samples at the first two times' rate: frequencies fs / 4 and fs / 2.
        for (int k = 1; k <= 2; ++k) {
            // The first 29 characters of a row are the index and frequency columns only, so zero
            // amplitude, power and phase do not affect the match; for "falling" they give -2.500
            // and -5.000.
            const std::string indexAndFrequency =
                tableLine(k, k * c.fs / 4.0, 0, 0, 0).substr(0, 29);
            // The leading newline anchors the match at the start of a row.
            EXPECT_NE(table.find("\n" + indexAndFrequency), std::string::npos) << table;
            EXPECT_NE(console.find("\n" + indexAndFrequency), std::string::npos) << console;
        }
        EXPECT_EQ(app.samples.N, 4);
        EXPECT_DOUBLE_EQ(app.spectrum.FS, c.fs);
    }
}

// Files that give no analysis: a message on the console, and the records and the result file
// of the previous analysis stay as they were.
TEST_F(AnalysisFiles, RefusedFilesKeepThePreviousAnalysis)
{
    struct Refusal {
        const char* name;
        std::string samples;
        // Changes the file selection after the good run, just before the refused one.
        std::function<void(AnalysisFiles&)> choice;
        // Only a part of the console text, which must appear somewhere after "No analysis: ".
        std::string message;
    };
    // 10000 samples is one over the limit; justEnough has 9999, the most that is accepted.
    std::string tooMany;
    for (int i = 0; i < 10000; ++i) tooMany += std::to_string(i) + " 1\n";
    std::string justEnough;
    for (int i = 0; i < 9999; ++i) justEnough += std::to_string(i) + " 1\n";
    // Keeps the default selection that each pass sets before its good run.
    auto asIs = [](AnalysisFiles&) {};
    const Refusal refusals[] = {
        {"empty file", "", asIs, "holds 0 samples"},
        {"one sample", "0 1\n", asIs, "holds 1 sample;"},
        {"one sample and blank lines", "\n0 1\n\n", asIs, "holds 1 sample;"},
        {"equal first two times", "0.5 1\n0.5 2\n0.6 3\n", asIs, "give no sampling rate"},
        {"10000 samples", tooMany, asIs, "more than 9999 samples"},
        {"result file is the sample file", "0 1\n1 2\n",
         [](AnalysisFiles& f) { f.choose("data.in", f.root_ / "in", "data.in", f.root_ / "in"); },
         "the result file '" + (fs::canonical(root_ / "in") / "data.in").string() +
             "' is the sample file"},
        {"missing input directory", "0 1\n1 2\n",
         [](AnalysisFiles& f) {
             f.choose("data.in", f.root_ / "nowhere", "result.out", f.root_ / "out");
         },
         "cannot change to the input directory"},
        {"missing output directory", "0 1\n1 2\n",
         [](AnalysisFiles& f) {
             f.choose("data.in", f.root_ / "in", "result.out", f.root_ / "nowhere");
         },
         "cannot change to the output directory"},
        {"missing output directory names the result file by its whole path", "0 1\n1 2\n",
         [](AnalysisFiles& f) {
             // The directory does not exist, so the expected path is built as given, not
             // canonicalised.
             f.choose("data.in", f.root_ / "in", "result.out", f.root_ / "nowhere");
         },
         "cannot open the result file '" + (root_ / "nowhere" / "result.out").string() + "'"},
        {"result file in a folder that does not exist", "0 1\n1 2\n",
         [](AnalysisFiles& f) { f.choose("data.in", f.root_ / "in", "x.out", "/nonexistent/dir"); },
         "the result file '/nonexistent/dir/x.out'"},
        {"result folder given relative to the sample folder", "0 1\n1 2\n",
         [](AnalysisFiles& f) { f.choose("data.in", f.root_ / "in", "x.out", "nowhere/deeper"); },
         "the result file '" + (fs::canonical(root_ / "in") / "nowhere/deeper/x.out").string() +
             "'"},
        {"missing sample file", "0 1\n1 2\n",
         [](AnalysisFiles& f) {
             // Besides the message, the end of the test checks that no file of this name was
             // created.
             f.choose("nothere.in", f.root_ / "in", "result.out", f.root_ / "out");
         },
         "the sample file 'nothere.in' cannot be opened: no such file."},
        {"a record of text", "0 1\n0.1 2\nabc def\n0.3 4\n", asIs,
         "line 3 of the sample file 'data.in' is not a time and a value"},
        {"a value of text after blank lines", "0 1\n\n\n0.1 x\n", asIs,
         "line 4 of the sample file"},
        {"an empty item", "0 1\n0.1,,2\n", asIs, "line 2 of the sample file"},
        {"binary bytes",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\n\x03\0",
                     14),
         asIs, "line 1 of the sample file"},
        {"sample file is a directory", "0 1\n1 2\n",
         [](AnalysisFiles& f) { f.choose("sub", f.root_ / "in", "result.out", f.root_ / "out"); },
         "cannot read the sample file 'sub'"},
        {"result file cannot be opened", "0 1\n1 2\n",
         [](AnalysisFiles& f) { f.choose("data.in", f.root_ / "in", "sub", f.root_ / "in"); },
         "cannot open the result file '" + (fs::canonical(root_ / "in") / "sub").string() + "'"},
    };
    // "sub" is a directory, used below as a sample file that cannot be read and as a result file
    // that cannot be opened.
    fs::create_directories(root_ / "in" / "sub");
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        choose("data.in", root_ / "in", "result.out", root_ / "out");
        // A good nine-sample run first, so that there is a previous analysis and result file for
        // the refusal to leave alone.
        run("0 1.0\n0.1 2.5\n0.2 -0.5\n0.3 3.0\n0.4 0.0\n0.5 -2.0\n0.6 1.5\n0.7 0.25\n0.8 -1.0\n");
        const std::string before = result();
        // Copies of the records as the good run left them, compared byte for byte after the
        // refused run.
        const SampleSet samples = app.samples;
        const SpectrumSet spectrum = app.spectrum;
        const SeriesRanges ranges = app.ranges;
        // The refused samples go into in/data.in whatever selection the choice then makes.
        writeFile(root_ / "in" / "data.in", r.samples);
        r.choice(*this);
        const std::string console = runAsIs();
        EXPECT_EQ(console.rfind("No analysis: ", 0), 0u) << console;
        EXPECT_NE(console.find(r.message), std::string::npos) << console;
        EXPECT_EQ(std::memcmp(&samples, &app.samples, sizeof samples), 0);
        EXPECT_EQ(std::memcmp(&spectrum, &app.spectrum, sizeof spectrum), 0);
        EXPECT_EQ(std::memcmp(&ranges, &app.ranges, sizeof ranges), 0);
        EXPECT_EQ(result(), before);
        // The sample file is unchanged too, even where the result file was chosen to be the sample
        // file.
        EXPECT_EQ(readFile(root_ / "in" / "data.in"), r.samples);
    }
    // Nothing is created in place of a missing sample file.
    EXPECT_FALSE(fs::exists(root_ / "in" / "nothere.in"));
    // The largest file that fits is analysed.
    choose("data.in", root_ / "in", "result.out", root_ / "out");
    // 9999 samples are within the limit and give an analysis.
    run(justEnough);
    EXPECT_EQ(app.samples.N, 9999);
}

// A result file that takes no byte (a full device) is named by its whole path, not by the
// name alone that the file choice keeps apart from its directory.
TEST_F(AnalysisFiles, AResultFileThatCannotBeWrittenIsNamedByItsWholePath)
{
    // /dev/full opens for writing but refuses every write, which is what this test needs.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    // The name and the directory are given apart; the message must join them into '/dev/full'.
    choose("data.in", root_ / "in", "full", "/dev");
    const std::string console = run("0 1\n1 2\n");
    EXPECT_NE(console.find("\nThe result file '/dev/full' could not be written in full.\n"),
              std::string::npos)
        << console;
    // The samples are still read and recorded even though the result file could not be written.
    EXPECT_EQ(app.samples.N, 2);
}

}  // namespace
