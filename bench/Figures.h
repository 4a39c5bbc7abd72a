// What the benchmarks find, for the table that ends the run.
#pragma once

#include <string>
#include <vector>

namespace vaultlark {

struct Figure {
    std::string what;
    double value;
    // The most that the value may be.
    double goal;
    std::string unit;
    std::string detail;
};

// The benchmarks. Each throws when it can't measure.
std::vector<Figure> startUp();
std::vector<Figure> stillScreen();
std::vector<Figure> busiestFrame();
std::vector<Figure> tapsAndSceneChanges();
std::vector<Figure> peakMemory();
std::vector<Figure> memoryGrowth();

}  // namespace vaultlark
