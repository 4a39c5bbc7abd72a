/*
 * Builds the table of notes for one series of rooms, keyed by room name. An entry sets only the
 * fields in which its room needs something: games, a way out to the review, a writer of further
 * files, or the gaps in its data. Gaps are plain sentences, which the two helpers spell out from
 * short lists of step ids so that the table stays readable. The fields left out keep their
 * defaults.
 */
#include "rooms/common/RoomData.h"
#include "support/standin/Parts.h"
#include "support/standin/RoomNotes.h"
#include "support/standin/games/BalanceLock.h"
#include "support/standin/games/BellLock.h"
#include "support/standin/games/BellTimeline.h"
#include "support/standin/games/CandleSequence.h"
#include "support/standin/games/ClawMachine.h"
#include "support/standin/games/Fireworks.h"
#include "support/standin/games/FishGame.h"
#include "support/standin/games/FlowerLock.h"
#include "support/standin/games/Gong.h"
#include "support/standin/games/PicturePuzzle.h"
#include "support/standin/games/ReviewEnding.h"
#include "support/standin/games/SkullGame.h"

namespace vaultlark::standin {
namespace {

// Gives one sentence for each id that expandIds yields, in that order: "29" becomes "answer_29 has
// no picture". The wording is built here alone, so a change to it reaches all the rooms that use
// this helper.
std::vector<std::string> answersWithoutPicture(IdList steps) {
    std::vector<std::string> gaps;
    for (const std::string& step : expandIds(steps)) gaps.push_back("answer_" + step + " has no picture");
    return gaps;
}

// This room lacks two kinds of thing, so its list joins pictureless answers with steps that have
// no words at all.
std::vector<std::string> loveStoryGaps() {
    std::vector<std::string> gaps = answersWithoutPicture("4 6 8 10 11 13 17 24 28");
    for (const std::string& step : expandIds("10_1 11_1 17_1 21_1 29")) {
        // Each of these steps adds two gaps, the hint's before the answer's: 29 gives "hint_29 has
        // no text" and then "answer_29 has no text".
        gaps.insert(gaps.end(), {"hint_" + step + " has no text", "answer_" + step + " has no text"});
    }
    return gaps;
}

}  // namespace

std::vector<RoomNotes> series1Notes() {
    // Designated initializers must follow the order in which RoomNotes declares its members, so
    // keep games before wayOut and wayOut before gaps. writeParticleFiles is handed over as a
    // function, not called here, while the calls that make games run as the table is built.
    return {
        {.room = "Baby2019", .gaps = answersWithoutPicture("29")},
        {.room = "School2019", .gaps = answersWithoutPicture("11 30 33")},
        {.room = "Summer2019", .writeMore = writeParticleFiles},
        {.room = "Pudao2019", .gaps = answersWithoutPicture("34")},
        {.room = "Moon2019", .gaps = answersWithoutPicture("40")},
        {.room = "Summer", .wayOut = reviewScene("s05"), .gaps = answersWithoutPicture("7 9 12 19 20 22")},
        {.room = "Halloween",
         .games = {candleSequence(), balanceLock(), skullGame()},
         .wayOut = reviewScene("s05"),
         .gaps = answersWithoutPicture("2 3 7 10 14-20 23 24")},
        {.room = "Hanabi",
         .games = {fishGame(), picturePuzzle()},
         .wayOut = reviewScene("s21"),
         .gaps = answersWithoutPicture("2 6 8 9 16 17 20 22-25 28 30 37-41")},
        {.room = "NewYear2019",
         .games = {bellTimeline(), gong()},
         .wayOut = dialogBeforeReview("s00_p03_over", "s00_p03_to_s05"),
         .gaps = answersWithoutPicture("2")},
        {.room = "Sleepy2019",
         .games = {bellLock()},
         .wayOut = dialogOnReviewScene(),
         .gaps = answersWithoutPicture("11 12 15 28")},
        {.room = "LoveStory",
         .games = {courseFireworks()},
         .wayOut = dialogBeforeReview("s00_p01_over", "to_UI_END"),
         .gaps = loveStoryGaps()},
        {.room = "NightPark",
         .games = {flowerLock(), letterFireworks()},
         .gaps = answersWithoutPicture("2 4-6 9 12 23 26 32 38 39")},
        {.room = "FathersDay", .games = {flowerLock()}, .gaps = answersWithoutPicture("5 23")},
        {.room = "CandyShop", .games = {clawMachine("s06_p09", "033212", 367)}},
    };
}

}  // namespace vaultlark::standin
