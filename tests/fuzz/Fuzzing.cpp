/*
 * Connects libFuzzer's entry points to the `fuzz` of each program and gives the fuzzers their
 * common settings. libFuzzer calls the initializer once, before the first input, and a broken rule
 * aborts the process, which it reports as a crash along with the input.
 */
#include "fuzz/Fuzzing.h"

#include <cstdlib>

#include "stage/desktop/Viewport.h"
#include "stage/services/Log.h"

namespace vaultlark {

void require(bool holds, std::string_view rule) {
    if (holds) return;
    fmt::print(stderr, "Broken rule: {}\n", rule);
    std::abort();
}

ContextOptions optionsFor(const std::string& folder) {
    // The folder must end in a slash, since "writable/" is appended as it is.
    return {.packagePath = folder, .writablePath = folder + "writable/", .seed = 1, .wallClockStart = 0};
}

void drawSmall() {
    constexpr Size kPixels{45, 80};
    Viewport(kPixels).screenshot();
}

}  // namespace vaultlark

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Nearly every input is worth a log line.
    if (!std::getenv("VAULTLARK_TRACE")) vaultlark::setLogSink([](vaultlark::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    vaultlark::fuzz({data, size});
    return 0;
}
