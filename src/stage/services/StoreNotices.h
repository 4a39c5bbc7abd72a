// What the player is told, in their language, when the settings store is in trouble.
#pragma once

namespace vaultlark {

// `Damaged` is found in play, when all is written anew; at the start, the file gave `Salvaged` some of its
// rows or `Unreadable` none.
enum class StoreTrouble { Damaged, Salvaged, Unreadable, Replaced, NotRead, NotSaved, InUse };

void tellPlayer(StoreTrouble trouble);

}  // namespace vaultlark
