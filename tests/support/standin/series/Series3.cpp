/*
 * Gives the notes for a third series, in which a few shared games recur from room to room and some
 * rooms combine two.
 */
#include "support/standin/RoomNotes.h"
#include "support/standin/games/CodeWheels.h"
#include "support/standin/games/Cutscenes.h"
#include "support/standin/games/DialLock.h"
#include "support/standin/games/PotionGame.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series3Notes() {
    // One string serves the three rooms with this gap, so their wording can't drift apart. Each
    // entry's list holds its own copy, so nothing refers to this local after the return.
    const std::string noOffer = "hint_text has no text";
    return {
        {.room = "Space2021", .games = {dialLock("s00_p02_2")}},
        {.room = "Spa2021", .games = {dialLock("s03_p01_3_3")}, .gaps = {"answer_4 is in no order"}},
        {.room = "Park2021", .games = {codeWheels()}},
        {.room = "Cinema2021", .games = {codeWheels()}, .wayOut = closingMovie()},
        {.room = "Maho2021", .games = {potionGame()}},
        {.room = "Camping2021", .games = {potionGame()}},
        {.room = "Seasons2021", .games = {potionGame()}, .gaps = {noOffer}},
        {.room = "Shop1_2021", .games = {potionGame(), battleTimeline()}, .gaps = {noOffer}},
        {.room = "Wedding2021", .games = {potionGame(), battleTimeline()}, .gaps = {noOffer}},
        {.room = "Olympic", .games = {potionGame(), battleTimeline()}},
    };
}

}  // namespace vaultlark::standin
