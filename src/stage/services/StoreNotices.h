// What the player is told, in their language, when the settings store is in trouble.
#pragma once

namespace vaultlark {

enum class StoreTrouble { Damaged, Replaced, NotRead, NotSaved };

void tellPlayer(StoreTrouble trouble);

}  // namespace vaultlark
