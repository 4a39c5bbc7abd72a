// What the player is told, in their language, when the settings store is in trouble, or the game is open.
#pragma once

#include "stage/services/FixedText.h"

namespace vaultlark {

enum class StoreTrouble {
    // At the start: what could be read of a damaged file, or none of it, went into a new one.
    Salvaged,
    Unreadable,
    // At the start: the store was missing or empty, or damaged past reading and kept aside, and a damaged
    // file kept aside earlier gave what it could.
    Rescued,
    RescuedPastDamage,
    // At the start: the store was missing or empty, and no file kept aside earlier gave anything.
    KeptUnread,
    // At the start: another program's file stood in the store's place.
    NotTheGames,
    // At the start: nothing will be saved, or the game must end.
    NotRead,
    HeldElsewhere,
    GameOpen,
    // In play: all that the game holds was written again; what stood in the store's place was kept aside.
    DamagedInPlay,
    Replaced,
    ReplacedKept,
    // In play: a save failed, and will be tried again.
    NotSaved,
    InUse,
};

// What a start on a data folder that another running game holds tells the player, before it ends.
extern const FixedNotice kAlreadyRunning;

FixedNotice noticeOf(StoreTrouble trouble);
void tellPlayer(StoreTrouble trouble);

}  // namespace vaultlark
