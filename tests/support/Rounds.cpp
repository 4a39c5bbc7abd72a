/*
 * Runs a test round for each seed in a range, where VAULTLARK_SEED overrides the range that the
 * counts give.
 */
#include "support/Rounds.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vaultlark {

void forEachSeed(RoundCounts counts, const std::function<void(std::uint32_t seed)>& playRound) {
    std::uint32_t first = 1;
    std::uint32_t last = std::getenv("VAULTLARK_FULL_COUNTS") ? counts.full : counts.few;
    if (const char* only = std::getenv("VAULTLARK_SEED"))
        first = last = static_cast<std::uint32_t>(std::stoul(only));
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        fmt::print("VAULTLARK_SEED={}\n", seed);
        // A crash would lose text that is still in the buffer.
        std::fflush(stdout);
        playRound(seed);
    }
}

}  // namespace vaultlark
