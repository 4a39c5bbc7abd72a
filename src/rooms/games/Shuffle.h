// Shuffling by the game's random source, which tests can seed.
#pragma once

#include <cstddef>
#include <utility>

#include "stage/services/Device.h"

namespace vaultlark {

template <class Sequence>
void shuffle(Sequence& items) {
    for (std::size_t i = 1; i < items.size(); ++i) std::swap(items[i], items[randomNumber() % (i + 1)]);
}

}  // namespace vaultlark
