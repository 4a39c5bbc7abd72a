// How many seeded rounds a test of faults plays: a few, or the full count when VAULTLARK_FULL_COUNTS is set.
#pragma once

#include <cstdint>
#include <functional>

namespace vaultlark {

struct RoundCounts {
    std::uint32_t few;
    std::uint32_t full;
};

// Plays the seeds from 1 on, or only the one in VAULTLARK_SEED. Each is printed before its round, so that a
// crash names it too.
void forEachSeed(RoundCounts counts, const std::function<void(std::uint32_t seed)>& playRound);

}  // namespace vaultlark
