// How cards and boards turn over: they narrow to a sliver, change face, and widen again.
#pragma once

#include "stage/actions/Actions.h"

namespace vaultlark {

inline Action* turnOver(Callback changeFace) {
    constexpr float kHalfSeconds = 0.2F;
    constexpr Vec2 kSliver{0.01F, 1};
    return act::sequence({act::scaleTo(kHalfSeconds, kSliver), act::call(std::move(changeFace)),
                          act::scaleTo(kHalfSeconds, 1.0F)});
}

}  // namespace vaultlark
