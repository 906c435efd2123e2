// Google Benchmark over the shared cases: every filter routine on every path, the copy
// baseline, whole steps and a saver tick, at the saver's picture sizes; then the summary
// of the goals' ratios, from the medians when run with repetitions.
#include <benchmark/benchmark.h>

#include "bench/FilterCases.h"

namespace {

void runCase(benchmark::State& state, const std::string& name, PictureSize size) {
    PreparedCase prepared(name, size, nullptr);
    for (auto _ : state) {
        prepared.runOnce();
        benchmark::ClobberMemory();
    }
    // The inverted rate is seconds per pixel; the console shows it as "...ns".
    state.counters["ns_per_px"] = benchmark::Counter(
        prepared.workingPixels(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Keeps each case's figure for the summary: the median if there is one, else the run.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    Figures figures;
    std::map<std::string, std::pair<std::string, size_t>> keys;  // benchmark name -> case, size

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const auto key = keys.find(run.run_name.function_name);
            const auto counter = run.counters.find("ns_per_px");
            if (key == keys.end() || counter == run.counters.end())
                continue;
            const double nanoseconds = counter->second.value * 1e9;
            if (median)
                figures[key->second] = nanoseconds;
            else if (run.run_type == Run::RT_Iteration)
                figures.emplace(key->second, nanoseconds);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    for (const BenchCase& c : benchCases()) {
        for (size_t s = 0; s < saverSizes().size(); ++s) {
            const PictureSize size = saverSizes()[s];
            const std::string name = c.name + "/" + std::to_string(size.width) + "x" + std::to_string(size.height);
            reporter.keys[name] = {c.name, s};
            benchmark::RegisterBenchmark(name.c_str(), runCase, c.name, size);
        }
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter.figures, "medians if repeated", false, stdout);
    benchmark::Shutdown();
}
