// The guard's states by name in the tests' messages.
#pragma once

#include <ostream>

#include "stage/services/InstanceLock.h"

namespace vaultlark {

// For gtest, which finds it beside the type.
inline void PrintTo(InstanceLock::State state, std::ostream* out) {
    constexpr const char* kNames[] = {"Held",      "HeldElsewhere", "HeldByUnknown",
                                      "Unguarded", "Unavailable",   "ReadOnly"};
    *out << kNames[static_cast<int>(state)];
}

}  // namespace vaultlark
