// Cost of the frame filter routines and of a whole engine step, in nanoseconds per
// working pixel, at the saver's picture sizes.
#include <benchmark/benchmark.h>

#include <memory>

#include "render/Pyrolux.h"
#include "render/Random.h"
#include "render/SpView.h"

namespace {

void saverPictureSizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"width", "height"});
    for (const auto& size : {std::pair{320, 240}, {400, 300}, {512, 384}, {640, 480},
                             {800, 600}, {1024, 768}})
        bench->Args({size.first, size.second});
}

void countWorkingPixels(benchmark::State& state, const SpView& view)
{
    // The inverted rate is seconds per pixel; the console shows it as "...ns".
    const double pixels = static_cast<double>(view.workWidth) * view.workHeight;
    state.counters["ns_per_px"] = benchmark::Counter(
        pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void fillPicture(SpView& view)
{
    uint32_t seed = 1;
    for (int k = 0; k < view.workWidth * view.workHeight; ++k) {
        seed = seed * 1103515245u + 12345u;
        view.workBuffer[k] = seed;
    }
}

void filterRoutine(benchmark::State& state, void (SpView::*routine)(), int hasDisplay)
{
    SpView view(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), hasDisplay);
    fillPicture(view);
    for (auto _ : state) {
        (view.*routine)();
        benchmark::ClobberMemory();
    }
    countWorkingPixels(state, view);
}

// The saver's way: a random built-in preset at every burst, bursts coming and going.
void wholeStep(benchmark::State& state, int useMmx)
{
    SpView view(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
    seedRandom(1);
    const auto engine = std::make_unique<Pyrolux>(&view, 1);
    if (!useMmx)
        mmxPresent = 0;
    else if (!mmxPresent) {
        state.SkipWithError("no MMX");
        return;
    }
    for (auto _ : state) {
        engine->step();
        benchmark::ClobberMemory();
    }
    countWorkingPixels(state, view);
}

BENCHMARK_CAPTURE(filterRoutine, blurOddRows, &SpView::blurOddRows, 1)->Apply(saverPictureSizes);
BENCHMARK_CAPTURE(filterRoutine, blurEvenRows, &SpView::blurEvenRows, 1)->Apply(saverPictureSizes);
BENCHMARK_CAPTURE(filterRoutine, blurOnly, &SpView::blurOnly, 0)->Apply(saverPictureSizes);
BENCHMARK_CAPTURE(filterRoutine, blurPortable, &SpView::blurPortable, 1)->Apply(saverPictureSizes);
BENCHMARK_CAPTURE(wholeStep, mmx, 1)->Apply(saverPictureSizes);
BENCHMARK_CAPTURE(wholeStep, portable, 0)->Apply(saverPictureSizes);

}  // namespace

BENCHMARK_MAIN();
