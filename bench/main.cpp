// Runs the benchmarks, and prints each figure beside its goal. A missed goal is no failure; a benchmark that
// can't measure is.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>

#include "Figures.h"

namespace vaultlark {
namespace {

struct Report {
    std::vector<Figure> figures;
    bool isWhole = true;
};

void add(const char* name, std::vector<Figure> (*measure)(), Report& report) {
    const auto run = [measure, &report](benchmark::State& state) {
        try {
            while (state.KeepRunning()) {
                for (Figure& figure : measure()) report.figures.push_back(std::move(figure));
            }
        } catch (const std::exception& error) {
            report.isWhole = false;
            state.SkipWithError(error.what());
        }
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
}

void print(const std::vector<Figure>& figures) {
    constexpr const char* kRow = "{:<46} {:>11} {:>8}  {:<6}  {}\n";
    fmt::print("\n");
    fmt::print(kRow, "what", "figure", "goal", "", "");
    for (const auto& [what, value, goal, unit, detail] : figures) {
        fmt::print(kRow, what, fmt::format("{:.2f} {}", value, unit), fmt::format("{:g} {}", goal, unit),
                   value <= goal ? "met" : "MISSED", detail);
    }
}

}  // namespace
}  // namespace vaultlark

int main(int argc, char** argv) {
    using namespace vaultlark;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    // Waiting for the display would hide what a frame costs, and nobody wants to hear a room played this
    // fast.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    Report report;
    add("startUp", startUp, report);
    add("stillScreen", stillScreen, report);
    add("busiestFrame", busiestFrame, report);
    add("tapsAndSceneChanges", tapsAndSceneChanges, report);
    add("peakMemory", peakMemory, report);
    add("memoryGrowth", memoryGrowth, report);
    benchmark::RunSpecifiedBenchmarks();
    print(report.figures);
    return report.isWhole ? EXIT_SUCCESS : EXIT_FAILURE;
}
