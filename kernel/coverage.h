// coverage.h - the fixed-point scales of the coverage fill (coverage.cpp) and what it works in
// from one fill to the next.
//
// A pixel is cut into kSteps steps down and kSpan parts across.  Heights are whole steps, and
// areas whole units of one step by one part, so that a pixel's area is kFull units and every
// sum the fill forms is exact: an edge shared by two pieces adds opposite amounts, which cancel.
#ifndef TARV_KERNEL_COVERAGE_H
#define TARV_KERNEL_COVERAGE_H

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

namespace tarv {

constexpr int kStepBits = 8;
constexpr int kSteps = 1 << kStepBits;  // steps in a pixel's height
constexpr int kSpan = 256;              // parts in a pixel's width, for areas
constexpr int kFull = kSteps * kSpan;   // units of area in a whole pixel

// Heights are rounded to steps by a biased cast: kStepBias added makes every height met
// positive, so that the cast rounds down.  The heights met lie within kDeviceFar (state.h) of an
// image surface no taller than kLargestImageSide; coverage.cpp asserts that the bias covers them.
constexpr int kStepBias = 1 << 26;
constexpr int kLargestImageSide = 32767;  // Cairo makes no image surface with a longer side
static_assert(2.0 * kStepBias < INT_MAX, "a biased height stays an int");

// What a coverage fill works in, kept from one fill to the next.  The rings of each group are
// sorted once by the passes of rows they reach, which every thread then reads; each thread lays
// the rings of a pass into rows of width + 2 accumulator cells of its own, which it leaves zero.
struct CoverageCell {
    uint32_t area = 0;  // signed area added to the pixel (wrapping, as whole numbers may)
    int32_t wind = 0;   // winding added at the pixel's centre
};
struct CoverageRings {
    bool everyRing = false;         // no lists: every pass goes through every ring
    std::vector<size_t> passStart;  // pass k's rings are order[passStart[k] .. passStart[k + 1])
    std::vector<uint32_t> order;
    std::vector<size_t> cursor;
    std::vector<size_t> start;  // each ring's first point
};
struct CoverageIndex {
    int rows = 0;          // rows of a pass
    int from = 0, to = 0;  // the rows some ring reaches; the passes start at `from`
    int passes = 0;        // passes over them
    std::vector<std::pair<int, int>> reached;  // of each group, the rows its rings reach
    std::vector<CoverageRings> rings;          // of each group
};
struct CoverageCells {
    std::vector<CoverageCell> cells;
    std::vector<uint64_t> reach;  // the cells of each row that edges reached, a bit each
    int width = 0, rows = 0;
};
struct CoverageScratch {
    CoverageIndex index;
    std::vector<CoverageCells> cells;  // one for each seat of the threads sharing the passes
};

}  // namespace tarv

#endif
