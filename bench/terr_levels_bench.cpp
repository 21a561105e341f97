// terr_levels_bench - gridded maps asked for far more levels than a picture can show:
// LEVELS(0, 1.5) with 200000 levels, drawn by DRACON and filled by FILCON into a PNG, on the
// plane z = u + v/2 on a 200 x 200 grid over the unit square, and on a 400 x 400 grid of
// crossed waves whose steep cells keep tens of thousands of levels.  The maps keep the levels
// the picture shows apart and visit only the cells each level or band meets, so the time
// follows what is drawn, not the count asked times the cells.  Beside them the common case,
// 20 levels on nice steps of a 1000 x 1000 grid of the same waves, which the picture shows
// apart everywhere: there the thinning must cost next to nothing (bench/compare.sh sets these
// beside matplotlib's contour and contourf of the same grid).  The bands of the common case are
// drawn on one core and on every core the benchmark may use (argument 1 and 0), side by side:
// the threads the kernel fills and writes the picture with must pay for themselves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "band_picture.h"
#include "tarvcore.h"
#include "tterrlib.h"

namespace {

constexpr int kLevels = 200000;
const std::string kOutput = "terr_levels_bench.png";

enum class Surface { Plane, Waves };

// Heights over the unit square, within 0..1.5: the plane, or waves about its middle.
std::vector<float> heights(Surface surface, int nodes)
{
    std::vector<float> z(static_cast<size_t>(nodes) * nodes);
    for (int j = 0; j < nodes; ++j) {
        for (int i = 0; i < nodes; ++i) {
            const double u = static_cast<double>(i) / (nodes - 1);
            const double v = static_cast<double>(j) / (nodes - 1);
            const double w = 0.75 + 0.35 * std::sin(9.0 * u) * std::cos(7.0 * v) +
                0.25 * std::sin(13.0 * (u + v)) + 0.1 * std::cos(31.0 * u * v);
            z[static_cast<size_t>(j) * nodes + i] =
                static_cast<float>(surface == Surface::Plane ? u + v / 2.0 : w);
        }
    }
    return z;
}

// A map of `levels` levels: between LEVELS(0, 1.5) when they are many, on the nice steps the
// map chooses when they are few (the bands alone, as contourf draws them).
void drawMap(benchmark::State& state, Surface surface, int nodes, bool bands, int levels = kLevels)
{
    const std::vector<float> z = heights(surface, nodes);
    std::vector<float> work(static_cast<size_t>(3 * nodes * nodes + 1000));
    const std::vector<int> codes = bench::bandCodes(levels);
    const bool many = levels == kLevels;
    tarv::setErrorEcho(false);
    for (auto _ : state) {
        bench::openPng(kOutput);
        SURF();
        if (many) LEVELS(0.0f, 1.5f);
        if (!many && bands) CONSWI(0);
        bench::gridMap(bands, nodes, 0.0f, 1.0f, z, levels, codes, work);
        kernelCloseDevice();
    }
    std::remove(kOutput.c_str());
    state.SetItemsProcessed(state.iterations() * levels);
}

void LinesOf200000Levels(benchmark::State& state) { drawMap(state, Surface::Plane, 200, false); }
void BandsOf200000Levels(benchmark::State& state) { drawMap(state, Surface::Plane, 200, true); }
void WavyLinesOf200000Levels(benchmark::State& state)
{
    drawMap(state, Surface::Waves, 400, false);
}
void WavyBandsOf200000Levels(benchmark::State& state) { drawMap(state, Surface::Waves, 400, true); }
void WavyLinesOf20Levels(benchmark::State& state)
{
    drawMap(state, Surface::Waves, 1000, false, 20);
}
void WavyBandsOf20Levels(benchmark::State& state)
{
    const HeldToCores held(static_cast<int>(state.range(0)));
    drawMap(state, Surface::Waves, 1000, true, 20);
}

}  // namespace

BENCHMARK(LinesOf200000Levels)->Unit(benchmark::kMillisecond);
BENCHMARK(BandsOf200000Levels)->Unit(benchmark::kMillisecond);
BENCHMARK(WavyLinesOf200000Levels)->Unit(benchmark::kMillisecond);
BENCHMARK(WavyBandsOf200000Levels)->Unit(benchmark::kMillisecond);
BENCHMARK(WavyLinesOf20Levels)->Unit(benchmark::kMillisecond);
BENCHMARK(WavyBandsOf20Levels)->ArgName("cores")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
